#pragma once

#include <string>
#include <vector>

#include "places/place.h"

namespace quorvane::cli {

// One line per place, in columns: its label (which given back to --place finds it), longitude and
// latitude as --lon and --lat take them, and its time zone:
//   "Seattle, Washington, US  122w20  47n36  America/Los_Angeles"
std::vector<std::string> PlaceListing(const std::vector<core::Place>& places);

}  // namespace quorvane::cli
