#pragma once

#include <QWidget>
#include <array>

#include "base/body.h"
#include "engine/body_names.h"
#include "engine/enabled_bodies.h"

class QCheckBox;

namespace quorvane::gui {

inline constexpr const char* kEnabledPlanetsTitle = "Enabled Planets";
inline constexpr const char* kEnabledPlanetsExplanation =
    "Check the planets you wish to see in the various chartwheels";

// The enabled-planets window: 32 check boxes named after the bodies. A click changes the
// choice at once and reports it, so the main window stores it and redraws the wheel (and the
// aspect window) without computing the chart again. Esc, and releasing the right mouse button
// on the window, ask for the main window to take the keyboard focus back; the window stays
// open. It first shows itself at the bottom left of the screen.
class EnabledPlanetsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit EnabledPlanetsWindow(QWidget* parent = nullptr);

  // Fills the boxes from the choice and the body names; reports nothing. A stored "1" for a
  // slot without a name becomes "0": read the result back with enabledBodies().
  void setEnabledBodies(const core::EnabledBodies& enabled, const core::BodyNames& names);
  const core::EnabledBodies& enabledBodies() const { return enabled_; }

  // The box of body 1..32 (for the window's owner and for tests).
  QCheckBox* box(core::BodyId body) const;

 signals:
  // A box was clicked: the new choice, to be stored and drawn.
  void enabledBodiesChanged(const quorvane::core::EnabledBodies& enabled);
  void focusReturnRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void onBoxClicked(core::BodyId body, bool checked);

  std::array<QCheckBox*, core::kBodyCount> boxes_{};
  core::EnabledBodies enabled_;
  core::BodyNames names_;
  bool placed_ = false;
};

}  // namespace quorvane::gui
