/*
 * Turns a chart scene into a WheelLayout in wheel units: circles, lines, coloured ring stretches,
 * texts, background patches and a caption. LayOutWheel resolves the options for the surface and
 * bundles the shared values in a Context that every helper reads. It finds each drawn body's
 * wanted angle, which is its true angle, or a slot in its sector in the American and declination
 * layouts. It builds one column per body and spreads the columns apart with SpreadColumns. From
 * the spread columns it derives the inner circle. That radius must exist before the cusp lines,
 * the declination divide and the aspect lines are added, since they all start from it. Body texts
 * are moved in last, then the caption and the farthest reach are measured.
 */
#include "wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "aspect_lines.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "standard_colours.h"
#include "wheel_columns.h"
#include "wheel_geometry.h"

namespace quorvane::gui {
namespace {

using core::BodyId;
using core::DisplayMode;
using core::NormalizeDegrees;

// Sizes of the smaller texts relative to the cusp-number size (option 69), and of the text
// labels that stand for a glyph relative to the glyph size (option 72).
constexpr double kPositionSignFactor = 1.25;
constexpr double kRetrogradeFactor = 1.1;
constexpr double kAspectGlyphFactor = 1.25;
constexpr double kTextGlyphFactor = 0.75;

// Where an aspect glyph may sit along its line, tried in this order.
constexpr double kAspectGlyphPlaces[] = {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82};

// How pale a sign's stretch of the ring is tinted with its element colour.
constexpr double kRingTint = 0.14;

// Mixes each channel linearly, `amount` of the colour over the background, and drops alpha. For
// example, a green channel of 0 over a white background at 0.14 gives 255 + (0 − 255) × 0.14 =
// 219.3, which rounds to 219.
QColor Blend(const QColor& colour, const QColor& background, double amount) {
  const auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(b + (a - b) * amount)); };
  return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                mix(colour.blue(), background.blue()));
}

// --- Texts -------------------------------------------------------------------------------------

struct TextStyle {
  GlyphFace face = GlyphFace::kText;
  double size = 0;
  QColor colour;
  bool bold = false;
  QSizeF offset;  // added to the measured ink box (options 60..67)
};

WheelText MakeText(WheelTextKind kind, const QString& text, const TextStyle& style,
                   const TextMetrics& metrics) {
  WheelText item;
  item.kind = kind;
  item.text = text;
  item.face = style.face;
  item.size = style.size;
  item.bold = style.bold;
  item.colour = style.colour;
  // The box used for spacing is the measured ink box grown by the option offsets. It is clamped at
  // zero so a negative offset never yields a negative size.
  item.ink = metrics.InkRect(text, style.face, style.size, style.bold);
  item.box = QSizeF(std::max(0.0, item.ink.width() + style.offset.width()),
                    std::max(0.0, item.ink.height() + style.offset.height()));
  return item;
}

// --- The scene's values ------------------------------------------------------------------------

struct Context {
  // Holds only references; it lives inside LayOutWheel, alongside the local options copy it points
  // to.
  const WheelScene& scene;
  const WheelOptions& options;
  const TextMetrics& metrics;
  const core::ChartDisplay& display;
  DisplayMode mode;
  WheelStyle style;

  bool Declination() const { return mode == DisplayMode::kDeclination; }
  bool Heliocentric() const { return mode == DisplayMode::kHeliocentric; }
  // In the declination display every glyph stands in its sector whatever the style.
  bool SectorLayout() const { return style == WheelStyle::kAmerican || Declination(); }
  // Option sizes are in points: 8 pt becomes 10.67 wheel units.
  double CuspNumberSize() const { return options.sizes.cusp_numbers * kUnitsPerPoint; }

  TextStyle DigitStyle(const QColor& colour) const {
    return {
        GlyphFace::kText, CuspNumberSize(), colour, false,
        QSizeF(options.offsets.digit_width * kUnitsPerPoint, options.offsets.digit_height * kUnitsPerPoint)};
  }
  // The retrograde mark keeps the digit offsets but uses the symbol face in the drawing colour, at
  // 1.1 times the cusp-number size.
  TextStyle RetrogradeStyle() const {
    TextStyle style = DigitStyle(options.colours.drawing);
    style.face = GlyphFace::kSymbol;
    style.size = CuspNumberSize() * kRetrogradeFactor;
    return style;
  }
  // A position's sign is drawn in its element colour at 1.25 times the cusp-number size.
  TextStyle SmallSignStyle(int sign) const {
    TextStyle style = DigitStyle(ElementColour(sign));
    style.face = GlyphFace::kSymbol;
    style.size = CuspNumberSize() * kPositionSignFactor;
    return style;
  }
};

