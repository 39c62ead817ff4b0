#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "wheel_layout.h"

namespace quorvane::gui {

// The chart scale of a drawing surface: its half-width in wheel units. A surface at least as
// wide as tall shows 225 units above and below the middle, so the scale is 225 x width /
// height, rounded to a whole number (halves to even); a taller one gets 244.
double ChartScaleFor(const QSizeF& surface);

// The printed wheel's half-width in wheel units (the design's `WheelRadius`): 272 for the
// European style, 265 for the American.
double PrintedChartScale(WheelStyle style);

// Where a laid-out wheel goes on a surface: wheel units to device pixels.
struct WheelFrame {
  QRectF target;           // the surface, device pixels
  double scale = 1.0;      // device pixels per wheel unit
  QPointF centre;          // the wheel's centre, device pixels
  QPointF caption_origin;  // the caption block's top left corner, device pixels

  // A point in wheel units (y upwards) on the surface (y downwards).
  QPointF Map(const QPointF& point) const {
    return QPointF(centre.x() + point.x() * scale, centre.y() - point.y() * scale);
  }
};

// Places the wheel on `target` at `chart_scale`: centred, unless the caption block in the top
// left corner would touch the ring or a cusp label; then the wheel moves right and down as far
// as the surface allows, and the whole drawing is made smaller only if that is not enough.
WheelFrame FitWheelFrame(const WheelLayout& layout, const QRectF& target, double chart_scale);

}  // namespace quorvane::gui
