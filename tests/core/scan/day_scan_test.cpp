/*
 * Checks the minute-by-minute day scan: RunDayScan scores a chart for each minute of a span with
 * CosmodynesScore, DayScanCsv turns the result into CR LF text with a seven-line heading, and
 * WriteDayScanFile stores that text under a program folder. The fixture holds an ephemeris,
 * options, asteroid list, fixed clock and recording notifier, and Environment bundles them for
 * each call. Results are compared with a chart-per-minute loop, with recorded files, with single
 * charts at chosen minutes and, for a named zone, with fixed-zone scans on each side of a clock
 * change. Several tests finish by checking that no notice was raised or that a later ComputeChart
 * still succeeds.
 */
#include "scan/day_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/moment_steps.h"
#include "support/places.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

// Fixture shared by the scan tests; each test gets fresh members, so notices from one test never
// reach another.
class DayScanTest : public testing::Test {
 protected:
  // The ephemeris is opened from the program folder, and the clock is fixed so that any code
  // reading the current time sees the same moment on every run.
  DayScanTest() : ephemeris_(QUORVANE_PROGRAM_DIR), clock_(LocalDateTime{2026, 12, 13, 14, 5, 0}) {}

  // Built anew on each call from the same fixture members, so the fast scan and the reference
  // charts read one ephemeris and report to one notifier.
  ChartEnvironment Environment() { return {ephemeris_, options_, asteroids_, clock_, notifier_}; }

  // A Seattle moment with zone 8.0 on the given date; the clock time given here does not pick the
  // scanned minutes, since FirstScanMinute derives the start from the span.
  static ChartInput Day(int year, int month, int day) {
    return testing_support::MomentAt(testing_support::SeattlePlace(), year, month, day, 15, 17, 8.0f, "Scan");
  }

  // The plain way: a full chart every minute, closing the ephemeris after each, then the score.
  DayScan StraightforwardScan(const ChartInput& moment, ScanSpan span, bool with_angles,
                              const ChartSettings& settings) {
    DayScan scan = EmptyDayScan(moment, span, settings.date_order);
    // The first minute comes from the span, not from the moment's own time.
    ChartInput minute = FirstScanMinute(moment, span);
    // The loop runs length_minutes + 1 times because both ends of the span are scored: a
    // 1440-minute day gives 1441 values.
    for (int i = 0; i <= scan.length_minutes; ++i) {
      const auto chart = ComputeChart(minute, settings, Environment());
      const auto score = CosmodynesScore(chart->positions, with_angles);
      // A minute with no score becomes -9999, so for the CSV texts to match the fast scan must
      // store the same placeholder for such a minute.
      scan.values.push_back(score.value_or(-9999.0f));
      AddMinute(minute);
    }
    return scan;
  }

  // Berlin, with the zone field deliberately wrong: a named zone must replace it every minute.
  static ChartInput BerlinDay(int year, int month, int day) {
    ChartInput input = Day(year, month, day);
    // 7.0 is not Berlin's offset in either season, so a scan that read this field instead of the
    // named zone would give different scores.
    input.time_zone = 7.0f;
    // Berlin lies at 13°25' east, 52°31' north.
    input.long_deg = 13;
    input.long_min = 25;
    input.is_west = false;
    input.lat_deg = 52;
    input.lat_min = 31;
    return input;
  }

  // The score of one local clock minute read with a fixed zone.
  float ScoreAt(ChartInput day, int hour24, int minute, float zone) {
    // SetHour24 sets the hour from a 24-hour value, which the input otherwise holds as hour plus
    // is_pm.
    SetHour24(day, hour24);
    day.minute = minute;
    day.time_zone = zone;
    const auto chart = ComputeChart(day, {}, Environment());
    // Angles are always counted here, so callers compare only with scans run with angles; default
    // chart settings are used.
    return CosmodynesScore(chart->positions, true).value_or(-9999.0f);
  }

  // One ephemeris serves the scan and every reference chart; tests check it still gives charts
  // after a scan ends or is cancelled.
  Ephemeris ephemeris_;
  OptionValues options_;
  AsteroidList asteroids_;
  FixedClock clock_;
  // Collects notices instead of showing them, so tests can assert that none were raised.
  RecordingNotifier notifier_;
};

