#pragma once

#include <optional>
#include <string_view>

#include "analysis/report_commands.h"
#include "engine/chart.h"
#include "engine/house_system.h"
#include "scan/day_scan.h"

namespace quorvane::cli {

// The command line's spellings of the core's choices; each is matched exactly (house systems and
// modes case-insensitively) and unknown names give nullopt.

// "basics", "almutens", "degrees", "cosmodynes", "cosmodynes-no-angles", "magi", "magi-cosmodynes".
std::optional<core::ReportKind> ReportKindFromName(std::string_view name);

// "all", "0-6", "6-12", "12-18", "18-24".
std::optional<core::ScanSpan> ScanSpanFromName(std::string_view name);

// "placidus", "regiomontanus", "koch", "campanus", "porphyry", "equal", "meridian", "morinus".
std::optional<core::HouseSystem> HouseSystemFromName(std::string_view name);

// "normal", "declination", "helio".
std::optional<core::DisplayMode> DisplayModeFromName(std::string_view name);

}  // namespace quorvane::cli
