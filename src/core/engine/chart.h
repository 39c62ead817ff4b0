#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart_input.h"
#include "engine/chart_positions.h"
#include "engine/house_system.h"

namespace quorvane::core {

enum class DisplayMode { kNormal, kDeclination, kHeliocentric };

// Order of the numbers in a short date: 0 month/day/year, 1 day/month/year, 2 year/month/day.
enum class DateOrder { kMonthDayYear = 0, kDayMonthYear = 1, kYearMonthDay = 2 };

// The order of a locale's short date from where its day, month and year stand in the pattern
// (std::string_view::npos for one that is missing): year before month before day is
// year/month/day, day before month is day/month/year, anything else month/day/year.
constexpr DateOrder DateOrderOfPositions(std::size_t day, std::size_t month, std::size_t year) {
  constexpr std::size_t kMissing = std::string_view::npos;
  if (day == kMissing || month == kMissing || year == kMissing) return DateOrder::kMonthDayYear;
  if (year < month && month < day) return DateOrder::kYearMonthDay;
  if (day < month) return DateOrder::kDayMonthYear;
  return DateOrder::kMonthDayYear;
}

// What heads every report and the wheel's caption.
struct ChartHeader {
  std::string title;  // "<event> - election chart", or "Now" when the moment follows the clock
  int day = 1;        // local date of the chart
  int month = 1;
  int year = 2000;
  std::string date_text;     // the date as numbers joined by "/" in the regional order
  double clock_time = 12.0;  // 12-hour clock time packed as hour + minute / 100 (9:30 is 9.30)
  bool is_pm = false;
  float time_zone = 0.0f;         // hours added to local time to give universal time
  double packed_longitude = 0.0;  // degrees + minutes / 100, negative for East
  bool is_east = false;
  double packed_latitude = 0.0;  // degrees + minutes / 100, negative for South
  bool is_south = false;
  std::string sidereal_time_text;  // "hh" "h " "mm" "m " "ss" "s"
  HouseSystem house_system = HouseSystem::kPlacidus;

  std::string_view AmPmText() const { return is_pm ? "P.M." : "A.M."; }
  std::string_view LongitudeDirection() const { return is_east ? "EAST" : "WEST"; }
  std::string_view LatitudeDirection() const { return is_south ? "SOUTH" : "NORTH"; }
};

// What the wheel and the aspect window draw: the chart in the chosen display.
struct ChartDisplay {
  DisplayMode mode = DisplayMode::kNormal;
  BodyArray<double> longitude{};  // longitude, heliocentric longitude, or mapped declination
  std::string retro_flags = std::string(kBodyCount, ' ');
  DisplayCusps house_cusps{};
  BodyArray<int> house_of_body{};      // 0 in the declination display
  std::array<std::string, 8> caption;  // lines 1..7 beside the wheel; [0] unused
  // Bodies 1..16 by ascending longitude (index 1..16), and whether the Moon is void of course
  // among them; left empty in the heliocentric display.
  std::array<BodyId, 17> sorted_body_id{};
  std::array<double, 17> sorted_longitude{};
  bool moon_flag = false;
};

// One computed election chart.
struct Chart {
  ChartInput input;  // the moment and place the chart belongs to
  ChartHeader header;
  ChartPositions positions;
  ChartDisplay display;
  // Day or night, decided here once for everything that asks: night when the Sun stands in houses
  // 1..6 (below the horizon) by the library's cusps, whose Ascendant holds the nutation.
  bool is_night_chart = false;
  double julian_day_ut = 0.0;
  double julian_day_et = 0.0;
  double armc = 0.0;             // right ascension of the meridian from the library, degrees
  NaturalCusps library_cusps{};  // the library's cusps of the same house system
  double obliquity = 0.0;        // mean obliquity of the ecliptic, radians
  double own_ascendant = 0.0;
  double own_midheaven = 0.0;
  // Bodies the ephemeris could not compute, with its reason; they are left out of the chart.
  std::vector<std::pair<BodyId, std::string>> failed_bodies;
};

}  // namespace quorvane::core
