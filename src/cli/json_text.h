#pragma once

#include <string>
#include <string_view>

namespace quorvane::cli {

// A number as JSON writes it, with full double precision; null when it is not finite.
std::string JsonNumber(double value);

// A text as a quoted JSON string.
std::string JsonString(std::string_view text);

}  // namespace quorvane::cli
