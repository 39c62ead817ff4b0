#pragma once

#include "engine/chart_positions.h"
#include "engine/house_system.h"

namespace quorvane::core {

// The program's own sidereal time, obliquity, angles and house cusps. The reports use these
// cusps; they agree with the ephemeris library's to a few hundredths of a degree.
struct OwnAstronomyInput {
  int year = 2000;  // local calendar date
  int month = 1;
  int day = 1;
  double clock_hours = 0.0;  // decimal hours on the 12-hour dial, 12 counted as 0
  bool is_pm = false;
  double time_zone = 0.0;       // hours added to local time to give universal time
  double east_longitude = 0.0;  // degrees, east positive
  double latitude = 0.0;        // degrees, north positive
  HouseSystem house_system = HouseSystem::kPlacidus;
};

struct OwnAstronomy {
  double julian_day = 0.0;  // Julian day of the moment (universal time)
  double centuries = 0.0;   // T: Julian centuries from 1900 January 0.5
  double armc = 0.0;        // right ascension of the meridian, degrees, 0 <= x < 360
  double obliquity = 0.0;   // mean obliquity of the ecliptic, radians
  double midheaven = 0.0;   // degrees
  double ascendant = 0.0;   // degrees
  DisplayCusps cusps{};     // the house system's cusps in display order, each 0 <= x < 360
};

OwnAstronomy ComputeOwnAstronomy(const OwnAstronomyInput& input);

// Julian day number at noon of a date of the Gregorian calendar, also before 1582 (proleptic),
// as the chart's ephemeris calls read every date.
long JulianDayNumber(int year, int month, int day);

// Midheaven and Ascendant (degrees) from the right ascension of the meridian (degrees), the
// obliquity (radians) and the geographic latitude (degrees, north positive).
double OwnMidheaven(double armc, double obliquity);
double OwnAscendant(double armc, double obliquity, double latitude);

// The right ascension of the meridian (degrees, 0 <= x < 360) whose Midheaven is `midheaven`
// (degrees), for an obliquity in radians: the inverse of OwnMidheaven.
double ArmcOfMidheaven(double midheaven, double obliquity);

// The Ascendant (degrees, 0 <= x < 360) that rises with a Midheaven (degrees) at a latitude
// (degrees, north positive), computed like the chart's own angles. The input dialog's "+" and "-"
// move the Midheaven by a quarter degree and show the Ascendant that goes with it.
double AscendantForMidheaven(double midheaven, double obliquity, double latitude);

// Cusps of a house system in display order.
DisplayCusps OwnHouseCusps(HouseSystem system, double armc, double obliquity, double latitude);

}  // namespace quorvane::core
