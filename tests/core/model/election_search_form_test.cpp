// The "Find Elections" form: what it refuses, with which message, and the search it builds.

#include "model/election_search_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/places.h"

namespace quorvane::core {
namespace {

// The default place for the checks. PlaceAt takes degrees, minutes and a west flag for longitude,
// then degrees, minutes and a south flag for latitude, as the place-line test's "122w20 47n36"
// shows. The event is named "Opening" so a later test can see the name carried into the search
// unchanged.
ChartInput Seattle() {
  ChartInput input = testing_support::PlaceAt(122, 20, true, 47, 36, false);
  input.event_name = "Opening";
  return input;
}

// Uses a fixed zone of 8 hours and Placidus houses unless a test passes another place. Each case
// then differs only in the form field it changes.
SearchFormCheck Check(const ElectionSearchForm& form, const ChartInput& place = Seattle()) {
  return CheckSearchForm(form, place, ClockZone::Fixed(8.0), HouseSystem::kPlacidus);
}

// Only the first day is filled in, and the rest keeps the form's defaults. The clock-chart test
// below shows this form passes. So each refusal message comes from the one field a case changes.
ElectionSearchForm ValidForm() {
  ElectionSearchForm form;
  form.first_day = "2027-01-01";
  return form;
}

// The messages quote the typed text when it does not parse, and give the parsed value without
// quotes when it parses but is out of range. Month 13 shows the first kind and a day its month
// lacks shows the second.
TEST(ElectionSearchForm, BadInputIsRefusedWithOneClearLine) {
  struct Case {
    const char* name;
    std::function<void(ElectionSearchForm&)> change;
    std::string problem;
  };
  // The start accepts 00:00 to 23:59 and the end accepts 00:00 to 24:00. So "24:00" is refused
  // only as a start, and the end fails only past it.
  const Case cases[] = {
      {"a first day that is no date", [](ElectionSearchForm& f) { f.first_day = "1/1/2027"; },
       "The first day \"1/1/2027\" is not a date: type YYYY-MM-DD, such as 2027-01-01."},
      {"month 13", [](ElectionSearchForm& f) { f.first_day = "2027-13-01"; },
       "The first day \"2027-13-01\" is not a date: type YYYY-MM-DD, such as 2027-01-01."},
      {"a day its month lacks", [](ElectionSearchForm& f) { f.first_day = "2027-02-29"; },
       "The first day 2027-02-29 does not exist."},
      {"a start of 24:00", [](ElectionSearchForm& f) { f.window_start = "24:00"; },
       "The daily window's start \"24:00\" is not a clock time: type HH:MM, from 00:00 to 23:59."},
      {"an end past 24:00", [](ElectionSearchForm& f) { f.window_end = "24:01"; },
       "The daily window's end \"24:01\" is not a clock time: type HH:MM, from 00:00 to 24:00."},
      {"minute 60", [](ElectionSearchForm& f) { f.window_start = "08:60"; },
       "The daily window's start \"08:60\" is not a clock time: type HH:MM, from 00:00 to 23:59."},
      {"an empty end", [](ElectionSearchForm& f) { f.window_end = ""; },
       "The daily window's end \"\" is not a clock time: type HH:MM, from 00:00 to 24:00."},
      {"an empty window",
       [](ElectionSearchForm& f) {
         // Both texts parse to minute 480 despite the missing leading zero. Equal start and end is
         // taken as an empty window, not a whole day.
         f.window_start = "08:00";
         f.window_end = "8:00";
       },
       "The daily window is empty: it ends where it starts."},
      {"no weekday", [](ElectionSearchForm& f) { f.weekdays = {}; }, "No weekday is chosen."},
      {"no day", [](ElectionSearchForm& f) { f.day_count = 0; }, "The search covers 1 to 366 days, not 0."},
      {"367 days", [](ElectionSearchForm& f) { f.day_count = 367; },
       "The search covers 1 to 366 days, not 367."},
      {"no result", [](ElectionSearchForm& f) { f.count = 0; }, "The number of results must be at least 1."},
      {"a negative gap", [](ElectionSearchForm& f) { f.gap_minutes = -1; },
       "The gap between results cannot be negative."},
      {"past 2099",
       [](ElectionSearchForm& f) {
         // This window crosses midnight, so on the last search day it ends on the following day.
         // That day is past 2099, and it is the day the message names.
         f.first_day = "2099-12-31";
         f.window_start = "22:00";
         f.window_end = "02:00";
       },
       "The search reaches 2100-01-01, after the year 2099."},
  };
  // Each case gets a fresh valid form, so one case's change cannot leak into the next.
  for (const Case& c : cases) {
    ElectionSearchForm form = ValidForm();
    c.change(form);
    const SearchFormCheck check = Check(form);
    EXPECT_FALSE(check.search) << c.name;
    EXPECT_EQ(check.problem, c.problem) << c.name;
  }
}

// At latitude 70 the check refuses the place. Only the start of the message is fixed: the day
// reached and a colon.
TEST(ElectionSearchForm, APlaceTheHousesCannotDivideIsRefused) {
  ChartInput north = Seattle();
  north.lat_deg = 70;
  const SearchFormCheck check = Check(ValidForm(), north);
  ASSERT_FALSE(check.search);
  // rfind from position 0 can only match at index 0, so this is a starts-with test.
  EXPECT_EQ(check.problem.rfind("The search reaches 2027-01-01: ", 0), 0u) << check.problem;
}

// Every field gets a non-default value, so a field the check drops or swaps shows up as a
// mismatch.
TEST(ElectionSearchForm, TheSearchHoldsWhatTheFormSays) {
  ElectionSearchForm form = ValidForm();
  // An unpadded month and day parse to the same date as the padded form.
  form.first_day = "2027-3-5";
  form.day_count = 12;
  form.window_start = "22:30";
  // An end earlier than the start gives a window that crosses midnight, not an empty or refused
  // one.
  form.window_end = "4:15";
  form.weekdays = {true, false, true, false, false, false, true};
  form.with_angles = false;
  form.excluded = {FinderFilter::kViaCombusta, FinderFilter::kStrictures};
  form.gap_minutes = 45;
  form.count = 3;
  const std::optional<ClockZone> zone = ClockZone::Named("America/Los_Angeles");
  ASSERT_TRUE(zone);
  const SearchFormCheck check = CheckSearchForm(form, Seattle(), *zone, HouseSystem::kKoch);
  ASSERT_TRUE(check.search) << check.problem;
  const ElectionSearch& search = *check.search;
  EXPECT_EQ(search.first_day, (CalendarDate{2027, 3, 5}));
  EXPECT_EQ(search.day_count, 12);
  // Window times are minutes since midnight: 22*60+30 = 1350 and 4*60+15 = 255.
  EXPECT_EQ(search.window.start, 22 * 60 + 30);
  EXPECT_EQ(search.window.end, 4 * 60 + 15);
  EXPECT_TRUE(search.window.CrossesMidnight());
  EXPECT_EQ(search.weekdays, form.weekdays);
  EXPECT_FALSE(search.with_angles);
  EXPECT_EQ(search.excluded, form.excluded);
  EXPECT_EQ(search.gap_minutes, 45);
  EXPECT_EQ(search.count, 3);
  EXPECT_EQ(search.house_system, HouseSystem::kKoch);
  EXPECT_EQ(search.place.long_deg, 122);
  EXPECT_EQ(search.place.event_name, "Opening");
  // The named zone's offset on each date: winter before the change of 14 March, summer after.
  EXPECT_EQ(search.zone({2027, 3, 13}), 8.0f);
  EXPECT_EQ(search.zone({2027, 3, 15}), 7.0f);
  // A found minute's election data reads its date in that zone.
  const ChartInput found = ElectionInputAt(search, {2027, 3, 15}, 23 * 60 + 5);
  EXPECT_EQ(found.day, 15);
  // Minute 23*60+5 = 1385 is split back into hour 23, read through Hour24, and minute 5.
  EXPECT_EQ(Hour24(found), 23);
  EXPECT_EQ(found.minute, 5);
  // The offset stored is the one for the found date, not one offset for the whole search.
  EXPECT_EQ(found.time_zone, 7.0f);
}

// Only an event named "Now" is renamed. Other names, such as "Opening" above, pass through as
// typed.
TEST(ElectionSearchForm, MomentsOfTheClocksChartAreNoLongerNamedNow) {
  ChartInput clock = Seattle();
  clock.event_name = "Now";
  const SearchFormCheck check = Check(ValidForm(), clock);
  ASSERT_TRUE(check.search);
  EXPECT_EQ(check.search->place.event_name, "Found moment");
}

TEST(ElectionSearchForm, WindowTimesAndFirstDays) {
  // With the second argument true, "24:00" gives 1440 = 24*60. With it false the same text is
  // refused, as the loop below shows.
  EXPECT_EQ(WindowTimeMinutes("00:00", false), 0);
  EXPECT_EQ(WindowTimeMinutes("7:05", false), 7 * 60 + 5);
  EXPECT_EQ(WindowTimeMinutes("23:59", false), 1439);
  EXPECT_EQ(WindowTimeMinutes("24:00", true), 1440);
  // Taken together, these cases show the hour may have one or two digits but the minute must have
  // exactly two. Seconds, signs, letters and a missing hour are all refused.
  for (const char* bad : {"24:00", "7:5", "075", "07:05:00", ":05", "ab:cd", "-1:00", "123:00", ""}) {
    EXPECT_FALSE(WindowTimeMinutes(bad, false)) << bad;
  }
  EXPECT_EQ(FirstDayDate("2027-01-01"), (CalendarDate{2027, 1, 1}));
  EXPECT_EQ(FirstDayDate("2027-1-9"), (CalendarDate{2027, 1, 9}));
  // These cases show a first day needs a four-digit year, month and day of one or two digits, and
  // dashes only. It also needs no padding or extra text, and a month and day in range.
  for (const char* bad : {"27-01-01", "2027-01", "2027-01-01-", "2027-001-01", "2027-00-10", "2027-01-32",
                          "2027/01/01", " 2027-01-01", ""}) {
    EXPECT_FALSE(FirstDayDate(bad)) << bad;
  }
}

// The line gives degrees, hemisphere letter and minutes for each axis. It then says either that
// the named zone's clock changes are followed or that the fixed offset holds every day.
TEST(ElectionSearchForm, ThePlaceLineNamesTheZone) {
  const std::optional<ClockZone> zone = ClockZone::Named("America/Los_Angeles");
  ASSERT_TRUE(zone);
  EXPECT_EQ(SearchPlaceText(Seattle(), *zone),
            "122w20 47n36, time zone America/Los_Angeles (its clock changes followed)");
  ChartInput sydney = testing_support::PlaceAt(151, 12, false, 33, 52, true);
  EXPECT_EQ(SearchPlaceText(sydney, ClockZone::Fixed(-10.5)), "151e12 33s52, zone -10.5 on every day");
}

}  // namespace
}  // namespace quorvane::core
