#pragma once

#include <string_view>

#include "engine/chart_input.h"
#include "engine/house_system.h"
#include "notifier.h"
#include "settings/option_values.h"

namespace quorvane::core {

inline constexpr std::string_view kHighLatitudeMessage =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";
inline constexpr std::string_view kHomeDataMessage = "Error in natal input data section. Please correct.";
inline constexpr std::string_view kElectionDataMessage = "Error in election data. Please correct.";

// True when a latitude is beyond what the house system can divide (above 66 degrees 00 minutes
// for all systems but Meridian and Morinus).
bool IsLatitudeTooHigh(double degrees, double minutes, HouseSystem system);

// Why entered election data cannot be used, one warning per failed check (none when it can).
// A day must exist in its month, latitudes above 90 degrees and longitudes above 180 degrees
// 00 minutes are refused whatever the house system.
Notices ElectionDataProblems(const ChartInput& input, HouseSystem system);

// Why the home place and zone of the options cannot be charted by the clock-following chart. The
// place is checked as the chart takes it, each option rounded to whole degrees and minutes.
Notices HomeDataProblems(const OptionValues& options, HouseSystem system);

}  // namespace quorvane::core
