/*
 * Prints the wheel in two ways. For the full page, PlanPage resolves the printer options, measures
 * the printed aspect list once in wheel units, and shrinks the wheel square until the list fits
 * beside or below it. PaintFullPageWheel then draws the wheel and fills the remaining area with
 * the list, column by column, continuing on new pages of a paged device. For the half page, the
 * screen drawing is rendered to an image near the printer's resolution and scaled into the upper
 * half of the page. Planning and painting share one TextMetrics, so the measured boxes match what
 * is painted.
 */
#include "wheel_page.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <array>
#include <cmath>

#include "aspect_list.h"
#include "glyphs.h"
#include "wheel_frame.h"
#include "wheel_layout.h"
#include "wheel_options.h"
#include "wheel_painter.h"

namespace quorvane::gui {
namespace {

// Sizes of the printed aspect list relative to the cusp-number size (option 69).
constexpr double kListSymbolFactor = 1.5;
// Text-face items such as asteroid names are drawn at the cusp-number size times this; symbol
// glyphs are drawn at kListSymbolFactor times it.
constexpr double kListTextFactor = 1.1;
constexpr double kRowFactor = 1.55;      // row height per symbol size
constexpr double kItemSpacing = 0.35;    // between the three items of an entry, per symbol size
constexpr double kColumnSpacing = 1.6;   // between two columns, per symbol size
constexpr double kHeadingFactor = 1.25;  // heading size per caption size
// The space between the wheel and the list, wheel units.
constexpr double kListGap = 12.0;
// The wheel gives up at most this much of its size to make room for the list.
constexpr double kSmallestWheelShare = 0.5;
// Starting from 1.0, this tries 11 wheel sizes: 100%, 95%, and so on down to 50% of the shorter
// page side.
constexpr double kWheelShareStep = 0.05;
// Longest side of the half-page picture, pixels.
constexpr int kLargestPictureSide = 5000;

// One printed aspect as three texts in wheel units: body, aspect, body.
struct ListEntry {
  std::array<WheelText, 3> items;
};

// The list measured once in wheel units; GridFor and PaintListPart multiply by the page scale, so
// one measurement serves the planned area and every further page.
struct ListMeasure {
  std::vector<ListEntry> entries;
  std::array<double, 3> widths{};  // widest item of each place
  double symbol_size = 0;
  double row_height = 0;
  // The three widest items, plus two item spacings and one column spacing.
  double column_width = 0;
  WheelText heading;
  double heading_height = 0;
};

WheelText ListText(const Glyph& glyph, double symbol_size, const QColor& colour, const TextMetrics& metrics) {
  WheelText text;
  text.text = glyph.text;
  text.face = glyph.face;
  // Symbol glyphs take the full symbol size and text glyphs kListTextFactor of the cusp-number
  // size: cusp-number size 8 gives 12 for symbols and 8.8 for text.
  text.size =
      glyph.face == GlyphFace::kSymbol ? symbol_size : symbol_size * kListTextFactor / kListSymbolFactor;
  text.colour = colour;
  // The box is the measured ink rather than a font line box, so widths and heights follow the
  // visible marks.
  text.ink = metrics.InkRect(text.text, text.face, text.size);
  text.box = text.ink.size();
  return text;
}

ListMeasure MeasureList(const std::vector<PrintedAspect>& aspects, const WheelScene& scene,
                        const WheelOptions& options, const TextMetrics& metrics) {
  ListMeasure list;
  // For example, cusp-number size 8 gives symbols of 12 and rows of 18.6 wheel units.
  list.symbol_size = options.sizes.cusp_numbers * kListSymbolFactor;
  list.row_height = list.symbol_size * kRowFactor;
  const bool helio = scene.chart.display.mode == core::DisplayMode::kHeliocentric;
  const auto body_glyph = [&](core::BodyId body) {
    return WheelBodyGlyph(body, helio, scene.names.Plain(body), options.asteroid_name_length);
  };
  for (const PrintedAspect& aspect : aspects) {
    // The colour table is indexed directly by aspect code (2..17), and all three items of an entry
    // share that colour.
    const QColor colour = options.printed_aspect_colours[static_cast<std::size_t>(aspect.code)];
    ListEntry entry{{ListText(body_glyph(aspect.first), list.symbol_size, colour, metrics),
                     ListText(GlyphOf(*AspectGlyphId(aspect.code)), list.symbol_size, colour, metrics),
                     ListText(body_glyph(aspect.second), list.symbol_size, colour, metrics)}};
    // Each of the three places is as wide as its widest item over the whole list, so entries line
    // up across rows.
    for (std::size_t i = 0; i < 3; ++i) list.widths[i] = std::max(list.widths[i], entry.items[i].box.width());
    list.entries.push_back(entry);
  }
  list.column_width = list.widths[0] + list.widths[1] + list.widths[2] +
                      list.symbol_size * (2 * kItemSpacing + kColumnSpacing);
  // The factor kListSymbolFactor / kListTextFactor cancels ListText's text-face scaling, so the
  // heading is drawn at the caption size times kHeadingFactor: caption 8 gives 10.
  list.heading = ListText({QStringLiteral("Aspects"), GlyphFace::kText},
                          options.sizes.caption * kHeadingFactor * kListSymbolFactor / kListTextFactor,
                          options.colours.caption, metrics);
  // The heading's height includes a gap of 0.6 row below it.
  list.heading_height = list.heading.box.height() + list.row_height * 0.6;
  return list;
}

// How many entries fit `area` (device pixels) at `scale`, by rows and columns.
struct ListGrid {
  int rows = 0;
  int columns = 0;
};
ListGrid GridFor(const ListMeasure& list, const QRectF& area, double scale, bool with_heading) {
  // Only the first part carries the heading; later pages count rows over their full height.
  const double height = area.height() - (with_heading ? list.heading_height * scale : 0.0);
  ListGrid grid;
  // A negative height, when the heading is taller than the area, clamps to zero rows.
  grid.rows = std::max(0, static_cast<int>(std::floor(height / (list.row_height * scale))));
  grid.columns =
      std::max(0, static_cast<int>(std::floor((area.width() + list.symbol_size * kColumnSpacing * scale) /
                                              (list.column_width * scale))));
  return grid;
}

bool ListFits(const ListMeasure& list, const QRectF& area, double scale) {
  const ListGrid grid = GridFor(list, area, scale, true);
  // True only when the whole list fits the first area under the heading; a list that spills onto
  // further pages does not count as fitting.
  return static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns) >= list.entries.size();
}

// Paints entries from `first` into `area`; returns the index after the last one painted.
std::size_t PaintListPart(QPainter& painter, const ListMeasure& list, std::size_t first, const QRectF& area,
                          double scale, double shift, bool with_heading) {
  const ListGrid grid = GridFor(list, area, scale, with_heading);
  // With no room, this returns `first` unchanged, which PaintList reads as no progress.
  if (grid.rows == 0 || grid.columns == 0) return first;
  const std::size_t remaining = list.entries.size() - first;
  // Rows are cut to the entries that remain, then columns to as many as those rows need. For
  // example, 7 entries with room for 5 rows and 3 columns give 5 rows and 2 columns, filled top to
  // bottom, column by column.
  const int rows = static_cast<int>(std::min<std::size_t>(grid.rows, remaining));
  const int columns = static_cast<int>(
      std::min<std::size_t>(grid.columns, (remaining + static_cast<std::size_t>(rows) - 1) / rows));
  // The block's width leaves out the trailing spacing, so centring uses the visible entries only.
  const double block_width = (columns * list.column_width - list.symbol_size * kColumnSpacing) * scale;
  // The block is centred in the area and moved left by `shift`, but never past the area's left
  // edge.
  const double left = std::max(area.left(), area.center().x() - block_width / 2.0 - shift);
  double top = area.top();
  if (with_heading) {
    // The heading starts at the block's left edge rather than centring over it.
    const QPointF centre(left + list.heading.box.width() * scale / 2.0,
                         top + list.heading.box.height() * scale / 2.0);
    PaintWheelText(painter, list.heading, centre, scale);
    top += list.heading_height * scale;
  }
  std::size_t index = first;
  for (int column = 0; column < columns && index < list.entries.size(); ++column) {
    for (int row = 0; row < rows && index < list.entries.size(); ++row, ++index) {
      double x = left + column * list.column_width * scale;
      const double y = top + (row + 0.5) * list.row_height * scale;
      for (std::size_t i = 0; i < 3; ++i) {
        const WheelText& item = list.entries[index].items[i];
        // Each item is centred in its place's widest width, so entries of different widths still
        // align.
        PaintWheelText(painter, item, QPointF(x + list.widths[i] * scale / 2.0, y), scale);
        x += (list.widths[i] + list.symbol_size * kItemSpacing) * scale;
      }
    }
  }
  return index;
}

void PaintList(QPainter& painter, const ListMeasure& list, const QRectF& area, const QRectF& page,
               double scale, double shift) {
  // The first part goes into the planned area with the heading; further parts use the whole page
  // without one.
  std::size_t next = PaintListPart(painter, list, 0, area, scale, shift, true);
  auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
  // Only a paged device such as a printer or PDF can take more pages; on any other device, entries
  // that do not fit are left out.
  while (next < list.entries.size() && device != nullptr) {
    const std::size_t before = next;
    // Stops when the device cannot start a new page.
    if (!device->newPage()) return;
    next = PaintListPart(painter, list, next, page, scale, shift, false);
    if (next == before) return;  // not even one entry fits a page
  }
}

// The plan of a full page with what its painting needs again: the options and the measured list.
struct PlannedPage {
  FullPagePlan plan;
  WheelOptions options;
  ListMeasure list;
};

PlannedPage PlanPage(const QRectF& page, const WheelScene& scene, const core::OrbTable* orbs,
                     const TextMetrics& metrics) {
  PlannedPage planned;
  planned.options = ResolveWheelOptions(scene.options, WheelSurface::kPrinter);
  const WheelOptions& options = planned.options;
  const double chart_scale = PrintedChartScale(scene.style);
  const bool landscape = page.width() > page.height();
  // The wheel square starts from the shorter page side.
  const double side = std::min(page.width(), page.height());
  // Without option 122 or an orb table the list is empty, so the gap is zero and the first try at
  // full size already fits.
  const std::vector<PrintedAspect> aspects = options.print_aspects && orbs != nullptr
                                                 ? PrintedAspects(scene.chart, scene.enabled, *orbs)
                                                 : std::vector<PrintedAspect>{};
  planned.list = MeasureList(aspects, scene, options, metrics);
  const ListMeasure& list = planned.list;
  FullPagePlan& plan = planned.plan;
  plan.aspect_count = aspects.size();
  double square = side;
  // Shrinks the wheel in 5% steps until the list fits; the 1e-9 lets the accumulated floating
  // steps still reach 0.5. If nothing fits, the last try at half size stays, list_fits stays
  // false, and the list continues on further pages.
  for (double share = 1.0; share >= kSmallestWheelShare - 1e-9; share -= kWheelShareStep) {
    square = side * share;
    // The square spans twice the chart scale in wheel units: a 2000-unit square at chart scale 100
    // gives 10 device units per wheel unit.
    plan.scale = square / (2.0 * chart_scale);
    const double gap = aspects.empty() ? 0.0 : kListGap * plan.scale;
    plan.list_area =
        landscape
            ? QRectF(page.left() + square + gap, page.top(), page.width() - square - gap, page.height())
            : QRectF(page.left(), page.top() + square + gap, page.width(), page.height() - square - gap);
    plan.list_fits = aspects.empty() || ListFits(list, plan.list_area, plan.scale);
    if (plan.list_fits) break;
  }
  // On a landscape page the wheel sits at the left, centred vertically; on a portrait page it sits
  // at the top, centred horizontally.
  plan.wheel = landscape ? QRectF(page.left(), page.top() + (page.height() - square) / 2.0, square, square)
                         : QRectF(page.left() + (page.width() - square) / 2.0, page.top(), square, square);
  return planned;
}

}  // namespace