// Out-of-range signs are clamped, so 0 shows the first sign's glyph and 13 the twelfth's.
QString SignText(int sign) { return GlyphOf(*SignGlyphId(std::clamp(sign, 1, 12))).text; }

// The value is padded to two digits with a leading zero: 7 becomes "07".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The declination a display longitude stands for, degrees, without its hemisphere.
double DeclinationOfDisplayLongitude(double x) { return x <= 180.0 ? x / 6.0 : (x - 180.0) / 6.0; }

// --- Bodies ------------------------------------------------------------------------------------

WheelText BodyGlyphText(const Context& context, BodyId body) {
  const Glyph glyph = WheelBodyGlyph(body, context.Heliocentric(), context.scene.names.Plain(body),
                                     context.options.asteroid_name_length);
  // A Moon with the moon flag set gets the void-moon size and colour and is drawn bold. Every
  // other body uses the normal glyph size and drawing colour.
  const bool void_moon = body == core::body::kMoon && context.display.moon_flag;
  TextStyle style;
  style.face = glyph.face;
  style.size =
      (void_moon ? context.options.sizes.void_moon : context.options.sizes.body_glyphs) * kUnitsPerPoint;
  // A glyph drawn as text, a name in place of a symbol, is shrunk to 0.75 of the glyph size.
  if (glyph.face == GlyphFace::kText) style.size *= kTextGlyphFactor;
  style.colour = void_moon ? context.options.colours.void_moon : context.options.colours.drawing;
  style.bold = void_moon;
  style.offset = QSizeF(context.options.offsets.glyph_width * kUnitsPerPoint,
                        context.options.offsets.glyph_height * kUnitsPerPoint);
  WheelText text = MakeText(WheelTextKind::kBodyGlyph, glyph.text, style, context.metrics);
  return text;
}

std::vector<WheelText> BodyPositionTexts(const Context& context, BodyId body) {
  std::vector<WheelText> texts;
  const double x = context.display.longitude[body];
  const QColor& drawing = context.options.colours.drawing;
  // In the declination display the only position text is the declination. For example, a display
  // longitude of 200 gives (200 − 180) / 6 = 3.33 degrees.
  if (context.Declination()) {
    const std::string value = core::FormatPicture(DeclinationOfDisplayLongitude(x), "#0.0");
    texts.push_back(MakeText(WheelTextKind::kDeclination, QString::fromStdString(value).trimmed(),
                             context.DigitStyle(context.options.colours.declination_labels),
                             context.metrics));
  } else {
    // The retrograde mark stays next to the glyph; the reading follows it.
    if (context.display.retro_flags.size() >= static_cast<std::size_t>(body) &&
        context.display.retro_flags[static_cast<std::size_t>(body - 1)] == 'R') {
      // The flags hold one entry per body, body 1 at index 0; the size test above keeps index body
      // − 1 in range.
      texts.push_back(MakeText(WheelTextKind::kRetrograde, GlyphOf(GlyphId::kRetrograde).text,
                               context.RetrogradeStyle(), context.metrics));
    }
    // Outside the declination display the reading follows as degrees within the sign, the sign
    // glyph, then two-digit minutes.
    const core::SplitPosition split = core::SplitLongitude(x);
    texts.push_back(MakeText(WheelTextKind::kBodyDegrees, QString::number(split.degree_in_sign),
                             context.DigitStyle(drawing), context.metrics));
    texts.push_back(MakeText(WheelTextKind::kBodySign, SignText(split.sign),
                             context.SmallSignStyle(split.sign), context.metrics));
    texts.push_back(MakeText(WheelTextKind::kBodyMinutes, TwoDigits(split.minutes),
                             context.DigitStyle(drawing), context.metrics));
  }
  return texts;
}

// A body's glyph stands on the radius the table gives a nominal glyph; a larger glyph moves
// inward by as much as its box reaches further along the ray, so it never enters the ring.
double GlyphCentreRadius(const WheelTables& tables, const QSizeF& box, double angle) {
  // Only a box reaching further along the ray than the nominal glyph moves inward: 2 units further
  // moves the centre in by 2. A smaller glyph stays on the table radius because of the max with
  // zero.
  const double beyond = RadialExtent(box.width(), box.height(), angle) -
                        RadialExtent(kNominalGlyphWidth, kNominalGlyphHeight, angle);
  return tables.GlyphRadius(angle) - std::max(0.0, beyond);
}

// The tables are captured by reference, so the rule must not be called after the scene is gone.
// LayOutWheel uses it only while the scene is alive.
std::function<double(const WheelText&, double)> GlyphRadiusRule(const WheelTables& tables) {
  return
      [&tables](const WheelText& glyph, double angle) { return GlyphCentreRadius(tables, glyph.box, angle); };
}

