#include "places/zone_offsets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quorvane::core {
namespace {

constexpr LocalTimeKind kU = LocalTimeKind::kUnique;
constexpr LocalTimeKind kS = LocalTimeKind::kSkipped;
constexpr LocalTimeKind kR = LocalTimeKind::kRepeated;

struct OffsetCase {
  const char* zone;
  LocalDateTime local;
  LocalTimeKind kind;
  double hours;        // hours added to local time to give UT; before the change for kS and kR
  double hours_after;  // after the change
};

// The clock changes as the tz database's rules give them (EU: last Sunday of March at 01:00 UT and
// of October; US: second Sunday of March, first of November at 02:00 local; New South Wales: first
// Sunday of October and of April; Chile: Sunday >= 2 September at 04:00 UT, Sunday >= 2 April at
// 03:00 UT; New Zealand: last Sunday of September).
const OffsetCase kOffsetCases[] = {
    // Berlin: the day before, the gap hour, the day after; the same around the autumn overlap.
    {"Europe/Berlin", {2027, 3, 27, 12, 0}, kU, -1, -1},
    {"Europe/Berlin", {2027, 3, 28, 1, 59}, kU, -1, -1},
    {"Europe/Berlin", {2027, 3, 28, 2, 0}, kS, -1, -2},
    {"Europe/Berlin", {2027, 3, 28, 2, 30}, kS, -1, -2},
    {"Europe/Berlin", {2027, 3, 28, 3, 0}, kU, -2, -2},
    {"Europe/Berlin", {2027, 3, 29, 12, 0}, kU, -2, -2},
    {"Europe/Berlin", {2027, 10, 30, 12, 0}, kU, -2, -2},
    {"Europe/Berlin", {2027, 10, 31, 2, 30}, kR, -2, -1},
    {"Europe/Berlin", {2027, 10, 31, 3, 0}, kU, -1, -1},
    {"Europe/Berlin", {2027, 11, 1, 12, 0}, kU, -1, -1},
    {"Europe/Berlin", {1970, 7, 1, 12, 0}, kU, -1, -1},  // no summer time in West Germany 1950-1979
    {"Europe/Berlin", {2090, 3, 26, 2, 30}, kS, -1, -2},
    {"Europe/Berlin", {2090, 7, 1, 12, 0}, kU, -2, -2},
    // Seattle's zone, west of Greenwich.
    {"America/Los_Angeles", {2027, 3, 13, 12, 0}, kU, 8, 8},
    {"America/Los_Angeles", {2027, 3, 14, 2, 30}, kS, 8, 7},
    {"America/Los_Angeles", {2027, 3, 15, 12, 0}, kU, 7, 7},
    {"America/Los_Angeles", {2027, 11, 6, 12, 0}, kU, 7, 7},
    {"America/Los_Angeles", {2027, 11, 7, 1, 30}, kR, 7, 8},
    {"America/Los_Angeles", {2027, 11, 8, 12, 0}, kU, 8, 8},
    {"America/Los_Angeles", {1970, 4, 26, 2, 30}, kS, 8, 7},
    {"America/Los_Angeles", {1970, 7, 1, 12, 0}, kU, 7, 7},
    {"America/Los_Angeles", {2090, 1, 15, 12, 0}, kU, 8, 8},
    {"America/Los_Angeles", {2090, 7, 1, 12, 0}, kU, 7, 7},
    // Southern hemisphere: summer time across the new year.
    {"Australia/Sydney", {2027, 4, 3, 12, 0}, kU, -11, -11},
    {"Australia/Sydney", {2027, 4, 4, 2, 30}, kR, -11, -10},
    {"Australia/Sydney", {2027, 4, 5, 12, 0}, kU, -10, -10},
    {"Australia/Sydney", {2027, 10, 2, 12, 0}, kU, -10, -10},
    {"Australia/Sydney", {2027, 10, 3, 2, 30}, kS, -10, -11},
    {"Australia/Sydney", {2027, 10, 4, 12, 0}, kU, -11, -11},
    {"Australia/Sydney", {1970, 1, 15, 12, 0}, kU, -10, -10},  // summer time began there in 1971
    {"Australia/Sydney", {2090, 1, 15, 12, 0}, kU, -11, -11},
    {"America/Santiago", {2027, 4, 3, 12, 0}, kU, 3, 3},
    {"America/Santiago", {2027, 4, 3, 23, 30}, kR, 3, 4},  // the change is at midnight
    {"America/Santiago", {2027, 4, 5, 12, 0}, kU, 4, 4},
    {"America/Santiago", {2027, 9, 4, 12, 0}, kU, 4, 4},
    {"America/Santiago", {2027, 9, 5, 0, 30}, kS, 4, 3},
    {"America/Santiago", {2027, 9, 6, 12, 0}, kU, 3, 3},
    {"Pacific/Auckland", {2027, 9, 25, 12, 0}, kU, -12, -12},
    {"Pacific/Auckland", {2027, 9, 26, 2, 30}, kS, -12, -13},
    {"Pacific/Auckland", {2027, 9, 27, 12, 0}, kU, -13, -13},
    // British Standard Time: summer time all year from 1968 to 1971.
    {"Europe/London", {1970, 1, 15, 12, 0}, kU, -1, -1},
    // Zones without summer time, with fractions of an hour.
    {"Asia/Kolkata", {2027, 7, 1, 12, 0}, kU, -5.5, -5.5},
    {"Asia/Kathmandu", {2090, 1, 1, 0, 0}, kU, -5.75, -5.75},
    {"UTC", {2027, 7, 1, 12, 0}, kU, 0, 0},
};

std::string Describe(const OffsetCase& c) {
  char text[64];
  std::snprintf(text, sizeof text, " %04d-%02d-%02d %02d:%02d", c.local.year, c.local.month, c.local.day,
                c.local.hour, c.local.minute);
  return c.zone + std::string(text);
}

void ExpectTheTableOfOffsets() {
  for (const OffsetCase& c : kOffsetCases) {
    const std::optional<LocalTimeOffset> offset = ZoneOffsetAt(c.zone, c.local);
    ASSERT_TRUE(offset.has_value()) << Describe(c);
    EXPECT_EQ(offset->kind, c.kind) << Describe(c);
    EXPECT_DOUBLE_EQ(offset->hours, c.hours) << Describe(c);
    EXPECT_DOUBLE_EQ(offset->hours_after, c.hours_after) << Describe(c);
  }
}

TEST(ZoneOffsetAt, FollowsTheClockChangesOfBothHemispheres) { ExpectTheTableOfOffsets(); }

TEST(ZoneOffsetAt, DoesNotDependOnTheMachinesZone) {
  const char* saved = std::getenv("TZ");
  const std::string saved_zone = saved ? saved : "";
  setenv("TZ", "Pacific/Chatham", 1);
  tzset();
  ExpectTheTableOfOffsets();
  if (saved) {
    setenv("TZ", saved_zone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(ZoneOffsetAt, UnknownZonesAndNamesThatAreNotZonesHaveNoOffset) {
  for (const char* name : {"Europe/Berlim", "", "Berlin", "localtime", "/etc/localtime", "../zoneinfo/UTC",
                           "Europe//Berlin", "Europe/Berlin/", "Europe/Berlin ", "zone.tab", "Etc/GMT+99"}) {
    EXPECT_FALSE(ZoneOffsetAt(name, {2027, 7, 1, 12, 0}).has_value()) << '"' << name << '"';
    EXPECT_FALSE(IsKnownTimeZone(name)) << '"' << name << '"';
  }
  EXPECT_TRUE(IsKnownTimeZone("Etc/GMT+5"));
  EXPECT_DOUBLE_EQ(ZoneOffsetAt("Etc/GMT+5", {2027, 7, 1, 12, 0})->hours, 5.0) << "the sign is POSIX's: west";
}

}  // namespace
}  // namespace quorvane::core
