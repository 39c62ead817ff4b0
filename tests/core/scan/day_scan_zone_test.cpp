// Day scans in a named zone: each minute takes the offset of its own local time.

#include <gtest/gtest.h>

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/moment_steps.h"
#include "scan/day_scan.h"

namespace quorvane::core {
namespace {

// Fixture for day scans in a named zone; its members match the general scan fixture so scores can
// be compared with single charts.
class DayScanZoneTest : public testing::Test {
 protected:
  // The clock is fixed so every run sees the same current moment; the ephemeris comes from the
  // program folder.
  DayScanZoneTest() : ephemeris_(QUORVANE_PROGRAM_DIR), clock_(LocalDateTime{2026, 12, 13, 14, 5, 0}) {}

  ChartEnvironment Environment() { return {ephemeris_, options_, asteroids_, clock_, notifier_}; }

  // Berlin, with the zone field deliberately wrong: a named zone must replace it every minute.
  static ChartInput BerlinDay(int year, int month, int day) {
    // Only date, zone and place are set; every other field keeps ChartInput's defaults, read alike
    // by the scan and by ScoreAt.
    ChartInput input;
    input.year = year;
    input.month = month;
    input.day = day;
    // Wrong for Berlin in both seasons, so a scan reading this field instead of the named zone
    // would score different charts.
    input.time_zone = 7.0f;
    input.long_deg = 13;
    input.long_min = 25;
    input.is_west = false;
    input.lat_deg = 52;
    input.lat_min = 31;
    return input;
  }

  // The score of one local clock minute read with a fixed zone.
  float ScoreAt(ChartInput day, int hour24, int minute, float zone) {
    // Sets the clock minute directly and replaces the zone, giving one chart at a chosen offset to
    // compare with a scan value.
    SetHour24(day, hour24);
    day.minute = minute;
    day.time_zone = zone;
    const auto chart = ComputeChart(day, {}, Environment());
    // Angles are counted, so this matches only scans run with angles.
    return CosmodynesScore(chart->positions, true).value_or(-9999.0f);
  }

  Ephemeris ephemeris_;
  OptionValues options_;
  AsteroidList asteroids_;
  FixedClock clock_;
  RecordingNotifier notifier_;
};

TEST_F(DayScanZoneTest, AScanAcrossTheSpringChangeUsesTheNewOffsetAfterIt) {
  const ChartInput day = BerlinDay(2027, 3, 28);
  const DayScan scan =
      RunDayScan(day, *ClockZone::Named("Europe/Berlin"), ScanSpan::kMidnightToSix, true, {}, Environment());
  ASSERT_EQ(scan.values.size(), 361u);
  EXPECT_EQ(scan.values[60], ScoreAt(day, 1, 0, -1.0f)) << "01:00 winter time";
  // Minutes 120 to 179 are missing from the clock on this day and are scored with the offset in
  // force before the jump, -1.
  EXPECT_EQ(scan.values[150], ScoreAt(day, 2, 30, -1.0f))
      << "the skipped 02:30 keeps the zone before the change";
  EXPECT_EQ(scan.values[180], ScoreAt(day, 3, 0, -2.0f)) << "03:00 summer time";
  EXPECT_EQ(scan.values[360], ScoreAt(day, 6, 0, -2.0f)) << "06:00 summer time";
  EXPECT_NE(scan.values[360], ScoreAt(day, 6, 0, -1.0f)) << "the offsets give different charts";

  ASSERT_EQ(scan.clock_changes.size(), 1u);
  const ScanClockChange& change = scan.clock_changes[0];
  // The minute range 120 to 179 appears twice, followed by the winter offset -1 and the summer
  // offset -2.
  EXPECT_EQ(change,
            (ScanClockChange{LocalTimeKind::kSkipped, "Europe/Berlin", 120, 179, 120, 179, -1.0, -2.0}));
  EXPECT_EQ(ClockChangeNote(change),
            "Europe/Berlin: clocks go forward, TZ = -1 to -2; 02:00 am - 02:59 am do not exist (scored with "
            "TZ = -1)");
  // Matching only at position 0 shows the heading keeps its plain seven-line form.
  EXPECT_EQ(DayScanCsv(scan).rfind("Election\r\n3/28/2027\r\n12\r\n0\r\n0\r\n360\r\n1\r\n", 0), 0u)
      << "the file keeps its form";
}

TEST_F(DayScanZoneTest, AScanAcrossTheAutumnChangeScoresTheFirstOfTheRepeatedHour) {
  const ChartInput day = BerlinDay(2027, 10, 31);
  const DayScan scan =
      RunDayScan(day, *ClockZone::Named("Europe/Berlin"), ScanSpan::kAllDay, false, {}, Environment());
  // Even with an hour repeated, the day yields one value per clock minute: 1441.
  ASSERT_EQ(scan.values.size(), 1441u);
  EXPECT_EQ(scan.clock_changes, (std::vector<ScanClockChange>{{LocalTimeKind::kRepeated, "Europe/Berlin", 120,
                                                               179, 120, 179, -2.0, -1.0}}));
  EXPECT_EQ(
      ClockChangeNote(scan.clock_changes[0]),
      "Europe/Berlin: clocks go back, TZ = -2 to -1; 02:00 am - 02:59 am occur twice (the first is scored)");

  // Both sides of the change against the plain scan of a fixed zone.
  ChartInput summer = day;
  // Fixed-zone scans at -2 and at -1 give the expected values for each side of the change.
  summer.time_zone = -2.0f;
  ChartInput winter = day;
  winter.time_zone = -1.0f;
  const DayScan all_summer = RunDayScan(summer, ScanSpan::kAllDay, false, {}, Environment());
  const DayScan all_winter = RunDayScan(winter, ScanSpan::kAllDay, false, {}, Environment());
  EXPECT_TRUE(all_summer.clock_changes.empty());
  // Through minute 179, including the repeated hour, values equal summer time: the first pass is
  // scored.
  for (int i : {0, 119, 150, 179}) EXPECT_EQ(scan.values[i], all_summer.values[i]) << "minute " << i;
  // From 03:00 to the next midnight, values equal winter time.
  for (int i : {180, 600, 1440}) EXPECT_EQ(scan.values[i], all_winter.values[i]) << "minute " << i;
}

TEST_F(DayScanZoneTest, AnOrdinaryDayInANamedZoneNotesNothing) {
  const DayScan scan = RunDayScan(BerlinDay(2027, 7, 1), *ClockZone::Named("Europe/Berlin"),
                                  ScanSpan::kNoonToSix, true, {}, Environment());
  EXPECT_TRUE(scan.clock_changes.empty());
  // No change in July; the first afternoon value, noon, uses the summer offset -2.
  EXPECT_EQ(scan.values.front(), ScoreAt(BerlinDay(2027, 7, 1), 12, 0, -2.0f));
}

}  // namespace
}  // namespace quorvane::core
