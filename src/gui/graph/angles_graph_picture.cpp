/*
 * Paints the angles graph onto any QPainter from an AnglesGraphContent and an AnglesGraphView,
 * using a layout computed afresh on each call. DrawAnglesGraph saves the painter, clips to and
 * fills the target, lays the graph out and sets its font. It then draws the caption and the notes
 * and, when a scale exists, the value axis, the time axis and the axis lines. Last come the curve,
 * the reference lines and the crosshair, under a second clip around the plot. Each helper sets its
 * own pen and takes every position from the layout. MakeAnglesGraphContent derives the scale and
 * caption strings from the scan once.
 */
#include "graph/angles_graph_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "graph/angles_graph_layout.h"
#include "scan/angles_graph_labels.h"

namespace quorvane::gui {
namespace {

// Colours of the picture.
const QColor kAxisGrey(128, 128, 128);  // axes, ticks and their numbers
const QColor kGridGrey(192, 192, 192);  // horizontal grid lines
const QColor kCurveRed(255, 0, 0);
const QColor kReferenceRed(255, 0, 0);  // dashed, so the curve stays apart
const QColor kCrosshairGrey(64, 64, 64);
const QColor kTextBlack(0, 0, 0);
const QColor kNoteText(128, 0, 0);  // a clock change the scan crossed stands out from the caption

// Values above this stand out: their segments are drawn twice as thick, still in red.
constexpr double kStrikingValue = 300.0;

void DrawCaption(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphContent& content) {
  const QFontMetricsF metrics(layout.font, painter.device());
  const QRectF band = layout.caption_band;
  // The house system is drawn right-aligned. The title, drawn left-aligned, is elided to the width
  // that remains less one line height of gap, so the two texts never overlap. With a very long
  // house name the room is clamped at zero.
  const double house_width = metrics.horizontalAdvance(content.house_system);
  painter.setPen(kTextBlack);
  painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, content.house_system);
  const double room = std::max(0.0, band.width() - house_width - metrics.height());
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(content.title, Qt::ElideRight, room));
}

void DrawNotes(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphContent& content) {
  const QFontMetricsF metrics(layout.font, painter.device());
  const double line = metrics.height();
  painter.setPen(kNoteText);
  // Each note gets its own one-line band, stacked down from the notes band's top and elided at the
  // right, so a long note stays on one line.
  for (qsizetype i = 0; i < content.notes.size(); ++i) {
    const QRectF band(layout.notes_band.left(), layout.notes_band.top() + static_cast<double>(i) * line,
                      layout.notes_band.width(), line);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(content.notes[i], Qt::ElideRight, band.width()));
  }
}

// A one-line box whose right edge is `right`, centred on `centre_y`, wide enough for any label.
QRectF BoxEndingAt(double right, double centre_y, double line_height) {
  // Spanning from x = 0 to `right` lets right-aligned text of any width fit without being measured
  // first.
  const double width = right;  // reaches back to the device's left edge (x = 0)
  return {right - width, centre_y - line_height / 2, width, line_height};
}

void DrawValueAxis(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphContent& content,
                   bool grid_lines) {
  // Called only after DrawAnglesGraph has checked that a scale exists, since the scale is
  // dereferenced here without a check.
  const core::GraphScale& scale = *content.scale;
  const QRectF plot = layout.plot;
  const double line = layout.line_height;
  const double tick_length = layout.tick_length;
  const double labels_right = layout.value_labels_right;
  for (const double tick : scale.ticks) {
    // Ticks go through the scale's HeightOf in logical units and are then mapped, so they line up
    // with the curve, which is mapped the same way.
    const double y = layout.ToDevice({0.0, scale.HeightOf(tick)}).y();
    if (grid_lines) {
      painter.setPen(QPen(kGridGrey, layout.pen_unit));
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(kAxisGrey, layout.pen_unit));
    painter.drawLine(QPointF(plot.left() - tick_length, y), QPointF(plot.left(), y));
    // A tick's whole-step count from zero decides whether it is numbered, so numbers fall on
    // multiples of the step whatever value the scale starts at. Example: step 50 with every 2
    // numbers 0, 100 and 200 but not 50 or 150.
    const long long tick_number = std::llround(tick / scale.tick_step);
    if (tick_number % layout.value_label_every != 0) continue;
    painter.drawText(BoxEndingAt(labels_right, y, line), Qt::AlignRight | Qt::AlignVCenter,
                     ValueTickText(tick));
  }
  // The heading sits 1.1 lines above the plot, in the band the layout kept for it, right-aligned
  // with the numbers below.
  painter.drawText(BoxEndingAt(labels_right, plot.top() - 1.1 * line, line),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("dynes"));
}

