/*
 * Paints a laid-out wheel on a QPainter, and offers DrawWheel, which lays out a scene, fits a
 * frame to the target and paints it. PaintWheel works in fixed layers, each drawn over the ones
 * before: the screen background, the ring's filled sectors, circles, other lines, aspect lines,
 * background patches, texts with optional knockouts, then the caption. Geometry in wheel units
 * goes through WheelFrame::Map and its scale, while fonts are sized in device pixels at the
 * device's DPI.
 */
#include "wheel_painter.h"

#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>

#include "wheel_fonts.h"
#include "wheel_geometry.h"

namespace quorvane::gui {
namespace {

// Lines never get thinner than this many device pixels, so a small window keeps them visible.
constexpr double kThinnestLine = 0.5;
// A knocked-out patch reaches this far (wheel units) beyond an aspect glyph's box, and a
// column's patch this far beyond its texts (less, so the marks on the ring stay whole).
constexpr double kKnockoutMargin = 0.6;
constexpr double kPatchMargin = 0.3;

// Falls back to 96 when the painter has no device or the device reports no positive DPI, so fonts
// still get a size.
double DeviceDpi(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  return device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
}

QPen LinePen(const QColor& colour, double width, double scale) {
  // Widths are in wheel units: a width of 0.2 at scale 2 would be 0.4 pixels and is raised to 0.5.
  // Flat caps end each line exactly at its endpoints.
  QPen pen(colour, std::max(width * scale, kThinnestLine));
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The bounding square of a circle of `radius` wheel units around the frame's centre, as Qt's arc
// and ellipse calls need.
QRectF CircleRect(const WheelFrame& frame, double radius) {
  const double r = radius * frame.scale;
  return QRectF(frame.centre.x() - r, frame.centre.y() - r, 2.0 * r, 2.0 * r);
}

void PaintRing(QPainter& painter, const WheelLayout& layout, const WheelFrame& frame) {
  const QRectF outer = CircleRect(frame, kOuterRingRadius);
  const QRectF inner = CircleRect(frame, kInnerRingRadius);
  painter.setPen(Qt::NoPen);
  for (const RingSegment& segment : layout.ring) {
    QPainterPath path;
    // Each segment is an annular sector: along the outer circle from start through span, back
    // along the inner circle in reverse, then closed. Angles are Qt's degrees.
    path.arcMoveTo(outer, segment.start);
    path.arcTo(outer, segment.start, segment.span);
    path.arcTo(inner, segment.start + segment.span, -segment.span);
    path.closeSubpath();
    painter.fillPath(path, segment.fill);
  }
}

void PaintLines(QPainter& painter, const WheelLayout& layout, const WheelFrame& frame, bool aspects) {
  for (const WheelLine& line : layout.lines) {
    // Each call draws one kind of line only, so PaintWheel can put every aspect line above all
    // other lines.
    if ((line.kind == WheelLineKind::kAspect) != aspects) continue;
    painter.setPen(LinePen(line.colour, line.width, frame.scale));
    painter.drawLine(frame.Map(line.from), frame.Map(line.to));
  }
}

void PaintCaption(QPainter& painter, const CaptionBlock& caption, const WheelFrame& frame) {
  painter.setFont(WheelFont(GlyphFace::kText, caption.size * frame.scale, DeviceDpi(painter)));
  painter.setPen(caption.colour);
  // caption_origin is the top of the first line; the first baseline lies one ascent below it.
  double baseline = frame.caption_origin.y() + caption.ascent * frame.scale;
  for (const QString& line : caption.lines) {
    painter.drawText(QPointF(frame.caption_origin.x(), baseline), line);
    baseline += caption.line_spacing * frame.scale;
  }
}

}  // namespace

void PaintWheelText(QPainter& painter, const WheelText& text, const QPointF& centre, double scale) {
  if (text.text.isEmpty()) return;
  painter.setFont(WheelFont(text.face, text.size * scale, DeviceDpi(painter), text.bold));
  painter.setPen(text.colour);
  // drawText takes the baseline origin, and the ink rect is measured from that origin, so
  // subtracting its scaled centre puts the visible ink's centre on `centre`.
  painter.drawText(centre - text.ink.center() * scale, text.text);
}

void PaintWheel(QPainter& painter, const WheelLayout& layout, const WheelFrame& frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  if (layout.surface == WheelSurface::kScreen) painter.fillRect(frame.target, layout.background);

  PaintRing(painter, layout, frame);
  painter.setBrush(Qt::NoBrush);
  for (const WheelCircle& circle : layout.circles) {
    painter.setPen(LinePen(circle.colour, circle.width, frame.scale));
    painter.drawEllipse(CircleRect(frame, circle.radius));
  }
  PaintLines(painter, layout, frame, false);
  PaintLines(painter, layout, frame, true);

  // Patches are filled after all lines, hiding the lines under the text columns painted next.
  for (const QRectF& patch : layout.patches) {
    // Mapping may flip the y axis, so the two mapped corners are normalized into a proper
    // rectangle.
    const QRectF device = QRectF(frame.Map(patch.bottomLeft()), frame.Map(patch.topRight())).normalized();
    const double margin = kPatchMargin * frame.scale;
    painter.fillRect(device.adjusted(-margin, -margin, margin, margin), layout.background);
  }
  for (const WheelText& text : layout.texts) {
    if (text.text.isEmpty()) continue;
    const QPointF centre = frame.Map(text.centre);
    // A knockout fills the text's box, plus kKnockoutMargin on each side, with the background,
    // clearing any lines under the text.
    if (text.knockout) {
      const QSizeF size = (text.box + QSizeF(2 * kKnockoutMargin, 2 * kKnockoutMargin)) * frame.scale;
      painter.fillRect(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                       layout.background);
    }
    PaintWheelText(painter, text, centre, frame.scale);
  }
  PaintCaption(painter, layout.caption, frame);
  painter.restore();
}

void DrawWheel(QPainter& painter, const QRectF& target, const WheelScene& scene, WheelSurface surface,
               std::optional<double> chart_scale, const TextMetrics& metrics) {
  const WheelLayout layout = LayOutWheel(scene, surface, metrics);
  // Without a given chart scale, the scale follows the target's size.
  const double scale = chart_scale.value_or(ChartScaleFor(target.size()));
  PaintWheel(painter, layout, FitWheelFrame(layout, target, scale));
}

void DrawWheel(QPainter& painter, const QRectF& target, const WheelScene& scene, WheelSurface surface,
               std::optional<double> chart_scale) {
  // Builds a fresh TextMetrics for each call; the other overload lets callers reuse one.
  const TextMetrics metrics;
  DrawWheel(painter, target, scene, surface, chart_scale, metrics);
}

}  // namespace quorvane::gui
