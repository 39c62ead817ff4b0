/*
 * Paints the model's chart as two blocks of fixed-pitch text: the caption and house cusps on the
 * left and the bodies on the right. Each paint builds a fresh summary through SummarizeChart, so
 * the view keeps only a reference to the model and shows whatever chart the model holds at that
 * moment. Until the model has a chart, only the background is shown.
 */
#include "app/positions_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/chart_summary.h"
#include "output/fixed_pitch_font.h"

namespace quorvane::gui {
namespace {

constexpr double kTextSize = 9.0;
constexpr int kMargin = 8;
constexpr int kColumnGap = 3;  // characters between the two blocks

// Draws lines from a top-left point, one below the other.
void DrawLines(QPainter& painter, const QFontMetrics& metrics, QPoint top_left,
               const std::vector<std::string>& lines) {
  // The first baseline sits one ascent below the top, so the first line's tallest letters start at
  // top_left; each later line moves down by the font's line spacing.
  int baseline = top_left.y() + metrics.ascent();
  for (const std::string& line : lines) {
    painter.drawText(top_left.x(), baseline, QString::fromStdString(line));
    baseline += metrics.lineSpacing();
  }
}

}  // namespace

PositionsView::PositionsView(const core::ElectionModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  // When ReportTextFont gives nothing, the widget keeps the font it inherits.
  if (std::optional<QFont> font = ReportTextFont(kTextSize)) setFont(*font);
}

void PositionsView::paintEvent(QPaintEvent*) {
  if (!model_.has_chart()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const QFontMetrics metrics(font());
  const ChartSummary summary = SummarizeChart(model_.chart(), model_.names(), model_.enabled());
  std::size_t left_width = 0;
  // The widest left line, counted in characters, decides where the right block starts.
  for (const std::string& line : summary.caption_and_cusps) left_width = std::max(left_width, line.size());
  DrawLines(painter, metrics, QPoint(kMargin, kMargin), summary.caption_and_cusps);
  // Example: with left lines of at most 30 characters and a '0' 7 pixels wide, the right block
  // starts at 8 + 7 × (30 + 3) = 239 pixels.
  const int right =
      kMargin + metrics.horizontalAdvance(QLatin1Char('0')) * static_cast<int>(left_width + kColumnGap);
  DrawLines(painter, metrics, QPoint(right, kMargin), summary.bodies);
}

}  // namespace quorvane::gui
