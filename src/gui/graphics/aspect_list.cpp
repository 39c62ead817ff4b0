/*
 * Builds the aspect window's text lines and the printed aspect list from a chart's display
 * longitudes and declinations. Both walk the bodies in AspectListOrder. The window lists each
 * ordered pair in both directions, and the printed list takes each unordered pair once.
 */
#include "aspect_list.h"

#include <algorithm>

#include "glyphs.h"
#include "wheel_layout.h"

namespace quorvane::gui {
namespace {

using core::BodyId;

bool Listed(const core::Chart& chart, const core::EnabledBodies& enabled, BodyId body) {
  if (!enabled.IsEnabled(body) || !chart.positions.computed[body]) return false;
  return !(chart.display.mode == core::DisplayMode::kHeliocentric && body >= core::body::kMoon &&
           body <= core::body::kMidheaven);
}

QString Line(const QString& first, const QString& aspect, const QString& second) {
  return QStringLiteral("  ") + first + QLatin1Char(' ') + aspect + QLatin1Char(' ') + second;
}

}  // namespace

const std::array<BodyId, core::kBodyCount>& AspectListOrder() {
  // Built once on first call. Mercury .. Pluto keep their own number as index. From kNorthNode on,
  // each body goes one place lower, filling the gap left by the Moon, which moves to index 1. This
  // works because the Moon's number lies just below kNorthNode, as the glyph table's body order
  // shows.
  static const std::array<BodyId, core::kBodyCount> order = [] {
    std::array<BodyId, core::kBodyCount> bodies{};
    bodies[0] = core::body::kSun;
    bodies[1] = core::body::kMoon;
    for (BodyId b = core::body::kMercury; b <= core::body::kPluto; ++b)
      bodies[static_cast<std::size_t>(b)] = b;
    for (BodyId b = core::body::kNorthNode; b <= core::kBodyCount; ++b)
      bodies[static_cast<std::size_t>(b - 1)] = b;
    return bodies;
  }();
  return order;
}

QString AspectListBodyGlyph(BodyId body, bool heliocentric, const core::BodyNames& names, int name_length) {
  if (const auto id = WheelBodyGlyphId(body, heliocentric)) return GlyphOf(*id).text;
  return QLatin1Char(' ') + AsteroidNameCut(names.Plain(body), name_length) + QLatin1Char(' ');
}

QStringList AspectListLines(const core::Chart& chart, const core::EnabledBodies& enabled,
                            const core::BodyNames& names, const core::OrbTable& orbs, int name_length) {
  const bool helio = chart.display.mode == core::DisplayMode::kHeliocentric;
  const auto glyph = [&](BodyId body) { return AspectListBodyGlyph(body, helio, names, name_length); };
  // Starts with one empty line; a second empty line later separates the longitude aspects from the
  // parallels.
  QStringList lines{QString()};
  for (BodyId row : AspectListOrder()) {
    if (!Listed(chart, enabled, row)) continue;
    for (BodyId column : AspectListOrder()) {
      if (column == row || !Listed(chart, enabled, column)) continue;
      const core::AspectCode code =
          core::FindAspect(chart.display.longitude[row], chart.display.longitude[column], orbs);
      // Only codes that AspectGlyphId maps are kept, so the dereference below always has a value.
      if (code < core::aspect::kConjunction || code > core::aspect::kSeptile) continue;
      lines.push_back(Line(glyph(row), GlyphOf(*AspectGlyphId(code)).text, glyph(column)));
    }
  }
  lines.push_back(QString());
  for (BodyId row : AspectListOrder()) {
    if (!Listed(chart, enabled, row)) continue;
    for (BodyId column : AspectListOrder()) {
      if (column == row || !Listed(chart, enabled, column)) continue;
      const double a = chart.positions.declination[row];
      const double b = chart.positions.declination[column];
      if (!core::IsParallel(a, b, orbs)) continue;
      // A negative declination is south, and the pair is contra when exactly one is negative, so 0
      // counts as north: -3 and 2 give a contra-parallel, 0 and 2 a parallel.
      const bool contra = (a < 0.0) != (b < 0.0);
      lines.push_back(Line(glyph(row), GlyphOf(contra ? GlyphId::kContraParallel : GlyphId::kParallel).text,
                           glyph(column)));
    }
  }
  return lines;
}

std::vector<PrintedAspect> PrintedAspects(const core::Chart& chart, const core::EnabledBodies& enabled,
                                          const core::OrbTable& orbs) {
  const std::vector<BodyId> drawn = DrawnBodies(chart, enabled);
  const auto is_drawn = [&](BodyId body) {
    return std::find(drawn.begin(), drawn.end(), body) != drawn.end();
  };
  std::vector<PrintedAspect> aspects;
  const auto& order = AspectListOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!is_drawn(order[i])) continue;
    // Starting j after i visits each pair once, with the body earlier in list order as `first`.
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (!is_drawn(order[j])) continue;
      const core::AspectCode code =
          core::FindAspect(chart.display.longitude[order[i]], chart.display.longitude[order[j]], orbs);
      // Here only kNone is dropped; codes are not limited to those AspectGlyphId maps.
      if (code != core::aspect::kNone) aspects.push_back({order[i], order[j], code});
    }
  }
  return aspects;
}

}  // namespace quorvane::gui