// Four cases vary date, span, angle use and house system; the CSV texts must be equal as strings,
// so any difference in a written value fails.
TEST_F(DayScanTest, TheFastScanEqualsAFullChartEveryMinute) {
  struct Case {
    ChartInput day;
    ScanSpan span;
    bool with_angles;
    HouseSystem system;
  };
  const Case cases[] = {
      {Day(2026, 12, 13), ScanSpan::kAllDay, true, HouseSystem::kPlacidus},
      {Day(1987, 7, 4), ScanSpan::kAllDay, false, HouseSystem::kKoch},
      {Day(2024, 2, 29), ScanSpan::kSixToMidnight, true, HouseSystem::kRegiomontanus},
      {Day(2061, 9, 30), ScanSpan::kSixToNoon, false, HouseSystem::kEqual},
  };
  for (const Case& c : cases) {
    // Only the house system is set; the date order and other settings keep their defaults for both
    // scans.
    const ChartSettings settings{c.system};
    const std::string fast =
        DayScanCsv(RunDayScan(c.day, c.span, c.with_angles, settings, Environment()).value());
    const std::string plain = DayScanCsv(StraightforwardScan(c.day, c.span, c.with_angles, settings));
    EXPECT_EQ(fast, plain) << c.day.year << "-" << c.day.month << "-" << c.day.day << " span "
                           << static_cast<int>(c.span) << (c.with_angles ? " with" : " without") << " angles";
  }
  // Neither scan may raise a notice for these days.
  EXPECT_TRUE(notifier_.notices.empty());
}

// Scans whose files were written by the program before its scan was made cheaper; every later
// version must write the same bytes. Places on both sides of the equator and of Greenwich, every
// house system, with and without angles, whole days and quarters.
TEST_F(DayScanTest, TheScanWritesTheSameBytesAsTheRecordedFiles) {
  struct Recorded {
    const char* file;
    ChartInput day;
    ScanSpan span;
    bool with_angles;
    HouseSystem system;
  };
  // Builds an input at the given place through PlaceAt, then copies only the date and event name
  // from a Day input and sets the zone; Day's Seattle place and time are dropped.
  auto place = [](ChartInput day, float zone, int long_deg, int long_min, bool west, int lat_deg, int lat_min,
                  bool south) {
    ChartInput input = testing_support::PlaceAt(long_deg, long_min, west, lat_deg, lat_min, south);
    input.year = day.year;
    input.month = day.month;
    input.day = day.day;
    input.event_name = day.event_name;
    input.time_zone = zone;
    return input;
  };
  // Zones are hours with west positive, as Seattle 8 and Sydney -10 show; the places include high
  // northern latitudes and the point where the equator meets Greenwich.
  const Recorded recorded[] = {
      {"seattle_2026-12-13_placidus_all.csv", place(Day(2026, 12, 13), 8.0f, 122, 25, true, 47, 36, false),
       ScanSpan::kAllDay, true, HouseSystem::kPlacidus},
      {"sydney_1987-07-04_koch_all_no_angles.csv",
       place(Day(1987, 7, 4), -10.0f, 151, 12, false, 33, 52, true), ScanSpan::kAllDay, false,
       HouseSystem::kKoch},
      {"delhi_2024-02-29_regiomontanus_evening.csv",
       place(Day(2024, 2, 29), -5.5f, 77, 13, false, 28, 37, false), ScanSpan::kSixToMidnight, true,
       HouseSystem::kRegiomontanus},
      {"rio_2061-09-30_equal_morning_no_angles.csv",
       place(Day(2061, 9, 30), 3.0f, 43, 10, true, 22, 54, true), ScanSpan::kSixToNoon, false,
       HouseSystem::kEqual},
      {"london_2027-01-15_campanus_all.csv", place(Day(2027, 1, 15), 0.0f, 0, 7, true, 51, 30, false),
       ScanSpan::kAllDay, true, HouseSystem::kCampanus},
      {"reykjavik_2030-06-21_porphyry_all.csv", place(Day(2030, 6, 21), 0.0f, 21, 56, true, 64, 8, false),
       ScanSpan::kAllDay, true, HouseSystem::kPorphyry},
      {"tromso_2025-12-21_morinus_all.csv", place(Day(2025, 12, 21), -1.0f, 18, 57, false, 69, 39, false),
       ScanSpan::kAllDay, true, HouseSystem::kMorinus},
      {"equator_2028-03-20_meridian_afternoon.csv", place(Day(2028, 3, 20), 0.0f, 0, 0, false, 0, 0, false),
       ScanSpan::kNoonToSix, true, HouseSystem::kMeridian},
  };
  for (const Recorded& r : recorded) {
    // Binary mode keeps the CR LF endings as bytes, so the comparison sees them exactly.
    std::ifstream in(std::filesystem::path(QUORVANE_TEST_DATA_DIR) / "day_scan" / r.file, std::ios::binary);
    // A missing recorded file stops the test at once instead of comparing with empty text.
    ASSERT_TRUE(in) << r.file;
    std::ostringstream expected;
    // Streaming the buffer copies the whole file into the string.
    expected << in.rdbuf();
    const ChartSettings settings{r.system};
    EXPECT_EQ(DayScanCsv(RunDayScan(r.day, r.span, r.with_angles, settings, Environment()).value()),
              expected.str())
        << r.file;
  }
  EXPECT_TRUE(notifier_.notices.empty());
}

