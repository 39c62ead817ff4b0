#include "engine/aspects.h"

#include <cmath>
#include <string_view>

namespace quorvane::core {
namespace {

// Field c - 1 of this table of 12-character fields names aspect code c; field 0 is blank.
constexpr std::string_view kAspectNames =
    "            Conjunct    Sextile     Square      Trine       "
    "Opposite    PARALLEL    S.Sextile   S.Square    Ses.Square  "
    "Quincunx    S.Quintile  Nonagen     Quintile    Trecile     BiQuintile  ";
constexpr std::size_t kAspectNameWidth = 12;

// One aspect test of FindAspect: an exact angle and the orb index that widens it.
struct AspectTest {
  double angle;
  int orb_index;
  AspectCode code;
};

// The aspects tested about their angle, in the order that decides between overlapping orbs.
// The opposition and the conjunction sit at the ends of the 0..180 range and are tested
// one-sided (see FindAspect).
constexpr AspectTest kBeforeOpposition[] = {
    {60.0, 2, aspect::kSextile},
    {90.0, 3, aspect::kSquare},
    {120.0, 4, aspect::kTrine},
};
constexpr AspectTest kAfterOpposition[] = {
    {30.0, 7, aspect::kSemiSextile},     {45.0, 8, aspect::kSemiSquare},
    {135.0, 9, aspect::kSesquiquadrate}, {150.0, 10, aspect::kQuincunx},
    {36.0, 11, aspect::kSemiQuintile},   {40.0, 12, aspect::kNonagen},
    {72.0, 13, aspect::kQuintile},       {108.0, 14, aspect::kTredecile},
    {144.0, 15, aspect::kBiquintile},    {360.0 / 7.0, 16, aspect::kSeptile},
};

// angle - orb <= s <= angle + orb, with s and both bounds in single precision.
bool WithinOrb(float s, double angle, float orb) {
  const float low = static_cast<float>(angle - static_cast<double>(orb));
  const float high = static_cast<float>(angle + static_cast<double>(orb));
  return low <= s && s <= high;
}

}  // namespace

std::string AspectName(AspectCode code) {
  const std::size_t start = static_cast<std::size_t>(code - 1) * kAspectNameWidth;
  if (code < 1 || start + kAspectNameWidth > kAspectNames.size()) return std::string(kAspectNameWidth, ' ');
  return std::string(kAspectNames.substr(start, kAspectNameWidth));
}

AspectCode FindAspect(double longitude1, double longitude2, const OrbTable& orbs) {
  double separation = std::fabs(longitude1 - longitude2);
  if (separation > 180.0) separation = 360.0 - separation;
  const float s = static_cast<float>(separation);

  AspectCode code = aspect::kNone;
  for (const AspectTest& test : kBeforeOpposition) {
    if (WithinOrb(s, test.angle, orbs[test.orb_index])) code = test.code;
  }
  if (s >= static_cast<float>(180.0 - static_cast<double>(orbs[5]))) code = aspect::kOpposition;
  for (const AspectTest& test : kAfterOpposition) {
    if (WithinOrb(s, test.angle, orbs[test.orb_index])) code = test.code;
  }
  if (s <= orbs[1]) code = aspect::kConjunction;
  return code;
}

bool IsParallel(double declination1, double declination2, const OrbTable& orbs) {
  const float difference = static_cast<float>(std::fabs(std::fabs(declination1) - std::fabs(declination2)));
  return difference <= orbs[6];
}

}  // namespace quorvane::core
