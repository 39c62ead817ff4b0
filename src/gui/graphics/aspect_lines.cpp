/*
 * Decides, for the chart wheel, which aspect a line between two bodies shows, whether that line is
 * drawn, which bodies get lines at all, and the line's colour by aspect family.
 */
#include "aspect_lines.h"

#include "engine/angles.h"

namespace quorvane::gui {
namespace {

bool Near(double separation, double angle, double orb) {
  return angle - orb <= separation && separation <= angle + orb;
}

}  // namespace

core::AspectCode WheelLineAspect(double longitude1, double longitude2, const WheelLineOrbs& orbs,
                                 bool declination_display) {
  namespace a = core::aspect;
  const double d = core::Separation(longitude1, longitude2);
  core::AspectCode code = a::kNone;
  // Later tests overwrite earlier ones, so where orbs overlap the later aspect wins. With a
  // quincunx orb of 8 and an opposition orb of 25, a separation of 157 passes both tests and gives
  // the quincunx. A conjunction overrides everything.
  if (Near(d, 30.0, orbs.semi_sextile)) code = a::kSemiSextile;
  if (Near(d, 60.0, orbs.sextile)) code = a::kSextile;
  if (Near(d, 90.0, orbs.square)) code = a::kSquare;
  if (Near(d, 120.0, orbs.trine)) code = a::kTrine;
  if (d >= 180.0 - orbs.opposition) code = a::kOpposition;
  if (declination_display && d >= 180.0 - 6.0 * orbs.contra_parallel) code = a::kOpposition;
  if (Near(d, 150.0, orbs.quincunx)) code = a::kQuincunx;
  if (d < orbs.conjunction) code = a::kConjunction;
  return code;
}

bool IsDrawnAspectLine(core::AspectCode code, bool declination_display) {
  namespace a = core::aspect;
  if (declination_display) return code == a::kOpposition;
  return code == a::kConjunction || code == a::kSextile || code == a::kSquare || code == a::kTrine ||
         code == a::kOpposition || code == a::kSemiSextile || code == a::kQuincunx;
}

bool TakesPartInAspectLines(core::BodyId body, core::DisplayMode mode) {
  namespace b = core::body;
  // Relies on the nodes, the Part of Fortune, the Ascendant and the MC having consecutive numbers
  // from kNorthNode to kMidheaven.
  if (body >= b::kNorthNode && body <= b::kMidheaven) return false;
  if (mode == core::DisplayMode::kHeliocentric && body == b::kMoon) return false;
  return true;
}

QColor AspectLineColour(core::AspectCode code, const WheelColours& colours) {
  namespace a = core::aspect;
  switch (code) {
    case a::kSextile:
    case a::kTrine:
      return colours.sextile_trine;
    case a::kSquare:
    case a::kOpposition:
      return colours.square_opposition;
    case a::kSemiSextile:
    case a::kQuincunx:
      return colours.semi_sextile_quincunx;
    // Conjunctions, kNone and any code not named above fall back to the drawing colour.
    default:
      return colours.drawing;
  }
}

}  // namespace quorvane::gui
