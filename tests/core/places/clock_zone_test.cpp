/*
 * Checks ClockZone in its two forms and ApplyClockZone. A fixed zone gives the same offset for
 * every local date and time. A named zone looks the offset up for the date. ApplyClockZone writes
 * that offset into a chart input's time_zone and returns which kind of local time it met. For
 * Berlin the cases expect a skipped time to keep the offset from before the change, and a repeated
 * time to take the offset of its first occurrence.
 */
#include "places/clock_zone.h"

#include <gtest/gtest.h>

#include "engine/zoned_moment.h"
#include "support/places.h"

namespace quorvane::core {
namespace {

// A local moment in a zone five hours west, which the tests below expect to see replaced.
ChartInput Moment(int year, int month, int day, int hour24, int minute) {
  return testing_support::MomentAt(ChartInput{}, year, month, day, hour24, minute, 5.0f);
}

TEST(ClockZone, AFixedZoneIsTheSameEveryDay) {
  // The expected result repeats -5.5 in both its offset fields. The kind stays unique even for a
  // time a named zone skips.
  const ClockZone zone = ClockZone::Fixed(-5.5);
  EXPECT_FALSE(zone.is_named());
  for (const LocalDateTime local : {LocalDateTime{2027, 3, 28, 2, 30}, LocalDateTime{1970, 1, 1, 0, 0}}) {
    EXPECT_EQ(zone.OffsetAt(local), (LocalTimeOffset{LocalTimeKind::kUnique, -5.5, -5.5}));
  }
}

TEST(ClockZone, ANamedZoneFollowsTheDate) {
  const std::optional<ClockZone> berlin = ClockZone::Named("Europe/Berlin");
  ASSERT_TRUE(berlin.has_value());
  EXPECT_TRUE(berlin->is_named());
  EXPECT_EQ(berlin->name(), "Europe/Berlin");
  EXPECT_DOUBLE_EQ(berlin->OffsetAt({2027, 7, 1, 12, 0}).hours, -2.0);
  EXPECT_DOUBLE_EQ(berlin->OffsetAt({2027, 1, 1, 12, 0}).hours, -1.0);
  // An unknown name and an empty name both give no zone rather than some default offset.
  EXPECT_FALSE(ClockZone::Named("Mars/Olympus_Mons").has_value());
  EXPECT_FALSE(ClockZone::Named("").has_value());
}

TEST(ApplyClockZone, SetsTheZoneOfTheElectionDataForItsOwnDateAndTime) {
  const ClockZone berlin = *ClockZone::Named("Europe/Berlin");
  struct Case {
    ChartInput input;
    LocalTimeKind kind;
    float zone;
  };
  const Case cases[] = {
      {Moment(2027, 7, 1, 12, 0), LocalTimeKind::kUnique, -2.0f},
      {Moment(2027, 1, 1, 12, 0), LocalTimeKind::kUnique, -1.0f},
      {Moment(2027, 3, 28, 2, 30), LocalTimeKind::kSkipped, -1.0f},    // read as 03:30 summer time
      {Moment(2027, 10, 31, 2, 30), LocalTimeKind::kRepeated, -2.0f},  // the first 02:30
      {Moment(2027, 10, 31, 0, 0), LocalTimeKind::kUnique, -2.0f},     // 12 A.M. is hour 0
      {Moment(2027, 10, 31, 23, 59), LocalTimeKind::kUnique, -1.0f},
  };
  // Each case is a copy because ApplyClockZone changes the input it is given. Its time_zone is
  // then read back below.
  for (Case c : cases) {
    const LocalTimeOffset offset = ApplyClockZone(berlin, c.input);
    EXPECT_EQ(offset.kind, c.kind) << c.input.month << "/" << c.input.day << " " << Hour24(c.input);
    EXPECT_EQ(c.input.time_zone, c.zone) << c.input.month << "/" << c.input.day << " " << Hour24(c.input);
  }
  ChartInput fixed = Moment(2027, 7, 1, 12, 0);
  // A fixed zone also overwrites the input, replacing the 5 that Moment set with 8.
  ApplyClockZone(ClockZone::Fixed(8.0), fixed);
  EXPECT_EQ(fixed.time_zone, 8.0f);
}

}  // namespace
}  // namespace quorvane::core
