#pragma once

#include <vector>

#include "engine/chart_input.h"
#include "finder/election_search.h"

namespace quorvane::core {

// The minutes a search reaches, numbered from 0 at 00:00 local time of its first day: minute
// index i is minute i % 1440 of day i / 1440. Day `day_count` is there only when the window runs
// past midnight.
class SearchMinutes {
 public:
  explicit SearchMinutes(const ElectionSearch& search);

  int Count() const { return day_total_ * kMinutesPerDay; }
  int DayCount() const { return day_total_; }
  int SearchedDayCount() const { return search_->day_count; }

  CalendarDate DateOfDay(int day) const { return dates_[day]; }
  // A day of the search whose weekday was chosen (its minutes give the best of the day).
  bool IsSearchedDay(int day) const { return day < search_->day_count && searched_[day]; }

  // Inside the daily window of a searched day: a minute that can be a result.
  bool InWindow(int index) const;
  // A minute of a searched day, 00:00 to 23:59.
  bool InSearchedDay(int index) const { return IsSearchedDay(index / kMinutesPerDay); }

  // The chart input of a minute: the search's place, the minute's local date and clock time, and
  // the zone of its day.
  ChartInput InputAt(int index) const {
    return InputAtDayMinute(index / kMinutesPerDay, index % kMinutesPerDay);
  }
  // The same for minute 0..1440 of a day, in that day's zone (1440 is midnight at its end).
  ChartInput InputAtDayMinute(int day, int minute) const;

 private:
  const ElectionSearch* search_;
  int day_total_ = 0;
  std::vector<CalendarDate> dates_;
  std::vector<float> zones_;
  std::vector<bool> searched_;
};

}  // namespace quorvane::core
