#pragma once

#include <QImage>
#include <QWidget>

#include "graphics/text_metrics.h"
#include "graphics/wheel_scene.h"

namespace quorvane::gui {

// The chart wheel as a widget: it paints the wheel of the values it was given in paintEvent,
// at any size; a resize only schedules a repaint. It never computes a chart.
class WheelWidget : public QWidget {
  Q_OBJECT

 public:
  explicit WheelWidget(QWidget* parent = nullptr);

  // Everything at once, or one value at a time; each schedules a repaint.
  void setScene(const WheelScene& scene);
  void setEnabledBodies(const core::EnabledBodies& enabled);
  void setOptions(const core::OptionValues& options);
  void setStyle(WheelStyle style);

  const WheelScene& scene() const { return scene_; }
  // False until a chart was given; until then the widget shows its plain window colour.
  bool hasChart() const { return has_chart_; }

  // The wheel as this window shows it, `pixel_ratio` times larger (for the half-page printout).
  QImage renderImage(double pixel_ratio = 1.0) const;

  QSize sizeHint() const override { return QSize(640, 480); }
  QSize minimumSizeHint() const override { return QSize(400, 300); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WheelScene scene_;
  bool has_chart_ = false;
  TextMetrics metrics_;
};

}  // namespace quorvane::gui
