#include "finder/day_sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/cosmodynes/cosmodynes_rules.h"
#include "engine/angles.h"

namespace quorvane::core {
namespace {

// Room for the rounding of values computed two ways, in degrees.
constexpr double kRoundingPad = 1e-7;
// Room for the Ascendant and MC worked out from an interpolated right ascension of the meridian.
constexpr double kAnglePad = 1e-4;
// The house placement counts a body this much ahead of where it stands.
constexpr double kPlacementShift = 1.0 / 36000.0;

constexpr double kPlanetSpanDays = DaySky::kPlanetSpanMinutes / static_cast<double>(kMinutesPerDay);
constexpr double kPlanetMargin =
    DaySky::kPlanetCurvature * kPlanetSpanDays * kPlanetSpanDays / 8.0 + kRoundingPad;
constexpr int kPlanetSpans = kMinutesPerDay / DaySky::kPlanetSpanMinutes;

// How far forward from `from` to `to`, 0 <= result < 360, for points within a turn of each other.
double ForwardDistance(double from, double to) {
  double d = to - from;
  if (d < 0.0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}

// Whether two forward arcs (start, width in degrees; starts within a turn of each other) share a
// point.
bool ArcsMeet(double a_start, double a_width, double b_start, double b_width) {
  if (a_width >= 360.0 || b_width >= 360.0) return true;
  return ForwardDistance(a_start, b_start) <= a_width || ForwardDistance(b_start, a_start) <= b_width;
}

// The arc from `from` forward to `to`, widened by `pad` on both sides.
void SetForwardArc(double from, double to, double pad, BodyRange& range) {
  range.longitude = NormalizeDegrees(from - pad);
  range.width = NormalizeDegrees(to - from) + 2.0 * pad;
}

// Range of |sin x| for x over [low, high], radians.
void AbsoluteSineRange(double low, double high, double& smallest, double& largest) {
  smallest = std::min(std::fabs(std::sin(low)), std::fabs(std::sin(high)));
  largest = std::max(std::fabs(std::sin(low)), std::fabs(std::sin(high)));
  const double half_pi = std::numbers::pi / 2.0;
  for (int k = static_cast<int>(std::floor(low / half_pi)); k <= static_cast<int>(std::ceil(high / half_pi));
       ++k) {
    const double x = k * half_pi;
    if (x < low || x > high) continue;
    if (k % 2 == 0) {
      smallest = 0.0;
    } else {
      largest = 1.0;
    }
  }
}

// The absolute declinations a point of the ecliptic on the arc can have, with the obliquity
// (radians) anywhere between the two given.
void SetEclipticDeclinations(double obliquity_a, double obliquity_b, BodyRange& range) {
  double smallest = 0.0;
  double largest = 1.0;
  if (range.width < 360.0) {
    AbsoluteSineRange(DegreesToRadians(range.longitude), DegreesToRadians(range.longitude + range.width),
                      smallest, largest);
  }
  const double low = std::asin(smallest * std::sin(std::min(obliquity_a, obliquity_b))) * 180.0 / kPi;
  const double high = std::asin(largest * std::sin(std::max(obliquity_a, obliquity_b))) * 180.0 / kPi;
  range.abs_declination_low = std::max(0.0, low - kRoundingPad);
  range.abs_declination_high = high + kRoundingPad;
}

double Between(double from, double to, double f) { return from + f * (to - from); }

// The step from one angle to another in degrees, going the shorter way: -180..180.
double ShorterStep(double from, double to) {
  double step = to - from;
  if (step > 180.0) step -= 360.0;
  if (step < -180.0) step += 360.0;
  return step;
}

// Between two angles in degrees, going the shorter way, in 0..360.
double BetweenAngles(double from, double to, double f) {
  return NormalizeDegrees(from + f * ShorterStep(from, to));
}

}  // namespace

bool DaySky::Compute(const SearchMinutes& minutes, int day, const ElectionSearch& search,
                     const ChartEnvironment& environment) {
  minutes_ = &minutes;
  search_ = &search;
  day_ = day;
  polar_ = search.place.lat_deg * 60 + search.place.lat_min > 66 * 60;
  Chart chart;
  for (int span = 0; span <= kPlanetSpans; ++span) {
    if (!ComputeScoreChart(minutes.InputAtDayMinute(day, span * kPlanetSpanMinutes), search.house_system,
                           environment, chart)) {
      return false;
    }
    PlanetPoint& point = planets_[span];
    for (BodyId b = 1; b <= body::kMoon; ++b) {
      if (!chart.positions.computed[b]) return false;
      point.longitude[b] = chart.positions.longitude[b];
      point.declination[b] = chart.positions.declination[b];
    }
    point.armc = chart.armc;
    point.true_obliquity = environment.ephemeris.TrueObliquity(chart.julian_day_et);
  }
  for (int edge = 0; edge <= kBlocks; ++edge)
    block_edges_[edge] = AnglesAt(edge * kBlockMinutes, environment);
  return true;
}

DaySky::AnglePoint DaySky::AnglesAt(int minute, const ChartEnvironment& environment) const {
  const ChartInput input = minutes_->InputAtDayMinute(day_, minute);
  const OwnAstronomy own = ComputeOwnAstronomy(OwnAstronomyInputOf(input, search_->house_system));
  const int span = std::min(minute / kPlanetSpanMinutes, kPlanetSpans - 1);
  const double f = (minute - span * kPlanetSpanMinutes) / static_cast<double>(kPlanetSpanMinutes);
  const PlanetPoint& from = planets_[span];
  const PlanetPoint& to = planets_[span + 1];
  // The chart's Ascendant and MC (bodies 14 and 15) are the ephemeris' 1st and 10th cusps.
  const Ephemeris::FirstAndTenthCusps angles = environment.ephemeris.CuspsOfArmc(
      BetweenAngles(from.armc, to.armc, f), LatitudeOf(input),
      Between(from.true_obliquity, to.true_obliquity, f), HouseSystemLetter(search_->house_system));
  AnglePoint point;
  point.ascendant = angles.first;
  point.midheaven = angles.tenth;
  point.obliquity = own.obliquity;
  point.cusps = NaturalFromDisplay(own.cusps);
  return point;
}

DaySky::StretchRange DaySky::RangeOfBlock(int block) const {
  const int first = block * kBlockMinutes;
  return RangeBetween(block_edges_[block], block_edges_[block + 1], first, first + kBlockMinutes - 1);
}

DaySky::StretchRange DaySky::RangeOfMinute(int minute, const ChartEnvironment& environment) const {
  const AnglePoint point = AnglesAt(minute, environment);
  return RangeBetween(point, point, minute, minute);
}

DaySky::StretchRange DaySky::RangeBetween(const AnglePoint& from, const AnglePoint& to, int first,
                                          int last) const {
  StretchRange range;
  SkyRange& sky = range.sky;
  FillPlanets(first, last, sky);
  FillAngles(from, to, sky);
  FillHouses(from, to, sky);
  FilterRange& filter = range.filter;
  filter.moon = {sky[body::kMoon].longitude, sky[body::kMoon].width};
  filter.ascendant = {sky[body::kAscendant].longitude, sky[body::kAscendant].width};
  BodyRange cusp;
  SetForwardArc(from.cusps[1], to.cusps[1], kRoundingPad, cusp);
  filter.first_cusp = {cusp.longitude, cusp.width};
  SetForwardArc(from.cusps[7], to.cusps[7], kRoundingPad, cusp);
  filter.seventh_cusp = {cusp.longitude, cusp.width};
  filter.saturn_houses = sky[body::kSaturn].houses;
  return range;
}

void DaySky::FillPlanets(int first, int last, SkyRange& sky) const {
  const int span = first / kPlanetSpanMinutes;
  const double f0 = (first - span * kPlanetSpanMinutes) / static_cast<double>(kPlanetSpanMinutes);
  const double f1 = (last - span * kPlanetSpanMinutes) / static_cast<double>(kPlanetSpanMinutes);
  const PlanetPoint& from = planets_[span];
  const PlanetPoint& to = planets_[span + 1];
  for (BodyId b = 1; b <= body::kMoon; ++b) {
    BodyRange& range = sky[b];
    const double motion = ShorterStep(from.longitude[b], to.longitude[b]);
    const double x0 = from.longitude[b] + f0 * motion;
    const double x1 = from.longitude[b] + f1 * motion;
    const double low = std::min(x0, x1) - kPlanetMargin;
    const double high = std::max(x0, x1) + kPlanetMargin;
    range.present = true;
    range.longitude = NormalizeDegrees(low);
    range.width = high - low;
    range.signs = SignsOfArc(range.longitude, range.width);

    const double y0 = Between(from.declination[b], to.declination[b], f0);
    const double y1 = Between(from.declination[b], to.declination[b], f1);
    const double south = std::min(y0, y1) - kPlanetMargin;
    const double north = std::max(y0, y1) + kPlanetMargin;
    if (south >= 0.0) {
      range.abs_declination_low = south;
      range.abs_declination_high = north;
    } else if (north <= 0.0) {
      range.abs_declination_low = -north;
      range.abs_declination_high = -south;
    } else {
      range.abs_declination_low = 0.0;
      range.abs_declination_high = std::max(-south, north);
    }
  }
}

void DaySky::FillAngles(const AnglePoint& from, const AnglePoint& to, SkyRange& sky) const {
  BodyRange& ascendant = sky[body::kAscendant];
  SetForwardArc(from.ascendant, to.ascendant, kAnglePad, ascendant);
  if (polar_) ascendant.width = 360.0;
  BodyRange& midheaven = sky[body::kMidheaven];
  SetForwardArc(from.midheaven, to.midheaven, kAnglePad, midheaven);
  for (BodyRange* range : {&ascendant, &midheaven}) {
    range->present = true;
    range->house_classes = 1u << kAngular;
    range->signs = SignsOfArc(range->longitude, std::min(range->width, 360.0));
    SetEclipticDeclinations(from.obliquity, to.obliquity, *range);
  }
}

void DaySky::FillHouses(const AnglePoint& from, const AnglePoint& to, SkyRange& sky) const {
  // A house runs from its cusp to the next; while both turn forward it stays within the arc from
  // where its cusp starts to where the next cusp ends.
  std::array<double, 13> house_start{};
  std::array<double, 13> house_width{};
  for (int house = 1; house <= 12; ++house) {
    const int next = house % 12 + 1;
    house_start[house] = from.cusps[house] - kRoundingPad;
    house_width[house] = NormalizeDegrees(from.cusps[next] - from.cusps[house]) +
                         NormalizeDegrees(to.cusps[next] - from.cusps[next]) + 2.0 * kRoundingPad;
  }
  for (BodyId b = 1; b <= body::kMoon; ++b) {
    BodyRange& planet = sky[b];
    const double planet_start = planet.longitude + kPlacementShift;
    planet.houses = 0;
    planet.house_classes = 0;
    for (int house = 1; house <= 12; ++house) {
      if (!ArcsMeet(planet_start, planet.width, house_start[house], house_width[house])) continue;
      planet.houses |= 1u << house;
      planet.house_classes |= 1u << ClassOfHouse(house);
    }
    if (planet.houses == 0) {
      planet.houses = 0x1FFEu;
      planet.house_classes = (1u << kHouseClassCount) - 1;
    }
  }
}

}  // namespace quorvane::core
