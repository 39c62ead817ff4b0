/*
 * SplitTextLines splits on LF or CR LF only, keeps empty lines in the middle and adds no empty
 * line after a final line end.
 */
#include "base/text_lines.h"

#include <gtest/gtest.h>

namespace quorvane::core {
namespace {

TEST(SplitTextLines, TakesEitherLineEndAndNoEmptyLineAfterTheLast) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\r\n"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitTextLines("a\n\nb"), (Lines{"a", "", "b"}));
  // A text holding only a line end gives one empty line, while empty text gives none.
  EXPECT_EQ(SplitTextLines("\r\n"), (Lines{""}));
  EXPECT_EQ(SplitTextLines("one\rtwo"), (Lines{"one\rtwo"})) << "a lone CR is no line break";
  EXPECT_EQ(SplitTextLines(""), Lines{});
}

}  // namespace
}  // namespace quorvane::core
