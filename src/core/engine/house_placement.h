#pragma once

#include "engine/chart_positions.h"
#include "engine/house_system.h"

namespace quorvane::core {

// House 1..12 of each longitude of a computed body against cusps in display order; a body
// exactly on a cusp (to 1/36000 degree) lies in the house beginning there. 0 for bodies
// without values.
BodyArray<int> PlaceBodiesInHouses(const BodyArray<double>& longitudes, const DisplayCusps& cusps,
                                   const BodyArray<bool>& computed);

// The houses of the bodies by the program's own cusps, with each angle that defines a cusp of the
// house system standing in that house: the Ascendant in the 1st where the 1st cusp is the
// Ascendant (all systems but Meridian and Morinus), the MC in the 10th where the 10th cusp is the
// Midheaven (all but Equal and Morinus). The angles are the ephemeris library's positions and the
// cusps the program's own, which differ by thousandths of a degree (nutation), so by longitude
// alone an angle would often fall at the very end of the house before its own.
BodyArray<int> PlaceChartBodiesInHouses(const BodyArray<double>& longitudes, const DisplayCusps& cusps,
                                        const BodyArray<bool>& computed, HouseSystem system);

// True when the house system's 1st cusp is the Ascendant, and when its 10th cusp is the Midheaven.
bool FirstCuspIsAscendant(HouseSystem system);
bool TenthCuspIsMidheaven(HouseSystem system);

}  // namespace quorvane::core
