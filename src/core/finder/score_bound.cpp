#include "finder/score_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/cosmodynes/cosmodynes_rules.h"

namespace quorvane::core {
namespace {

// Room for the rounding of the score to hundredths (at most half a hundredth) and for sums taken in
// another order.
constexpr double kRoundingRoom = 0.02;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Interval {
  double low;
  double high;
};

// The separation (0..180) of x, -180 <= x < 540 degrees.
double Folded(double x) {
  double y = std::fabs(x);
  if (y >= 360.0) y -= 360.0;
  return y > 180.0 ? 360.0 - y : y;
}

// The separations two bodies may have when each lies on its arc.
Interval SeparationRange(const BodyRange& a, const BodyRange& b) {
  const double width = a.width + b.width;
  if (width >= 360.0) return {0.0, 180.0};
  // a - b runs over [low, low + width]; shifted so that low lies in -180..180.
  double low = a.longitude - b.longitude - b.width;
  while (low < -180.0) low += 360.0;
  while (low >= 180.0) low -= 360.0;
  const double high = low + width;
  const bool meets_zero = low <= 0.0 && high >= 0.0;
  const bool meets_360 = high >= 360.0;
  const bool meets_180 = low <= 180.0 && high >= 180.0;
  const double at_low = Folded(low);
  const double at_high = Folded(high);
  return {meets_zero || meets_360 ? 0.0 : std::min(at_low, at_high),
          meets_180 ? 180.0 : std::max(at_low, at_high)};
}

// Whether closed pieces cover [low, high] completely.
bool Covers(std::array<Interval, kCosmoAspectWindows.size()>& pieces, int count, Interval range) {
  // The windows come by angle, so the pieces are nearly in order already.
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && pieces[j].low < pieces[j - 1].low; --j) std::swap(pieces[j], pieces[j - 1]);
  }
  if (count == 0 || pieces[0].low > range.low) return false;
  double reach = pieces[0].high;
  for (int i = 1; i < count; ++i) {
    if (pieces[i].low > reach) return false;
    reach = std::max(reach, pieces[i].high);
  }
  return reach >= range.high;
}

// The most an aspect of a pair can add to the net harmony of both its bodies while their
// separation stays within `d`: every aspect whose window meets `d` counts (the first-match order
// is ignored, which only widens the choice), and no aspect (0) counts where some separation in `d`
// lies outside every window.
double AspectBound(Interval d, const CosmoAspectClass& pair, double tone) {
  double best = -kInfinity;
  std::array<Interval, kCosmoAspectWindows.size()> pieces;  // the first piece_count are set
  int piece_count = 0;
  for (const CosmoAspectWindow& w : kCosmoAspectWindows) {
    const double orb = pair.orb[w.slot];
    // Most windows lie wholly to one side of the separations; those are passed over first.
    const double window_low = w.angle - orb;
    if (window_low > d.high) continue;
    const double window_high = w.angle + orb < w.up_to ? w.angle + orb : w.up_to;
    if (window_high < d.low) continue;
    double low = window_low > d.low ? window_low : d.low;
    if (low < w.beyond) low = w.beyond;
    const double high = window_high < d.high ? window_high : d.high;
    if (low > high) continue;
    // The window holds only separations beyond `beyond`; for the cover that bound stays open.
    const double cover_low = low <= w.beyond ? std::nextafter(w.beyond, kInfinity) : low;
    if (cover_low <= high) pieces[piece_count++] = {cover_low, high};
    const double factor = 2.0 * (AspectHarmonySign(w.code) + tone);
    const double strength = pair.strength[w.slot];
    double value = 0.0;
    if (factor > 0.0) {
      const double nearest = w.angle < low ? low - w.angle : (w.angle > high ? w.angle - high : 0.0);
      value = factor * (strength - nearest);
    } else if (factor < 0.0) {
      const double farthest = std::max(std::fabs(low - w.angle), std::fabs(high - w.angle));
      value = factor * (strength - farthest);
    }
    if (value > best) best = value;
  }
  if (best < 0.0 && !Covers(pieces, piece_count, d)) best = 0.0;
  return best;
}

// The most a parallel of the pair can add: (1 - p) times the pair's parallel strength for a
// difference p of absolute declinations below 1, counted by the planet tones only.
double ParallelBound(const BodyRange& a, const BodyRange& b, double parallel, double tone) {
  if (tone == 0.0) return 0.0;
  const double p_low = std::max(
      {0.0, a.abs_declination_low - b.abs_declination_high, b.abs_declination_low - a.abs_declination_high});
  const double p_high = std::max(a.abs_declination_high - b.abs_declination_low,
                                 b.abs_declination_high - a.abs_declination_low);
  if (tone > 0.0) return p_low < 1.0 ? 2.0 * tone * (1.0 - p_low) * parallel : 0.0;
  return p_high >= 1.0 ? 0.0 : 2.0 * tone * (1.0 - p_high) * parallel;
}

// The planet tones' share of every pair of bodies 1..15, worked out once.
using ToneTable = CosmoBodyArray<CosmoBodyArray<double>>;
ToneTable MakeToneTable() {
  ToneTable table{};
  for (BodyId a = 1; a <= kLastCosmoBody; ++a) {
    for (BodyId b = 1; b <= kLastCosmoBody; ++b) table[a][b] = PlanetToneShare(a, b);
  }
  return table;
}

const ToneTable& Tones() {
  static const ToneTable tones = MakeToneTable();
  return tones;
}

// What a pair can add when each body has the given variant (kind and house class).
double PairValue(const BodyRange& range_a, int variant_a, const BodyRange& range_b, int variant_b, Interval d,
                 double tone) {
  const CosmoAspectClass& pair = CosmoPairClasses()[variant_a][variant_b];
  return AspectBound(d, pair, tone) + ParallelBound(range_a, range_b, pair.parallel, tone);
}

