#pragma once

#include <array>

#include "engine/chart_computation.h"
#include "finder/score_bound.h"
#include "finder/search_minutes.h"
#include "finder/sure_exclusion.h"

namespace quorvane::core {

// What the finder works out of one day's sky before it scores minutes of it: the ten planets and
// the ephemeris' right ascension of the meridian and true obliquity every two hours of local clock
// time (in the day's zone), and from them the Ascendant, MC and own cusps of any minute. From these
// it bounds what a quarter of an hour (a block), or a single minute, can score.
//
// Why the bounds hold:
// - A planet's longitude and declination between two samples two hours apart stay within
//   kPlanetCurvature * h * h / 8 degrees of the straight line between them (h in days): the
//   ephemeris shows at most about 2.2 degrees per day squared (the Moon's declination), the light
//   bending near the Sun at most about 0.35 for the planets.
// - The right ascension of the meridian runs on evenly: between samples two hours apart it leaves
//   the straight line by less than 1e-7 degree, and the ephemeris' cusps of the 1st and 10th houses
//   (the charts' Ascendant and MC) follow from it and the true obliquity exactly as the charts' do.
// - The own cusps of a minute are the chart's own (the same computation).
// - Cusps and angles turn forward with the sky at every latitude the house systems allow (for the
//   Ascendant, inside the polar circles): between two minutes each lies on the forward arc from its
//   first value to its second. Beyond 66 degrees the Ascendant may lie anywhere.
class DaySky {
 public:
  static constexpr int kBlockMinutes = 15;
  static constexpr int kBlocks = kMinutesPerDay / kBlockMinutes;
  static constexpr int kPlanetSpanMinutes = 120;
  static constexpr double kPlanetCurvature = 5.0;  // degrees per day squared

  // Works out day `day` of the search. False when the ephemeris cannot compute a planet of it.
  bool Compute(const SearchMinutes& minutes, int day, const ElectionSearch& search,
               const ChartEnvironment& environment);

  // Where the bodies and cusps may stand during a stretch of minutes.
  struct StretchRange {
    SkyRange sky;
    FilterRange filter;
  };

  // The ranges of the minutes of block 0..95 of the day.
  StretchRange RangeOfBlock(int block) const;

  // The ranges of minute 0..1439 of the day; `environment` is the calling thread's.
  StretchRange RangeOfMinute(int minute, const ChartEnvironment& environment) const;

 private:
  struct AnglePoint {
    double ascendant = 0.0;
    double midheaven = 0.0;
    double obliquity = 0.0;  // own, radians
    NaturalCusps cusps{};
  };
  struct PlanetPoint {
    std::array<double, body::kMoon + 1> longitude{};
    std::array<double, body::kMoon + 1> declination{};
    double armc = 0.0;            // the ephemeris', degrees
    double true_obliquity = 0.0;  // degrees
  };

  AnglePoint AnglesAt(int minute, const ChartEnvironment& environment) const;
  void FillPlanets(int first, int last, SkyRange& sky) const;
  void FillAngles(const AnglePoint& from, const AnglePoint& to, SkyRange& sky) const;
  void FillHouses(const AnglePoint& from, const AnglePoint& to, SkyRange& sky) const;
  StretchRange RangeBetween(const AnglePoint& from, const AnglePoint& to, int first, int last) const;

  const SearchMinutes* minutes_ = nullptr;
  const ElectionSearch* search_ = nullptr;
  int day_ = 0;
  std::array<PlanetPoint, kMinutesPerDay / kPlanetSpanMinutes + 1> planets_;
  std::array<AnglePoint, kBlocks + 1> block_edges_;
  bool polar_ = false;  // beyond 66 degrees the Ascendant may jump
};

}  // namespace quorvane::core
