#pragma once

#include <array>

#include "analysis/cosmodynes/cosmodynes.h"
#include "base/body.h"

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

// The same bound for a block of minutes and then for single minutes within it. The pairs of slow
// bodies (the planets but the Moon) barely move in a block, so what each of them can add is worked
// out once over the block, for every house class the two may have, and reused for the minutes.
class BlockBound {
 public:
  BlockBound(const SkyRange& block, bool with_angles);

  // ScoreUpperBound of the block.
  double Block() const { return block_bound_; }

  // ScoreUpperBound of a minute whose every range lies within the block's.
  double Minute(const SkyRange& minute) const;

 private:
  struct Variants {
    std::array<int, 3> list{};
    int count = 0;
  };
  // What a pair of slow bodies can add, by the index of each body's variant in the block.
  using SlowPair = std::array<std::array<double, 3>, 3>;

  double Sum(const SkyRange& sky, const std::array<Variants, 12>& variants) const;
  // The place of `variant` in `variants`, or -1.
  static int IndexOf(const Variants& variants, int variant);

  std::array<BodyId, 12> bodies_{};
  int count_ = 0;
  std::array<Variants, 12> block_variants_{};
  std::array<std::array<SlowPair, 12>, 12> slow_pairs_;  // set for the pairs of slow bodies only
  double block_bound_ = 0.0;
};

// The signs (bits 1..12) an arc of longitudes touches.
unsigned SignsOfArc(double longitude, double width);

}  // namespace quorvane::core
