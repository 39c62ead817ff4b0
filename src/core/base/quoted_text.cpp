/*
 * Escapes user text for one-line messages. QuotedText walks the text one UTF-8 sequence at a time
 * using Utf8SequenceLength, and passes invalid bytes, controls, quotes and backslashes through
 * Escaped. ShownValue shows a value bare only when it is non-empty, short and free of controls,
 * and otherwise falls back to QuotedText with a 60-character cap.
 */
#include "base/quoted_text.h"

#include <cstdio>

#include "base/utf8_text.h"

namespace quorvane::core {
namespace {

constexpr std::size_t kMostValueCharacters = 60;

// C1 control characters (U+0080..U+009F) are as invisible as the C0 ones.
bool IsC1Control(std::string_view sequence) {
  // A 0xC2 lead followed by 0x80..0x9F encodes exactly U+0080..U+009F.
  return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
         static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

std::string HexEscape(unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", byte);
  return escape;
}

// Multi-byte sequences, which here are only C1 controls, get one \x escape per byte: U+0085
// becomes "\xc2\x85".
std::string Escaped(std::string_view sequence) {
  if (sequence.size() > 1) {
    std::string escaped;
    for (const char c : sequence) escaped += HexEscape(static_cast<unsigned char>(c));
    return escaped;
  }
  switch (sequence[0]) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      return HexEscape(static_cast<unsigned char>(sequence[0]));
  }
}

bool IsControl(std::string_view sequence) {
  if (sequence.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(sequence[0]);
    return c < 0x20 || c == 0x7F;
  }
  return IsC1Control(sequence);
}

bool NeedsEscape(std::string_view sequence) {
  return IsControl(sequence) || sequence == "\"" || sequence == "\\";
}

}  // namespace

std::string QuotedText(std::string_view text, std::size_t most_characters) {
  std::string quoted = "\"";
  // `shown` counts sequences, not bytes, and the cap is checked only while text remains. With a
  // cap of 3, "abcd" gives "abc..." but "abc" gives "abc".
  for (std::size_t shown = 0; !text.empty(); ++shown) {
    if (shown == most_characters) {
      quoted += "...";
      break;
    }
    std::size_t length = Utf8SequenceLength(text);
    const bool valid = length > 0;
    // An invalid byte is consumed alone and escaped, so the loop always advances.
    if (!valid) length = 1;
    const std::string_view sequence = text.substr(0, length);
    quoted += !valid || NeedsEscape(sequence) ? Escaped(sequence) : std::string(sequence);
    text.remove_prefix(length);
  }
  return quoted + "\"";
}

std::string ShownValue(std::string_view text) {
  // The 60 limit here is in bytes, not characters.
  bool plain = !text.empty() && text.size() <= kMostValueCharacters;
  for (std::string_view rest = text; plain && !rest.empty();) {
    const std::size_t length = Utf8SequenceLength(rest);
    plain = length > 0 && !IsControl(rest.substr(0, length));
    rest.remove_prefix(length > 0 ? length : 1);
  }
  return plain ? std::string(text) : QuotedText(text, kMostValueCharacters);
}

}  // namespace quorvane::core