bool IsSlow(BodyId body) { return body < body::kMoon; }

bool MayReceive(BodyId a, const BodyRange& range_a, BodyId b, const BodyRange& range_b) {
  // Some sign of a is a home of b, and some sign of b a home of a.
  return (range_a.signs & kCosmoHomeSigns[b]) != 0 && (range_b.signs & kCosmoHomeSigns[a]) != 0;
}

double DignityBound(BodyId body, const BodyRange& range) {
  double best = -kInfinity;
  for (int sign = 1; sign <= 12; ++sign) {
    if (!(range.signs >> sign & 1u)) continue;
    const CosmoDignity dignity = CosmoSignDignity(body, sign);
    best = std::max(best, static_cast<double>(dignity.harmony - dignity.discord));
  }
  return best == -kInfinity ? 0.0 : best;
}

}  // namespace

unsigned SignsOfArc(double longitude, double width) {
  if (width >= 330.0) return 0x1FFEu;  // every sign
  unsigned signs = 0;
  const int first = static_cast<int>(std::floor(longitude / 30.0));
  const int last = static_cast<int>(std::floor((longitude + width) / 30.0));
  for (int k = first; k <= last; ++k) signs |= 1u << ((k % 12 + 12) % 12 + 1);
  return signs;
}

double ScoreUpperBound(const SkyRange& sky, bool with_angles) { return BlockBound(sky, with_angles).Block(); }

BlockBound::BlockBound(const SkyRange& block, bool with_angles) {
  for (BodyId b = 1; b <= kLastCosmoBody; ++b) {
    const bool takes_part =
        b <= body::kMoon || (with_angles && (b == body::kAscendant || b == body::kMidheaven));
    if (!takes_part || !block[b].present) continue;
    Variants& variants = block_variants_[count_];
    if (b == body::kAscendant || b == body::kMidheaven) {
      variants.list[variants.count++] = CosmoVariantOfClass(b, kAngular);
    } else {
      for (int c = 0; c < kHouseClassCount; ++c) {
        if (block[b].house_classes >> c & 1u)
          variants.list[variants.count++] = CosmoVariantOfClass(b, HouseClass(c));
      }
    }
    bodies_[count_++] = b;
  }
  for (int i = 0; i < count_; ++i) {
    for (int j = i + 1; j < count_; ++j) {
      const BodyId a = bodies_[i];
      const BodyId b = bodies_[j];
      if (!IsSlow(a) || !IsSlow(b)) continue;
      const Interval d = SeparationRange(block[a], block[b]);
      for (int x = 0; x < block_variants_[i].count; ++x) {
        for (int y = 0; y < block_variants_[j].count; ++y) {
          slow_pairs_[i][j][x][y] = PairValue(block[a], block_variants_[i].list[x], block[b],
                                              block_variants_[j].list[y], d, Tones()[a][b]);
        }
      }
    }
  }
  block_bound_ = Sum(block, block_variants_);
}

double BlockBound::Minute(const SkyRange& minute) const {
  std::array<Variants, 12> variants{};
  for (int i = 0; i < count_; ++i) {
    const BodyId b = bodies_[i];
    if (b == body::kAscendant || b == body::kMidheaven) {
      variants[i] = block_variants_[i];
      continue;
    }
    for (int c = 0; c < kHouseClassCount; ++c) {
      if (minute[b].house_classes >> c & 1u)
        variants[i].list[variants[i].count++] = CosmoVariantOfClass(b, HouseClass(c));
    }
  }
  return Sum(minute, variants);
}

int BlockBound::IndexOf(const Variants& variants, int variant) {
  for (int i = 0; i < variants.count; ++i) {
    if (variants.list[i] == variant) return i;
  }
  return -1;
}

double BlockBound::Sum(const SkyRange& sky, const std::array<Variants, 12>& variants) const {
  double bound = kRoundingRoom;
  for (int i = 0; i < count_; ++i) {
    for (int j = i + 1; j < count_; ++j) {
      const BodyId a = bodies_[i];
      const BodyId b = bodies_[j];
      // A body whose house has no class known takes part in no pair (it has no score).
      if (variants[i].count == 0 || variants[j].count == 0) continue;
      const bool slow = IsSlow(a) && IsSlow(b);
      const Interval d = slow ? Interval{} : SeparationRange(sky[a], sky[b]);
      double best = -kInfinity;
      for (int x = 0; x < variants[i].count; ++x) {
        for (int y = 0; y < variants[j].count; ++y) {
          double value = 0.0;
          const int block_x = slow ? IndexOf(block_variants_[i], variants[i].list[x]) : -1;
          const int block_y = slow ? IndexOf(block_variants_[j], variants[j].list[y]) : -1;
          if (block_x >= 0 && block_y >= 0) {
            value = slow_pairs_[i][j][block_x][block_y];
          } else {
            value = PairValue(sky[a], variants[i].list[x], sky[b], variants[j].list[y],
                              slow ? SeparationRange(sky[a], sky[b]) : d, Tones()[a][b]);
          }
          best = std::max(best, value);
        }
      }
      bound += best;
    }
  }
  for (int i = 0; i < count_; ++i) {
    const BodyId a = bodies_[i];
    if (a > body::kMoon) continue;
    bound += DignityBound(a, sky[a]);
    for (int j = i + 1; j < count_; ++j) {
      const BodyId b = bodies_[j];
      if (b <= body::kMoon && MayReceive(a, sky[a], b, sky[b])) bound += 2.0 * kMutualReceptionHarmony;
    }
  }
  return bound;
}

}  // namespace quorvane::core