FullPagePlan PlanFullPage(const QRectF& page, const WheelScene& scene, const core::OrbTable* orbs,
                          const TextMetrics& metrics) {
  // Runs the whole planning, including the list measurement, and keeps only the plan.
  return PlanPage(page, scene, orbs, metrics).plan;
}

void PaintFullPageWheel(QPainter& painter, const QRectF& page, const WheelScene& scene,
                        const core::OrbTable* orbs) {
  // One TextMetrics serves the plan, the list and the wheel, so the measured boxes match what is
  // painted.
  const TextMetrics metrics;
  const PlannedPage planned = PlanPage(page, scene, orbs, metrics);
  const FullPagePlan& plan = planned.plan;
  DrawWheel(painter, plan.wheel, scene, WheelSurface::kPrinter, PrintedChartScale(scene.style), metrics);
  if (plan.aspect_count == 0) return;
  // Option 121 is in wheel units; multiplying by the plan's scale turns it into the device shift
  // PaintListPart expects.
  PaintList(painter, planned.list, plan.list_area, page, plan.scale,
            planned.options.printed_aspect_offset * plan.scale);
}

QImage RenderWheelImage(const WheelScene& scene, const QSize& size, double pixel_ratio) {
  // The image is the window size times the ratio, rounded, with at least one pixel per side.
  const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * pixel_ratio))),
                     std::max(1, static_cast<int>(std::lround(size.height() * pixel_ratio))));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  // No chart scale is passed, so DrawWheel derives it from the image's own pixel size.
  DrawWheel(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), scene, WheelSurface::kScreen);
  return image;
}

