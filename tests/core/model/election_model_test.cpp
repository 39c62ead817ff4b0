// Drives the election model as a front end does: opening the program folder, stepping, the
// clock, house systems, reports and day scans.

#include "model/election_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/election_data_checks.h"
#include "support/options_file_edits.h"
#include "support/places.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

// The shipped program files in a folder of the test's own, so options can be changed.
class ElectionModelTest : public ::testing::Test {
 protected:
  // The fake clock reads 10:00:30 on 13 December 2026, so the first chart falls at 10:00 with half
  // the minute left. Dates use month/day/year order, giving texts like "3/21/2026".
  ElectionModelTest()
      : clock_(LocalDateTime{2026, 12, 13, 10, 0, 30}), model_(clock_, DateOrder::kMonthDayYear) {
    // Each test works on its own copy of the shipped files, so edits to options, orb or ephemeris
    // files stay inside that test.
    testing_support::CopyShippedData(folder_.path());
  }

  // Opens the folder and computes the chart of the present moment, as start-up does.
  void Start() {
    // Both paths given to Open are the copy.
    ASSERT_TRUE(model_.Open({folder_.path(), folder_.path()}).done);
    const Outcome first = model_.ComputeFirstChart();
    ASSERT_TRUE(first.done);
    // Start-up must give no notice; if one appears, its text is printed with the failure.
    ASSERT_TRUE(first.notices.empty()) << first.notices.front().text;
  }

  // Replaces option `number` of OPTIONS.OPT and reads the file again.
  void SetOption(int number, const std::string& value) {
    // The model sees an edited option only after ReloadOptions, so the reload must follow every
    // write.
    testing_support::SetOption(folder_.path(), number, value);
    ASSERT_TRUE(model_.ReloadOptions().done);
  }

  // Builds a chart input for 20 March 2026 at the Seattle place, zone 8.0 and event "Opening";
  // Seattle(21, 15) is 9:15 P.M.
  static ChartInput Seattle(int hour24, int minute) {
    return testing_support::MomentAt(testing_support::SeattlePlace(), 2026, 3, 20, hour24, minute, 8.0f,
                                     "Opening");
  }

  // Pairs the 24-hour hour with the minute, so a test compares 21:15 directly instead of an hour
  // plus a P.M. flag.
  static std::pair<int, int> ClockOf(const ChartInput& input) { return {Hour24(input), input.minute}; }

  // Members are built in declaration order: folder_ exists before the constructor copies into it,
  // and clock_ exists before model_ is constructed from it.
  TempFolder folder_;
  FixedClock clock_;
  ElectionModel model_;
};

// The clock's 10:00:30 shows as 10:00, the title is just the event "Now", and latitude 51 and
// Placidus come from the shipped options.
TEST_F(ElectionModelTest, StartsWithThePresentChartAtHome) {
  Start();
  EXPECT_TRUE(model_.clock_running());
  EXPECT_EQ(model_.chart().input.event_name, "Now");
  EXPECT_EQ(model_.chart().header.title, "Now");
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(10, 0));
  EXPECT_EQ(model_.input().lat_deg, 51) << "the home place of the shipped options";
  EXPECT_EQ(model_.house_system(), HouseSystem::kPlacidus) << "option 27";
  EXPECT_FALSE(model_.report_mode());
}

// Without OPTIONS.OPT the open fails with a single error notice whose text names that file.
TEST_F(ElectionModelTest, WithoutOptionsNothingOpens) {
  fs::remove(folder_ / "OPTIONS.OPT");
  const Outcome opened = model_.Open({folder_.path(), folder_.path()});
  EXPECT_FALSE(opened.done);
  ASSERT_EQ(opened.notices.size(), 1u);
  EXPECT_EQ(opened.notices[0].severity, Severity::kError);
  EXPECT_NE(opened.notices[0].text.find("OPTIONS.OPT"), std::string::npos);
}

// Accepted data stops the clock and adds " - election chart" to the title. April 31 is then
// refused with only the data message, and the input stays at 21:15.
TEST_F(ElectionModelTest, EnteredDataStopsTheClockAndBadDataChangesNothing) {
  Start();
  const Outcome entered = model_.SetElectionData(Seattle(21, 15));
  ASSERT_TRUE(entered.done);
  EXPECT_TRUE(entered.chart_changed);
  EXPECT_FALSE(model_.clock_running());
  EXPECT_EQ(model_.chart().header.title, "Opening - election chart");

  ChartInput bad = Seattle(10, 0);
  bad.month = 4;
  bad.day = 31;
  const Outcome refused = model_.SetElectionData(bad);
  EXPECT_FALSE(refused.done);
  EXPECT_FALSE(refused.chart_changed);
  ASSERT_EQ(refused.notices.size(), 1u);
  EXPECT_EQ(refused.notices[0].text, kElectionDataMessage);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(21, 15)) << "the previous chart stays";
}

