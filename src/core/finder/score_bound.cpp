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

// The separation (0..180) of x, any number of degrees.
double Folded(double x) {
  const double y = std::fmod(std::fabs(x), 360.0);
  return y > 180.0 ? 360.0 - y : y;
}

// The separations two bodies may have when each lies on its arc.
Interval SeparationRange(const BodyRange& a, const BodyRange& b) {
  const double width = a.width + b.width;
  if (width >= 360.0) return {0.0, 180.0};
  // a - b runs over [low, low + width]; shifted so that low lies in -180..180.
  double low = a.longitude - b.longitude - b.width;
  low -= 360.0 * std::floor((low + 180.0) / 360.0);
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
  std::sort(pieces.begin(), pieces.begin() + count,
            [](const Interval& x, const Interval& y) { return x.low < y.low; });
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
  std::array<Interval, kCosmoAspectWindows.size()> pieces{};
  int piece_count = 0;
  for (const CosmoAspectWindow& w : kCosmoAspectWindows) {
    const double orb = pair.orb[w.slot];
    const double window_low = w.angle - orb;
    const double window_high = std::min(w.angle + orb, w.up_to);
    const double low = std::max({window_low, w.beyond, d.low});
    const double high = std::min(window_high, d.high);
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
    best = std::max(best, value);
  }
  if (!Covers(pieces, piece_count, d)) best = std::max(best, 0.0);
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

// The variants (kind and house class) a body may have.
int VariantsOf(BodyId body, const BodyRange& range, std::array<int, kHouseClassCount>& variants) {
  if (body == body::kAscendant || body == body::kMidheaven) {
    variants[0] = CosmoVariantOfClass(body, kAngular);
    return 1;
  }
  int count = 0;
  for (int c = 0; c < kHouseClassCount; ++c) {
    if (range.house_classes >> c & 1u) variants[count++] = CosmoVariantOfClass(body, HouseClass(c));
  }
  return count;
}

double PairBound(BodyId a, const BodyRange& range_a, BodyId b, const BodyRange& range_b) {
  const CosmoPairTable& table = CosmoPairClasses();
  std::array<int, kHouseClassCount> variants_a{};
  std::array<int, kHouseClassCount> variants_b{};
  const int count_a = VariantsOf(a, range_a, variants_a);
  const int count_b = VariantsOf(b, range_b, variants_b);
  const Interval d = SeparationRange(range_a, range_b);
  const double tone = PlanetToneShare(a, b);
  double best = -kInfinity;
  for (int i = 0; i < count_a; ++i) {
    for (int j = 0; j < count_b; ++j) {
      const CosmoAspectClass& pair = table[variants_a[i]][variants_b[j]];
      best =
          std::max(best, AspectBound(d, pair, tone) + ParallelBound(range_a, range_b, pair.parallel, tone));
    }
  }
  // A body whose house is not known to have any class takes part in no pair (it has no score).
  return count_a == 0 || count_b == 0 ? 0.0 : best;
}

bool MayReceive(BodyId a, const BodyRange& range_a, BodyId b, const BodyRange& range_b) {
  for (int sign_a = 1; sign_a <= 12; ++sign_a) {
    if (!(range_a.signs >> sign_a & 1u) || !IsCosmoHomeSign(b, sign_a)) continue;
    for (int sign_b = 1; sign_b <= 12; ++sign_b) {
      if ((range_b.signs >> sign_b & 1u) && IsCosmoHomeSign(a, sign_b)) return true;
    }
  }
  return false;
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

double ScoreUpperBound(const SkyRange& sky, bool with_angles) {
  std::array<BodyId, 12> bodies{};
  int count = 0;
  for (BodyId b = 1; b <= body::kMoon; ++b) {
    if (sky[b].present) bodies[count++] = b;
  }
  if (with_angles) {
    for (BodyId angle : {body::kAscendant, body::kMidheaven}) {
      if (sky[angle].present) bodies[count++] = angle;
    }
  }
  double bound = kRoundingRoom;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j)
      bound += PairBound(bodies[i], sky[bodies[i]], bodies[j], sky[bodies[j]]);
  }
  for (int i = 0; i < count; ++i) {
    const BodyId a = bodies[i];
    if (a > body::kMoon) continue;
    bound += DignityBound(a, sky[a]);
    for (int j = i + 1; j < count; ++j) {
      const BodyId b = bodies[j];
      if (b <= body::kMoon && MayReceive(a, sky[a], b, sky[b])) bound += 2.0 * kMutualReceptionHarmony;
    }
  }
  return bound;
}

}  // namespace quorvane::core
