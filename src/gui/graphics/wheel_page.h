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

// Where the full-page printout puts the wheel and the aspect list, device coordinates.
struct FullPagePlan {
  QRectF wheel;      // a square: the largest the page allows, less what the list needs
  QRectF list_area;  // below the wheel on a portrait page, beside it on a landscape one
  double scale = 1;  // device units per wheel unit
  std::size_t aspect_count = 0;
  bool list_fits = true;  // false when the list continues on further pages
};

// The plan of a full-page printout; the list is planned when option 122 is set and `orbs` is
// given. The wheel gives up at most half its size to fit the list on the page.
FullPagePlan PlanFullPage(const QRectF& page, const WheelScene& scene, const core::OrbTable* orbs,
                          const TextMetrics& metrics);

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
