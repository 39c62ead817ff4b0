#pragma once

#include "finder/finder_filter.h"

namespace quorvane::core {

// A forward arc of longitudes: from `start` (0 <= x < 360) on for `width` degrees.
struct Arc {
  double start = 0.0;
  double width = 360.0;
  double End() const;
};

// What the filters can be told of a stretch of minutes before its minutes are worked out: arcs
// that some points keep to, and the houses Saturn may be in.
struct FilterRange {
  Arc moon;
  Arc ascendant;                     // the ephemeris' Ascendant (body 14)
  Arc first_cusp;                    // the own cusp of the 1st house
  Arc seventh_cusp;                  // the own cusp of the 7th house
  unsigned saturn_houses = 0x1FFEu;  // bit h for each house 1..12 Saturn may be in
};

// True only when the chosen filters exclude every minute of the stretch. Each filter's rule is
// asked at the ends of an arc, which settles the whole arc when the region the rule excludes is one
// unbroken arc longer than the arc asked about. Void of course and the Sun's beams are never settled
// here.
bool SurelyExcluded(const FinderFilters& filters, const FilterRange& range);

}  // namespace quorvane::core
