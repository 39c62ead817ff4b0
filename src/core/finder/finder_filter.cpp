/*
 * Maps each finder filter to and from its short name, and holds a chosen set of filters as flags
 * indexed by the enum value. It decides whether a filter excludes a chart by asking the
 * traditional analyses about the Moon's aspects, combustion and the strictures.
 */
#include "finder/finder_filter.h"

#include "analysis/traditional/combustion.h"
#include "analysis/traditional/moon_aspects_by_sign.h"
#include "analysis/traditional/strictures.h"

namespace quorvane::core {

std::string_view FinderFilterName(FinderFilter filter) {
  switch (filter) {
    case FinderFilter::kVoidOfCourse:
      return "voc";
    case FinderFilter::kViaCombusta:
      return "via-combusta";
    case FinderFilter::kCombust:
      return "combust";
    case FinderFilter::kAscendantEarlyOrLate:
      return "asc-early-late";
    case FinderFilter::kSaturnAngular:
      return "saturn-angular";
    case FinderFilter::kStrictures:
      return "strictures";
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

std::optional<FinderFilter> FinderFilterFromName(std::string_view name) {
  // Searches the six filters one by one; a name that matches none gives nullopt.
  for (FinderFilter filter : kFinderFilters) {
    if (FinderFilterName(filter) == name) return filter;
  }
  return std::nullopt;
}

FinderFilters::FinderFilters(std::initializer_list<FinderFilter> filters) {
  for (FinderFilter filter : filters) Add(filter);
}

std::vector<FinderFilter> FinderFilters::List() const {
  std::vector<FinderFilter> list;
  // Walking kFinderFilters rather than the flags keeps the list in enum order, whatever order the
  // filters were added in.
  for (FinderFilter filter : kFinderFilters) {
    if (Has(filter)) list.push_back(filter);
  }
  return list;
}

bool Excludes(FinderFilter filter, const ChartPositions& positions, const OptionValues& options,
              const EnabledBodies& enabled) {
  switch (filter) {
    case FinderFilter::kVoidOfCourse:
      return FindMoonAspectsBySign(positions, enabled).IsVoidOfCourse();
    case FinderFilter::kViaCombusta:
      return StricturesOf(positions).moon_in_via_combusta;
    case FinderFilter::kCombust:
      // A Moon that was not computed never counts as combust, and combustion is not asked about
      // it.
      return positions.computed[body::kMoon] &&
             (IsCombust(positions, body::kMoon, options) || IsUnderSunBeams(positions, body::kMoon, options));
    case FinderFilter::kAscendantEarlyOrLate: {
      const Strictures s = StricturesOf(positions);
      return s.ascendant_early || s.ascendant_late;
    }
    case FinderFilter::kSaturnAngular: {
      const Strictures s = StricturesOf(positions);
      return s.saturn_in_first || s.saturn_in_seventh;
    }
    case FinderFilter::kStrictures:
      // Any stricture excludes, so this filter covers the via combusta, ascendant and Saturn tests
      // and more.
      return StricturesOf(positions).Any();
  }
  return false;
}

}  // namespace quorvane::core
