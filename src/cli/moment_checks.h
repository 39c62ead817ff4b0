#pragma once

#include <optional>
#include <string>

#include "engine/chart_input.h"
#include "engine/house_system.h"

namespace quorvane::cli {

// What is wrong with election data the moment options gave, in the command line's own words
// (which field and why), or nullopt when it can be charted. The fields the option parser already
// checked on their own (clock time, zone and coordinate ranges) are not checked again; what is
// left is the date itself and what depends on more than one option.
std::optional<std::string> MomentProblem(const core::ChartInput& input, core::HouseSystem system);

}  // namespace quorvane::cli
