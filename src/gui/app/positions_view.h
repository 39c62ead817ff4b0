#pragma once

#include <QWidget>

#include "model/election_model.h"

namespace quorvane::gui {

// The main window's drawing area until the wheel is drawn there: the chart's caption block and
// its positions as text in a fixed-pitch font, so every step is visible.
class PositionsView : public QWidget {
  Q_OBJECT

 public:
  PositionsView(const core::ElectionModel& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const core::ElectionModel& model_;
};

}  // namespace quorvane::gui