Column BodyColumn(const Context& context, BodyId body) {
  Column column;
  column.items.push_back(BodyGlyphText(context, body));
  for (WheelText& text : BodyPositionTexts(context, body)) column.items.push_back(std::move(text));
  for (WheelText& text : column.items) text.body = body;
  // With a retrograde mark in the second place, the reading starts after it, so the mark always
  // stays beside the glyph. Otherwise the reading starts right after the glyph, including the
  // declination display's single number.
  column.reading_from = column.items.size() > 1 && column.items[1].kind == WheelTextKind::kRetrograde ? 2 : 1;
  column.first_radius = GlyphRadiusRule(context.scene.tables);
  // No body text may reach past the inner edge of the ring.
  column.outer_limit = kInnerRingRadius;
  return column;
}

// The sector of a body in the sector layouts: its house, or its declination band.
int SectorOf(const Context& context, BodyId body) {
  // Here sectors are 30-degree bands of the display longitude: 200 gives floor(6.67) + 1 = 7.
  const double x = context.display.longitude[body];
  if (context.Declination())
    return std::clamp(static_cast<int>(std::floor(NormalizeDegrees(x) / 30.0)) + 1, 1, 12);
  const int house = context.display.house_of_body[body];
  // A house outside 1..12 falls back to the sector of the body's American wheel angle. Angle 200
  // gives floor(20 / 30) + 1 = 1, and angle 0 gives floor(180 / 30) + 1 = 7.
  if (house >= 1 && house <= 12) return house;
  const double angle = WheelAngleOfLongitude(x, context.display.house_cusps, WheelStyle::kAmerican);
  return std::clamp(static_cast<int>(std::floor(NormalizeDegrees(angle - 180.0) / 30.0)) + 1, 1, 12);
}

// Where a body's glyph would stand if nothing else were near.
std::vector<BodyPlacement> WantedPlacements(const Context& context, const std::vector<BodyId>& bodies) {
  std::vector<BodyPlacement> placements;
  for (BodyId body : bodies) {
    BodyPlacement placement;
    placement.body = body;
    const double x = context.display.longitude[body];
    // In the declination display a longitude of 0 stands at 180 degrees, the start of sector 1.
    placement.true_angle = context.Declination()
                               ? NormalizeDegrees(x + 180.0)
                               : WheelAngleOfLongitude(x, context.display.house_cusps, context.style);
    placement.wanted_angle = placement.true_angle;
    if (context.SectorLayout()) placement.sector = SectorOf(context, body);
    placements.push_back(placement);
  }
  // A to-scale wheel wants each glyph at its true angle.
  if (!context.SectorLayout()) return placements;
  // Bodies of one sector take its slots in the order of their place within it.
  for (int sector = 1; sector <= 12; ++sector) {
    std::vector<BodyPlacement*> members;
    for (BodyPlacement& placement : placements) {
      if (placement.sector == sector) members.push_back(&placement);
    }
    const auto within = [&](const BodyPlacement* p) {
      // The offset is measured from the sector's start and normalised, so a sector crossing 0
      // degrees still sorts correctly.
      return NormalizeDegrees(p->true_angle - SectorStart(sector));
    };
    // A stable sort keeps bodies at the same place in their input order.
    std::stable_sort(members.begin(), members.end(),
                     [&](const BodyPlacement* a, const BodyPlacement* b) { return within(a) < within(b); });
    const int count = static_cast<int>(members.size());
    // Slots spread evenly and centred in the sector. For sector 1 with 3 bodies outside
    // declination, the step is 5 and the lead (30 − 15) / 2 = 7.5, giving 190, 195 and 200. With
    // 10 bodies the step is 3 and the lead 0.
    for (int slot = 1; slot <= count; ++slot)
      members[static_cast<std::size_t>(slot - 1)]->wanted_angle =
          SlotAngle(sector, slot, count, context.Declination());
  }
  return placements;
}

// --- Cusp labels, the ring and the frame ---------------------------------------------------------

