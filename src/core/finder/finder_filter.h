#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/chart_positions.h"
#include "engine/enabled_bodies.h"
#include "settings/option_values.h"

namespace quorvane::core {

// The hard rules an election can be held to. Each excludes a moment exactly when the horary
// basics report (with its Arabic parts and Moon section) says so for that moment's chart.
enum class FinderFilter {
  kVoidOfCourse,          // "voc": the Moon void of course (modern)
  kViaCombusta,           // "via-combusta": the Moon from 15 Libra up to 15 Scorpio
  kCombust,               // "combust": the Moon combust or under the Sun's beams (options 30, 32)
  kAscendantEarlyOrLate,  // "asc-early-late": the Ascendant in the first or last 3 degrees of its sign
  kSaturnAngular,         // "saturn-angular": Saturn in the 1st or 7th house
  kStrictures,            // "strictures": any of the basics report's strictures and warnings
};

inline constexpr std::array<FinderFilter, 6> kFinderFilters = {
    FinderFilter::kVoidOfCourse,         FinderFilter::kViaCombusta,   FinderFilter::kCombust,
    FinderFilter::kAscendantEarlyOrLate, FinderFilter::kSaturnAngular, FinderFilter::kStrictures};

// The name the command line and the result files use: "voc", "via-combusta", "combust",
// "asc-early-late", "saturn-angular", "strictures".
std::string_view FinderFilterName(FinderFilter filter);
std::optional<FinderFilter> FinderFilterFromName(std::string_view name);

// A set of filters.
class FinderFilters {
 public:
  FinderFilters() = default;
  FinderFilters(std::initializer_list<FinderFilter> filters);

  void Add(FinderFilter filter) { chosen_[Index(filter)] = true; }
  bool Has(FinderFilter filter) const { return chosen_[Index(filter)]; }
  // The chosen filters in the order of kFinderFilters.
  std::vector<FinderFilter> List() const;

  friend bool operator==(const FinderFilters&, const FinderFilters&) = default;

 private:
  static std::size_t Index(FinderFilter filter) { return static_cast<std::size_t>(filter); }
  std::array<bool, kFinderFilters.size()> chosen_{};
};

// Whether `filter` excludes a chart, judged on its normal positions as the reports judge them.
// Void of course reads every body that takes part (`enabled` and computed); the others read only
// the Sun, the Moon, Saturn, the Ascendant and the cusps, so a chart of the Cosmodynes score's
// scope is enough for them.
bool Excludes(FinderFilter filter, const ChartPositions& positions, const OptionValues& options,
              const EnabledBodies& enabled);

// Whether the filter needs more bodies than a chart of the Cosmodynes score's scope holds.
constexpr bool NeedsEveryBody(FinderFilter filter) { return filter == FinderFilter::kVoidOfCourse; }

}  // namespace quorvane::core
