#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "base/body.h"
#include "engine/body_names.h"
#include "engine/enabled_bodies.h"

namespace quorvane::gui {

// The caption of an asteroid slot's box when the slot holds no asteroid.
inline constexpr const char* kEmptyAsteroidSlotCaption = "(no asteroid)";

// One check box of the enabled-planets window.
struct EnabledPlanetBox {
  QString caption;       // the body's name, trailing blanks removed
  bool checked = false;  // the body takes part
  bool enabled = true;   // the user may change it
};

// The 32 boxes, index 0 for body 1: a body with a name is checked when its character is "1";
// a slot without a name (an asteroid slot without an asteroid) is unchecked and disabled.
std::array<EnabledPlanetBox, core::kBodyCount> EnabledPlanetBoxes(const core::EnabledBodies& enabled,
                                                                  const core::BodyNames& names);

// The choice as the window holds it: a body without a name never takes part.
core::EnabledBodies EnabledBodiesShown(const core::EnabledBodies& enabled, const core::BodyNames& names);

// The choice after the box of `body` became `checked`: "1" only for a body with a name.
core::EnabledBodies AfterBoxClicked(core::EnabledBodies enabled, core::BodyId body, bool checked,
                                    const core::BodyNames& names);

// The top left corner that puts a window whose frame is `frame` at the bottom left of the
// screen's `available` area.
QPoint BottomLeftPosition(const QRect& available, const QSize& frame);

}  // namespace quorvane::gui
