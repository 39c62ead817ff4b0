#include "analysis/traditional/moon_aspects_by_sign.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/exchange_sort.h"
#include "engine/angles.h"

namespace quorvane::core {
namespace {

using namespace body;

bool Counts(const ChartPositions& p, const EnabledBodies& enabled, BodyId b) {
  if (b == kMoon || b == kNorthNode || b == kSouthNode || b == kAscendant || b == kMidheaven) return false;
  return enabled.IsEnabled(b) && p.computed[b];
}

// The computed bodies ordered by their place within the sign, ascending. The exchange sort is
// kept as it is because it decides the order of bodies at the same place.
std::vector<BodyId> DegreeOrder(const ChartPositions& p) {
  std::vector<std::pair<double, BodyId>> order;
  for (BodyId k = 1; k <= kBodyCount; ++k) {
    if (p.computed[k]) order.emplace_back(DegreeInSign(p.longitude[k]), k);
  }
  ExchangeSort(order, [](const auto& later, const auto& earlier) { return later.first <= earlier.first; });
  std::vector<BodyId> bodies;
  for (const auto& entry : order) bodies.push_back(entry.second);
  return bodies;
}

}  // namespace

std::string_view AspectWordBySign(int moon_sign, int other_sign) {
  switch (std::abs(moon_sign - other_sign)) {
    case 0:
      return "CONJUNCT ";
    case 2:
    case 10:
      return "SEXTILE ";
    case 3:
    case 9:
      return "SQUARE ";
    case 4:
    case 8:
      return "TRINE ";
    case 6:
      return "OPPOSITE ";
    default:
      return {};
  }
}

MoonAspectsBySign FindMoonAspectsBySign(const ChartPositions& positions, const EnabledBodies& enabled) {
  MoonAspectsBySign aspects;
  const std::vector<BodyId> order = DegreeOrder(positions);
  std::size_t moon_place = 0;
  while (moon_place < order.size() && order[moon_place] != kMoon) ++moon_place;
  aspects.has_moon = moon_place < order.size();
  if (!aspects.has_moon) return aspects;
  const int moon_sign = SignOf(positions.longitude[kMoon]);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const BodyId b = order[i];
    if (i == moon_place || !Counts(positions, enabled, b)) continue;
    const std::string_view word = AspectWordBySign(moon_sign, SignOf(positions.longitude[b]));
    if (word.empty()) continue;
    (i < moon_place ? aspects.from : aspects.to).push_back({word, b});
  }
  return aspects;
}

bool HasLaterAspectBySign(const ChartPositions& positions, const EnabledBodies& enabled) {
  if (!positions.computed[kMoon]) return false;
  const double moon_degree = DegreeInSign(positions.longitude[kMoon]);
  const int moon_sign = SignOf(positions.longitude[kMoon]);
  for (BodyId b = 1; b <= kBodyCount; ++b) {
    if (!Counts(positions, enabled, b) || DegreeInSign(positions.longitude[b]) <= moon_degree) continue;
    if (!AspectWordBySign(moon_sign, SignOf(positions.longitude[b])).empty()) return true;
  }
  return false;
}

}  // namespace quorvane::core
