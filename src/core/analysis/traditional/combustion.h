#pragma once

#include "engine/chart_positions.h"
#include "settings/option_values.h"

namespace quorvane::core {

// A planet's nearness to the Sun as the horary basics judge it. The distance is the shorter arc
// between the planet and the Sun (0..180 degrees); option 32 is the combustion orb and option 30
// lets the Sun's beams reach across a sign boundary.

// Within this distance of the Sun a planet is cazimi (17 minutes of arc).
inline constexpr double kCazimiOrb = 0.28333;
// Beyond this distance from the Sun a planet is free of the Sun's beams.
inline constexpr double kSunBeamsOrb = 17.0;

// Cazimi: in the heart of the Sun.
bool IsCazimi(const ChartPositions& positions, BodyId planet);

// Combust: past cazimi, within the combustion orb and in the Sun's sign.
bool IsCombust(const ChartPositions& positions, BodyId planet, const OptionValues& options);

// Under the Sun's beams: beyond the combustion orb up to 17 degrees in the Sun's sign, or, with
// option 30, at any distance from cazimi up to 17 degrees in either sign.
bool IsUnderSunBeams(const ChartPositions& positions, BodyId planet, const OptionValues& options);

}  // namespace quorvane::core
