/*
 * Reads a bounded run of decimal digits, or one expected character, at a moving position. The
 * option parsers chain these two steps to take apart dates, clock times and numbers.
 */
#include "cli/digits_text.h"

#include <charconv>

namespace quorvane::cli {
std::optional<int> Digits(std::string_view text, std::size_t& position, std::size_t fewest,
                          std::size_t most) {
  std::size_t end = position;
  while (end < text.size() && IsDigit(text[end]) && end - position < most) ++end;
  // With fewest 1 and most 2, "123" fails rather than giving 12, because a digit still follows;
  // `position` moves only on success.
  if (end - position < fewest || (end < text.size() && IsDigit(text[end]))) return std::nullopt;
  int value = 0;
  std::from_chars(text.data() + position, text.data() + end, value);
  position = end;
  return value;
}

bool Skip(std::string_view text, std::size_t& position, char c) {
  if (position >= text.size() || text[position] != c) return false;
  ++position;
  return true;
}

}  // namespace quorvane::cli
