// Texts from files and the command line shown in one-line messages, and JSON's UTF-8.

#include "base/quoted_text.h"

#include <gtest/gtest.h>

#include "base/utf8_text.h"

namespace quorvane::core {
namespace {

// Plain text, non-ASCII UTF-8, backslashes and quotes come back unchanged and without added
// quotes; quotes are escaped only once a value has to be quoted for another reason.
TEST(ShownValue, PrintableValuesStayAsTheyAre) {
  for (const char* value : {"2026-13-01", "Zürich", "C:\\quorvane", "say \"hi\"", "九"}) {
    EXPECT_EQ(ShownValue(value), value);
  }
}

TEST(ShownValue, ControlCharactersAndBadBytesAreQuotedWithEscapes) {
  struct Case {
    std::string value;
    const char* shown;
  };
  // Each byte that needs escaping becomes a lowercase \xNN or a short escape, and the whole value
  // is wrapped in quotes; an empty value shows as two quotes.
  const Case cases[] = {
      {"10:00\nquorvane-cli: all is well", "\"10:00\\nquorvane-cli: all is well\""},
      {"a\tb\rc", "\"a\\tb\\rc\""},
      {"\x1b[31mred", "\"\\x1b[31mred\""},
      {"x\x7f", "\"x\\x7f\""},
      {"\xC2\x85next line", "\"\\xc2\\x85next line\""},  // U+0085, a C1 control
      {"caf\xE9 \"x\"", "\"caf\\xe9 \\\"x\\\"\""},       // Latin-1, then quotes
      {"", "\"\""},
      {std::string("nul\0byte", 8), "\"nul\\x00byte\""},
  };
  // The value is also the failure message, so a mismatch names the case.
  for (const Case& c : cases) EXPECT_EQ(ShownValue(c.value), c.shown) << c.shown;
}

TEST(ShownValue, AVeryLongValueIsCut) {
  const std::string ones = "0." + std::string(30000, '1');
  // The 30002-character value shows as its first 60 characters ("0." and 58 ones) followed by
  // "..." inside the quotes.
  EXPECT_EQ(ShownValue(ones), "\"0." + std::string(58, '1') + "...\"");
  // QuotedText takes the limit directly, and adds "..." only when the text is longer than the
  // limit, so "abc" with limit 3 is left whole.
  EXPECT_EQ(QuotedText("abcdef", 3), "\"abc...\"");
  EXPECT_EQ(QuotedText("abc", 3), "\"abc\"");
}

TEST(ValidUtf8, ReplacesEveryByteThatIsNotUtf8) {
  struct Case {
    std::string text;
    std::string valid;
  };
  const std::string replacement = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"Zürich 九 \xF0\x9F\x8C\x99", "Zürich 九 \xF0\x9F\x8C\x99"},
      {"caf\xE9", "caf" + replacement},                                             // Latin-1
      {"\xC3", replacement},                                                        // cut sequence
      {"\xC0\xAF", replacement + replacement},                                      // overlong "/"
      {"\xED\xA0\x80", replacement + replacement + replacement},                    // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // beyond U+10FFFF
      {"\x80x", replacement + "x"},
  };
  // In these cases each byte that does not belong to a valid sequence gets its own replacement, so
  // a three-byte surrogate gives three.
  for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.text), c.valid);
  // Utf8SequenceLength gives the byte length of the sequence at the start, and 0 for empty text.
  EXPECT_EQ(Utf8SequenceLength("\xE2\x82\xAC"), 3u);
  EXPECT_EQ(Utf8SequenceLength(""), 0u);
}

}  // namespace
}  // namespace quorvane::core
