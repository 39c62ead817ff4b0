#pragma once

#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/enabled_bodies.h"
#include "settings/option_values.h"
#include "wheel_options.h"
#include "wheel_tables.h"

namespace quorvane::gui {

// Everything one drawing of the wheel reads. The chart's display (`chart.display`) is the one
// effective display mode: normal, declination or heliocentric.
struct WheelScene {
  core::Chart chart;
  core::OptionValues options;
  core::EnabledBodies enabled;
  core::BodyNames names;
  WheelTables tables;
  WheelStyle style = WheelStyle::kAmerican;
};

}  // namespace quorvane::gui
