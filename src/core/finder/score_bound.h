#pragma once

#include <array>

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/body.h"

namespace quorvane::core {

// Where a body may stand during a stretch of minutes: every value it takes at any of those minutes
// lies inside these ranges.
struct BodyRange {
  bool present = false;
  double longitude = 0.0;            // start of the arc of longitudes, degrees, 0 <= x < 360
  double width = 0.0;                // length of that arc, degrees; 360 or more: anywhere
  double abs_declination_low = 0.0;  // range of the absolute declination, degrees
  double abs_declination_high = 90.0;
  unsigned houses = 0x1FFEu;   // bit h for each house 1..12 it may be in (ignored for the angles)
  unsigned house_classes = 0;  // bit c for each HouseClass of those houses
  unsigned signs = 0;          // bit s for each sign 1..12 it may be in
};

// By body 1..15 (the Cosmodynes bodies; 11, 12 and 13 unused).
using SkyRange = CosmoBodyArray<BodyRange>;

// A number no smaller than the day-scan value (CosmodynesScore) of any chart whose bodies all lie
// within `sky`: the most each pair's aspect and parallel, each mutual reception and each sign
// dignity can add, summed, plus room for the rounding to hundredths. With angles the Ascendant and
// MC take part.
double ScoreUpperBound(const SkyRange& sky, bool with_angles);

// The signs (bits 1..12) an arc of longitudes touches.
unsigned SignsOfArc(double longitude, double width);

}  // namespace quorvane::core