TEST_F(DayScanTest, TheFileHasSevenHeadingLinesAndAValuePerMinute) {
  const DayScan whole = RunDayScan(Day(2026, 12, 13), ScanSpan::kAllDay, true, {}, Environment()).value();
  const std::string csv = DayScanCsv(whole);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits on CR LF; after the loop, start is the byte after the last separator, so it equals the
  // size only when the text ends in CR LF with nothing after it.
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(csv.substr(start, end - start));
  }
  EXPECT_EQ(start, csv.size()) << "every line ends with CR LF";
  // 7 heading lines plus 1441 values, since the 1440-minute day scores both its first and last
  // minute.
  ASSERT_EQ(lines.size(), 1448u);
  // Heading for a whole day starting at midnight: a fixed word, the date in the default
  // month/day/year order, 12, 0, 0, the length 1440 and 1.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"Election", "12/13/2026", "12", "0", "0", "1440", "1"}));
  for (std::size_t i = 7; i < lines.size(); ++i) {
    // Value lines hold only digits, minus signs and points, as ScanValueText writes them.
    EXPECT_EQ(lines[i].find_first_not_of("-0123456789."), std::string::npos) << lines[i];
  }

  const DayScan evening =
      RunDayScan(Day(2026, 12, 31), ScanSpan::kSixToMidnight, false, {}, Environment()).value();
  // 360 minutes from 6 pm to midnight, both ends scored: 361 values.
  EXPECT_EQ(evening.values.size(), 361u);
  const std::string evening_csv = DayScanCsv(evening);
  EXPECT_EQ(evening_csv.substr(0, evening_csv.find("1\r\n360") + 8),
            "Election\r\n12/31/2026\r\n6\r\n0\r\n1\r\n360\r\n");
}

// The evening span's last value belongs to the midnight that starts the next calendar day, while
// the heading keeps the scanned day.
TEST_F(DayScanTest, TheEveningSpanEndsAtMidnightOfTheNextDay) {
  const DayScan evening =
      RunDayScan(Day(2026, 12, 31), ScanSpan::kSixToMidnight, true, {}, Environment()).value();
  ChartInput midnight = Day(2027, 1, 1);
  // Midnight is hour 12 with is_pm false.
  midnight.hour = 12;
  midnight.minute = 0;
  midnight.is_pm = false;
  const auto chart = ComputeChart(midnight, {}, Environment());
  ASSERT_TRUE(chart);
  EXPECT_EQ(evening.values.back(), CosmodynesScore(chart->positions, true));
  EXPECT_EQ(evening.date_text, "12/31/2026") << "the file names the scanned day";
}

// The progress callback gets the minutes done and the total; returning true lets the scan go on.
TEST_F(DayScanTest, TheScanLeavesTheEphemerisUsableAndReportsEveryMinute) {
  std::vector<int> done;
  const auto scan = RunDayScan(Day(2026, 6, 1), ScanSpan::kNoonToSix, true, {}, Environment(),
                               [&done](int minutes_done, int in_all) {
                                 // The 360-minute afternoon span has 361 scored minutes.
                                 EXPECT_EQ(in_all, 361);
                                 done.push_back(minutes_done);
                                 return true;
                               });
  ASSERT_TRUE(scan);
  ASSERT_EQ(done.size(), 361u);
  // Counts start at 1 after the first minute, so the last call reports the total.
  EXPECT_EQ(done.front(), 1);
  EXPECT_EQ(done.back(), 361);
  // A chart computed after the scan must still succeed, so the scan must leave the ephemeris
  // usable.
  EXPECT_TRUE(ComputeChart(Day(2026, 6, 1), {}, Environment()).has_value());
}

