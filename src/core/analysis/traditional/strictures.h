#pragma once

#include "engine/chart_positions.h"

namespace quorvane::core {

// The strictures and warnings of the horary basics: the conditions under which a traditional
// judgement of the chart is held unsafe. Read from the normal chart: the own cusps, the houses
// of the bodies and the longitudes of the Moon and the Ascendant.
struct Strictures {
  bool ascendant_early = false;            // the Ascendant in the first 3 degrees of its sign
  bool ascendant_late = false;             // ... in the last 3 degrees
  bool saturn_in_first = false;            // Saturn in the 1st house
  bool saturn_in_seventh = false;          // ... in the 7th
  bool saturn_rules_seventh = false;       // the 7th cusp in Capricorn or Aquarius
  bool moon_late = false;                  // the Moon at 27 degrees of its sign or later
  bool moon_in_via_combusta = false;       // the Moon from 15 Libra up to 15 Scorpio
  bool ascendant_in_via_combusta = false;  // the Ascendant (body 14) there

  bool Any() const {
    return ascendant_early || ascendant_late || saturn_in_first || saturn_in_seventh ||
           saturn_rules_seventh || moon_late || moon_in_via_combusta || ascendant_in_via_combusta;
  }
};

Strictures StricturesOf(const ChartPositions& positions);

// 195 <= longitude < 225: from 15 Libra up to (not including) 15 Scorpio.
bool InViaCombusta(double longitude);

// A longitude (0 <= x < 360) in the first 3 degrees of its sign.
bool InEarlyDegrees(double longitude);

// A longitude (0 <= x < 360) in the last 3 degrees of its sign.
bool InLateDegrees(double longitude);

// A 7th cusp in Capricorn or Aquarius, the signs Saturn rules.
bool SaturnRulesCusp(double cusp);

}  // namespace quorvane::core