// The steps build on each other: 10:00 goes to 10:01, back to 10:00 and 9:59, up an hour to 10:59,
// down to 9:59, then to the 14th and back to the 13th.
TEST_F(ElectionModelTest, EveryStepStopsTheClockAndMovesTheMoment) {
  Start();
  struct Case {
    MomentStep step;
    int hour24, minute, day;
  };
  // From 10:00 on 13 December, one step at a time.
  const Case cases[] = {
      {MomentStep::kAddMinute, 10, 1, 13},  {MomentStep::kBackMinute, 10, 0, 13},
      {MomentStep::kBackMinute, 9, 59, 13}, {MomentStep::kAddHour, 10, 59, 13},
      {MomentStep::kBackHour, 9, 59, 13},   {MomentStep::kAddDay, 9, 59, 14},
      {MomentStep::kBackDay, 9, 59, 13},
  };
  for (const Case& c : cases) {
    const Outcome stepped = model_.Step(c.step);
    ASSERT_TRUE(stepped.done);
    EXPECT_TRUE(stepped.chart_changed);
    EXPECT_FALSE(model_.clock_running());
    EXPECT_EQ(ClockOf(model_.chart().input), std::make_pair(c.hour24, c.minute));
    EXPECT_EQ(model_.chart().input.day, c.day);
    // Even a stepped present-time chart keeps "Now" as its event and gains the election-chart
    // suffix.
    EXPECT_EQ(model_.chart().header.title, "Now - election chart") << "a stepped clock chart keeps its event";
  }
}

TEST_F(ElectionModelTest, MultipleStepsTakeTheirCountFromTheOptionsWithinBounds) {
  Start();
  // With option 13 at 3, one multiple hour step goes from 10:00 to 13:00.
  SetOption(13, "3");
  ASSERT_TRUE(model_.StepMany(MomentStep::kAddHour).done);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(13, 0));

  // Counts of 0, -2, 10001 and non-numeric text in option 15 each refuse the minute step with one
  // notice naming the option, and the moment stays at 13:00.
  for (const char* count : {"0", "-2", "10001", "x"}) {
    SetOption(15, count);
    const Outcome refused = model_.StepMany(MomentStep::kAddMinute);
    EXPECT_FALSE(refused.done) << count;
    EXPECT_FALSE(refused.chart_changed) << count;
    ASSERT_EQ(refused.notices.size(), 1u) << count << ": said once";
    EXPECT_NE(refused.notices[0].text.find("Option 15"), std::string::npos) << refused.notices[0].text;
    EXPECT_EQ(ClockOf(model_.input()), std::make_pair(13, 0)) << count;
  }
}

TEST_F(ElectionModelTest, TheClockTickHandlesEachMinuteOnce) {
  Start();
  // Ticks are judged by minute: at 10:00:30 the chart's own minute is already done, so nothing
  // happens.
  EXPECT_FALSE(model_.Tick().done) << "still the minute the chart was computed in";

  // The first tick in a new minute recomputes the chart and produces the Cosmodynes report, and
  // the clock keeps running.
  clock_.Set({2026, 12, 13, 10, 1, 0});
  const Outcome minute = model_.Tick();
  EXPECT_TRUE(minute.done);
  EXPECT_TRUE(minute.chart_changed);
  EXPECT_TRUE(minute.report_changed);
  EXPECT_EQ(model_.report_mode(), ReportKind::kCosmodynes);
  EXPECT_TRUE(model_.clock_running());
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(10, 1));
  // The buffer size after one handled minute is the unit for the check at the end.
  const int buffer_after_first = model_.report_lines().BufferCount();

  EXPECT_FALSE(model_.Tick().done) << "a second tick in the same second";
  clock_.Set({2026, 12, 13, 10, 1, 59});
  EXPECT_FALSE(model_.Tick().done) << "a late tick in the same minute";

  // A tick that arrives after a whole minute passed unseen handles the present minute once.
  clock_.Set({2026, 12, 13, 10, 3, 2});
  // The jump from 10:01 to 10:03:02 moves the chart straight to 10:03, so 10:02 never gets a chart
  // of its own.
  EXPECT_TRUE(model_.Tick().done);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(10, 3));
  EXPECT_FALSE(model_.Tick().done);
  // The minute step regenerates the Cosmodynes report, then the minute's own report follows.
  EXPECT_EQ(model_.report_lines().BufferCount(), 3 * buffer_after_first);
}

