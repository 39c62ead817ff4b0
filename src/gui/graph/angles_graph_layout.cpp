/*
 * Computes where each part of the angles graph goes on a target rectangle, in device pixels,
 * before anything is drawn. LayOutAnglesGraph sizes the font from the target and the device's
 * resolution and measures text with it. It then stacks the caption, notes and optional read-out
 * bands inside a padding and gives the plot whatever space is left after room for the value and
 * time labels. Only once the plot's size is known does it choose the time label spacing, the minor
 * tick spacing and how many value ticks carry numbers. ToDevice, ToLogical and XOfMinute convert
 * between logical units, minutes and device pixels using only the plot rectangle.
 */
#include "graph/angles_graph_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "base/picture_format.h"
#include "graph/angles_graph_picture.h"
#include "scan/angles_graph_labels.h"

namespace quorvane::gui {
namespace {

// Text is 12 pixels high on a 640 x 480 target and grows with the target; it never gets
// smaller than 7.5 points of the device.
constexpr double kTextPixelsPer640 = 12.0;
constexpr double kSmallestTextPoints = 7.5;

// The scale is the smaller of the two target-to-logical ratios, so a wide but short target sizes
// text by its height; a 1280 x 480 target gives min(2, 1) = 1, or 12 pixels. The 7.5-point floor
// is turned into pixels through the device's vertical logical DPI (10 pixels at 96 dpi). The
// result is rounded and kept at 1 pixel or more.
QFont TextFont(const QRectF& target, const QPaintDevice* device) {
  const double scale = std::min(target.width() / core::kPlotWidth, target.height() / core::kPlotHeight);
  const double smallest = kSmallestTextPoints * device->logicalDpiY() / 72.0;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(std::max(smallest, kTextPixelsPer640 * scale)))));
  return font;
}

double WidestValueLabel(const AnglesGraphContent& content, const QFontMetricsF& metrics) {
  // Starts from the width of the "dynes" heading that stands over the numbers, so the left margin
  // fits it even when there is no scale.
  double widest = metrics.horizontalAdvance(QStringLiteral("dynes"));
  if (!content.scale) return widest;
  for (const double tick : content.scale->ticks)
    widest = std::max(widest, metrics.horizontalAdvance(ValueTickText(tick)));
  return widest;
}

std::vector<TimeAxisLabel> TimeLabelsOf(const core::AnglesGraph& graph, int interval) {
  std::vector<TimeAxisLabel> labels;
  // Keeps each minute from the start to the end inclusive whose time of day, wrapped at 1440, is a
  // multiple of the interval. A zero-length graph still labels its one minute. Example: start 1430
  // (23:50), length 30, interval 15 gives labels at 10 minutes (00:00) and 25 minutes (00:15).
  for (int minutes = 0; minutes <= graph.length_minutes; ++minutes) {
    const int minute_of_day = (graph.start_minute_of_day + minutes) % 1440;
    if (minute_of_day % interval != 0 && !(graph.length_minutes == 0 && minutes == 0)) continue;
    labels.push_back({minutes, QString::fromStdString(core::TimeLabel(minute_of_day))});
  }
  return labels;
}

}  // namespace

QPointF AnglesGraphLayout::ToDevice(const QPointF& logical) const {
  // Linear map of the 640 x 480 logical plot onto `plot`, with no clamping; ToLogical below is its
  // exact inverse.
  return {plot.left() + logical.x() / core::kPlotWidth * plot.width(),
          plot.top() + logical.y() / core::kPlotHeight * plot.height()};
}

QPointF AnglesGraphLayout::ToLogical(const QPointF& device) const {
  return {(device.x() - plot.left()) / plot.width() * core::kPlotWidth,
          (device.y() - plot.top()) / plot.height() * core::kPlotHeight};
}

double AnglesGraphLayout::XOfMinute(double minutes_from_start, int length_minutes) const {
  // A non-positive length puts every minute on the left edge instead of dividing by zero.
  if (length_minutes <= 0) return plot.left();
  return plot.left() + minutes_from_start / length_minutes * plot.width();
}

