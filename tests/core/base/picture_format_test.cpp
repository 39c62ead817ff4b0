/*
 * Tests the number-formatting helpers. FormatPicture is run on a table of value and picture pairs.
 * FormatGeneral and the padding helpers are checked on a few fixed values. RoundToHundredths is
 * compared with a round trip through FormatPicture's "0.00" print on fixed, random and half-cent
 * values. The cases pin down the picture rules: a '0' always yields a digit, and a '#' yields one
 * only when needed. Digits beyond the picture still appear, so 123 with "00" gives "123". Rounding
 * goes by the decimal value, not the stored double, so 2.675 gives 2.68 although its nearest
 * double lies just below 2.675.
 */
#include "base/picture_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace quorvane::core {
namespace {

struct PictureCase {
  double value;
  const char* picture;
  const char* expected;
};

class FormatPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(FormatPictureTest, FormatsAsThePictureSays) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(FormatPicture(c.value, c.picture), c.expected) << c.value << " with " << c.picture;
}

// Further cases: 0.994 with "#0.0" rounds up to "1.0", and 99.96 grows a digit to "100.0". The
// value -0.004 keeps its minus sign as "-0.00", and 0.49 with "#0" gives "0".
INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatPictureTest,
    testing::Values(PictureCase{122.25, "##0.00", "122.25"}, PictureCase{0.0, "##0.00", "0.00"},
                    PictureCase{47.05, "##0.00", "47.05"}, PictureCase{-5.0, "##0.0", "-5.0"},
                    PictureCase{5.5, "##0.0", "5.5"}, PictureCase{9.3, "#0.00", "9.30"},
                    PictureCase{11.59, "#0.00", "11.59"}, PictureCase{7.0, "00", "07"},
                    PictureCase{123.0, "00", "123"}, PictureCase{2.675, "0.00", "2.68"},
                    PictureCase{-2.675, "0.00", "-2.68"}, PictureCase{0.125, "0.00", "0.13"},
                    PictureCase{0.994, "#0.0", "1.0"}, PictureCase{99.96, "#0.0", "100.0"},
                    PictureCase{1234.5678, "###0.00", "1234.57"}, PictureCase{0.004, "###0.00", "0.00"},
                    PictureCase{-0.004, "0.00", "-0.00"}, PictureCase{2.5, "#0", "3"},
                    PictureCase{0.49, "#0", "0"}, PictureCase{1e-9, "0.00", "0.00"},
                    PictureCase{2026.0, "0000", "2026"}, PictureCase{10.95, "##0.0", "11.0"}));

TEST(FormatGeneral, WritesTheShortestPlainNumber) {
  EXPECT_EQ(FormatGeneral(5.0), "5");
  EXPECT_EQ(FormatGeneral(-3.0), "-3");
  EXPECT_EQ(FormatGeneral(2.5), "2.5");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
  // Negative zero prints without a sign here, unlike FormatPicture, which writes "-0.00" for
  // -0.004.
  EXPECT_EQ(FormatGeneral(-0.0), "0");
}

TEST(Padding, PadsButNeverCuts) {
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("1234", 3), "1234");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  // FitWidth both cuts and pads to the exact width, unlike PadLeft and PadRight, which never cut.
  EXPECT_EQ(FitWidth("HIPPOCRATES", 10), "HIPPOCRATE");
  EXPECT_EQ(FitWidth("EROS", 6), "EROS  ");
}

// RoundToHundredths must give exactly the double that strtod reads back from the two-decimal
// print, sign included.
TEST(RoundToHundredths, EqualsReadingBackTheTwoDecimalPrint) {
  std::vector<double> values = {0.0,    -0.0,  0.005,   -0.005,  0.004999999999,   2.675, 1.005,
                                -1.005, 0.125, -78.745, 99.995,  123456.785,       1e-9,  -1e-9,
                                0.01,   9.995, 1e15,    -3.3e14, 12345678901234.5, 0.045, 7.25};
  // A fixed seed makes the 20000 random values the same on every run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
  for (int i = 0; i < 20000; ++i) values.push_back(wide(random));
  // Halves of a hundredth, printed as the nearest double, are where rounding rules differ.
  for (int cents = -20000; cents <= 20000; cents += 7) values.push_back(cents / 100.0 + 0.005);
  for (double value : values) {
    const double expected = std::strtod(FormatPicture(value, "0.00").c_str(), nullptr);
    const double actual = RoundToHundredths(value);
    EXPECT_EQ(actual, expected) << "value " << value;
    // EXPECT_EQ counts -0.0 and 0.0 as equal, so the sign is checked apart; -0.004 prints as
    // "-0.00" and reads back as -0.0.
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "value " << value;
  }
}

}  // namespace
}  // namespace quorvane::core
