#include "finder/election_finder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "finder/found_election.h"
#include "scan/day_scan.h"
#include "support/places.h"

namespace quorvane::core {
namespace {

using testing_support::PlaceAt;

// Every field of a result, numbers to the last digit, so two results compare byte for byte.
std::string ResultText(const FinderResult& result) {
  std::string text;
  char number[64];
  for (const FoundElection& e : result.elections) {
    std::snprintf(number, sizeof number, "%.9g", e.score);
    text += IsoDateText(e.date) + " " + ClockText(e.minute_of_day) + " " + number + " sign " +
            std::to_string(e.moon_sign) + " " + e.moon_next_aspect + " |";
    for (FinderFilter filter : e.passed) text += " " + std::string(FinderFilterName(filter));
    text += " |";
    for (const BodyContribution& c : e.contributions) {
      std::snprintf(number, sizeof number, " %d:%.17g", c.body, c.net_harmony);
      text += number;
    }
    text += "\n";
  }
  text += "best of each day:\n";
  for (const DayBest& best : result.best_per_day) {
    std::snprintf(number, sizeof number, "%.9g", best.score);
    text += IsoDateText(best.date) + " " + ClockText(best.minute_of_day) + " " + number + "\n";
  }
  return text;
}

class ElectionFinderTest : public testing::Test {
 protected:
  ElectionFinderTest() : ephemeris_(QUORVANE_PROGRAM_DIR), clock_(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
    EXPECT_TRUE(LoadOptions(std::filesystem::path(QUORVANE_PROGRAM_DIR) / "OPTIONS.OPT", options_).loaded);
  }

  ChartEnvironment Environment() { return {ephemeris_, options_, asteroids_, clock_, notifier_}; }

  FinderResult Fast(const ElectionSearch& search, int threads = 2) {
    FinderOptions options;
    options.threads = threads;
    return FindElections(search, Environment(), enabled_, options);
  }

  FinderResult EveryMinute(const ElectionSearch& search, int threads = 2) {
    FinderOptions options;
    options.threads = threads;
    return FindElectionsMinuteByMinute(search, Environment(), enabled_, options);
  }

