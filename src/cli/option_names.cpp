#include "cli/option_names.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cli/lower_case.h"

namespace quorvane::cli {
namespace {

template <typename Value, std::size_t N>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view name) {
  const auto found = std::find_if(std::begin(table), std::end(table),
                                  [name](const auto& entry) { return entry.first == name; });
  if (found == std::end(table)) return std::nullopt;
  return found->second;
}

using core::DisplayMode;
using core::HouseSystem;
using core::ReportKind;
using core::ScanSpan;

constexpr std::pair<std::string_view, ReportKind> kReports[] = {
    {"basics", ReportKind::kBasics},
    {"almutens", ReportKind::kAlmutens},
    {"degrees", ReportKind::kOtherDegrees},
    {"cosmodynes", ReportKind::kCosmodynes},
    {"cosmodynes-no-angles", ReportKind::kCosmodynesNoAngles},
    {"magi", ReportKind::kMagi},
    {"magi-cosmodynes", ReportKind::kMagiAndCosmodynes},
};

constexpr std::pair<std::string_view, ScanSpan> kSpans[] = {
    {"all", ScanSpan::kAllDay},      {"0-6", ScanSpan::kMidnightToSix},   {"6-12", ScanSpan::kSixToNoon},
    {"12-18", ScanSpan::kNoonToSix}, {"18-24", ScanSpan::kSixToMidnight},
};

constexpr std::pair<std::string_view, HouseSystem> kHouseSystems[] = {
    {"placidus", HouseSystem::kPlacidus}, {"regiomontanus", HouseSystem::kRegiomontanus},
    {"koch", HouseSystem::kKoch},         {"campanus", HouseSystem::kCampanus},
    {"porphyry", HouseSystem::kPorphyry}, {"equal", HouseSystem::kEqual},
    {"meridian", HouseSystem::kMeridian}, {"morinus", HouseSystem::kMorinus},
};

constexpr std::pair<std::string_view, DisplayMode> kModes[] = {
    {"normal", DisplayMode::kNormal},
    {"declination", DisplayMode::kDeclination},
    {"helio", DisplayMode::kHeliocentric},
};

}  // namespace

std::optional<ReportKind> ReportKindFromName(std::string_view name) { return Lookup(kReports, name); }

std::optional<ScanSpan> ScanSpanFromName(std::string_view name) { return Lookup(kSpans, name); }

std::optional<HouseSystem> HouseSystemFromName(std::string_view name) {
  return Lookup(kHouseSystems, LowerCase(name));
}

std::optional<DisplayMode> DisplayModeFromName(std::string_view name) {
  return Lookup(kModes, LowerCase(name));
}

}  // namespace quorvane::cli
