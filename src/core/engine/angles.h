#pragma once

namespace quorvane::core {

// The program's own value of pi; the traditional computations were tuned with it.
inline constexpr double kPi = 3.1415926535;

// Reduces x into 0 <= result < 360.
double NormalizeDegrees(double x);

// x * kPi / 180.
double DegreesToRadians(double x);

// Sign number 1 (Aries) .. 12 (Pisces) of a longitude in degrees (any value; it is reduced to
// 0..360 first): 29.99 is in Aries, 30 in Taurus, -1 in Pisces. The one rule every report and score
// uses.
int SignOf(double longitude);

// A longitude as whole degree within its sign (0..29), sign (1..12) and rounded minutes (0..59).
// Minutes are rounded but never carried into the degree: 29.9999 gives 29 degrees 59 minutes.
struct SplitPosition {
  int degree_in_sign = 0;
  int sign = 1;
  int minutes = 0;
};
SplitPosition SplitLongitude(double longitude);

// |a - b| folded onto the shorter arc, 0 <= result <= 180.
double Separation(double a, double b);

// The longitude's place within its sign, 0 <= result < 30.
double DegreeInSign(double longitude);

}  // namespace quorvane::core