  Ephemeris ephemeris_;
  OptionValues options_;
  AsteroidList asteroids_;
  FixedClock clock_;
  RecordingNotifier notifier_;
  EnabledBodies enabled_;
};

struct SearchCase {
  std::string name;
  ElectionSearch search;
};

ElectionSearch Search(ChartInput place, float zone, CalendarDate first, int days, DailyWindow window,
                      int count, int gap, FinderFilters excluded = {}, bool with_angles = true,
                      HouseSystem system = HouseSystem::kPlacidus) {
  ElectionSearch search;
  search.place = place;
  search.zone = FixedZone(zone);
  search.house_system = system;
  search.first_day = first;
  search.day_count = days;
  search.window = window;
  search.count = count;
  search.gap_minutes = gap;
  search.excluded = excluded;
  search.with_angles = with_angles;
  return search;
}

std::vector<SearchCase> SearchCases() {
  const ChartInput seattle = PlaceAt(122, 20, true, 47, 36, false);
  const ChartInput london = PlaceAt(0, 7, true, 51, 30, false);
  const ChartInput sydney = PlaceAt(151, 12, false, 33, 52, true);
  const ChartInput reykjavik = PlaceAt(21, 56, true, 64, 8, false);
  const ChartInput tromso = PlaceAt(18, 57, false, 69, 39, false);
  using F = FinderFilter;
  std::vector<SearchCase> cases = {
      {"two whole days with angles", Search(seattle, 8, {2026, 12, 13}, 2, {0, 1440}, 5, 30)},
      {"a morning window without angles, void of course and Via Combusta",
       Search(london, 0, {2027, 1, 14}, 1, {8 * 60, 14 * 60}, 3, 15, {F::kVoidOfCourse, F::kViaCombusta},
              false)},
      {"a window past midnight, strictures",
       Search(sydney, -10, {2027, 3, 5}, 2, {21 * 60, 3 * 60}, 4, 20, {F::kStrictures})},
      {"high latitude, Koch, three filters, no gap",
       Search(reykjavik, 0, {2030, 6, 21}, 1, {0, 1440}, 10, 0,
              {F::kCombust, F::kAscendantEarlyOrLate, F::kSaturnAngular}, true, HouseSystem::kKoch)},
      {"beyond the polar circle, Morinus",
       Search(tromso, -1, {2025, 12, 21}, 1, {6 * 60, 18 * 60}, 3, 60, {}, true, HouseSystem::kMorinus)},
  };
  // Only the Friday of the two days: the window past its midnight runs into Saturday, which is
  // not searched itself.
  SearchCase fridays = cases[2];
  fridays.name = "a window past midnight on one weekday only";
  fridays.search.weekdays = {false, false, false, false, true, false, false};
  cases.push_back(fridays);
  return cases;
}

TEST_F(ElectionFinderTest, FindsWhatAScanOfEveryMinuteFinds) {
  for (const SearchCase& c : SearchCases()) {
    const FinderResult fast = Fast(c.search);
    EXPECT_FALSE(fast.elections.empty()) << c.name;
    EXPECT_EQ(ResultText(fast), ResultText(EveryMinute(c.search))) << c.name;
  }
}

TEST_F(ElectionFinderTest, AResultAtTheEdgeOfTheWindow) {
  // The window ends just after the day's highest minute, so that minute is the window's last.
  ElectionSearch whole = Search(PlaceAt(0, 7, true, 51, 30, false), 0, {2027, 1, 18}, 1, {0, 1440}, 1, 30);
  const FinderResult day = EveryMinute(whole);
  ASSERT_EQ(day.best_per_day.size(), 1u);
  const int peak = day.best_per_day[0].minute_of_day;
  ASSERT_GT(peak, 60);
  ElectionSearch edge = whole;
  edge.window = {peak - 60, peak + 1};
  edge.count = 3;
  const FinderResult fast = Fast(edge);
  ASSERT_FALSE(fast.elections.empty());
  EXPECT_EQ(fast.elections[0].minute_of_day, peak);
  EXPECT_EQ(ResultText(fast), ResultText(EveryMinute(edge)));
  // And at its start: the window begins at the peak.
  edge.window = {peak, peak + 60};
  const FinderResult from_peak = Fast(edge);
  ASSERT_FALSE(from_peak.elections.empty());
  EXPECT_EQ(from_peak.elections[0].minute_of_day, peak);
  EXPECT_EQ(ResultText(from_peak), ResultText(EveryMinute(edge)));
}

TEST_F(ElectionFinderTest, EachScoreIsTheDayScansValueOfThatMinute) {
  const ElectionSearch search =
      Search(PlaceAt(122, 20, true, 47, 36, false), 8, {2026, 12, 13}, 2, {0, 1440}, 5, 30);
  const FinderResult result = Fast(search);
  ASSERT_EQ(result.elections.size(), 5u);
  ASSERT_EQ(result.best_per_day.size(), 2u);
  std::map<CalendarDate, DayScan> scans;
  auto scan_value = [&](const CalendarDate& date, int minute_of_day) {
    if (!scans.contains(date)) {
      ChartInput day = search.place;
      day.year = date.year;
      day.month = date.month;
      day.day = date.day;
      day.time_zone = 8;
      scans[date] = RunDayScan(day, ScanSpan::kAllDay, true, ChartSettings{}, Environment()).value();
    }
    return scans[date].values[minute_of_day];
  };
  for (const FoundElection& e : result.elections) {
    EXPECT_EQ(e.score, scan_value(e.date, e.minute_of_day))
        << IsoDateText(e.date) << " " << ClockText(e.minute_of_day);
    EXPECT_EQ(ScanValueText(e.score), ScanValueText(scan_value(e.date, e.minute_of_day)));
  }
  for (const DayBest& best : result.best_per_day)
    EXPECT_EQ(best.score, scan_value(best.date, best.minute_of_day));
}

TEST_F(ElectionFinderTest, AnyNumberOfThreadsGivesTheSameBytes) {
  const ElectionSearch search = Search(PlaceAt(0, 7, true, 51, 30, false), 0, {2027, 1, 14}, 2, {0, 1440}, 6,
                                       30, {FinderFilter::kVoidOfCourse});
  const std::string one = ResultText(Fast(search, 1));
  EXPECT_EQ(ResultText(Fast(search, 2)), one);
  EXPECT_EQ(ResultText(Fast(search, 3)), one);
  EXPECT_EQ(ResultText(EveryMinute(search, 1)), one);
}

TEST_F(ElectionFinderTest, ASearchWithoutAPassingMomentIsEmptyNotAnError) {
  // The Moon stays in Via Combusta all of 1 January 2027 at Greenwich.
  const ElectionSearch search = Search(PlaceAt(0, 0, true, 51, 29, false), 0, {2027, 1, 1}, 1, {0, 1440}, 10,
                                       30, {FinderFilter::kViaCombusta});
  const FinderResult result = Fast(search);
  EXPECT_FALSE(result.cancelled);
  EXPECT_TRUE(result.elections.empty());
  EXPECT_TRUE(result.best_per_day.empty());
  EXPECT_EQ(ResultText(result), ResultText(EveryMinute(search)));
}

TEST_F(ElectionFinderTest, TheResultsCarryTheirReasons) {
  const ElectionSearch search = Search(PlaceAt(0, 7, true, 51, 30, false), 0, {2027, 1, 14}, 1, {0, 1440}, 3,
                                       30, {FinderFilter::kViaCombusta, FinderFilter::kVoidOfCourse});
  const FinderResult result = Fast(search);
  ASSERT_EQ(result.elections.size(), 3u);
  for (const FoundElection& e : result.elections) {
    EXPECT_GE(e.moon_sign, 1);
    EXPECT_LE(e.moon_sign, 12);
    EXPECT_FALSE(e.moon_next_aspect.empty());
    EXPECT_NE(e.moon_next_aspect, "VOID OF COURSE (modern)") << "void of course moments were excluded";
    EXPECT_EQ(e.passed, (std::vector<FinderFilter>{FinderFilter::kVoidOfCourse, FinderFilter::kViaCombusta}));
    ASSERT_FALSE(e.contributions.empty());
    for (std::size_t i = 0; i + 1 < e.contributions.size(); ++i) {
      if (e.contributions[i + 1].net_harmony > 0) {
        EXPECT_GE(e.contributions[i].net_harmony, e.contributions[i + 1].net_harmony);
      }
    }
  }
}

TEST_F(ElectionFinderTest, CancellingStopsTheSearch) {
  const ElectionSearch search =
      Search(PlaceAt(0, 7, true, 51, 30, false), 0, {2027, 1, 14}, 3, {0, 1440}, 3, 30);
  FinderOptions options;
  int calls = 0;
  options.progress = [&calls](double) { return ++calls < 2; };
  const FinderResult result = FindElections(search, Environment(), enabled_, options);
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.elections.empty());
  EXPECT_EQ(calls, 2);
}

TEST(ElectionSearchProblem, NamesWhatIsWrong) {
  ElectionSearch good;
  good.zone = FixedZone(0);
  good.first_day = {2027, 1, 1};
  EXPECT_EQ(ElectionSearchProblem(good), std::nullopt);
  struct Bad {
    std::string expected_part;
    void (*spoil)(ElectionSearch&);
  };
  const Bad bad[] = {
      {"1 to 366 days", [](ElectionSearch& s) { s.day_count = 367; }},
      {"1 to 366 days", [](ElectionSearch& s) { s.day_count = 0; }},
      {"is empty",
       [](ElectionSearch& s) {
         s.window = {600, 600};
       }},
      {"no weekday", [](ElectionSearch& s) { s.weekdays = {}; }},
      {"at least 1", [](ElectionSearch& s) { s.count = 0; }},
      {"negative", [](ElectionSearch& s) { s.gap_minutes = -1; }},
      {"does not exist",
       [](ElectionSearch& s) {
         s.first_day = {2027, 2, 29};
       }},
      {"2100-01-01",
       [](ElectionSearch& s) {
         s.first_day = {2099, 12, 31};
         s.day_count = 2;
       }},
      {"latitude", [](ElectionSearch& s) { s.place.lat_deg = 70; }},
  };
  for (const Bad& b : bad) {
    ElectionSearch search = good;
    b.spoil(search);
    const auto problem = ElectionSearchProblem(search);
    ASSERT_TRUE(problem) << b.expected_part;
    EXPECT_NE(problem->find(b.expected_part), std::string::npos) << *problem;
  }
}

}  // namespace
}  // namespace quorvane::core
