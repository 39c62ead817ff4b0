#pragma once

#include <compare>
#include <string>

namespace quorvane::core {

// A day of the Gregorian calendar.
struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..days in the month

  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Whether the date exists (years 1..9999).
bool IsValidDate(const CalendarDate& date);

// The date `days` days later (earlier when negative).
CalendarDate AddDays(CalendarDate date, int days);

// 0 Monday .. 6 Sunday.
int DayOfWeek(const CalendarDate& date);

// "YYYY-MM-DD".
std::string IsoDateText(const CalendarDate& date);

}  // namespace quorvane::core
