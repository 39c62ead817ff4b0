#pragma once

#include "engine/chart_input.h"
#include "places/place_database.h"

namespace quorvane::testing_support {

// An election input at a place, its date, time and zone left at their defaults: longitude and
// latitude in degrees and minutes, west and south as flags.
core::ChartInput PlaceAt(int long_deg, int long_min, bool west, int lat_deg, int lat_min, bool south);

// A small place database: Seattle, Zürich, Sydney, and two Springfields (Illinois and
// Massachusetts), with coordinates and zones as libgeonames gives them.
core::PlaceDatabase FewCities();

}  // namespace quorvane::testing_support