void DrawTimeAxis(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphContent& content) {
  const core::AnglesGraph& graph = content.graph;
  const QRectF plot = layout.plot;
  const QFontMetricsF metrics(layout.font, painter.device());
  const double tick_length = layout.tick_length;
  painter.setPen(QPen(kAxisGrey, layout.pen_unit));
  for (int minutes = 0; minutes <= graph.length_minutes; ++minutes) {
    // Minor ticks are half length. The time of day is not wrapped here because 5, 15 and 60 all
    // divide 1440, so wrapping would not change the test.
    if ((graph.start_minute_of_day + minutes) % layout.minor_tick_interval != 0) continue;
    const double x = layout.XOfMinute(minutes, graph.length_minutes);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick_length / 2));
  }
  // Labelled ticks are full length and are drawn over any minor tick at the same minute. Each
  // label box is one line height wider than its text and centred on the tick.
  for (const TimeAxisLabel& label : layout.time_labels) {
    const double x = layout.XOfMinute(label.minutes_from_start, graph.length_minutes);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick_length));
    const double width = metrics.horizontalAdvance(label.text) + metrics.height();
    painter.drawText(
        QRectF(x - width / 2, plot.bottom() + tick_length + 0.15 * metrics.height(), width, metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, label.text);
  }
}

void DrawAxes(QPainter& painter, const AnglesGraphLayout& layout) {
  painter.setPen(QPen(kAxisGrey, layout.pen_unit));
  // Only the left and bottom axes are drawn; the plot has no top or right frame.
  painter.drawLine(layout.plot.topLeft(), layout.plot.bottomLeft());
  painter.drawLine(layout.plot.bottomLeft(), layout.plot.bottomRight());
}

// Segments join only neighbouring points that both hold a value; a value standing alone is a dot.
void DrawCurve(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphContent& content) {
  // NaN marks a minute with no value. The first pass builds one path of runs, starting a new
  // subpath after each gap, and strokes it thin. The second pass fills each lone value as a dot
  // and strokes again, thick and over the thin line, every segment with either end at or above
  // kStrikingValue. Example: 100, NaN, 350, 250 gives a small dot at 0 and a thick segment from 2
  // to 3.
  const core::AnglesGraph& graph = content.graph;
  const core::GraphScale& scale = *content.scale;
  const auto point_of = [&](int i) {
    return layout.ToDevice({core::PointX(graph, i), scale.HeightOf(graph.values[i])});
  };
  const auto has_value = [&](int i) {
    // The bounds check lets the neighbours i - 1 and i + 1 be asked for at both ends of the list.
    return i >= 0 && i < static_cast<int>(graph.values.size()) && !std::isnan(graph.values[i]);
  };
  const QPen pen(kCurveRed, 1.5 * layout.pen_unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPen striking_pen(kCurveRed, 3.0 * layout.pen_unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainterPath path;
  bool in_run = false;
  for (int i = 0; i < static_cast<int>(graph.values.size()); ++i) {
    if (!has_value(i)) {
      in_run = false;
      continue;
    }
    if (in_run) {
      path.lineTo(point_of(i));
    } else {
      path.moveTo(point_of(i));
      in_run = true;
    }
  }
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  for (int i = 0; i < static_cast<int>(graph.values.size()); ++i) {
    if (!has_value(i)) continue;
    const bool joined = has_value(i - 1) || has_value(i + 1);
    const bool striking = graph.values[i] >= kStrikingValue;
    if (!joined) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kCurveRed);
      // A striking lone value gets the larger dot, matching the thicker pen its segments would
      // get.
      const double radius = (striking ? 2.0 : 1.25) * layout.pen_unit;
      painter.drawEllipse(point_of(i), radius, radius);
      painter.setBrush(Qt::NoBrush);
    } else if (has_value(i + 1) && (striking || graph.values[i + 1] >= kStrikingValue)) {
      painter.setPen(striking_pen);
      painter.drawLine(point_of(i), point_of(i + 1));
    }
  }
}

