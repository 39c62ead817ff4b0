#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane::cli {

// Reading numbers out of option values without regular expressions (which recurse once per
// character and overflow the stack on long input).

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `fewest`..`most` digits at `position` of `text` (no more digits may follow) and moves past
// them; nullopt when there are fewer or more.
std::optional<int> Digits(std::string_view text, std::size_t& position, std::size_t fewest, std::size_t most);

// True when `text[position]` is `c`; moves past it.
bool Skip(std::string_view text, std::size_t& position, char c);

}  // namespace quorvane::cli
