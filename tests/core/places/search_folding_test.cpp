/*
 * Checks that FoldForSearch lower-cases, strips accents whether precomposed or combining, expands
 * letters such as ß and Æ, maps dashes and curly quotes to ASCII, trims and collapses blanks, and
 * drops malformed UTF-8. Cyrillic keeps its script and only changes case.
 */
#include "places/search_folding.h"

#include <gtest/gtest.h>

namespace quorvane::core {
namespace {

TEST(FoldForSearch, IgnoresCaseAccentsAndExtraBlanks) {
  struct Case {
    const char* text;
    const char* folded;
  };
  for (const Case c : {
           Case{"Seattle", "seattle"},
           Case{"ZÜRICH", "zurich"},
           Case{"Zürich", "zurich"},
           Case{"Zu\xCC\x88rich", "zurich"},  // u followed by a combining diaeresis
           Case{"São Paulo", "sao paulo"},
           Case{"Straße", "strasse"},
           Case{"Æbeltoft", "aebeltoft"},
           Case{"Łódź", "lodz"},
           Case{"İstanbul", "istanbul"},
           Case{"Đà Nẵng", "da nang"},
           Case{"Hồ Chí Minh", "ho chi minh"},
           Case{"Gəncə", "gence"},
           Case{"Ağrı", "agri"},
           Case{"Ørsta", "orsta"},
           Case{"Reykjavík", "reykjavik"},
           Case{"  New   York  ", "new york"},
           Case{"Saint–Denis", "saint-denis"},  // en dash
           Case{"N’Djamena", "n'djamena"},      // right single quotation mark
           Case{"ЗЕЛЕНОГРАД", "зеленоград"},
           Case{"", ""},
       }) {
    EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
  }
}

// Only the offending bytes vanish; folding carries on, so the letters around them still come out.
TEST(FoldForSearch, DropsBytesThatAreNotUtf8) {
  EXPECT_EQ(FoldForSearch("Ber\xFFlin"), "berlin");
  EXPECT_EQ(FoldForSearch("Ber\xC3"), "ber") << "a sequence cut off at the end";
  EXPECT_EQ(FoldForSearch("\xC0\xAF"), "") << "an overlong form of '/'";
  EXPECT_EQ(FoldForSearch("\xED\xA0\x80x"), "x") << "a surrogate";
}

}  // namespace
}  // namespace quorvane::core