Column CuspLabelColumn(const Context& context, int display_index) {
  const core::SplitPosition split = core::SplitLongitude(context.display.house_cusps[display_index]);
  Column column;
  // A cusp label stacks outward from the ring: degrees first, then the sign, then minutes.
  column.outward = true;
  column.items.push_back(MakeText(WheelTextKind::kCuspDegrees, QString::number(split.degree_in_sign),
                                  context.DigitStyle(context.options.colours.cusp_degrees), context.metrics));
  column.items.push_back(MakeText(WheelTextKind::kCuspSign, SignText(split.sign),
                                  context.SmallSignStyle(split.sign), context.metrics));
  column.items.push_back(MakeText(WheelTextKind::kCuspMinutes, TwoDigits(split.minutes),
                                  context.DigitStyle(context.options.colours.cusp_minutes), context.metrics));
  for (WheelText& text : column.items) text.index = display_index;
  const WheelTables& tables = context.scene.tables;
  // The table radius was made for nominal digits. It is shifted by the difference in reach along
  // the ray, outward for a larger first box and inward for a smaller one.
  column.first_radius = [&tables](const WheelText& first, double angle) {
    const QSizeF box = first.box;
    return tables.LabelRadius(angle) - RadialExtent(kNominalDigitsWidth, kNominalDigitsHeight, angle) +
           RadialExtent(box.width(), box.height(), angle);
  };
  return column;
}

void AddLine(WheelLayout& layout, WheelLineKind kind, double from_radius, double to_radius, double angle,
             const QColor& colour, double width) {
  WheelLine line;
  line.kind = kind;
  line.from = Polar(from_radius, angle);
  line.to = Polar(to_radius, angle);
  line.colour = colour;
  line.width = width;
  layout.lines.push_back(line);
}

void AddCusps(const Context& context, WheelLayout& layout) {
  const QColor& frame = context.options.colours.frame;
  std::vector<Column> labels;
  std::vector<double> wanted;
  for (int index = 1; index <= 12; ++index) {
    const double angle = CuspAngle(index, context.display.house_cusps, context.style);
    const int house = core::HouseAtDisplayIndex(index);
    const bool axis = house == 1 || house == 4 || house == 7 || house == 10;
    // The cusp line runs from the inner circle, so layout.inner_radius must already be set.
    AddLine(layout, axis ? WheelLineKind::kAxis : WheelLineKind::kCusp, layout.inner_radius, kInnerRingRadius,
            angle, frame, axis ? 1.6 : 0.6);
    // The tick runs outward from the ring by kLabelGap − 0.5 = 2.5 units, short of where the
    // labels start.
    AddLine(layout, WheelLineKind::kCuspTick, kOuterRingRadius, kOuterRingRadius + kLabelGap - 0.5, angle,
            frame, axis ? 1.6 : 0.6);
    layout.cusps.push_back({index, angle});
    labels.push_back(CuspLabelColumn(context, index));
    wanted.push_back(angle);
  }
  // Only the labels move apart; the cusp lines and ticks stay at the cusps' own angles. The
  // returned angles are not needed because the columns are left placed.
  SpreadColumns(labels, wanted);
  for (Column& label : labels) {
    // The texts are moved out, and the columns are not used again.
    for (WheelText& text : label.items) layout.texts.push_back(std::move(text));
  }
}

void AddSignRing(const Context& context, WheelLayout& layout) {
  const WheelColours& colours = context.options.colours;
  std::vector<Column> glyphs;
  std::vector<double> wanted;
  for (int sign = 1; sign <= 12; ++sign) {
    const double start = WheelAngleOfLongitude(30.0 * (sign - 1), context.display.house_cusps, context.style);
    const double end =
        WheelAngleOfLongitude(NormalizeDegrees(30.0 * sign), context.display.house_cusps, context.style);
    // A stretch that comes out as zero, with start and end on the same angle, is given a full 30
    // degrees.
    double span = NormalizeDegrees(end - start);
    if (span <= 0.0) span = 30.0;
    layout.ring.push_back({start, span, Blend(ElementColour(sign), colours.background, kRingTint), sign});
    Column column;
    TextStyle style{GlyphFace::kSymbol,
                    context.options.sizes.ring_signs * kUnitsPerPoint,
                    ElementColour(sign),
                    false,
                    {}};
    column.items.push_back(MakeText(WheelTextKind::kRingSign, SignText(sign), style, context.metrics));
    column.items.front().index = sign;
    // Ring glyphs centre mid-band at (164 + 186) / 2 = 175 units, whatever their size.
    column.first_radius = [](const WheelText&, double) {
      return (kInnerRingRadius + kOuterRingRadius) / 2.0;
    };
    glyphs.push_back(std::move(column));
    // Each ring glyph wants the middle of its sign's stretch, which in the American style may be
    // wider or narrower than 30 degrees.
    wanted.push_back(start + span / 2.0);
  }
  SpreadColumns(glyphs, wanted);
  // A ring column holds exactly one text.
  for (Column& column : glyphs) layout.texts.push_back(std::move(column.items.front()));
  // The degree scale: every 5 degrees a tick, longer at every 10, the sign boundaries across.
  for (int step = 0; step < 72; ++step) {
    const double angle = WheelAngleOfLongitude(5.0 * step, context.display.house_cusps, context.style);
    // The 72 steps of 5 degrees: every sixth step, a sign boundary, crosses the whole band. Other
    // even steps, every 10 degrees, get a 4-unit tick, and odd steps a 2.5-unit tick.
    if (step % 6 == 0) {
      AddLine(layout, WheelLineKind::kSignBoundary, kInnerRingRadius, kOuterRingRadius, angle,
              colours.ring_scale, 0.6);
    } else {
      const double length = step % 2 == 0 ? 4.0 : 2.5;
      AddLine(layout, WheelLineKind::kScaleTick, kInnerRingRadius, kInnerRingRadius + length, angle,
              colours.ring_scale, 0.5);
    }
  }
}

