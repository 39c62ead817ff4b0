/*
 * Checks the single steps that move a ChartInput by a minute, hour or day on a 12-hour dial, where
 * 12 without is_pm is midnight and 12 with is_pm is noon. The cases cover noon and midnight, month
 * and year ends, and the Gregorian leap rules for 2000, 2024 and 2100. A day of single minutes is
 * walked forward and back to check the steps reverse each other. It also checks how
 * MultipleStepCount rounds and limits a repeat count, and the conversion between the dial and a
 * 24-hour hour.
 */
#include "engine/moment_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvane::core {
namespace {

// Holds the same fields as ChartInput, so a case reads like the dial: hour 12 with pm false is
// midnight.
struct Moment {
  int year, month, day, hour, minute;
  bool pm;
};

ChartInput InputAt(const Moment& m) {
  ChartInput input;
  input.year = m.year;
  input.month = m.month;
  input.day = m.day;
  input.hour = m.hour;
  input.minute = m.minute;
  input.is_pm = m.pm;
  return input;
}

// The label is printed with each failed field so the failing case can be told apart.
void ExpectAt(const ChartInput& input, const Moment& m, const std::string& label) {
  EXPECT_EQ(input.year, m.year) << label;
  EXPECT_EQ(input.month, m.month) << label;
  EXPECT_EQ(input.day, m.day) << label;
  EXPECT_EQ(input.hour, m.hour) << label;
  EXPECT_EQ(input.minute, m.minute) << label;
  EXPECT_EQ(input.is_pm, m.pm) << label;
}

// The step is a function pointer, so one parameterized test runs every step function on its own
// from and to moments.
struct StepCase {
  const char* label;
  void (*step)(ChartInput&);
  Moment from, to;
};

class MomentStep : public testing::TestWithParam<StepCase> {};

TEST_P(MomentStep, RollsOverLikeAClockAndCalendar) {
  const StepCase& c = GetParam();
  ChartInput input = InputAt(c.from);
  c.step(input);
  ExpectAt(input, c.to, c.label);
}

// The leap cases follow the Gregorian rules: 2024 is divisible by 4, 2100 is a century not
// divisible by 400 so February has 28 days, and 2000 is divisible by 400. At noon the flag turns:
// 11 A.M. plus an hour is 12 P.M., but 12:30 P.M. plus an hour stays P.M. as 1:30.
INSTANTIATE_TEST_SUITE_P(
    Steps, MomentStep,
    testing::Values(
        StepCase{"new year", AddMinute, {2026, 12, 31, 11, 59, true}, {2027, 1, 1, 12, 0, false}},
        StepCase{"leap day back", GoBackMinute, {2024, 3, 1, 12, 0, false}, {2024, 2, 29, 11, 59, true}},
        StepCase{"common year back", GoBackMinute, {2023, 3, 1, 12, 0, false}, {2023, 2, 28, 11, 59, true}},
        StepCase{
            "2100 is no leap year", GoBackMinute, {2100, 3, 1, 12, 0, false}, {2100, 2, 28, 11, 59, true}},
        StepCase{"2000 is a leap year", AddDay, {2000, 2, 28, 3, 0, false}, {2000, 2, 29, 3, 0, false}},
        StepCase{"2100 February ends on 28", AddDay, {2100, 2, 28, 3, 0, false}, {2100, 3, 1, 3, 0, false}},
        StepCase{"to noon", AddHour, {2026, 5, 5, 11, 0, false}, {2026, 5, 5, 12, 0, true}},
        StepCase{"past noon", AddHour, {2026, 5, 5, 12, 30, true}, {2026, 5, 5, 1, 30, true}},
        StepCase{"to midnight", AddHour, {2026, 5, 5, 11, 15, true}, {2026, 5, 6, 12, 15, false}},
        StepCase{"back past midnight", GoBackHour, {2026, 5, 5, 12, 10, false}, {2026, 5, 4, 11, 10, true}},
        StepCase{"back past noon", GoBackHour, {2026, 5, 5, 12, 10, true}, {2026, 5, 5, 11, 10, false}},
        StepCase{"month end", AddDay, {2026, 1, 31, 9, 0, false}, {2026, 2, 1, 9, 0, false}},
        StepCase{"year start back", GoBackDay, {2026, 1, 1, 9, 0, false}, {2025, 12, 31, 9, 0, false}},
        StepCase{"short month back", GoBackDay, {2026, 5, 1, 9, 0, false}, {2026, 4, 30, 9, 0, false}}));

// 1440 minutes is one day. Starting on 2024-02-28 the walk must land on the leap day 29th, and
// 2880 minutes back must cross it again to the 27th.
TEST(MomentSteps, ADayOfMinutesComesBackToTheSameClockTime) {
  ChartInput input = InputAt({2024, 2, 28, 6, 0, true});
  for (int i = 0; i < 1440; ++i) AddMinute(input);
  ExpectAt(input, {2024, 2, 29, 6, 0, true}, "1440 minutes on");
  for (int i = 0; i < 1440 * 2; ++i) GoBackMinute(input);
  ExpectAt(input, {2024, 2, 27, 6, 0, true}, "2880 minutes back");
}

// Rounding is half to even (2.5 gives 2, 3.5 gives 4), and only results from 1 to 10000 count.
// Zero, negatives, 0.5 (which rounds to 0), values above 10000, NaN and infinity give no count.
TEST(MomentSteps, MultipleStepCountRoundsHalfToEvenWithinItsRange) {
  EXPECT_EQ(MultipleStepCount(2.5f), 2);
  EXPECT_EQ(MultipleStepCount(3.5f), 4);
  EXPECT_EQ(MultipleStepCount(0.6f), 1);
  EXPECT_EQ(MultipleStepCount(10000.0f), 10000);
  EXPECT_EQ(MultipleStepCount(0.0f), std::nullopt);
  EXPECT_EQ(MultipleStepCount(-3.0f), std::nullopt);
  EXPECT_EQ(MultipleStepCount(0.5f), std::nullopt) << "rounds to 0";
  EXPECT_EQ(MultipleStepCount(10001.0f), std::nullopt);
  EXPECT_EQ(MultipleStepCount(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(MultipleStepCount(std::numeric_limits<float>::infinity()), std::nullopt);
}

// Every 24-hour value must round-trip and land on a dial hour from 1 to 12. Hour 0 becomes 12
// A.M., and hour 14 becomes 2 P.M.
TEST(ChartInput, TwelveHourDialToTwentyFourHours) {
  ChartInput input;
  for (int hour24 = 0; hour24 < 24; ++hour24) {
    SetHour24(input, hour24);
    EXPECT_GE(input.hour, 1);
    EXPECT_LE(input.hour, 12);
    EXPECT_EQ(Hour24(input), hour24);
  }
  SetHour24(input, 0);
  EXPECT_EQ(input.hour, 12);
  EXPECT_FALSE(input.is_pm);
  SetHour24(input, 14);
  EXPECT_EQ(input.hour, 2);
  EXPECT_TRUE(input.is_pm);
}

}  // namespace
}  // namespace quorvane::core
