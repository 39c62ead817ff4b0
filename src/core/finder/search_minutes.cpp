/*
 * Builds per-day tables for a search's numbered minutes, then answers from them which minutes lie
 * in the daily window and what chart input each minute has.
 */
#include "finder/search_minutes.h"

namespace quorvane::core {

SearchMinutes::SearchMinutes(const ElectionSearch& search) : search_(&search) {
  day_total_ = search.day_count + (search.window.CrossesMidnight() ? 1 : 0);
  // One entry more than day_total_ is kept, so minute 1440 of the last day, read by
  // InputAtDayMinute, still finds a date.
  for (int day = 0; day <= day_total_; ++day) {
    const CalendarDate date = AddDays(search.first_day, day);
    dates_.push_back(date);
    // Asked once per day here, so the zone need not be safe to call from several threads.
    zones_.push_back(search.zone(date));
    searched_.push_back(search.weekdays[DayOfWeek(date)]);
  }
}

bool SearchMinutes::InWindow(int index) const {
  const int day = index / kMinutesPerDay;
  const int minute = index % kMinutesPerDay;
  const DailyWindow& window = search_->window;
  if (window.HoldsSameDay(minute) && IsSearchedDay(day)) return true;
  // A minute after midnight also counts when the window began on the previous searched day; day 0
  // has no previous day.
  return day > 0 && window.HoldsNextDay(minute) && IsSearchedDay(day - 1);
}

ChartInput SearchMinutes::InputAtDayMinute(int day, int minute) const {
  const CalendarDate date = dates_[day + minute / kMinutesPerDay];
  minute %= kMinutesPerDay;
  ChartInput input = search_->place;
  input.year = date.year;
  input.month = date.month;
  input.day = date.day;
  SetHour24(input, minute / 60);
  input.minute = minute % 60;
  // The date moves on at minute 1440, but the zone stays that of `day`.
  input.time_zone = zones_[day];
  return input;
}

}  // namespace quorvane::core
