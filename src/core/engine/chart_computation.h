#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/chart.h"
#include "engine/clock.h"
#include "engine/election_data_checks.h"
#include "engine/ephemeris.h"
#include "engine/house_placement.h"
#include "engine/own_astronomy.h"
#include "notifier.h"
#include "settings/asteroid_list.h"
#include "settings/option_values.h"

namespace quorvane::core {

// The user's choices that shape a chart besides its moment and place.
struct ChartSettings {
  HouseSystem house_system = HouseSystem::kPlacidus;
  DisplayMode display_mode = DisplayMode::kNormal;
  bool clock_running = false;  // the moment follows the clock at the home place
  DateOrder date_order = DateOrder::kMonthDayYear;
};

// What a chart computation reads besides its input and settings.
struct ChartEnvironment {
  const Ephemeris& ephemeris;
  const OptionValues& options;
  const AsteroidList& asteroids;
  const Clock& clock;
  Notifier& notifier;
};

// Computes the election chart of `input`, or, while the clock runs, of the present moment at the
// home place of the options. Returns nullopt after telling the notifier why when the home place
// is out of range, the houses cannot be divided or the ephemeris cannot compute the Sun, the
// Moon, a planet or the node (one error naming them all); the caller then keeps its previous
// chart. Asteroids the ephemeris cannot compute are left out and listed in `failed_bodies`.
std::optional<Chart> ComputeChart(const ChartInput& input, const ChartSettings& settings,
                                  const ChartEnvironment& environment);

// Computes into `chart` what the Cosmodynes score reads for the entered moment `input`, never the
// clock's: longitudes and declinations of bodies 1..10 and of the Ascendant and MC, the cusps and
// the houses of the bodies; no header texts, no display. `chart` may hold an earlier result: it is
// reused so that a scan of many minutes allocates nothing per minute. False, after telling the
// user, when the ephemeris cannot compute one of those bodies or the houses cannot be divided.
bool ComputeScoreChart(const ChartInput& input, HouseSystem house_system, const ChartEnvironment& environment,
                       Chart& chart);

// What the program's own astronomy reads of an election input (the moment, zone and place): the
// own cusps of a moment without computing its chart.
OwnAstronomyInput OwnAstronomyInputOf(const ChartInput& input, HouseSystem house_system);

// Geographic latitude (north positive) and longitude (east positive) of an input, in degrees.
double LatitudeOf(const ChartInput& input);
double EastLongitudeOf(const ChartInput& input);

// The present moment at the home place and zone of the options, named "Now". With a home zone
// name the zone is that zone's offset at the clock's date and time (the clock is read as the
// home zone's local time; in the repeated hour of autumn the first reading is taken), otherwise
// option 18.
ChartInput TakeMomentFromClock(const Clock& clock, const OptionValues& options);

// "hh" "h " "mm" "m " "ss" "s" of a right ascension of the meridian in degrees, parts truncated.
std::string SiderealTimeText(double armc);

}  // namespace quorvane::core
