#pragma once

#include "engine/chart_input.h"

namespace quorvane::testing_support {

// An election input at a place, its date, time and zone left at their defaults: longitude and
// latitude in degrees and minutes, west and south as flags.
core::ChartInput PlaceAt(int long_deg, int long_min, bool west, int lat_deg, int lat_min, bool south);

}  // namespace quorvane::testing_support