void DrawReferenceLines(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphView& view) {
  QPen pen(kReferenceRed, layout.pen_unit, Qt::DashLine);
  painter.setPen(pen);
  for (const QLineF& line : view.reference_lines) {
    // Reference lines are stored in logical units and mapped only here, so they follow every
    // resize; the caller's plot clip cuts them.
    painter.drawLine(layout.ToDevice(line.p1()), layout.ToDevice(line.p2()));
  }
}

void DrawCrosshair(QPainter& painter, const AnglesGraphLayout& layout, const QPointF& logical) {
  painter.setPen(QPen(kCrosshairGrey, layout.pen_unit, Qt::DotLine));
  const QPointF at = layout.ToDevice(logical);
  // Both crosshair lines span the whole plot through the mapped point.
  painter.drawLine(QPointF(layout.plot.left(), at.y()), QPointF(layout.plot.right(), at.y()));
  painter.drawLine(QPointF(at.x(), layout.plot.top()), QPointF(at.x(), layout.plot.bottom()));
}

void DrawReadOut(QPainter& painter, const AnglesGraphLayout& layout, const AnglesGraphView& view) {
  // An empty read-out shows the hint in grey; a real read-out is drawn in black.
  if (view.read_out.isEmpty()) {
    painter.setPen(kAxisGrey);
    painter.drawText(layout.read_out_band, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kReadOutHint));
  } else {
    painter.setPen(kTextBlack);
    painter.drawText(layout.read_out_band, Qt::AlignLeft | Qt::AlignVCenter, view.read_out);
  }
}

}  // namespace

AnglesGraphContent MakeAnglesGraphContent(core::AnglesGraph graph, core::HouseSystem house_system) {
  AnglesGraphContent content;
  // The scale and title are read from the graph before it is moved into the content below.
  content.scale = core::ScaleFor(graph.values);
  content.title = QString::fromStdString(core::GraphDateCaption(graph.date_text));
  content.house_system =
      QString::fromUtf8(core::HouseSystemName(house_system).data(),
                        static_cast<qsizetype>(core::HouseSystemName(house_system).size())) +
      QStringLiteral(" houses");
  content.graph = std::move(graph);
  return content;
}

void DrawAnglesGraph(QPainter& painter, const QRectF& target, const AnglesGraphContent& content,
                     const AnglesGraphView& view) {
  // This save is paired with a restore on both exits, the early no-values return included, so the
  // caller's pen, clip and hints come back unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(target);
  painter.fillRect(target, view.background);
  // The layout is made for the painter's own device, so text sizes follow the resolution of the
  // window, printer or image.
  const AnglesGraphLayout layout = LayOutAnglesGraph(target, content, view.read_out_line, painter.device());
  painter.setFont(layout.font);
  DrawCaption(painter, layout, content);
  DrawNotes(painter, layout, content);
  // With no scale, only the caption, the notes and a centred message are drawn; the axes, the
  // curve and the read-out line are all skipped.
  if (!content.scale) {
    painter.setPen(kTextBlack);
    painter.drawText(layout.plot, Qt::AlignCenter, QStringLiteral("No values to draw"));
    painter.restore();
    return;
  }
  DrawValueAxis(painter, layout, content, view.grid_lines);
  DrawTimeAxis(painter, layout, content);
  DrawAxes(painter, layout);
  painter.save();
  // The inner clip is the plot widened by two pen units on each side and intersected with the
  // target clip, so round caps and dots at the edge stay whole while reference lines and the
  // crosshair stop just past the plot.
  painter.setClipRect(layout.plot.adjusted(-layout.pen_unit * 2, -layout.pen_unit * 2, layout.pen_unit * 2,
                                           layout.pen_unit * 2),
                      Qt::IntersectClip);
  DrawCurve(painter, layout, content);
  DrawReferenceLines(painter, layout, view);
  if (view.crosshair) DrawCrosshair(painter, layout, *view.crosshair);
  painter.restore();
  // The read-out is drawn after the inner restore because its band lies outside the plot clip.
  if (view.read_out_line) DrawReadOut(painter, layout, view);
  painter.restore();
}

}  // namespace quorvane::gui