// A manual day step stops the clock, so a tick at 10:05 leaves the 14th in place. Turning the
// clock back on recomputes at the clock's present time, giving 10:05 on the 13th.
TEST_F(ElectionModelTest, NoTickWorkWhileTheClockIsOff) {
  Start();
  ASSERT_TRUE(model_.Step(MomentStep::kAddDay).done);
  clock_.Set({2026, 12, 13, 10, 5, 0});
  EXPECT_FALSE(model_.Tick().done);
  EXPECT_EQ(model_.input().day, 14);

  const Outcome on = model_.SetClockRunning(true);
  EXPECT_TRUE(on.chart_changed);
  EXPECT_EQ(model_.input().day, 13);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(10, 5));
}

// At 70° north, Morinus divides the houses but Placidus does not. The switch is refused with the
// latitude message, the model and header both keep Morinus, and Meridian is then accepted at the
// same place.
TEST_F(ElectionModelTest, AHouseSystemThatCannotDivideTheLatitudeIsRefused) {
  Start();
  ChartInput north = Seattle(12, 0);
  north.lat_deg = 70;
  north.lat_min = 0;
  ASSERT_TRUE(model_.SetElectionData(north, HouseSystem::kMorinus).done);
  const Outcome refused = model_.SetHouseSystem(HouseSystem::kPlacidus);
  EXPECT_FALSE(refused.done);
  EXPECT_FALSE(refused.chart_changed);
  ASSERT_EQ(refused.notices.size(), 1u);
  EXPECT_EQ(refused.notices[0].text, kHighLatitudeMessage);
  EXPECT_EQ(model_.house_system(), HouseSystem::kMorinus) << "the previous system stays";
  EXPECT_EQ(model_.chart().header.house_system, HouseSystem::kMorinus);

  ASSERT_TRUE(model_.SetHouseSystem(HouseSystem::kMeridian).done);
  EXPECT_EQ(model_.chart().header.house_system, HouseSystem::kMeridian);
}

// The two checks are kept apart: with both set the mode is declination, and clearing declination
// falls back to heliocentric because that check is still set.
TEST_F(ElectionModelTest, DeclinationWinsOverHelio) {
  Start();
  ASSERT_TRUE(model_.SetHelioChecked(true).done);
  EXPECT_EQ(model_.chart().display.mode, DisplayMode::kHeliocentric);
  ASSERT_TRUE(model_.SetDeclinationChecked(true).done);
  EXPECT_EQ(model_.display_mode(), DisplayMode::kDeclination);
  EXPECT_EQ(model_.chart().display.mode, DisplayMode::kDeclination);
  ASSERT_TRUE(model_.SetDeclinationChecked(false).done);
  EXPECT_EQ(model_.chart().display.mode, DisplayMode::kHeliocentric);
}

TEST_F(ElectionModelTest, AStepProducesAgainOnlyTheReportsThatFollowTheMoment) {
  Start();
  ASSERT_TRUE(model_.SetElectionData(Seattle(21, 15)).done);
  const Outcome basics = model_.RunReport(ReportKind::kBasics);
  ASSERT_TRUE(basics.report_changed);
  const std::string first_header = model_.ShownReport().at(1);
  EXPECT_NE(first_header.find("9.15 P.M."), std::string::npos) << first_header;

  const Outcome stepped = model_.Step(MomentStep::kAddMinute);
  EXPECT_TRUE(stepped.report_changed);
  EXPECT_EQ(model_.report_mode(), ReportKind::kBasics);
  EXPECT_NE(model_.ShownReport().at(1).find("9.16 P.M."), std::string::npos) << model_.ShownReport().at(1);

  // The almutens report is not produced again by a step, even though the chart changes.
  ASSERT_TRUE(model_.RunReport(ReportKind::kAlmutens).report_changed);
  const Outcome quiet = model_.Step(MomentStep::kAddMinute);
  EXPECT_TRUE(quiet.chart_changed);
  EXPECT_FALSE(quiet.report_changed) << "the almutens report does not follow the moment";

  ASSERT_TRUE(model_.Recompute().done);
  EXPECT_FALSE(model_.report_mode()) << "recomputing clears the report mode";
}