// The declination display's frame: the ring as a scale of declination, south below the
// horizontal divide and north above, numbered every 5 degrees.
void AddDeclinationFrame(const Context& context, WheelLayout& layout) {
  const QColor& frame = context.options.colours.frame;
  // Sixty ticks 6 degrees apart, starting at the left-hand side and running counter-clockwise.
  // Every fifth one crosses the band, and the others are 4 units long.
  for (int degree = 0; degree < 60; ++degree) {
    const double angle = NormalizeDegrees(180.0 + 6.0 * degree);
    if (degree % 5 == 0) {
      AddLine(layout, WheelLineKind::kScaleTick, kInnerRingRadius, kOuterRingRadius, angle, frame, 0.6);
    } else {
      AddLine(layout, WheelLineKind::kScaleTick, kInnerRingRadius, kInnerRingRadius + 4.0, angle, frame, 0.5);
    }
  }
  // The divide is drawn at both 0 and 180 degrees, from the inner circle out through the ring.
  AddLine(layout, WheelLineKind::kEquator, layout.inner_radius, kOuterRingRadius, 0.0, frame, 1.6);
  AddLine(layout, WheelLineKind::kEquator, layout.inner_radius, kOuterRingRadius, 180.0, frame, 1.6);
  // Labels: north 5..25 at 30..150 degrees, south 5..25 at 210..330; at each end of the divide
  // the two hemispheres' numbers sit just above and below it.
  struct ScaleLabel {
    double angle;
    int degrees;
    char hemisphere;
  };
  // The four end labels stand 4 degrees off the divide: 0 N and 30 S at the right-hand end, 30 N
  // and 0 S at the left-hand end.
  std::vector<ScaleLabel> labels = {{4.0, 0, 'N'}, {356.0, 30, 'S'}, {176.0, 30, 'N'}, {184.0, 0, 'S'}};
  for (int step = 1; step <= 5; ++step) {
    labels.push_back({30.0 * step, 5 * step, 'N'});
    labels.push_back({180.0 + 30.0 * step, 5 * step, 'S'});
  }
  const WheelTables& tables = context.scene.tables;
  for (const ScaleLabel& label : labels) {
    WheelText text = MakeText(WheelTextKind::kScaleLabel,
                              QString::number(label.degrees) + QChar(0x00B0) + QLatin1Char(label.hemisphere),
                              context.DigitStyle(frame), context.metrics);
    // Scale labels use the same radius correction as cusp labels, so their reach outside the ring
    // matches.
    const double radius = tables.LabelRadius(label.angle) -
                          RadialExtent(kNominalDigitsWidth, kNominalDigitsHeight, label.angle) +
                          RadialExtent(text.box.width(), text.box.height(), label.angle);
    text.centre = Polar(radius, label.angle);
    layout.texts.push_back(std::move(text));
  }
}

// --- Aspect lines ----------------------------------------------------------------------------------

