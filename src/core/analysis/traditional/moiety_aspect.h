#pragma once

#include "engine/aspects.h"
#include "base/body.h"
#include "settings/option_values.h"

namespace quorvane::core {

// An aspect found by the aspect by moieties: only the conjunction, sextile, square, trine and
// opposition are known to it.
struct MoietyAspect {
  AspectCode code = aspect::kNone;
  // |separation - angle| (the separation itself for the conjunction), rounded to 0.1 degree.
  double distance = 0.0;
  // separation - angle, unrounded and signed (the separation itself for the conjunction);
  // negative when the separation falls short of the exact angle.
  double offset = 0.0;
};

// A body's moiety (half orb) in degrees from the options: 34 Sun, 35 Moon, 36 Mercury,
// 37 Venus, 38 Mars, 39 Jupiter, 40 Saturn, 41 Uranus, 42 Neptune, 43 Pluto; 0 for every other
// body.
double Moiety(BodyId body, const OptionValues& options);

// The aspect by moieties between two bodies whose longitudes are `separation` degrees apart
// (0..180, the shorter arc). The orb is the sum of both moieties; the sextile, square, trine
// and opposition are tested first, with open bounds, and the first that holds wins; failing
// them a conjunction holds when the separation is below the orb. A node (11 or 12) aspects
// only by conjunction.
MoietyAspect FindMoietyAspect(BodyId first, BodyId second, double separation, const OptionValues& options);

// Rounds a distance in degrees to 0.1 as Int((x + 0.05) * 10) / 10.
double RoundToTenth(double degrees);

}  // namespace quorvane::core
