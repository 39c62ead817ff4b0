/*
 * Prints report lines onto a QPrinter. It picks the 10- or 12-point report font and shrinks it
 * when the widest line overflows the page width. It then splits the lines into pages by the option
 * and by the page height, and draws each line one line spacing below the last.
 */
#include "output/text_printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "output/fixed_pitch_font.h"
#include "output/text_pages.h"

namespace quorvane::gui {
namespace {

// Type below this size is too small to read; longer lines are then cut at the page edge.
constexpr double kSmallestPrintSize = 6.0;

QFont FontAt(double point_size) {
  if (std::optional<QFont> font = ReportTextFont(point_size)) return *font;
  // Without the report font, a generic "Monospace" family at the same size is used.
  QFont fallback(QStringLiteral("Monospace"));
  fallback.setPointSizeF(point_size);
  return fallback;
}

double WidestLine(const std::vector<std::string>& lines, const QFont& font, QPaintDevice* device) {
  // Widths are measured on the printer itself, so they compare directly with device->width().
  const QFontMetricsF metrics(font, device);
  double widest = 0.0;
  for (const std::string& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
  }
  return widest;
}

// The report font at the options' size, shrunk in half points until the widest line fits.
QFont FittingFont(const std::vector<std::string>& lines, const TextPrintOptions& options,
                  QPaintDevice* device) {
  double size = PrintPointSize(HasLongLines(lines, options.longest_short_line));
  QFont font = FontAt(size);
  const double widest = WidestLine(lines, font, device);
  if (widest > device->width() && widest > 0.0) {
    size = std::max(kSmallestPrintSize, std::floor(2.0 * size * device->width() / widest) / 2.0);
    font = FontAt(size);
  }
  return font;
}

}  // namespace

bool PrintText(QPrinter& printer, const std::vector<std::string>& lines, const TextPrintOptions& options) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(FittingFont(lines, options, &printer));
  const QFontMetricsF metrics(painter.font(), &printer);
  // The spacing is at least 1, so the page height is never divided by zero.
  const double line_height = std::max(1.0, metrics.lineSpacing());
  const int lines_that_fit = static_cast<int>(std::floor(printer.height() / line_height));
  const auto pages = PaginateLines(lines, options.lines_per_page, lines_that_fit);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // If the printer cannot start a new page, the painter is ended and failure is returned.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    double baseline = metrics.ascent();
    for (const std::string& line : pages[page]) {
      painter.drawText(QPointF(0.0, baseline), QString::fromStdString(line));
      baseline += line_height;
    }
  }
  return painter.end();
}

}  // namespace quorvane::gui