TEST_F(DayScanTest, ACancelledScanGivesNoValues) {
  int calls = 0;
  const auto scan = RunDayScan(Day(2026, 6, 1), ScanSpan::kNoonToSix, true, {}, Environment(),
                               [&calls](int, int) { return ++calls < 10; });
  // A cancelled scan gives no result at all, not a partial list of values.
  EXPECT_FALSE(scan);
  // No callback follows the one that returned false.
  EXPECT_EQ(calls, 10) << "the scan stops at once";
  EXPECT_TRUE(ComputeChart(Day(2026, 6, 1), {}, Environment()).has_value());
}

// In a named zone each minute takes the offset of its own local time.
TEST_F(DayScanTest, AScanAcrossTheSpringChangeUsesTheNewOffsetAfterIt) {
  const ChartInput day = BerlinDay(2027, 3, 28);
  // The named zone overrides the input's 7.0 minute by minute; in a span from midnight, value i
  // lies i minutes after midnight, so 60 is 01:00, 150 is 02:30 and 180 is 03:00.
  const DayScan scan =
      RunDayScan(day, *ClockZone::Named("Europe/Berlin"), ScanSpan::kMidnightToSix, true, {}, Environment())
          .value();
  ASSERT_EQ(scan.values.size(), 361u);
  // Winter offset in this program's sign convention is -1, summer -2.
  EXPECT_EQ(scan.values[60], ScoreAt(day, 1, 0, -1.0f)) << "01:00 winter time";
  EXPECT_EQ(scan.values[150], ScoreAt(day, 2, 30, -1.0f))
      << "the skipped 02:30 keeps the zone before the change";
  EXPECT_EQ(scan.values[180], ScoreAt(day, 3, 0, -2.0f)) << "03:00 summer time";
  EXPECT_EQ(scan.values[360], ScoreAt(day, 6, 0, -2.0f)) << "06:00 summer time";
  EXPECT_NE(scan.values[360], ScoreAt(day, 6, 0, -1.0f)) << "the offsets give different charts";

  // The span crosses one change, so exactly one entry is recorded.
  ASSERT_EQ(scan.clock_changes.size(), 1u);
  const ScanClockChange& change = scan.clock_changes[0];
  // Kind, zone name, the minute range 120 to 179 (02:00 to 02:59) given twice, then the offsets
  // before and after.
  EXPECT_EQ(change,
            (ScanClockChange{LocalTimeKind::kSkipped, "Europe/Berlin", 120, 179, 120, 179, -1.0, -2.0}));
  EXPECT_EQ(ClockChangeNote(change),
            "Europe/Berlin: clocks go forward, TZ = -1 to -2; 02:00 am - 02:59 am do not exist (scored with "
            "TZ = -1)");
  // rfind from position 0 matches only at the very start, so the heading must stay the plain seven
  // lines, starting at midnight with length 360.
  EXPECT_EQ(DayScanCsv(scan).rfind("Election\r\n3/28/2027\r\n12\r\n0\r\n0\r\n360\r\n1\r\n", 0), 0u)
      << "the file keeps its form";
}

TEST_F(DayScanTest, AScanAcrossTheAutumnChangeScoresTheFirstOfTheRepeatedHour) {
  const ChartInput day = BerlinDay(2027, 10, 31);
  const DayScan scan =
      RunDayScan(day, *ClockZone::Named("Europe/Berlin"), ScanSpan::kAllDay, false, {}, Environment())
          .value();
  // A whole day in a named zone still gives 1441 values, one per clock minute, even though the day
  // has an extra hour.
  ASSERT_EQ(scan.values.size(), 1441u);
  // Offset -2 before and -1 after; the clock hour 02:00 to 02:59 occurs twice.
  EXPECT_EQ(scan.clock_changes, (std::vector<ScanClockChange>{{LocalTimeKind::kRepeated, "Europe/Berlin", 120,
                                                               179, 120, 179, -2.0, -1.0}}));
  EXPECT_EQ(
      ClockChangeNote(scan.clock_changes[0]),
      "Europe/Berlin: clocks go back, TZ = -2 to -1; 02:00 am - 02:59 am occur twice (the first is scored)");

  // Both sides of the change against the plain scan of a fixed zone.
  ChartInput summer = day;
  // Fixed-zone scans at the summer and at the winter offset give the reference values for each
  // side of the change.
  summer.time_zone = -2.0f;
  ChartInput winter = day;
  winter.time_zone = -1.0f;
  const DayScan all_summer = RunDayScan(summer, ScanSpan::kAllDay, false, {}, Environment()).value();
  const DayScan all_winter = RunDayScan(winter, ScanSpan::kAllDay, false, {}, Environment()).value();
  // A fixed zone never records a clock change.
  EXPECT_TRUE(all_summer.clock_changes.empty());
  // Up to minute 179, the repeated hour included, the named-zone scan equals summer time, so the
  // first pass through 02:00 to 02:59 is the one scored.
  for (int i : {0, 119, 150, 179}) EXPECT_EQ(scan.values[i], all_summer.values[i]) << "minute " << i;
  // From 03:00 on it equals winter time, up to the last value at the next midnight, index 1440.
  for (int i : {180, 600, 1440}) EXPECT_EQ(scan.values[i], all_winter.values[i]) << "minute " << i;
}

