/*
 * Widget-free rules behind the enabled-planets window. They turn the stored choice and the body
 * names into check-box states, keep any body with a blank name out of the choice, and compute the
 * window's first position.
 */
#include "enabled_planets_choice.h"

namespace quorvane::gui {
namespace {

bool HasName(const core::BodyNames& names, core::BodyId body) {
  // A name made only of blanks counts as no name.
  return !QString::fromStdString(names.Plain(body)).trimmed().isEmpty();
}

}  // namespace

std::array<EnabledPlanetBox, core::kBodyCount> EnabledPlanetBoxes(const core::EnabledBodies& enabled,
                                                                  const core::BodyNames& names) {
  std::array<EnabledPlanetBox, core::kBodyCount> boxes;
  for (core::BodyId body = 1; body <= core::kBodyCount; ++body) {
    EnabledPlanetBox& box = boxes[static_cast<std::size_t>(body - 1)];
    const bool named = HasName(names, body);
    box.caption = named ? QString::fromStdString(names.Plain(body)).trimmed()
                        : QString::fromLatin1(kEmptyAsteroidSlotCaption);
    // The stored flag counts only for a named body; an unnamed slot is unchecked and cannot be
    // changed.
    box.checked = named && enabled.IsEnabled(body);
    box.enabled = named;
  }
  return boxes;
}

core::EnabledBodies EnabledBodiesShown(const core::EnabledBodies& enabled, const core::BodyNames& names) {
  core::EnabledBodies shown = enabled;
  for (core::BodyId body = 1; body <= core::kBodyCount; ++body) {
    if (!HasName(names, body)) shown.Set(body, false);
  }
  return shown;
}

core::EnabledBodies AfterBoxClicked(core::EnabledBodies enabled, core::BodyId body, bool checked,
                                    const core::BodyNames& names) {
  // Checking an unnamed body still leaves it off.
  enabled.Set(body, checked && HasName(names, body));
  return enabled;
}

QPoint BottomLeftPosition(const QRect& available, const QSize& frame) {
  // QRect::bottom() is the last row inside the area, hence the + 1.
  return QPoint(available.left(), available.bottom() + 1 - frame.height());
}

}  // namespace quorvane::gui