void AddAspectLines(const Context& context, WheelLayout& layout) {
  // Lines end slightly inside the inner circle, at 0.96 of its radius.
  const double radius = layout.inner_radius * kAspectLineFraction;
  std::vector<QRectF> glyph_boxes;
  for (std::size_t i = 0; i < layout.bodies.size(); ++i) {
    const BodyPlacement& a = layout.bodies[i];
    if (!TakesPartInAspectLines(a.body, context.mode)) continue;
    // Each unordered pair is tried once, with the later body as `a`.
    for (std::size_t j = 0; j < i; ++j) {
      const BodyPlacement& b = layout.bodies[j];
      if (!TakesPartInAspectLines(b.body, context.mode)) continue;
      const core::AspectCode code =
          WheelLineAspect(context.display.longitude[a.body], context.display.longitude[b.body],
                          context.options.orbs, context.Declination());
      // Only the aspect codes that are drawn get a line, an entry in the aspect list and a glyph.
      if (!IsDrawnAspectLine(code, context.Declination())) continue;
      const QColor colour = AspectLineColour(code, context.options.colours);
      WheelLine line;
      line.kind = WheelLineKind::kAspect;
      line.from = Polar(radius, a.angle);
      line.to = Polar(radius, b.angle);
      line.colour = colour;
      line.width = 0.7;
      line.first = a.body;
      line.second = b.body;
      line.code = code;
      layout.lines.push_back(line);
      layout.aspects.push_back({a.body, b.body, code});

      const Glyph glyph = GlyphOf(*AspectGlyphId(code));
      TextStyle style{glyph.face, context.CuspNumberSize() * kAspectGlyphFactor, colour, false, {}};
      WheelText text = MakeText(WheelTextKind::kAspectGlyph, glyph.text, style, context.metrics);
      text.knockout = true;
      // The glyph records both bodies of its aspect, the second in `body` and the first in
      // `index`.
      text.body = b.body;
      text.index = a.body;
      // Places are tried from the middle outward on alternate sides. If none is free of the
      // earlier aspect glyphs, the glyph stays at the last place, 0.82, and is still added.
      for (double place : kAspectGlyphPlaces) {
        text.centre = line.from + (line.to - line.from) * place;
        const bool free = std::none_of(glyph_boxes.begin(), glyph_boxes.end(),
                                       [&](const QRectF& box) { return BoxesOverlap(box, text.Box()); });
        if (free) break;
      }
      // Aspect glyphs are kept apart only from one another; body texts are not checked here.
      glyph_boxes.push_back(text.Box());
      layout.texts.push_back(std::move(text));
    }
  }
}

// --- Caption --------------------------------------------------------------------------------------

CaptionBlock MakeCaption(const Context& context) {
  CaptionBlock caption;
  caption.size = context.options.sizes.caption * kUnitsPerPoint;
  caption.colour = context.options.colours.caption;
  caption.line_spacing = context.metrics.LineSpacing(GlyphFace::kText, caption.size);
  // The ascent is how far the ink of "Ay" rises above the baseline.
  caption.ascent = -context.metrics.InkRect(QStringLiteral("Ay"), GlyphFace::kText, caption.size).top();
  // The caption's line at index 0 is not shown.
  for (std::size_t line = 1; line < context.display.caption.size(); ++line) {
    const QString text = QString::fromStdString(context.display.caption[line]);
    caption.lines.push_back(text);
    caption.width = std::max(caption.width, context.metrics.Advance(text, GlyphFace::kText, caption.size));
  }
  // The block height covers the first line's ascent, the spacing of the others, and a quarter of
  // the size below for descenders. For example, 3 lines with ascent 10, spacing 14 and size 12
  // give 10 + 28 + 3 = 41.
  caption.height =
      caption.lines.empty()
          ? 0.0
          : caption.ascent + caption.line_spacing * (caption.lines.size() - 1) + caption.size * 0.25;
  return caption;
}

// --- The inner circle ------------------------------------------------------------------------------

// The inner circle clears the deepest column a body could have with these fonts at any angle
// (the largest glyph, a retrograde mark, the widest numbers and sign), so it keeps its size
// from one chart to the next.
double InnerCircleRadius(const Context& context, const std::vector<Column>& columns) {
  // Starting from the largest circle plus the gap means the result never exceeds
  // kLargestInnerCircle. With no columns, the largest circle is used.
  double inner = kLargestInnerCircle + kLabelGap;
  if (columns.empty()) return std::clamp(inner - kLabelGap, kSmallestInnerCircle, kLargestInnerCircle);
  // A model column is built from the first column with only its glyph kept. The glyph's box is
  // then grown to the largest glyph box of all the columns.
  Column deepest = columns.front();
  deepest.items.resize(1);
  for (const Column& column : columns) {
    deepest.items.front().box = deepest.items.front().box.expandedTo(column.items.front().box);
    // The actual placed columns also count, so the circle clears each of them as spread.
    inner = std::min(inner, column.InnerReach());
  }
  // The colour is irrelevant here, since these texts are only measured.
  const TextStyle digits = context.DigitStyle(Qt::black);
  if (context.Declination()) {
    deepest.items.push_back(
        MakeText(WheelTextKind::kDeclination, QStringLiteral("00.0"), digits, context.metrics));
  } else {
    deepest.items.push_back(MakeText(WheelTextKind::kRetrograde, GlyphOf(GlyphId::kRetrograde).text,
                                     context.RetrogradeStyle(), context.metrics));
    deepest.items.push_back(
        MakeText(WheelTextKind::kBodyDegrees, QStringLiteral("00"), digits, context.metrics));
    WheelText sign =
        MakeText(WheelTextKind::kBodySign, SignText(1), context.SmallSignStyle(1), context.metrics);
    // The model's sign box is grown to cover the widest and tallest of all twelve signs.
    for (int s = 2; s <= 12; ++s) {
      sign.box = sign.box.expandedTo(
          MakeText(WheelTextKind::kBodySign, SignText(s), context.SmallSignStyle(s), context.metrics).box);
    }
    deepest.items.push_back(sign);
    deepest.items.push_back(
        MakeText(WheelTextKind::kBodyMinutes, QStringLiteral("00"), digits, context.metrics));
  }
  // reading_from equal to the size marks no item as a reading, so the model stacks in the order
  // built.
  deepest.reading_from = deepest.items.size();
  // The model is placed at every whole degree with both stacking axes, 720 placements, and the
  // deepest inward reach is kept.
  for (int angle = 0; angle < 360; ++angle) {
    for (StackAxis axis : {StackAxis::kAcross, StackAxis::kUpDown}) {
      deepest.axis = axis;
      deepest.PlaceAt(angle);
      inner = std::min(inner, deepest.InnerReach());
    }
  }
  // The gap is taken off and the result clamped to 30..100: an innermost reach of 80 gives 77.
  return std::clamp(inner - kLabelGap, kSmallestInnerCircle, kLargestInnerCircle);
}

