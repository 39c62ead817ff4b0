#pragma once

#include <string>
#include <vector>

#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/enabled_bodies.h"

namespace quorvane::gui {

// What the main window shows of a chart until the wheel is drawn there, in fixed-width columns
// for a fixed-pitch font.
struct ChartSummary {
  // The seven caption lines beside the wheel, a blank line and the twelve cusps.
  std::vector<std::string> caption_and_cusps;
  // A heading and one row per enabled, computed body: position (heliocentric in the heliocentric
  // display), retrograde mark, daily motion, declination and house.
  std::vector<std::string> bodies;
};

ChartSummary SummarizeChart(const core::Chart& chart, const core::BodyNames& names,
                            const core::EnabledBodies& enabled);

}  // namespace quorvane::gui
