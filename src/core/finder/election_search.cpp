/*
 * Builds what the finder needs from a search: a function giving the zone's offset in hours on each
 * date, the chart input for a given minute of a given date at the search's place, and a check that
 * returns the first problem with a search as readable text, or nothing when the search can be run.
 */
#include "finder/election_search.h"

#include "engine/election_data_checks.h"

namespace quorvane::core {

ZoneOfDate FixedZone(float hours) {
  return [hours](const CalendarDate&) { return hours; };
}

ZoneOfDate ZoneOfDateIn(const ClockZone& zone) {
  // A zone without a name has one offset, read once at a default moment and used for every date.
  if (!zone.is_named()) return FixedZone(static_cast<float>(zone.OffsetAt({}).hours));
  return [zone](const CalendarDate& date) {
    // A named zone is read at noon of each date, so every minute of a date gets that same offset.
    return static_cast<float>(zone.OffsetAt({date.year, date.month, date.day, 12, 0, 0}).hours);
  };
}

ChartInput ElectionInputAt(const ElectionSearch& search, const CalendarDate& date, int minute_of_day) {
  ChartInput input = search.place;
  input.year = date.year;
  input.month = date.month;
  input.day = date.day;
  // The minute of the day splits into hour and minute: 905 gives 15:05.
  SetHour24(input, minute_of_day / 60);
  input.minute = minute_of_day % 60;
  input.time_zone = search.zone(date);
  return input;
}

std::optional<std::string> ElectionSearchProblem(const ElectionSearch& search) {
  if (search.day_count < 1 || search.day_count > kMostSearchDays) {
    return "the search covers 1 to " + std::to_string(kMostSearchDays) + " days, not " +
           std::to_string(search.day_count);
  }
  if (!IsValidDate(search.first_day))
    return "the first day " + IsoDateText(search.first_day) + " does not exist";
  const DailyWindow& window = search.window;
  // The window may end at 24:00 (1440) but cannot start there.
  if (window.start < 0 || window.start >= kMinutesPerDay || window.end < 0 || window.end > kMinutesPerDay) {
    return "the daily window must lie within 00:00 and 24:00";
  }
  if (window.IsEmpty()) return "the daily window is empty: it ends where it starts";
  bool any_weekday = false;
  for (bool chosen : search.weekdays) any_weekday = any_weekday || chosen;
  if (!any_weekday) return "no weekday is chosen";
  if (search.count < 1) return "the number of results must be at least 1";
  if (search.gap_minutes < 0) return "the gap between results cannot be negative";
  if (!search.zone) return "the search has no time zone";

  // Every day the search reaches must make a valid election, the day after the last too when the
  // window runs past midnight.
  const int reached = search.day_count + (window.CrossesMidnight() ? 1 : 0);
  for (int d = 0; d < reached; ++d) {
    const CalendarDate date = AddDays(search.first_day, d);
    // Each date is checked at 00:00 only, with that date's zone offset.
    const ChartInput input = ElectionInputAt(search, date, 0);
    if (date.year > 2099) return "the search reaches " + IsoDateText(date) + ", after the year 2099";
    const Notices problems = ElectionDataProblems(input, search.house_system);
    if (!problems.empty()) return "the search reaches " + IsoDateText(date) + ": " + problems.front().text;
  }
  return std::nullopt;
}

}  // namespace quorvane::core
