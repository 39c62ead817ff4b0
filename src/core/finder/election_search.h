#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/chart_input.h"
#include "engine/house_system.h"
#include "finder/calendar_date.h"
#include "finder/finder_filter.h"
#include "places/clock_zone.h"

namespace quorvane::core {

inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kMostSearchDays = 366;

// A daily window of local clock time, in minutes after midnight: from `start` up to, but not
// including, `end`. An end before the start crosses midnight: the window then runs on into the
// next day and belongs to the day it starts on. 0 to 1440 is the whole day.
struct DailyWindow {
  int start = 0;             // 0..1439
  int end = kMinutesPerDay;  // 0..1440

  bool CrossesMidnight() const { return end < start; }
  bool IsEmpty() const { return start == end; }
  // Whether the window holds the minute of day (0..1439) of its own day, or, past midnight, of the
  // next day.
  bool HoldsSameDay(int minute) const {
    return CrossesMidnight() ? minute >= start : minute >= start && minute < end;
  }
  bool HoldsNextDay(int minute) const { return CrossesMidnight() && minute < end; }
};

// The zone of a local date: hours added to local clock time to give universal time (west positive).
using ZoneOfDate = std::function<float(const CalendarDate&)>;

// The same zone on every date.
ZoneOfDate FixedZone(float hours);

// The zone of each date in `zone`: a named zone's offset at noon of that date (after any change of
// the night before; the hours before a change on its own day are read in the new offset), a fixed
// zone's hours.
ZoneOfDate ZoneOfDateIn(const ClockZone& zone);

// What the election finder searches: the minutes of a run of days, at one place, scored by the day
// scan's Cosmodynes net harmony and held to hard filters.
struct ElectionSearch {
  ChartInput place;  // the place (longitude and latitude); its date, time and zone are not read
  // The zone of each local date; asked once per date before the search starts, on the calling
  // thread. A minute's chart takes the zone of its own date.
  ZoneOfDate zone;
  HouseSystem house_system = HouseSystem::kPlacidus;
  CalendarDate first_day;
  int day_count = 1;  // 1..366
  DailyWindow window;
  // The days searched, Monday first: a day not chosen gives no results and no best of the day.
  std::array<bool, 7> weekdays = {true, true, true, true, true, true, true};
  bool with_angles = true;  // the score with the Ascendant and MC
  FinderFilters excluded;   // a minute any of these filters excludes is neither a result nor a day's best
  int gap_minutes = 30;     // the least distance between two results, in minutes
  int count = 10;           // how many results (K), 1 or more
};

// The election data of a local minute the search reaches: its place, that date and clock time
// (minutes after midnight, 0..1439), and the zone of that date. A found moment's score is the
// score of this data.
ChartInput ElectionInputAt(const ElectionSearch& search, const CalendarDate& date, int minute_of_day);

// Why the search cannot run, as one line for the user; nullopt when it can.
std::optional<std::string> ElectionSearchProblem(const ElectionSearch& search);

}  // namespace quorvane::core