TEST_F(ElectionModelTest, ADayScanRestoresTheMomentAndCanBeCancelled) {
  Start();
  ASSERT_TRUE(model_.SetElectionData(Seattle(21, 15)).done);
  ASSERT_TRUE(model_.RunReport(ReportKind::kCosmodynes).done);

  int reports = 0;
  // The callback returns false once done reaches 100, which cancels the scan: no result, not done,
  // and the moment back at 21:15.
  const ScanOutcome cancelled = model_.RunDayScan(ScanSpan::kSixToNoon, true, [&reports](int done, int) {
    ++reports;
    return done < 100;
  });
  EXPECT_FALSE(cancelled.outcome.done);
  EXPECT_FALSE(cancelled.scan);
  EXPECT_EQ(reports, 100);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(21, 15));

  // Six to noon gives 361 values, 6 × 60 + 1 with both ends included. Afterwards the chart is
  // 21:15 again and the Cosmodynes report is redone for it.
  const ScanOutcome scanned = model_.RunDayScan(ScanSpan::kSixToNoon, true);
  ASSERT_TRUE(scanned.outcome.done);
  ASSERT_TRUE(scanned.scan);
  EXPECT_EQ(scanned.scan->values.size(), 361u);
  EXPECT_EQ(ClockOf(model_.chart().input), std::make_pair(21, 15)) << "the chart is the moment's again";
  EXPECT_TRUE(scanned.outcome.report_changed) << "the Cosmodynes report follows the restored moment";
  EXPECT_FALSE(model_.clock_running());

  // Saving writes to angles/temp.csv in the folder, with exactly the text DayScanCsv gives.
  ASSERT_TRUE(model_.SaveDayScan(*scanned.scan).done);
  EXPECT_EQ(model_.DayScanFile(), folder_ / "angles" / "temp.csv");
  EXPECT_EQ(ReadWholeFile(model_.DayScanFile()), DayScanCsv(*scanned.scan));
}

TEST_F(ElectionModelTest, AddADayAndGraphStepsThenScansTheWholeDay) {
  Start();
  ASSERT_TRUE(model_.SetElectionData(Seattle(21, 15)).done);
  // The day step moves 20 to 21 March, and the scan covers the whole day: 24 × 60 + 1 = 1441
  // values, dated in month/day/year order.
  const ScanOutcome scanned = model_.StepDayAndScan(MomentStep::kAddDay);
  ASSERT_TRUE(scanned.outcome.done);
  ASSERT_TRUE(scanned.scan);
  EXPECT_EQ(scanned.scan->values.size(), 1441u);
  EXPECT_EQ(scanned.scan->date_text, "3/21/2026");
  EXPECT_EQ(model_.input().day, 21);
}

// The chosen file takes effect at once; its first value is read at index 1 as 10. The next step
// computes with NATAL.ORB again, and a missing file is refused without replacing it.
TEST_F(ElectionModelTest, AChosenOrbFileHoldsUntilTheNextComputation) {
  Start();
  const fs::path wide = folder_.Write("WIDE.ORB", "10\n9\n");
  ASSERT_TRUE(model_.SelectOrbFile(wide).done);
  EXPECT_EQ(model_.orb_file(), wide);
  EXPECT_EQ(model_.orbs()[1], 10.0f);
  ASSERT_TRUE(model_.Step(MomentStep::kAddMinute).done);
  EXPECT_EQ(model_.orb_file(), folder_ / "NATAL.ORB");

  const Outcome missing = model_.SelectOrbFile(folder_ / "NONE.ORB");
  EXPECT_FALSE(missing.done);
  EXPECT_EQ(model_.orb_file(), folder_ / "NATAL.ORB");
}

// Enabling the first asteroid slot has no effect because the shipped list names no asteroid, while
// disabling Mars does take effect.
TEST_F(ElectionModelTest, EmptyAsteroidSlotsStayHidden) {
  Start();
  model_.SetBodyEnabled(body::kFirstAsteroid, true);
  EXPECT_FALSE(model_.enabled().IsEnabled(body::kFirstAsteroid)) << "the shipped list has no asteroids";
  model_.SetBodyEnabled(body::kMars, false);
  EXPECT_FALSE(model_.enabled().IsEnabled(body::kMars));
}

