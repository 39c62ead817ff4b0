#include "engine/own_astronomy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/angles.h"

namespace quorvane::core {
namespace {

// Newcomb's epoch, 1900 January 0.5, and the Julian century.
constexpr double kJulianDay1900 = 2415020.0;
constexpr double kDaysPerCentury = 36525.0;

// Stands in for an angle of exactly zero so that no tangent or quotient degenerates.
constexpr double kSmallestAngle = 1.74533e-9;

// Rounds of the Placidus semi-arc iteration, and the Newton steps that find its start.
constexpr int kPlacidusRounds = 10;
constexpr int kPlacidusNewtonSteps = 3;

double RadiansToDegrees(double x) { return x * 180.0 / kPi; }

double AwayFromZero(double radians) { return radians == 0.0 ? kSmallestAngle : radians; }

// x - floor(x): 0 <= result < 1, also for negative x.
double Fraction(double x) { return x - std::floor(x); }

// Integer division rounded towards minus infinity.
long FloorDivide(long a, long b) {
  const long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

double Clamped(double x) { return std::clamp(x, -1.0, 1.0); }

// The sphere of one moment and place, angles in radians.
struct Sphere {
  double armc;
  double sin_e;
  double cos_e;
  double tan_e;
  double latitude;
  double tan_latitude;
};

Sphere MakeSphere(double armc_degrees, double obliquity, double latitude_degrees) {
  Sphere s;
  s.armc = AwayFromZero(DegreesToRadians(NormalizeDegrees(armc_degrees)));
  s.sin_e = std::sin(obliquity);
  s.cos_e = std::cos(obliquity);
  s.tan_e = std::tan(obliquity);
  s.latitude = AwayFromZero(DegreesToRadians(latitude_degrees));
  s.tan_latitude = std::tan(s.latitude);
  return s;
}

// Ecliptic longitude (degrees) of the ecliptic point whose great circle of position meets the
// equator at right ascension ra and has the pole height whose tangent is tan_pole. A pole of 0
// gives the ecliptic point of right ascension ra; ra = ARMC + 90 with the pole at the latitude
// gives the Ascendant.
double CuspOnCircleOfPosition(const Sphere& s, double ra, double tan_pole) {
  return NormalizeDegrees(
      RadiansToDegrees(std::atan2(std::sin(ra), std::cos(ra) * s.cos_e - tan_pole * s.sin_e)));
}

// Ecliptic longitude (degrees) of the ecliptic point of right ascension ra (radians).
double EclipticPointOfRightAscension(const Sphere& s, double ra) {
  return CuspOnCircleOfPosition(s, ra, 0.0);
}

// Ecliptic longitude (degrees) of the equator point at right ascension ra, projected onto the
// ecliptic along a circle through the ecliptic poles.
double EclipticProjectionOfEquatorPoint(const Sphere& s, double ra) {
  return NormalizeDegrees(RadiansToDegrees(std::atan2(std::sin(ra) * s.cos_e, std::cos(ra))));
}

double Midheaven(const Sphere& s) { return EclipticPointOfRightAscension(s, s.armc); }

double Ascendant(const Sphere& s) {
  return CuspOnCircleOfPosition(s, s.armc + DegreesToRadians(90.0), s.tan_latitude);
}

// The cusps of the eastern half, in degrees; the western half lies opposite.
struct EasternCusps {
  double tenth, eleventh, twelfth, first, second, third;
};

DisplayCusps ToDisplayOrder(const EasternCusps& east) {
  DisplayCusps cusps{};
  const double half[6] = {east.tenth, east.eleventh, east.twelfth, east.first, east.second, east.third};
  for (int i = 0; i < 6; ++i) {
    cusps[1 + i] = NormalizeDegrees(half[i]);
    cusps[7 + i] = NormalizeDegrees(half[i] + 180.0);
  }
  return cusps;
}

DisplayCusps EqualCusps(double asc) {
  return ToDisplayOrder({asc + 270.0, asc + 300.0, asc + 330.0, asc, asc + 30.0, asc + 60.0});
}

DisplayCusps PorphyryCusps(double mc, double asc) {
  const double upper_arc = NormalizeDegrees(asc - mc);          // MC to Ascendant
  const double lower_arc = NormalizeDegrees(mc + 180.0 - asc);  // Ascendant to IC
  return ToDisplayOrder({mc, mc + upper_arc / 3.0, mc + 2.0 * upper_arc / 3.0, asc, asc + lower_arc / 3.0,
                         asc + 2.0 * lower_arc / 3.0});
}

// Diurnal semi-arc (radians) of the ecliptic point whose right ascension has the sine sin_ra: its
// declination has tan(dec) = sin(ra) tan(e), and the semi-arc is arccos(-tan(dec) tan(latitude)).
double DiurnalSemiArc(const Sphere& s, double sin_ra) {
  return std::acos(Clamped(-sin_ra * s.tan_e * s.tan_latitude));
}

// Rate of change of the diurnal semi-arc with the right ascension (both radians), from the sine
// and cosine of the right ascension.
double DiurnalSemiArcSlope(const Sphere& s, double sin_ra, double cos_ra) {
  const double k = s.tan_e * s.tan_latitude;
  const double x = Clamped(sin_ra * k);
  return cos_ra * k / std::sqrt(std::max(1.0 - x * x, 1e-12));
}

// The value after `rounds` applications of `step` to `start`. Once a round returns its input, or
// the input of the round before, the sequence repeats, so the remaining rounds are not run: the
// result is the same to the last bit.
template <typename Step>
double AfterRounds(const Step& step, double start, int rounds) {
  double before = std::numeric_limits<double>::quiet_NaN();
  double x = start;
  for (int round = 1; round <= rounds; ++round) {
    const double next = step(x);
    if (next == x) return x;
    if (next == before) return (rounds - round) % 2 == 0 ? next : x;
    before = x;
    x = next;
  }
  return x;
}

// A Placidus cusp: the ecliptic point whose right ascension R satisfies
// R = base + part * DSA(R). Above the horizon base = ARMC: the point lies `part` of its
// diurnal semi-arc east of the meridian. Below it base = ARMC + 180 - part * 180: the point
// lies `part` of its nocturnal semi-arc, 180 - DSA, west of the lower meridian. Near the polar circles the
// semi-arc iteration contracts too slowly to settle in its ten rounds from the equal division
// of the semi-arcs, so a few Newton steps on the same equation give its starting value.
double PlacidusCusp(const Sphere& s, double base, double part) {
  auto improved = [&](double ra) { return base + part * DiurnalSemiArc(s, std::sin(ra)); };
  double ra = base + part * DegreesToRadians(90.0);
  for (int step = 0; step < kPlacidusNewtonSteps; ++step) {
    const double sin_ra = std::sin(ra);
    const double slope = part * DiurnalSemiArcSlope(s, sin_ra, std::cos(ra));
    if (slope > 0.9) break;  // only inside the polar circles, where the cusp may not exist
    ra += (base + part * DiurnalSemiArc(s, sin_ra) - ra) / (1.0 - slope);
  }
  return EclipticPointOfRightAscension(s, AfterRounds(improved, ra, kPlacidusRounds));
}

double PlacidusUpperCusp(const Sphere& s, double part) { return PlacidusCusp(s, s.armc, part); }

double PlacidusLowerCusp(const Sphere& s, double part) {
  const double half_turn = DegreesToRadians(180.0);
  return PlacidusCusp(s, s.armc + half_turn - part * half_turn, part);
}

DisplayCusps PlacidusCusps(const Sphere& s, double mc, double asc) {
  return ToDisplayOrder({mc, PlacidusUpperCusp(s, 1.0 / 3.0), PlacidusUpperCusp(s, 2.0 / 3.0), asc,
                         PlacidusLowerCusp(s, 2.0 / 3.0), PlacidusLowerCusp(s, 1.0 / 3.0)});
}

// Koch: the Midheaven degree's diurnal semi-arc divided in three, each cusp the ecliptic point
// rising at the oblique ascension so reached.
DisplayCusps KochCusps(const Sphere& s, double mc, double asc) {
  const double sin_declination = std::sin(DegreesToRadians(mc)) * s.sin_e;
  const double tan_declination = sin_declination / std::sqrt(1.0 - sin_declination * sin_declination);
  const double ad3 =
      std::asin(Clamped(tan_declination * s.tan_latitude)) / 3.0;  // ascensional difference / 3
  auto rising_at = [&](double offset_degrees, double ad3_multiple) {
    return CuspOnCircleOfPosition(s, s.armc + DegreesToRadians(offset_degrees) + ad3_multiple * ad3,
                                  s.tan_latitude);
  };
  return ToDisplayOrder(
      {mc, rising_at(30.0, -2.0), rising_at(60.0, -1.0), asc, rising_at(120.0, 1.0), rising_at(150.0, 2.0)});
}

// Cusp of a circle of position through the north and south points of the horizon that meets
// the equator `hour_angle` (radians) east of the upper meridian.
double CuspOfHouseCircle(const Sphere& s, double hour_angle) {
  const double tan_pole = s.tan_latitude * std::sin(hour_angle);
  return CuspOnCircleOfPosition(s, s.armc + hour_angle, tan_pole);
}

// Regiomontanus: the house circles divide the equator in twelve.
DisplayCusps RegiomontanusCusps(const Sphere& s, double mc, double asc) {
  auto cusp = [&](double degrees) { return CuspOfHouseCircle(s, DegreesToRadians(degrees)); };
  return ToDisplayOrder({mc, cusp(30.0), cusp(60.0), asc, cusp(120.0), cusp(150.0)});
}

// Campanus: the house circles divide the prime vertical in twelve. A circle h degrees from the
// zenith along the prime vertical meets the equator at the hour angle atan2(sin h cos(latitude),
// cos h).
DisplayCusps CampanusCusps(const Sphere& s, double mc, double asc) {
  auto cusp = [&](double degrees) {
    const double h = DegreesToRadians(degrees);
    return CuspOfHouseCircle(s, std::atan2(std::sin(h) * std::cos(s.latitude), std::cos(h)));
  };
  return ToDisplayOrder({mc, cusp(30.0), cusp(60.0), asc, cusp(120.0), cusp(150.0)});
}

// Meridian (axial rotation): each cusp is the ecliptic point of right ascension ARMC + 30k.
DisplayCusps MeridianCusps(const Sphere& s) {
  EasternCusps east{};
  double* half[6] = {&east.tenth, &east.eleventh, &east.twelfth, &east.first, &east.second, &east.third};
  for (int k = 0; k < 6; ++k)
    *half[k] = EclipticPointOfRightAscension(s, s.armc + DegreesToRadians(30.0 * k));
  return ToDisplayOrder(east);
}

// Morinus: each cusp is the equator point ARMC + 30k projected onto the ecliptic.
DisplayCusps MorinusCusps(const Sphere& s) {
  EasternCusps east{};
  double* half[6] = {&east.tenth, &east.eleventh, &east.twelfth, &east.first, &east.second, &east.third};
  for (int k = 0; k < 6; ++k)
    *half[k] = EclipticProjectionOfEquatorPoint(s, s.armc + DegreesToRadians(30.0 * k));
  return ToDisplayOrder(east);
}

// Greenwich mean sidereal time in degrees after Newcomb; t already holds the time of day.
double GreenwichSiderealTime(double day_fraction, double t) {
  const double g = (0.0929 * t * t + 8640184.54 * t + 23925.836) / 3600.0;  // hours
  return Fraction((24.0 * day_fraction + g) / 24.0) * 24.0 * 15.0;
}

double MeanObliquity(double t) {
  return DegreesToRadians(23.4522944 - 0.0130125 * t - 0.000001639 * t * t + 0.000000503 * t * t * t);
}

// The cusps of a house system for the sphere whose Midheaven and Ascendant are given.
DisplayCusps CuspsOfSystem(HouseSystem system, const Sphere& s, double mc, double asc) {
  switch (system) {
    case HouseSystem::kRegiomontanus:
      return RegiomontanusCusps(s, mc, asc);
    case HouseSystem::kKoch:
      return KochCusps(s, mc, asc);
    case HouseSystem::kCampanus:
      return CampanusCusps(s, mc, asc);
    case HouseSystem::kPorphyry:
      return PorphyryCusps(mc, asc);
    case HouseSystem::kEqual:
      return EqualCusps(asc);
    case HouseSystem::kMeridian:
      return MeridianCusps(s);
    case HouseSystem::kMorinus:
      return MorinusCusps(s);
    case HouseSystem::kPlacidus:
      break;
  }
  return PlacidusCusps(s, mc, asc);
}

}  // namespace

long JulianDayNumber(int year, int month, int day) {
  // Months counted from March of year -4800, so that the leap day ends the year.
  const long a = (14 - month) / 12;
  const long y = static_cast<long>(year) + 4800 - a;
  const long m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + FloorDivide(y, 4) - FloorDivide(y, 100) + FloorDivide(y, 400) -
         32045;
}

double OwnMidheaven(double armc, double obliquity) { return Midheaven(MakeSphere(armc, obliquity, 0.0)); }

double OwnAscendant(double armc, double obliquity, double latitude) {
  return Ascendant(MakeSphere(armc, obliquity, latitude));
}

double ArmcOfMidheaven(double midheaven, double obliquity) {
  const double longitude = DegreesToRadians(NormalizeDegrees(midheaven));
  return NormalizeDegrees(
      RadiansToDegrees(std::atan2(std::sin(longitude) * std::cos(obliquity), std::cos(longitude))));
}

double AscendantForMidheaven(double midheaven, double obliquity, double latitude) {
  return OwnAscendant(ArmcOfMidheaven(midheaven, obliquity), obliquity, latitude);
}

DisplayCusps OwnHouseCusps(HouseSystem system, double armc, double obliquity, double latitude) {
  const Sphere s = MakeSphere(armc, obliquity, latitude);
  return CuspsOfSystem(system, s, Midheaven(s), Ascendant(s));
}

OwnAstronomy ComputeOwnAstronomy(const OwnAstronomyInput& input) {
  const double day_fraction = (input.clock_hours + input.time_zone) / 24.0 + (input.is_pm ? 0.5 : 0.0);
  OwnAstronomy own;
  own.julian_day =
      static_cast<double>(JulianDayNumber(input.year, input.month, input.day)) + day_fraction - 0.5;
  own.centuries = (own.julian_day - kJulianDay1900) / kDaysPerCentury;
  own.armc = NormalizeDegrees(GreenwichSiderealTime(day_fraction, own.centuries) + input.east_longitude);
  own.obliquity = MeanObliquity(own.centuries);
  // One sphere serves the angles and the cusps; the Midheaven does not depend on the latitude.
  const Sphere s = MakeSphere(own.armc, own.obliquity, input.latitude);
  own.midheaven = Midheaven(s);
  own.ascendant = Ascendant(s);
  own.cusps = CuspsOfSystem(input.house_system, s, own.midheaven, own.ascendant);
  return own;
}

}  // namespace quorvane::core