int TimeLabelInterval(double label_width, double axis_width, int length_minutes) {
  for (const int interval : {15, 30, 60, 120, 180, 360}) {
    // Takes the first interval whose spacing on screen, interval * axis_width / length_minutes,
    // reaches the label width. Example: 360 minutes over 600 pixels with 70-pixel labels gives 25,
    // 50, then 100 pixels, so 60. A non-positive length returns 15.
    if (length_minutes <= 0 || interval * axis_width / length_minutes >= label_width) return interval;
  }
  return 720;
}

int MinorTickInterval(int label_interval) {
  if (label_interval <= 15) return 5;
  if (label_interval <= 60) return 15;
  return 60;
}

QString ValueTickText(double value) { return QString::fromStdString(core::FormatPicture(value, "###0")); }

AnglesGraphLayout LayOutAnglesGraph(const QRectF& target, const AnglesGraphContent& content,
                                    bool read_out_line, const QPaintDevice* device) {
  AnglesGraphLayout layout;
  layout.font = TextFont(target, device);
  // A one-point line grows with the text: the font's pixel size over its 12 pixels on a 640 x 480
  // target, never under 1 pixel.
  layout.pen_unit = std::max(1.0, layout.font.pixelSize() / kTextPixelsPer640);
  const QFontMetricsF metrics(layout.font, device);
  const double line = metrics.height();
  const double pad = 0.6 * line;
  const double tick_length = 0.4 * line;
  const double label_gap = 0.3 * line;  // between a value label and its tick, a tick and a time label
  layout.line_height = line;
  layout.tick_length = tick_length;
  // Every time label is budgeted at the wider of these two sample texts.
  const double time_label_width = std::max(metrics.horizontalAdvance(QStringLiteral("12:00 am")),
                                           metrics.horizontalAdvance(QStringLiteral("12:00 pm")));

  layout.caption_band = QRectF(target.left() + pad, target.top() + pad, target.width() - 2 * pad, line);
  layout.notes_band = QRectF(layout.caption_band.left(), layout.caption_band.bottom() + 0.2 * line,
                             layout.caption_band.width(), line * static_cast<double>(content.notes.size()));
  const double read_out_height = read_out_line ? 1.5 * line : 0.0;
  if (read_out_line) {
    layout.read_out_band =
        QRectF(target.left() + pad, target.bottom() - pad - line, target.width() - 2 * pad, line);
  }
  // The plot's left edge clears the value numbers plus their tick and gap, or half a time label,
  // because the first time label is centred on that edge, whichever is wider.
  const double left =
      target.left() + pad +
      std::max(WidestValueLabel(content, metrics) + tick_length + label_gap, time_label_width / 2);
  const double right = target.right() - pad - time_label_width / 2;
  // The 1.2 lines under the caption hold the "dynes" heading, which is drawn 1.1 lines above the
  // plot; the notes add their height and a gap only when there are any.
  const double top = layout.caption_band.bottom() + pad + 1.2 * line +
                     (content.notes.isEmpty() ? 0.0 : layout.notes_band.height() + 0.2 * line);
  const double bottom = target.bottom() - pad - read_out_height - line - tick_length - label_gap;
  // On a tiny target the plot still keeps at least 1 pixel each way, so later divisions by its
  // width and height stay finite.
  layout.plot = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));
  layout.value_labels_right = layout.plot.left() - tick_length - label_gap;

  layout.label_interval =
      TimeLabelInterval(time_label_width + 0.5 * line, layout.plot.width(), content.graph.length_minutes);
  layout.minor_tick_interval = MinorTickInterval(layout.label_interval);
  layout.time_labels = TimeLabelsOf(content.graph, layout.label_interval);

  if (content.scale) {
    // Numbers are kept at least 1.3 lines apart: ticks 20 pixels apart with a 16-pixel line need
    // ceil(20.8 / 20) = 2, so every second tick is numbered. Without a scale the value stays 1.
    const double tick_spacing =
        content.scale->tick_step / (content.scale->top - content.scale->bottom) * layout.plot.height();
    layout.value_label_every = std::max(1, static_cast<int>(std::ceil(1.3 * line / tick_spacing)));
  }
  return layout;
}

}  // namespace quorvane::gui
