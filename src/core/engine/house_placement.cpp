#include "engine/house_placement.h"

namespace quorvane::core {

BodyArray<int> PlaceBodiesInHouses(const BodyArray<double>& longitudes, const DisplayCusps& cusps,
                                   const BodyArray<bool>& computed) {
  // Cusps in order round the circle step back once, past 0 Aries: then the houses do not overlap
  // and the first house that holds a body is the only one.
  int steps_back = 0;
  for (int i = 1; i <= 12; ++i) steps_back += cusps[i] > cusps[i == 12 ? 1 : i + 1] ? 1 : 0;
  const bool in_order = steps_back == 1;
  BodyArray<int> houses{};
  for (BodyId b = 1; b <= kBodyCount; ++b) {
    if (!computed[b]) continue;
    const double p = longitudes[b] + 1.0 / 36000.0;
    // Where cusps out of order let two houses hold a body, the later display index wins.
    for (int i = 1; i <= 12; ++i) {
      const double cusp = cusps[i];
      const double next = cusps[i == 12 ? 1 : i + 1];
      const bool inside = cusp <= next ? (cusp <= p && p < next) : (p >= cusp || p < next);
      if (!inside) continue;
      houses[b] = HouseAtDisplayIndex(i);
      if (in_order) break;
    }
  }
  return houses;
}

bool FirstCuspIsAscendant(HouseSystem system) {
  return system != HouseSystem::kMeridian && system != HouseSystem::kMorinus;
}

bool TenthCuspIsMidheaven(HouseSystem system) {
  return system != HouseSystem::kEqual && system != HouseSystem::kMorinus;
}

BodyArray<int> PlaceChartBodiesInHouses(const BodyArray<double>& longitudes, const DisplayCusps& cusps,
                                        const BodyArray<bool>& computed, HouseSystem system) {
  BodyArray<int> houses = PlaceBodiesInHouses(longitudes, cusps, computed);
  if (computed[body::kAscendant] && FirstCuspIsAscendant(system)) houses[body::kAscendant] = 1;
  if (computed[body::kMidheaven] && TenthCuspIsMidheaven(system)) houses[body::kMidheaven] = 10;
  return houses;
}

}  // namespace quorvane::core
