#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "engine/aspects.h"
#include "text_metrics.h"
#include "wheel_scene.h"

namespace quorvane::gui {

// The two printouts of the wheel: the whole page drawn by the wheel's own drawing, or the
// window's picture on the upper half of the page.
enum class WheelPageKind { kFullPage, kHalfPage };

// Prints the full-page wheel on the page `page` (device coordinates of `painter`, which paints
// on a printer or a PDF): the wheel in printer colours at the printed chart scale, as large as
// the page allows. When option 122 is set and `orbs` is given, the chart's aspects by those
// orbs follow below the wheel (beside it on a landscape page), each in the colour of its
// family, moved left by option 121 wheel units; entries that do not fit continue on a new page.
void PaintFullPageWheel(QPainter& painter, const QRectF& page, const WheelScene& scene,
                        const core::OrbTable* orbs);

// Prints the window's picture: the wheel as a window of `window_size` pixels shows it on the
// screen, in the upper half of the page. The picture is rendered at the printer's resolution
// with the window's proportions, so it prints sharp.
void PaintHalfPageWheel(QPainter& painter, const QRectF& page, const WheelScene& scene,
                        const QSize& window_size);

// The wheel as a window of `size` pixels shows it, rendered `pixel_ratio` times larger.
QImage RenderWheelImage(const WheelScene& scene, const QSize& size, double pixel_ratio = 1.0);

}  // namespace quorvane::gui
