#include "finder/calendar_date.h"

#include <cstdio>

#include "engine/moment_steps.h"

namespace quorvane::core {

bool IsValidDate(const CalendarDate& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.month, date.year);
}

CalendarDate AddDays(CalendarDate date, int days) {
  for (; days > 0; --days) {
    if (++date.day > DaysInMonth(date.month, date.year)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  for (; days < 0; ++days) {
    if (--date.day < 1) {
      if (--date.month < 1) {
        date.month = 12;
        --date.year;
      }
      date.day = DaysInMonth(date.month, date.year);
    }
  }
  return date;
}

int DayOfWeek(const CalendarDate& date) {
  // Sakamoto's method on the Gregorian calendar, which gives 0 for Sunday.
  static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int year = date.month < 3 ? date.year - 1 : date.year;
  const int sunday_first =
      (year + year / 4 - year / 100 + year / 400 + kMonthOffset[date.month - 1] + date.day) % 7;
  return (sunday_first + 6) % 7;
}

std::string IsoDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace quorvane::core
