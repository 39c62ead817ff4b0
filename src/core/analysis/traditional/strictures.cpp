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

Strictures StricturesOf(const ChartPositions& positions) {
  using namespace body;
  Strictures s;
  const double ascendant = DegreeInSign(positions.house_cusps[kAscendantCusp]);
  s.ascendant_early = ascendant >= 0.0 && ascendant < 3.0;
  s.ascendant_late = ascendant >= 27.0 && ascendant < 30.0;
  s.saturn_in_first = positions.HouseOf(kSaturn) == 1;
  s.saturn_in_seventh = positions.HouseOf(kSaturn) == 7;
  const double seventh_cusp = positions.house_cusps[kSeventhCusp];
  s.saturn_rules_seventh = seventh_cusp >= 270.0 && seventh_cusp < 330.0;
  if (positions.computed[kMoon]) {
    s.moon_late = DegreeInSign(positions.longitude[kMoon]) >= 27.0;
    s.moon_in_via_combusta = InViaCombusta(positions.longitude[kMoon]);
  }
  s.ascendant_in_via_combusta =
      positions.computed[kAscendant] && InViaCombusta(positions.longitude[kAscendant]);
  return s;
}

}  // namespace quorvane::core