// An empty buffer is refused with its own notice. After the Magi report, the saved file holds the
// event as "  Now" with CR LF line ends, and ClearAllData empties the buffer and says so once.
TEST_F(ElectionModelTest, SavingTheReportBufferWritesWhatTheReportsAppended) {
  Start();
  const Outcome empty = model_.SaveReportBuffer(folder_ / "EMPTY.DOC");
  EXPECT_FALSE(empty.done);
  ASSERT_EQ(empty.notices.size(), 1u);
  EXPECT_EQ(empty.notices[0].text, "No data to write to file.");

  ASSERT_TRUE(model_.RunReport(ReportKind::kMagi).done);
  ASSERT_TRUE(model_.SaveReportBuffer(folder_ / "MAGI.DOC").done);
  EXPECT_NE(ReadWholeFile(folder_ / "MAGI.DOC").find("  Now\r\n"), std::string::npos);

  const Outcome cleared = model_.ClearAllData();
  ASSERT_EQ(cleared.notices.size(), 1u);
  EXPECT_EQ(cleared.notices[0].text, "All data cleared from buffer.");
  EXPECT_EQ(model_.report_lines().BufferCount(), 0);
}

// What a damaged planetary ephemeris file looks like to the library: not an ephemeris at all.
std::string DamagedEphemerisFile() {
  // The phrase repeats until the text reaches 300000 bytes, or a little more.
  std::string bytes;
  while (bytes.size() < 300000) bytes += "not an ephemeris file ";
  return bytes;
}

// Overwriting sepl_18.se1 in the copy makes the step fail with one error that lists all ten bodies
// and names the file. The previous Sun longitude and moment stay.
TEST_F(ElectionModelTest, WithoutTheSunMoonAndPlanetsThereIsNoChartAndThePreviousOneStays) {
  Start();
  const ChartInput before = model_.input();
  const double sun_before = model_.chart().positions.longitude[body::kSun];
  folder_.Write("sepl_18.se1", DamagedEphemerisFile());

  const Outcome step = model_.Step(MomentStep::kAddHour);
  EXPECT_FALSE(step.done);
  EXPECT_FALSE(step.chart_changed);
  ASSERT_EQ(step.notices.size(), 1u) << "one message, not one per body";
  EXPECT_EQ(step.notices[0].severity, Severity::kError);
  EXPECT_EQ(
      step.notices[0].text.rfind("The chart cannot be computed: the ephemeris cannot compute SUN, MOON, "
                                 "MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE and PLUTO (",
                                 0),
      0u)
      << step.notices[0].text;
  EXPECT_NE(step.notices[0].text.find("sepl_18.se1"), std::string::npos) << step.notices[0].text;
  EXPECT_EQ(model_.chart().positions.longitude[body::kSun], sun_before);
  EXPECT_EQ(ClockOf(model_.input()), ClockOf(before));

  // While the clock runs the failure is said at the first minute, not at every one after it.
  EXPECT_EQ(model_.SetClockRunning(true).notices.size(), 1u);
  // Turning the clock on already gives one notice. The 10:01 tick is not done and gives one more,
  // the 10:02 tick gives none, and the Sun keeps its old longitude.
  clock_.Set({2026, 12, 13, 10, 1, 0});
  const Outcome first = model_.Tick();
  EXPECT_FALSE(first.done);
  EXPECT_EQ(first.notices.size(), 1u);
  clock_.Set({2026, 12, 13, 10, 2, 0});
  EXPECT_TRUE(model_.Tick().notices.empty());
  EXPECT_EQ(model_.chart().positions.longitude[body::kSun], sun_before);
}

// Open and the first chart are called directly because this start-up gives a warning, which
// Start() would reject.
TEST_F(ElectionModelTest, AsteroidsTheEphemerisCannotComputeAreLeftOutAndNamedOnce) {
  folder_.Write("asteroids.txt", "433 Eros\n");  // no se00433.se1 anywhere
  ASSERT_TRUE(model_.Open({folder_.path(), folder_.path()}).done);
  const Outcome first = model_.ComputeFirstChart();
  ASSERT_TRUE(first.done);
  // The first chart is computed without Eros and gives one warning naming it as body 22. The later
  // step, report and day step give no notice, so it is named only once.
  ASSERT_EQ(first.notices.size(), 1u);
  EXPECT_EQ(first.notices[0].severity, Severity::kWarning);
  EXPECT_EQ(first.notices[0].text.rfind("EROS (body 22) left out: ", 0), 0u) << first.notices[0].text;
  for (const Outcome& later : {model_.Step(MomentStep::kAddHour), model_.RunReport(ReportKind::kCosmodynes),
                               model_.Step(MomentStep::kAddDay)}) {
    EXPECT_TRUE(later.done);
    EXPECT_TRUE(later.notices.empty()) << later.notices.front().text;
  }
}

}  // namespace
}  // namespace quorvane::core

