#pragma once

#include <string>

#include "engine/body_names.h"
#include "engine/chart.h"

namespace quorvane::cli {

// The chart as one JSON object: header, every computed body, the cusps the reports use and the
// ephemeris library's cusps, and what the chosen display shows. Always valid UTF-8: texts that are
// not (an event or asteroid name in Latin-1) have their stray bytes replaced by U+FFFD.
std::string ChartJson(const core::Chart& chart, const core::BodyNames& names);

// The chart for a person to read: the report header, a row per body, then the cusps.
std::string ChartText(const core::Chart& chart, const core::BodyNames& names);

}  // namespace quorvane::cli
