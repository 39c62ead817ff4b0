#include "engine/angles.h"

#include <cmath>

namespace quorvane::core {

double NormalizeDegrees(double x) {
  if (x >= 360.0) return x - 360.0 * std::floor(x / 360.0);
  if (x < 0.0) {
    const double reduced = 360.0 + (x - 360.0 * (std::floor(x / 360.0) + 1.0));
    return reduced >= 360.0 ? 0.0 : reduced;  // -1e-15 would otherwise come out as 360
  }
  return x;
}

double DegreesToRadians(double x) { return x * kPi / 180.0; }

int SignOf(double longitude) { return static_cast<int>(std::floor(NormalizeDegrees(longitude) / 30.0)) + 1; }

SplitPosition SplitLongitude(double longitude) {
  // 360 (the antiscion of a body at 180) is 0 Aries, not a thirteenth sign.
  const double x = NormalizeDegrees(longitude);
  const double whole = std::floor(x);
  const double sign_fraction = whole / 30.0 - std::floor(whole / 30.0);
  // Two decimals guard against 29.999... coming out of the division.
  const double two_decimals = std::floor(sign_fraction * 30.0 * 100.0 + 0.5) / 100.0;
  SplitPosition split;
  split.sign = static_cast<int>(std::floor(whole / 30.0)) + 1;
  split.degree_in_sign = static_cast<int>(std::floor(two_decimals));
  split.minutes = static_cast<int>(std::floor((x - whole) * 60.0 + 0.5));
  if (split.minutes >= 60) split.minutes = 59;
  return split;
}

double Separation(double a, double b) {
  double d = std::fabs(a - b);
  if (d > 180.0) d = 360.0 - d;
  return d;
}

double DegreeInSign(double longitude) {
  double x = longitude;
  while (x >= 30.0) x -= 30.0;
  return x;
}

}  // namespace quorvane::core
