#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::core {

// The length in bytes (1..4) of the well-formed UTF-8 sequence `text` starts with, or 0 when it
// does not start with one (a stray continuation byte, an overlong form, a surrogate, a cut
// sequence). An empty text gives 0.
std::size_t Utf8SequenceLength(std::string_view text);

// `text` with each byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD:
// settings files written on Windows may be Latin-1, while JSON must be UTF-8.
std::string ValidUtf8(std::string_view text);

}  // namespace quorvane::core
