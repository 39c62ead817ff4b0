/*
 * Validates UTF-8. Utf8SequenceLength takes the length from the lead byte, narrows the range
 * allowed for the second byte, and requires continuation bytes after it. ValidUtf8 copies each
 * well-formed sequence and replaces each bad byte with U+FFFD, resuming at the next byte.
 */
#include "base/utf8_text.h"

namespace quorvane::core {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char second_low = 0x80;   // the range the second byte must lie in, against overlong
  unsigned char second_high = 0xBF;  // forms, surrogates and code points beyond U+10FFFF
  // C0 and C1 leads could only start overlong forms, so they fall to the else along with stray
  // continuation bytes and F5..FF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 needs A0 or more (from U+0800), and ED stops at 9F, which excludes the surrogates.
    // Likewise F0 needs 90 (from U+10000), and F4 stops at 8F (up to U+10FFFF).
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  // The size is checked before any later byte is read.
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      // One replacement per bad byte: Latin-1 "\xE9t\xE9" gives U+FFFD, "t", U+FFFD, because E9
      // expects continuations that "t" is not.
      valid += kReplacementCharacter;
      text.remove_prefix(1);
    } else {
      valid += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return valid;
}

}  // namespace quorvane::core