double FarthestReach(const WheelLayout& layout) {
  // The reach is never less than the outer ring. It grows to the farthest text corner or line end
  // from the centre.
  double extent = kOuterRingRadius;
  for (const WheelText& text : layout.texts) {
    const QRectF box = text.Box();
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
      extent = std::max(extent, std::hypot(corner.x(), corner.y()));
  }
  for (const WheelLine& line : layout.lines) {
    extent =
        std::max({extent, std::hypot(line.from.x(), line.from.y()), std::hypot(line.to.x(), line.to.y())});
  }
  return extent;
}

}  // namespace

// This is a linear search; it returns null for a body that is not drawn.
const BodyPlacement* WheelLayout::Body(BodyId body) const {
  for (const BodyPlacement& placement : bodies) {
    if (placement.body == body) return &placement;
  }
  return nullptr;
}

bool IsSkippedInDisplay(BodyId body, DisplayMode mode) {
  namespace b = core::body;
  // Both ranges are inclusive spans of body numbers.
  if (mode == DisplayMode::kDeclination) return body >= b::kNorthNode && body <= b::kPartOfFortune;
  if (mode == DisplayMode::kHeliocentric) return body >= b::kMoon && body <= b::kMidheaven;
  return false;
}

std::vector<BodyId> DrawnBodies(const core::Chart& chart, const core::EnabledBodies& enabled) {
  std::vector<BodyId> bodies;
  for (BodyId body = 1; body <= core::kBodyCount; ++body) {
    // A body is drawn only when it is enabled, computed and not skipped in the chart's display
    // mode.
    if (!enabled.IsEnabled(body) || !chart.positions.computed[body]) continue;
    if (IsSkippedInDisplay(body, chart.display.mode)) continue;
    bodies.push_back(body);
  }
  return bodies;
}

double WheelAngleOfLongitude(double longitude, const core::DisplayCusps& cusps, WheelStyle style) {
  // The European wheel is a plain rotation that puts display cusp 10 at angle 0. With that cusp at
  // 100, a longitude of 130 stands at 30.
  if (style == WheelStyle::kEuropean) return NormalizeDegrees(longitude - cusps[10]);
  // The American wheel stretches each house onto its 30-degree sector. A house starting at 100
  // with the next cusp at 150 is 50 wide, so 125 is 25 into it and stands at 180 + 15 = 195 for
  // house 1.
  for (int house = 1; house <= 12; ++house) {
    const double start = cusps[core::DisplayIndexOfHouse(house)];
    const double size = NormalizeDegrees(cusps[core::DisplayIndexOfHouse(house % 12 + 1)] - start);
    const double into = NormalizeDegrees(longitude - start);
    if (size > 0.0 && into < size) return NormalizeDegrees(SectorStart(house) + 30.0 * into / size);
  }
  return NormalizeDegrees(longitude - cusps[10]);  // cusps that do not go round the circle
}

double CuspAngle(int display_index, const core::DisplayCusps& cusps, WheelStyle style) {
  if (style == WheelStyle::kEuropean) return NormalizeDegrees(cusps[display_index] - cusps[10]);
  // An American cusp stands at the start of its house's sector, whatever its longitude.
  return SectorStart(core::HouseAtDisplayIndex(display_index));
}

