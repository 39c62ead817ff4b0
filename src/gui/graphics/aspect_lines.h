#pragma once

#include <QColor>

#include "base/body.h"
#include "engine/aspects.h"
#include "engine/chart.h"
#include "wheel_options.h"

namespace quorvane::gui {

// The aspect a line on the wheel shows between two display longitudes (degrees), by the
// option orbs. The separation, folded onto 0..180, is tested for the semi-sextile, sextile,
// square, trine, opposition, quincunx and conjunction in this order, each test that holds
// overwriting the code; bounds are inclusive except the conjunction's (d < orb). In the
// declination display a separation of at least 180 - 6 x the contra-parallel orb (six wheel
// degrees per degree of declination) is an opposition too. Returns aspect::kNone (1) when
// nothing holds.
core::AspectCode WheelLineAspect(double longitude1, double longitude2, const WheelLineOrbs& orbs,
                                 bool declination_display);

// Lines are drawn for conjunctions, sextiles, squares, trines, oppositions, semi-sextiles and
// quincunxes; in the declination display only for oppositions (contra-parallels).
bool IsDrawnAspectLine(core::AspectCode code, bool declination_display);

// The nodes, the Part of Fortune, the Ascendant and the MC never get aspect lines; in the
// heliocentric display neither does the Moon.
bool TakesPartInAspectLines(core::BodyId body, core::DisplayMode mode);

// The colour of a line by its family; conjunctions keep the drawing colour.
QColor AspectLineColour(core::AspectCode code, const WheelColours& colours);

}  // namespace quorvane::gui
