#pragma once

#include <string_view>
#include <vector>

#include "engine/chart_positions.h"
#include "engine/enabled_bodies.h"

namespace quorvane::core {

// The Moon's aspects by sign within its current sign: every body placed before the Moon in the
// order of degrees within the sign ("from", aspects made) or after it ("to", aspects to come) whose
// sign aspects the Moon's sign. Bodies count when enabled and computed, except the Moon, the nodes,
// the Ascendant and the MC; the Part of Fortune and the asteroids count. No orb and no motion enter.
struct MoonSignAspect {
  std::string_view word;  // "CONJUNCT ", "SEXTILE ", "SQUARE ", "TRINE " or "OPPOSITE "
  BodyId body = 0;
};

struct MoonAspectsBySign {
  bool has_moon = false;
  std::vector<MoonSignAspect> from;  // in degree order
  std::vector<MoonSignAspect> to;    // in degree order: the first is the next aspect the Moon makes

  // Void of course (modern), as the report prints it and the finder filters: no body later in the
  // degree order stands in a sign aspecting the Moon's. The wheel's emphasis of the Moon follows a
  // rule of its own (see WheelMoonIsVoidOfCourse in engine/chart_display.cpp).
  bool IsVoidOfCourse() const { return has_moon && to.empty(); }
};

MoonAspectsBySign FindMoonAspectsBySign(const ChartPositions& positions, const EnabledBodies& enabled);

// The aspect word between the Moon's sign and another sign (1..12); empty when the signs are not in
// aspect.
std::string_view AspectWordBySign(int moon_sign, int other_sign);

// A quick sufficient test that the Moon is not void of course, for a chart whose computed bodies
// are only some of those the full chart has (such as the ten planets of the Cosmodynes score):
// true when one of them that counts stands strictly later in its sign than the Moon, in a sign
// aspecting the Moon's. Every ordering of the full chart's bodies places it after the Moon, so the
// full chart's Moon is not void either; false says nothing.
bool HasLaterAspectBySign(const ChartPositions& positions, const EnabledBodies& enabled);

}  // namespace quorvane::core
