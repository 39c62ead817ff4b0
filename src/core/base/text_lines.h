#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::core {

// The lines of a text file, split at LF or CR LF. A final line break ends the last line; it does
// not start an empty one.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace quorvane::core
