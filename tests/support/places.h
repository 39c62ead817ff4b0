#pragma once

#include <string>

#include "engine/chart_input.h"
#include "places/place_database.h"

namespace quorvane::testing_support {

// An election input at a place, its date, time and zone left at their defaults: longitude and
// latitude in degrees and minutes, west and south as flags.
core::ChartInput PlaceAt(int long_deg, int long_min, bool west, int lat_deg, int lat_min, bool south);

// Seattle, 122w25 47n36: the place many tests chart.
inline core::ChartInput SeattlePlace() { return PlaceAt(122, 25, true, 47, 36, false); }

// The election data of a local date and 24-hour clock time at `place`, `zone` hours added to
// local time to give universal time.
core::ChartInput MomentAt(const core::ChartInput& place, int year, int month, int day, int hour24, int minute,
                          float zone, const std::string& event = "Test");

// A small place database: Seattle, Zürich, Sydney, and two Springfields (Illinois and
// Massachusetts), with coordinates and zones as libgeonames gives them.
core::PlaceDatabase FewCities();

}  // namespace quorvane::testing_support
