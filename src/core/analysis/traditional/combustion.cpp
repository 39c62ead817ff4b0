#include "analysis/traditional/combustion.h"

#include <cmath>

#include "engine/angles.h"

namespace quorvane::core {
namespace {

double FromSun(const ChartPositions& positions, BodyId planet) {
  return Separation(positions.longitude[planet], positions.longitude[body::kSun]);
}

bool InSunsSign(const ChartPositions& positions, BodyId planet) {
  return SignOf(positions.longitude[planet]) == SignOf(positions.longitude[body::kSun]);
}

}  // namespace

bool IsCazimi(const ChartPositions& positions, BodyId planet) {
  return FromSun(positions, planet) <= kCazimiOrb;
}

bool IsCombust(const ChartPositions& positions, BodyId planet, const OptionValues& options) {
  const double d = FromSun(positions, planet);
  // The orb is compared in single precision, as the option is kept.
  return d > kCazimiOrb && static_cast<float>(d) <= options[option::kCombustionOrb] &&
         InSunsSign(positions, planet);
}

bool IsUnderSunBeams(const ChartPositions& positions, BodyId planet, const OptionValues& options) {
  const double d = FromSun(positions, planet);
  const double combustion_orb = options[option::kCombustionOrb];
  const bool across_signs = options.IsSet(option::kSunBeamsAcrossSigns);
  const bool same_sign = InSunsSign(positions, planet);
  const bool combust_across_sign = across_signs && d > kCazimiOrb && d <= combustion_orb && !same_sign;
  const bool in_beams = combustion_orb < d && d <= kSunBeamsOrb && (same_sign || across_signs);
  return combust_across_sign || in_beams;
}

}  // namespace quorvane::core