// Sector 1 starts at the left-hand side (180). Each next sector starts 30 degrees further
// counter-clockwise, so sector 4 starts at 270.
double SectorStart(int sector) { return NormalizeDegrees(180.0 + 30.0 * (sector - 1)); }

double SectorStep(int count, bool declination_display) {
  // A few bodies are set a fixed step apart: 7.5 degrees for up to 4 in the declination display, 5
  // for up to 6 otherwise. More bodies share the 30 degrees evenly.
  if (declination_display) return count <= 4 ? 7.5 : 30.0 / count;
  return count <= 6 ? 5.0 : 30.0 / count;
}

double SlotAngle(int sector, int slot, int count, bool declination_display) {
  const double step = SectorStep(count, declination_display);
  // The lead centres the group of slots within the sector.
  const double lead = (30.0 - step * count) / 2.0;
  return NormalizeDegrees(SectorStart(sector) + lead + step * (slot - 0.5));
}

bool BoxesOverlap(const QRectF& a, const QRectF& b) {
  const double half = kBoxClearance / 2.0;
  // Each box is grown by half the clearance on every side, so boxes less than 1.5 units apart
  // count as overlapping.
  return a.adjusted(-half, -half, half, half).intersects(b.adjusted(-half, -half, half, half));
}

WheelLayout LayOutWheel(const WheelScene& scene, WheelSurface surface, const TextMetrics& metrics) {
  // The options are resolved for the surface and copied into a local that the Context refers to.
  const WheelOptions options = ResolveWheelOptions(scene.options, surface);
  const core::ChartDisplay& display = scene.chart.display;
  const Context context{scene, options, metrics, display, display.mode, scene.style};

  WheelLayout layout;
  layout.style = scene.style;
  layout.mode = display.mode;
  layout.surface = surface;
  layout.background = options.colours.background;

  // Bodies: their columns, wanted angles, and the spread that keeps them apart.
  std::vector<BodyPlacement> placements = WantedPlacements(context, DrawnBodies(scene.chart, scene.enabled));
  std::vector<Column> columns;
  std::vector<double> wanted;
  for (const BodyPlacement& placement : placements) {
    columns.push_back(BodyColumn(context, placement.body));
    wanted.push_back(placement.wanted_angle);
  }
  // The angles come back in column order, which matches the placements' order.
  const std::vector<double> angles = SpreadColumns(columns, wanted);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    placements[i].angle = angles[i];
  }
  // The inner radius must be set before the circles, cusps, frame and aspect lines below are
  // added.
  layout.inner_radius = InnerCircleRadius(context, columns);
  layout.bodies = placements;

  layout.circles.push_back({kOuterRingRadius, options.colours.frame, 0.9});
  layout.circles.push_back({kInnerRingRadius, options.colours.frame, 0.9});
  layout.circles.push_back({layout.inner_radius, options.colours.frame, 0.7});

  // The declination display has neither a sign ring nor cusps.
  if (context.Declination()) {
    AddDeclinationFrame(context, layout);
  } else {
    AddSignRing(context, layout);
    AddCusps(context, layout);
  }

  // On a to-scale wheel a small mark on the ring shows each body's true place; a glyph moved
  // aside keeps the order of the marks.
  if (!context.SectorLayout()) {
    // Markers are drawn only on a to-scale wheel. Each runs from the ring inward by kGlyphGap −
    // 0.5 = 2 units and records its body.
    for (const BodyPlacement& p : placements) {
      AddLine(layout, WheelLineKind::kPositionMarker, kInnerRingRadius, kInnerRingRadius - kGlyphGap + 0.5,
              p.true_angle, options.colours.drawing, 0.8);
      layout.lines.back().first = p.body;
    }
  }

  if (options.draw_aspect_lines) AddAspectLines(context, layout);
  // Lines behind a body's column are hidden under one patch of the background, so none shows
  // through between its texts.
  for (Column& column : columns) {
    // A patch unites the boxes of the column's non-empty texts; it stays null when there are none,
    // and then no patch is added.
    QRectF patch;
    for (WheelText& text : column.items) {
      if (!text.text.isEmpty()) patch = patch.united(text.Box());
      // The texts are moved out of the columns, which are not used again.
      layout.texts.push_back(std::move(text));
    }
    if (!patch.isNull()) layout.patches.push_back(patch);
  }
  layout.caption = MakeCaption(context);
  // The reach is measured last, after every text and line is in place.
  layout.extent = FarthestReach(layout);
  return layout;
}

}  // namespace quorvane::gui
