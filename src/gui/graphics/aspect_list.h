#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "base/body.h"
#include "engine/aspects.h"
#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/enabled_bodies.h"

namespace quorvane::gui {

// The order of bodies in the aspect lists: Sun, Moon, Mercury .. Pluto, then bodies 11..32.
const std::array<core::BodyId, core::kBodyCount>& AspectListOrder();

// A body as the aspect list writes it: its symbol (the Earth for body 1 in the heliocentric
// display), or for an asteroid a blank, the first `name_length` characters of its name
// (held to 0 .. the name's length) and a blank.
QString AspectListBodyGlyph(core::BodyId body, bool heliocentric, const core::BodyNames& names,
                            int name_length);

// The aspect window's lines for the chart's display: an empty line; for every enabled body
// and every other enabled body in list order, "  <body> <aspect> <other>" when FindAspect of
// their display longitudes gives an aspect (so each pair appears under both bodies); an
// empty line; then the same for parallels of their declinations, written with the
// contra-parallel glyph when one declination is south and the other is not. Bodies without
// values are left out; in the heliocentric display so are the Moon, the nodes, the Part of
// Fortune, the Ascendant and the MC.
QStringList AspectListLines(const core::Chart& chart, const core::EnabledBodies& enabled,
                            const core::BodyNames& names, const core::OrbTable& orbs, int name_length);

// One aspect of the printed list beside the wheel.
struct PrintedAspect {
  core::BodyId first = 0;
  core::BodyId second = 0;
  core::AspectCode code = core::aspect::kNone;
  friend bool operator==(const PrintedAspect&, const PrintedAspect&) = default;
};

// The printed list: every pair of bodies the wheel draws, once, in list order, with the aspect
// FindAspect gives their display longitudes by the orb file's orbs; pairs without an aspect
// are left out.
std::vector<PrintedAspect> PrintedAspects(const core::Chart& chart, const core::EnabledBodies& enabled,
                                          const core::OrbTable& orbs);

}  // namespace quorvane::gui