TEST_F(DayScanTest, AnOrdinaryDayInANamedZoneNotesNothing) {
  const DayScan scan = RunDayScan(BerlinDay(2027, 7, 1), *ClockZone::Named("Europe/Berlin"),
                                  ScanSpan::kNoonToSix, true, {}, Environment())
                           .value();
  EXPECT_TRUE(scan.clock_changes.empty());
  // The first value of the afternoon span is noon, read with the summer offset -2.
  EXPECT_EQ(scan.values.front(), ScoreAt(BerlinDay(2027, 7, 1), 12, 0, -2.0f));
}

// Whole values drop the point, trailing zeros are dropped, and negative zero prints as 0 without a
// sign.
TEST(ScanValueText, WritesAtMostTwoDecimals) {
  EXPECT_EQ(ScanValueText(3.0f), "3");
  EXPECT_EQ(ScanValueText(-1.5f), "-1.5");
  EXPECT_EQ(ScanValueText(12.25f), "12.25");
  EXPECT_EQ(ScanValueText(3.1f), "3.1");
  EXPECT_EQ(ScanValueText(-0.01f), "-0.01");
  EXPECT_EQ(ScanValueText(0.0f), "0");
  EXPECT_EQ(ScanValueText(-0.0f), "0");
  EXPECT_EQ(ScanValueText(123.4f), "123.4");
}

TEST(WriteDayScanFile, CreatesTheAnglesFolder) {
  const testing_support::TempFolder folder;
  DayScan scan;
  scan.date_text = "1/2/2026";
  scan.values = {1.5f, 2.0f};
  RecordingNotifier notifier;
  // The call makes an angles folder under the given folder and writes temp.csv inside it.
  ASSERT_TRUE(WriteDayScanFile(folder.path(), scan, notifier));
  // The heading comes from the scan's fields, not from its values: a default DayScan with two
  // values still declares 1440 minutes from midnight.
  EXPECT_EQ(testing_support::ReadWholeFile(folder / "angles" / "temp.csv"),
            "Election\r\n1/2/2026\r\n12\r\n0\r\n0\r\n1440\r\n1\r\n1.5\r\n2\r\n");
  EXPECT_TRUE(notifier.notices.empty());
}

TEST(WriteDayScanFile, AFolderThatCannotBeMadeIsReported) {
  const testing_support::TempFolder folder;
  // A plain file stands where the program folder should be, so no angles folder can be made inside
  // it.
  const std::filesystem::path file = folder.Write("in_the_way", "in the way");
  RecordingNotifier notifier;
  EXPECT_FALSE(WriteDayScanFile(file, DayScan{}, notifier)) << "the program folder is a file";
  ASSERT_EQ(notifier.notices.size(), 1u);
  EXPECT_EQ(notifier.notices[0].title, "Warning!");
  // The warning names the file that could not be written.
  EXPECT_NE(notifier.notices[0].text.find("temp.csv"), std::string::npos);
}

TEST(ScanSpanTimes, NoonToSix) {
  // The start is a 12-hour value with a pm flag, so noon is hour 12 with start_pm true.
  const ScanSpanTimes noon = TimesOf(ScanSpan::kNoonToSix);
  EXPECT_EQ(noon.start_hour, 12);
  EXPECT_TRUE(noon.start_pm);
  EXPECT_EQ(noon.length_minutes, 360);
}

}  // namespace
}  // namespace quorvane::core