void PaintHalfPageWheel(QPainter& painter, const QRectF& page, const WheelScene& scene,
                        const QSize& window_size) {
  // An empty window has no proportions to fit, and the fit below would divide by zero.
  if (window_size.isEmpty()) return;
  const QRectF half(page.left(), page.top(), page.width(), page.height() / 2.0);
  // Device units per window pixel that fit the whole picture in the upper half.
  const double fit = std::min(half.width() / window_size.width(), half.height() / window_size.height());
  const QSizeF printed = QSizeF(window_size) * fit;
  const double longest = std::max(window_size.width(), window_size.height());
  // Renders near the printer's resolution, with the longest side capped at kLargestPictureSide
  // pixels and never below the window's size. An 800x600 window on a 4800x3200 half page gives fit
  // 5.33 and a 4267x3200 image. A 1200-pixel-wide window with fit 6 is capped to about 4.17 and
  // scaled up when drawn.
  const double ratio = std::min(fit, kLargestPictureSide / longest);
  const QImage picture = RenderWheelImage(scene, window_size, std::max(ratio, 1.0));
  // The picture is centred horizontally at the top of the upper half.
  const QRectF target(half.left() + (half.width() - printed.width()) / 2.0, half.top(), printed.width(),
                      printed.height());
  // save and restore keep the smoothing hint from leaking into the caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(target, picture);
  painter.restore();
}

}  // namespace quorvane::gui
