#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/chart_input.h"
#include "engine/house_system.h"
#include "finder/election_search.h"
#include "places/clock_zone.h"

namespace quorvane::core {

// The inputs of the "Find Elections" window as the user left them. The first day and the clock
// times of the daily window are text ("YYYY-MM-DD", "HH:MM"); the numbers come from fields that
// hold whole numbers.
struct ElectionSearchForm {
  std::string first_day;               // local date, YYYY-MM-DD
  int day_count = 30;                  // 1..366
  std::string window_start = "00:00";  // 00:00..23:59
  std::string window_end = "24:00";    // 00:00..24:00; before the start: the window crosses midnight
  std::array<bool, 7> weekdays = {true, true, true, true, true, true, true};  // Monday first
  bool with_angles = true;
  FinderFilters excluded;
  int gap_minutes = 30;
  int count = 10;
};

// What the form gives: the search, or one line telling the user what to correct.
struct SearchFormCheck {
  std::optional<ElectionSearch> search;
  std::string problem;  // set when `search` is empty
};

// The search of the form at the place of `election` (its date, time and zone are not read), with
// the clock times of each date read in `zone` and the houses of `system`. Its moments keep the
// event's name, except the clock's "Now", which a found moment is not: they are named
// "Found moment". Refused, with the reason, when the first day is not a date, a window time is
// not a time, or when ElectionSearchProblem finds the search cannot run (the problem then begins
// with a capital and ends with a full stop).
SearchFormCheck CheckSearchForm(const ElectionSearchForm& form, const ChartInput& election,
                                const ClockZone& zone, HouseSystem system);

// The place and zone a search of the form reads, for the user: "122w20 47n36, time zone
// America/Los_Angeles (its clock changes followed)" or "... zone 8 on every day".
std::string SearchPlaceText(const ChartInput& election, const ClockZone& zone);

// The date of "YYYY-MM-DD" (month and day may have one digit); nullopt for anything else. The
// date need not exist: ElectionSearchProblem says so when it does not.
std::optional<CalendarDate> FirstDayDate(std::string_view text);

// Minutes after midnight of "HH:MM" (or "H:MM"): 00:00..23:59, and 24:00 too when `is_end`.
// nullopt for anything else.
std::optional<int> WindowTimeMinutes(std::string_view text, bool is_end);

}  // namespace quorvane::core
