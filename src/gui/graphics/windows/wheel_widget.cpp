/*
 * A widget that holds a WheelScene and paints it on every paint event. Its setters replace all or
 * part of the scene and schedule a repaint. renderImage draws the same scene off screen at the
 * widget's current size.
 */
#include "wheel_widget.h"

#include <QPainter>

#include "graphics/wheel_page.h"
#include "graphics/wheel_painter.h"

namespace quorvane::gui {

WheelWidget::WheelWidget(QWidget* parent) : QWidget(parent) {
  // With this attribute Qt does not clear the background first, so paintEvent must cover the whole
  // rectangle; that is why it fills it when there is no chart.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(minimumSizeHint());
}

void WheelWidget::setScene(const WheelScene& scene) {
  scene_ = scene;
  has_chart_ = true;
  update();
}

// The partial setters leave has_chart_ alone, so nothing is drawn until setScene has been called
// once.
void WheelWidget::setEnabledBodies(const core::EnabledBodies& enabled) {
  scene_.enabled = enabled;
  update();
}

void WheelWidget::setOptions(const core::OptionValues& options) {
  scene_.options = options;
  update();
}

void WheelWidget::setStyle(WheelStyle style) {
  scene_.style = style;
  update();
}

QImage WheelWidget::renderImage(double pixel_ratio) const {
  return RenderWheelImage(scene_, size(), pixel_ratio);
}

void WheelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!has_chart_) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  // The same metrics object serves every repaint.
  DrawWheel(painter, QRectF(rect()), scene_, WheelSurface::kScreen, std::nullopt, metrics_);
}

}  // namespace quorvane::gui
