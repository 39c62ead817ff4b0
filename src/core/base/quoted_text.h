#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::core {

// `text` in double quotes for a one-line message: control characters, the quote, the backslash
// and bytes that are not UTF-8 are written as escapes (\n, \t, \", \\, \x1b), so a value can
// never split or garble the line; after `most_characters` characters it is cut with "...".
std::string QuotedText(std::string_view text, std::size_t most_characters);

// A value the user gave, as a message repeats it: unchanged when it is short and every character
// is printable, otherwise as QuotedText (so an empty value shows as "").
std::string ShownValue(std::string_view text);

}  // namespace quorvane::core