namespace quorvane::core {
namespace {

// A found moment replaces the election data like the input dialog does, but the report shown
// follows it whatever its kind; refused data keeps everything, the report mode too.
TEST_F(ElectionModelTest, AFoundMomentIsShownWithTheReportOfEveryKind) {
  Start();
  // The almutens report is shown before the found moment arrives.
  ASSERT_TRUE(model_.RunReport(ReportKind::kAlmutens).report_changed);
  // July in this named zone is seven hours behind UTC, which matches the zone 7.0 set on the found
  // input.
  const std::optional<ClockZone> seattle = ClockZone::Named("America/Los_Angeles");
  ASSERT_TRUE(seattle);
  ChartInput found = Seattle(14, 5);
  found.month = 7;
  found.time_zone = 7.0f;
  // The found moment stops the clock, keeps the almutens mode but produces that report again, and
  // stores the named zone. The report header shows "2.05 P.M.".
  const Outcome shown = model_.SetElectionMoment(found, *seattle);
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.chart_changed);
  EXPECT_TRUE(shown.report_changed) << "the almutens report is produced again for the found moment";
  EXPECT_FALSE(model_.clock_running());
  EXPECT_EQ(model_.report_mode(), ReportKind::kAlmutens);
  EXPECT_EQ(model_.input().month, 7);
  EXPECT_EQ(ClockOf(model_.input()), std::make_pair(14, 5));
  EXPECT_EQ(model_.clock_zone(), *seattle);
  EXPECT_NE(model_.ShownReport().at(1).find("2.05 P.M."), std::string::npos) << model_.ShownReport().at(1);

  ChartInput refused = found;
  refused.lat_deg = 70;  // beyond what Placidus divides
  const std::vector<std::string> report_before = model_.ShownReport();
  // Latitude 70 is refused under Placidus. The mode, latitude 47, the named zone and the shown
  // report lines all stay as they were.
  const Outcome kept = model_.SetElectionMoment(refused, ClockZone::Fixed(8.0));
  EXPECT_FALSE(kept.done);
  EXPECT_EQ(model_.report_mode(), ReportKind::kAlmutens);
  EXPECT_EQ(model_.input().lat_deg, 47);
  EXPECT_EQ(model_.clock_zone(), *seattle);
  EXPECT_EQ(model_.ShownReport(), report_before);
}

// A detached search runs on a thread of its own with its own ephemeris and finds what the model's
// own search finds.
TEST_F(ElectionModelTest, ADetachedSearchOnAnotherThreadFindsWhatTheModelFinds) {
  Start();
  ElectionSearch search;
  // The search covers 1 and 2 January 2027 at the Seattle place with fixed zone 8, asks for three
  // elections and leaves out void-of-course moments.
  search.place = Seattle(12, 0);
  search.zone = FixedZone(8.0f);
  search.first_day = {2027, 1, 1};
  search.day_count = 2;
  search.count = 3;
  search.excluded = {FinderFilter::kVoidOfCourse};
  const DetachedElectionSearch detached = model_.DetachElectionSearch(search);

  FinderResult on_thread;
  // The worker is joined before the model's own search starts, so the two searches never overlap
  // in time.
  std::thread worker([&] { on_thread = detached.Run(); });
  worker.join();

  // Both searches must give the same three dates, minutes and scores, and two best-per-day
  // entries, matching day_count.
  const FinderResult here = model_.FindElections(search);
  ASSERT_EQ(on_thread.elections.size(), 3u);
  ASSERT_EQ(here.elections.size(), 3u);
  for (std::size_t i = 0; i < here.elections.size(); ++i) {
    EXPECT_EQ(on_thread.elections[i].date, here.elections[i].date);
    EXPECT_EQ(on_thread.elections[i].minute_of_day, here.elections[i].minute_of_day);
    EXPECT_EQ(on_thread.elections[i].score, here.elections[i].score);
  }
  EXPECT_EQ(on_thread.best_per_day.size(), 2u);
}

}  // namespace
}  // namespace quorvane::core
