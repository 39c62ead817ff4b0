#include "analysis/traditional/strictures.h"

#include "engine/angles.h"

namespace quorvane::core {
namespace {

constexpr double kViaCombustaStart = 195.0;
constexpr double kViaCombustaEnd = 225.0;

// Display index of the Ascendant and of the 7th cusp.
constexpr int kAscendantCusp = 4;
constexpr int kSeventhCusp = 10;

}  // namespace

bool InViaCombusta(double longitude) { return longitude >= kViaCombustaStart && longitude < kViaCombustaEnd; }

bool InEarlyDegrees(double longitude) {
  const double degree = DegreeInSign(longitude);
  return degree >= 0.0 && degree < 3.0;
}

bool InLateDegrees(double longitude) {
  const double degree = DegreeInSign(longitude);
  return degree >= 27.0 && degree < 30.0;
}

bool SaturnRulesCusp(double cusp) { return cusp >= 270.0 && cusp < 330.0; }

Strictures StricturesOf(const ChartPositions& positions) {
  using namespace body;
  Strictures s;
  const double ascendant = positions.house_cusps[kAscendantCusp];
  s.ascendant_early = InEarlyDegrees(ascendant);
  s.ascendant_late = InLateDegrees(ascendant);
  s.saturn_in_first = positions.HouseOf(kSaturn) == 1;
  s.saturn_in_seventh = positions.HouseOf(kSaturn) == 7;
  s.saturn_rules_seventh = SaturnRulesCusp(positions.house_cusps[kSeventhCusp]);
  if (positions.computed[kMoon]) {
    s.moon_late = DegreeInSign(positions.longitude[kMoon]) >= 27.0;
    s.moon_in_via_combusta = InViaCombusta(positions.longitude[kMoon]);
  }
  s.ascendant_in_via_combusta =
      positions.computed[kAscendant] && InViaCombusta(positions.longitude[kAscendant]);
  return s;
}

}  // namespace quorvane::core
