#pragma once

#include <QWidget>

#include "engine/aspects.h"
#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/enabled_bodies.h"

class QPlainTextEdit;

namespace quorvane::gui {

// The caption of the aspect window.
inline constexpr const char* kAspectWindowTitle = "Aspects";

// The aspect window: the chart's aspects and parallels between the enabled bodies, one per
// line in the symbol font, in a read-only text box that fills the window. It shows what it is
// given; the main window rebuilds it after "&Aspects", after an orb file is chosen and after
// a change of the enabled bodies, and stores its geometry (saveGeometry) between runs.
class AspectWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AspectWindow(QWidget* parent = nullptr);

  // Rebuilds the list from the chart's display (the one effective display mode), with the
  // orbs of the orb file just read and the asteroid name length of option 57.
  void showAspects(const core::Chart& chart, const core::EnabledBodies& enabled, const core::BodyNames& names,
                   const core::OrbTable& orbs, int asteroid_name_length);

  // The text shown, lines separated by line feeds.
  QString text() const;

  // Places the window along the right edge of its screen's available area, top aligned; for
  // the first run, before any geometry was stored.
  void placeAtDefault();

  QSize sizeHint() const override { return QSize(260, 520); }

 signals:
  // Esc was pressed: the main window takes the keyboard focus back.
  void focusReturnRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* text_;
};

}  // namespace quorvane::gui
