#pragma once

#include <string>
#include <vector>

#include "base/body.h"
#include "finder/calendar_date.h"
#include "finder/finder_filter.h"

namespace quorvane::core {

// What a body adds to a moment's score: its net harmony (harmony minus discord), as the Cosmodynes
// report's Har/Disc column shows it.
struct BodyContribution {
  BodyId body = 0;
  double net_harmony = 0.0;
};

// One of the best moments a search found, with why it stands out.
struct FoundElection {
  CalendarDate date;      // local date
  int minute_of_day = 0;  // local clock time, minutes after midnight
  float score = 0.0f;     // the day scan's value of that minute
  int moon_sign = 0;      // 1 Aries .. 12 Pisces
  // The next aspect the Moon makes within its sign ("SEXTILE VENUS"), or "VOID OF COURSE (modern)".
  std::string moon_next_aspect;
  std::vector<FinderFilter> passed;  // the filters of the search, every one passed
  // The three bodies adding most to the score (largest positive net harmony first), then the one
  // taking most from it; fewer when there are fewer of either.
  std::vector<BodyContribution> contributions;
};

// The best passing minute of a searched day, 00:00 to 23:59, whatever the daily window.
struct DayBest {
  CalendarDate date;
  int minute_of_day = 0;
  float score = 0.0f;
};

struct FinderResult {
  std::vector<FoundElection> elections;  // best first
  // One entry per searched day that has a passing minute, in date order.
  std::vector<DayBest> best_per_day;
  bool cancelled = false;  // the search was stopped; the result is then empty
};

// "HH:MM" of a minute of the day.
std::string ClockText(int minute_of_day);

}  // namespace quorvane::core
