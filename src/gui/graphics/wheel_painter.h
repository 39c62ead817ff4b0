#pragma once

#include <QPainter>
#include <QRectF>
#include <optional>

#include "text_metrics.h"
#include "wheel_frame.h"
#include "wheel_layout.h"
#include "wheel_scene.h"

namespace quorvane::gui {

// Paints a laid-out wheel through `frame`. Geometry is mapped to the device; text is drawn at
// the mapped point with fonts sized in the device's own pixels, never through the painter's
// transform. On the screen the surface is first filled with the background colour; on the
// printer the page stays white. The painter's state is restored afterwards.
void PaintWheel(QPainter& painter, const WheelLayout& layout, const WheelFrame& frame);

// The one drawing function of the wheel: lays out `scene` for `surface` and paints it into
// `target` (device coordinates of `painter`) at `chart_scale` wheel units from the middle to
// the left and right edges (ChartScaleFor(target) when not given). It changes nothing but the
// painted surface.
void DrawWheel(QPainter& painter, const QRectF& target, const WheelScene& scene, WheelSurface surface,
               std::optional<double> chart_scale = std::nullopt);

// The same, reusing text measurements across drawings.
void DrawWheel(QPainter& painter, const QRectF& target, const WheelScene& scene, WheelSurface surface,
               std::optional<double> chart_scale, const TextMetrics& metrics);

// Draws a text item centred on `centre` (device pixels) at `scale` device pixels per wheel unit.
void PaintWheelText(QPainter& painter, const WheelText& text, const QPointF& centre, double scale);

}  // namespace quorvane::gui
