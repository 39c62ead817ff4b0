// The wheel's layout, checked without painting: where bodies, cusps and labels stand, that no
// two glyph boxes touch, and which bodies and aspect lines each display draws.

#include "graphics/wheel_layout.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <map>

#include "engine/angles.h"
#include "graphics/aspect_lines.h"
#include "graphics/text_metrics.h"
#include "graphics/wheel_geometry.h"
#include "graphics/wheel_tables.h"
#include "wheel_scenes.h"

using namespace quorvane;
using namespace quorvane::gui;
using core::DisplayMode;
using testing_support::PlantedChart;
using testing_support::SceneOf;

// The QTest data columns below carry a DisplayMode, a WheelStyle and a chart factory, and QFETCH
// can only read those types once they are declared here.
Q_DECLARE_METATYPE(DisplayMode)
Q_DECLARE_METATYPE(WheelStyle)
Q_DECLARE_METATYPE(std::function<core::Chart()>)

namespace {

// Slack on radius checks, since a radius read from the tables can differ from the exact geometry
// by up to half a unit.
constexpr double kTableRounding = 0.6;  // the tables hold whole wheel units

// Polar radius of a point about the wheel's centre, which is the layout's origin.
double Radius(const QPointF& point) { return std::hypot(point.x(), point.y()); }
// Polar angle in degrees, normalised by NormalizeDegrees. For example, (0, 1) gives atan2 = 90
// degrees, so it returns 90.
double AngleOf(const QPointF& point) {
  return core::NormalizeDegrees(std::atan2(point.y(), point.x()) * 180.0 / M_PI);
}

// Texts that belong together (one body's column, one cusp's label) share an owner.
QString OwnerOf(const WheelText& text) {
  // The owner is the key for skipping comparisons in Overlaps. A body's glyph may touch its own
  // degrees or sign text, but never another body's or a cusp's.
  switch (text.kind) {
    case WheelTextKind::kBodyGlyph:
    case WheelTextKind::kBodyDegrees:
    case WheelTextKind::kBodySign:
    case WheelTextKind::kBodyMinutes:
    case WheelTextKind::kRetrograde:
    case WheelTextKind::kDeclination:
      // All six body kinds key on the body id alone, so a body's whole column counts as one owner.
      return QStringLiteral("body %1").arg(text.body);
    case WheelTextKind::kCuspDegrees:
    case WheelTextKind::kCuspSign:
    case WheelTextKind::kCuspMinutes:
      return QStringLiteral("cusp %1").arg(text.index);
    case WheelTextKind::kRingSign:
      return QStringLiteral("sign %1").arg(text.index);
    case WheelTextKind::kScaleLabel:
      return QStringLiteral("scale %1").arg(text.text);
    case WheelTextKind::kAspectGlyph:
      // Aspect glyphs key on both index and body, so each pair is its own owner.
      return QStringLiteral("aspect %1-%2").arg(text.index).arg(text.body);
  }
  // Any kind outside the cases above gets the empty owner, so such texts are never compared with
  // one another.
  return {};
}

// Relies on the "body" prefix that OwnerOf gives only to the six body kinds.
bool IsBodyText(const WheelText& text) { return OwnerOf(text).startsWith(QLatin1String("body")); }

// Every pair of texts of different owners (aspect glyphs aside) whose boxes touch.
QStringList Overlaps(const WheelLayout& layout) {
  // Each unordered pair is checked once, because j starts after i. The returned strings become the
  // failure message.
  QStringList found;
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const WheelText& a = layout.texts[i];
    // Aspect glyphs and texts with no characters take no part on either side of a pair.
    if (a.kind == WheelTextKind::kAspectGlyph || a.text.isEmpty()) continue;
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      const WheelText& b = layout.texts[j];
      if (b.kind == WheelTextKind::kAspectGlyph || b.text.isEmpty() || OwnerOf(a) == OwnerOf(b)) continue;
      if (BoxesOverlap(a.Box(), b.Box()))
        found << OwnerOf(a) + " '" + a.text + "' / " + OwnerOf(b) + " '" + b.text + "'";
    }
  }
  return found;
}

// Body texts that reach into the ring or into the aspect circle.
QStringList OutOfTheirBand(const WheelLayout& layout) {
  // Returns a description of every offending text, ready to join into a failure message.
  QStringList found;
  for (const WheelText& text : layout.texts) {
    // Only non-empty body texts are tested. Cusp labels and ring signs have their own bands.
    if (!IsBodyText(text) || text.text.isEmpty()) continue;
    const double angle = AngleOf(text.centre);
    // RadialExtent is how far the box reaches along the radius at this angle. The centre's radius
    // plus it is the outer edge, and minus it is the inner edge.
    const double reach = RadialExtent(text.box.width(), text.box.height(), angle);
    // The 1e-6 allowance accepts a box that exactly touches the ring or the aspect circle despite
    // floating-point rounding.
    if (Radius(text.centre) + reach > kInnerRingRadius + 1e-6 ||
        Radius(text.centre) - reach < layout.inner_radius - 1e-6) {
      found << OwnerOf(text) + " '" + text.text + "' at " + QString::number(Radius(text.centre)) +
                   " (aspect circle " + QString::number(layout.inner_radius) + ")";
    }
  }
  return found;
}

// The eight bodies of a stellium, 10 degrees wide from `start`, with their declinations
// within 1.7 degrees of `declination` and their heliocentric longitudes packed as tightly.
core::Chart Stellium(double start, double declination) {
  // Longitudes run from start to start + 10 in steps of 10/7 (about 1.43). Declinations run from
  // declination to declination + 1.68. The third argument is -0.2 for bodies 0, 3 and 6 and 0.5
  // for the rest.
  PlantedChart planted;
  // Body order of the stellium. Indices 0..7 map to these ids, so body 10 is second and stands
  // about 1.43 degrees after body 1.
  const core::BodyId bodies[] = {1, 10, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 8; ++i)
    planted.Body(bodies[i], start + 10.0 * i / 7.0, i % 3 == 0 ? -0.2 : 0.5, declination + 0.24 * i);
  // Heliocentric longitudes are set after Build, so the heliocentric display sees the same tight
  // packing as the geocentric one.
  core::Chart chart = planted.Build();
  for (int i = 0; i < 8; ++i) chart.positions.helio_longitude[bodies[i]] = start + 10.0 * i / 7.0;
  return chart;
}

// Twenty-one bodies crowded into 60 degrees, some retrograde.
core::Chart Crowd() {
  PlantedChart planted;
  // Each body b in 1..kStandardBodyCount, except Ascendant and Midheaven, goes 3 degrees further
  // on from 200. For example, b = 21 lands at 260. Every fourth body gets -0.1 as its third
  // argument, the others 0.3.
  for (core::BodyId b = 1; b <= core::kStandardBodyCount; ++b) {
    if (b == core::body::kAscendant || b == core::body::kMidheaven) continue;
    planted.Body(b, 200.0 + 60.0 * (b - 1) / 20.0, b % 4 == 0 ? -0.1 : 0.3, -5.0 + 0.5 * b);
  }
  // Unequal cusps. Several houses are narrow, so many bodies share one sector in the American
  // style.
  planted.NaturalCusps({215, 232, 251, 275, 303, 334, 35, 52, 71, 95, 123, 154});
  core::Chart chart = planted.Build();
  // Every body id up to kBodyCount gets a helio longitude of 120 + 2.5b. For example, body 4 is at
  // 130.
  for (core::BodyId b = 1; b <= core::kBodyCount; ++b) chart.positions.helio_longitude[b] = 120.0 + 2.5 * b;
  return chart;
}

// The bodies that are keys of `bodies` enabled, every other body hidden.
core::EnabledBodies OnlyBodies(const std::map<core::BodyId, double>& bodies) {
  core::EnabledBodies enabled;
  // Every id from 1 to kBodyCount is set explicitly. Only the map's keys matter here; its values
  // are the angles the caller expects.
  for (core::BodyId body = 1; body <= core::kBodyCount; ++body) enabled.Set(body, bodies.count(body) > 0);
  return enabled;
}

core::Chart EqualHouses() { return testing_support::WithHelioLongitudes(PlantedChart().Build(), 10.0); }

}  // namespace

class WheelLayoutTest : public QObject {
  Q_OBJECT

  TextMetrics metrics_;

  // All layouts here target the screen surface with one shared TextMetrics.
  WheelLayout Lay(const WheelScene& scene) { return LayOutWheel(scene, WheelSurface::kScreen, metrics_); }

 private slots:
  // --- Where bodies and cusps stand -------------------------------------------------------------

  void europeanWheelIsToScaleWithTheDescendantAtZero() {
    // Equal houses from 100: the 7th cusp is 280. The bodies shown stand at least 20 degrees
    // apart, so none moves.
    const std::map<core::BodyId, double> expected = {
        {1, 104.0}, {5, 172.0}, {10, 257.0}, {16, 359.0}, {21, 84.0}};
    // Only the five expected bodies are enabled. Any others could shift these bodies by spreading.
    WheelScene scene = SceneOf(EqualHouses(), DisplayMode::kNormal, WheelStyle::kEuropean);
    scene.enabled = OnlyBodies(expected);
    const WheelLayout layout = Lay(scene);
    for (const auto& [body, angle] : expected) {
      const BodyPlacement* placement = layout.Body(body);
      QVERIFY(placement);
      // true_angle equal to angle shows that spreading moved none of the five.
      QCOMPARE(placement->true_angle, angle);
      QCOMPARE(placement->angle, angle);
    }
    // Cusp angle is 30 × (house - 1) + 180, normalised. House 1 lands at 180 and house 7 at 360,
    // which normalises to 0: the descendant at zero.
    for (const CuspPlacement& cusp : layout.cusps) {
      QCOMPARE(cusp.angle,
               core::NormalizeDegrees(30.0 * (core::HouseAtDisplayIndex(cusp.display_index) - 1) + 180.0));
    }
  }

  void americanWheelPutsEachHouseInItsSector() {
    const core::Chart chart = EqualHouses();
    const WheelLayout layout = Lay(SceneOf(chart, DisplayMode::kNormal, WheelStyle::kAmerican));
    for (const CuspPlacement& cusp : layout.cusps)
      QCOMPARE(cusp.angle, SectorStart(core::HouseAtDisplayIndex(cusp.display_index)));
    // Within its house a body takes the slot of its rank by place in the house.
    const auto into_house = [&](const BodyPlacement& p) {
      // Distance from the house's cusp, normalised so that a house crossing 0 Aries still orders
      // its bodies correctly.
      return core::NormalizeDegrees(chart.positions.longitude[p.body] - chart.positions.Cusp(p.sector));
    };
    // A body's rank is 1 plus the number of bodies in its sector that lie earlier in the house.
    // For example, bodies 5, 12 and 20 degrees in get ranks 1, 2 and 3 of count 3. Bodies at equal
    // distances share a rank.
    for (const BodyPlacement& p : layout.bodies) {
      QCOMPARE(p.sector, chart.positions.house_of_body[p.body]);
      int count = 0;
      int rank = 1;
      for (const BodyPlacement& other : layout.bodies) {
        // The sector compared is the layout's, which the QCOMPARE just above ties to the chart's
        // house_of_body.
        if (other.sector != p.sector) continue;
        ++count;
        if (into_house(other) < into_house(p)) ++rank;
      }
      QCOMPARE(p.wanted_angle, SlotAngle(p.sector, rank, count, false));
    }
    // Neptune (143) is alone in the 2nd house, 130..160: it stands in the sector's middle.
    QCOMPARE(layout.Body(core::body::kNeptune)->angle, 225.0);
    QCOMPARE(layout.Body(core::body::kNeptune)->sector, 2);
  }

  void declinationDisplayLaysBodiesOutByDeclinationSector() {
    PlantedChart planted;
    // The fourth argument is the declination. Bodies 2 and 3 are both slightly south, so they
    // share a sector.
    planted.Body(1, 10, 1, -12.0).Body(10, 50, 1, 21.0).Body(2, 30, 1, -1.0).Body(3, 80, 1, -2.0);
    const WheelLayout layout =
        Lay(SceneOf(planted.Build(), DisplayMode::kDeclination, WheelStyle::kEuropean));
    // 12 south is 72 on the wheel's scale: sector 3 (60..90), alone there.
    QCOMPARE(layout.Body(1)->sector, 3);
    // Alone in its sector, body 1 takes the middle, 15 degrees in.
    QCOMPARE(layout.Body(1)->wanted_angle, SectorStart(3) + 15.0);
    // 21 north is 306: sector 11.
    QCOMPARE(layout.Body(10)->sector, 11);
    // 1 and 2 south share sector 1 (0..30): 7.5 degrees apart about its middle.
    QCOMPARE(layout.Body(2)->wanted_angle, SectorStart(1) + 11.25);
    QCOMPARE(layout.Body(3)->wanted_angle, SectorStart(1) + 18.75);
    // The declination display has no houses, so it has no cusps, cusp or axis lines, or degree
    // texts.
    QVERIFY(layout.cusps.empty());
    for (const WheelLine& line : layout.lines)
      QVERIFY(line.kind != WheelLineKind::kCusp && line.kind != WheelLineKind::kAxis);
    for (const WheelText& text : layout.texts) {
      QVERIFY(text.kind != WheelTextKind::kCuspDegrees && text.kind != WheelTextKind::kBodyDegrees);
      if (text.kind == WheelTextKind::kDeclination && text.body == 1)
        QCOMPARE(text.text, QStringLiteral("12.0"));
      if (text.kind == WheelTextKind::kDeclination && text.body == 10)
        QCOMPARE(text.text, QStringLiteral("21.0"));
    }
  }

  void heliocentricWheelDrawsTheEarthInTheSunsPlace() {
    // The houses are the signs, 0 Aries rising: the Earth at 33 helio stands at 213 (shown
    // alone, so that no neighbour moves it).
    WheelScene scene = SceneOf(EqualHouses(), DisplayMode::kHeliocentric, WheelStyle::kEuropean);
    // Only the Sun's slot, body 1, is enabled, so nothing can push the Earth off 33 + 180 = 213.
    scene.enabled = OnlyBodies(std::map<core::BodyId, double>{{core::body::kSun, 213.0}});
    const WheelLayout layout = Lay(scene);
    QCOMPARE(layout.Body(1)->angle, 213.0);
    bool earth = false;
    for (const WheelText& text : layout.texts)
      earth |= text.kind == WheelTextKind::kBodyGlyph && text.body == 1 &&
               text.text == GlyphOf(GlyphId::kEarth).text;
    QVERIFY(earth);
  }

  void layoutsOfEveryStyleAndDisplay_data() {
    QTest::addColumn<std::function<core::Chart()>>("chart");
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<WheelStyle>("style");
    // 5 charts × 3 displays × 2 styles make 30 rows. Each row is named like "crowd / helio /
    // american".
    const std::vector<std::pair<const char*, std::function<core::Chart()>>> charts = {
        {"equal houses", EqualHouses},
        {"stellium in the 1st house", [] { return Stellium(101.0, 20.0); }},
        {"stellium across 0 Aries", [] { return Stellium(355.0, -23.0); }},
        {"stellium across the 7th cusp", [] { return Stellium(275.0, 0.2); }},
        {"crowd", Crowd}};
    for (const auto& [name, chart] : charts) {
      for (DisplayMode mode : {DisplayMode::kNormal, DisplayMode::kDeclination, DisplayMode::kHeliocentric}) {
        for (WheelStyle style : {WheelStyle::kAmerican, WheelStyle::kEuropean}) {
          const QString row = QStringLiteral("%1 / %2 / %3")
                                  .arg(QLatin1String(name))
                                  .arg(mode == DisplayMode::kNormal        ? "normal"
                                       : mode == DisplayMode::kDeclination ? "declination"
                                                                           : "helio")
                                  .arg(style == WheelStyle::kAmerican ? "american" : "european");
          QTest::newRow(qPrintable(row)) << chart << mode << style;
        }
      }
    }
  }

  void layoutsOfEveryStyleAndDisplay() {
    QFETCH(std::function<core::Chart()>, chart);
    QFETCH(DisplayMode, mode);
    QFETCH(WheelStyle, style);
    const WheelScene scene = SceneOf(chart(), mode, style);
    const WheelLayout layout = Lay(scene);

    const QStringList overlaps = Overlaps(layout);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1String("; "))));
    const QStringList astray = OutOfTheirBand(layout);
    QVERIFY2(astray.isEmpty(), qPrintable(astray.join(QLatin1String("; "))));
    // Spreading must neither drop nor add a body. The placements must match exactly the bodies
    // DrawnBodies returns for this chart and enabled set.
    QCOMPARE(layout.bodies.size(), DrawnBodies(scene.chart, scene.enabled).size());

    // Each glyph stands on the radius table's circle, or further in by as much as it is larger
    // than the table's glyph, so its outer edge never passes the table's; a column whose
    // position texts reach further out than its glyph stands further in, just clear of the ring.
    const auto outer_reach_of = [&layout](core::BodyId body) {
      double outer = 0.0;
      for (const WheelText& text : layout.texts) {
        if (IsBodyText(text) && text.body == body && !text.text.isEmpty())
          outer = std::max(outer, Radius(text.centre) + RadialExtent(text.box.width(), text.box.height(),
                                                                     AngleOf(text.centre)));
      }
      return outer;
    };
    for (const WheelText& text : layout.texts) {
      if (text.kind != WheelTextKind::kBodyGlyph) continue;
      const double angle = AngleOf(text.centre);
      // The glyph box's outer edge, measured along the radius at its own angle.
      const double reach = Radius(text.centre) + RadialExtent(text.box.width(), text.box.height(), angle);
      // The limit for a glyph's outer edge is the inner ring less the gap kept between glyph and
      // ring.
      const double nominal_reach = kInnerRingRadius - kGlyphGap;
      QVERIFY2(reach <= nominal_reach + kTableRounding,
               qPrintable(QStringLiteral("body %1 reaches %2").arg(text.body).arg(reach)));
      // Any of three positions is accepted: exactly on the table's circle; pulled in so the
      // column's outer edge sits within 1e-3 of the ring; or with its outer edge within table
      // rounding of the limit.
      const bool on_table_circle = std::fabs(Radius(text.centre) - scene.tables.GlyphRadius(angle)) < 1e-9;
      const bool pulled_in = std::fabs(outer_reach_of(text.body) - kInnerRingRadius) < 1e-3;
      QVERIFY2(on_table_circle || pulled_in || std::fabs(reach - nominal_reach) <= kTableRounding,
               qPrintable(QStringLiteral("body %1 stands at %2").arg(text.body).arg(Radius(text.centre))));
    }
    // Each cusp label begins just outside the ring, as HCDATA.DAT says.
    std::map<int, double> label_start;
    // Only the three kinds that make up a cusp label are gathered, keyed by cusp index.
    for (const WheelText& text : layout.texts) {
      if (text.kind != WheelTextKind::kCuspDegrees && text.kind != WheelTextKind::kCuspSign &&
          text.kind != WheelTextKind::kCuspMinutes) {
        continue;
      }
      const double inner =
          Radius(text.centre) - RadialExtent(text.box.width(), text.box.height(), AngleOf(text.centre));
      // Keeps the smallest inner edge per cusp: the point where that cusp's label begins.
      label_start[text.index] =
          label_start.count(text.index) ? std::min(label_start[text.index], inner) : inner;
    }
    // 12 cusps carry labels in every display except declination, which has none.
    QCOMPARE(label_start.size(), mode == DisplayMode::kDeclination ? std::size_t{0} : std::size_t{12});
    for (const auto& [index, inner] : label_start) {
      // The allowance is table rounding plus a further 2 units below the ring's outer edge and
      // label gap.
      QVERIFY2(inner >= kOuterRingRadius + kLabelGap - kTableRounding - 2.0,
               qPrintable(QStringLiteral("cusp %1 label starts at %2").arg(index).arg(inner)));
    }
    // On a to-scale wheel close bodies keep their zodiacal order.
    if (style == WheelStyle::kEuropean && mode != DisplayMode::kDeclination) {
      // Every ordered pair is tested. When b wants to be less than 20 degrees ahead of a, b must
      // still be ahead after spreading, meaning under 180 ahead. For example, wanted 350 and 5
      // differ by 15. If the bodies end at 352 and 351, the gap becomes 359 and the check fails.
      for (const BodyPlacement& a : layout.bodies) {
        for (const BodyPlacement& b : layout.bodies) {
          const double wanted = core::NormalizeDegrees(b.true_angle - a.true_angle);
          if (wanted > 0.0 && wanted < 20.0) {
            QVERIFY2(core::NormalizeDegrees(b.angle - a.angle) < 180.0,
                     qPrintable(QStringLiteral("body %1 (%2, wanted %3) / body %4 (%5, wanted %6)")
                                    .arg(a.body)
                                    .arg(a.angle)
                                    .arg(a.true_angle)
                                    .arg(b.body)
                                    .arg(b.angle)
                                    .arg(b.true_angle)));
          }
        }
      }
    }
    // Aspect glyphs stay inside the aspect circle.
    for (const WheelText& text : layout.texts) {
      // Only the aspect glyph's centre is checked against the circle, not its box.
      if (text.kind == WheelTextKind::kAspectGlyph) QVERIFY(Radius(text.centre) < layout.inner_radius);
    }
  }

  void stelliumOfEightSpreadsWithoutTouching() {
    for (WheelStyle style : {WheelStyle::kAmerican, WheelStyle::kEuropean}) {
      // The stellium at 101 lies wholly in the 1st house of the planted chart, so the American
      // style crowds all eight into one sector.
      const WheelLayout layout = Lay(SceneOf(Stellium(101.0, 20.0), DisplayMode::kNormal, style));
      const core::BodyId bodies[] = {1, 10, 2, 3, 4, 5, 6, 7};
      std::vector<QRectF> glyphs;
      for (const WheelText& text : layout.texts) {
        if (text.kind == WheelTextKind::kBodyGlyph &&
            std::find(std::begin(bodies), std::end(bodies), text.body) != std::end(bodies))
          glyphs.push_back(text.Box());
      }
      // All eight bodies' glyphs must be present before their boxes are compared.
      QCOMPARE(glyphs.size(), std::size_t{8});
      for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < glyphs.size(); ++j) QVERIFY(!glyphs[i].intersects(glyphs[j]));
      if (style == WheelStyle::kAmerican) {
        // All eight are in the 1st house: its sector holds them with a narrowed step.
        for (core::BodyId b : bodies) QCOMPARE(layout.Body(b)->sector, 1);
        // With more than six bodies the step narrows to 30 / 8 = 3.75 degrees, so eight slots fill
        // the sector.
        QCOMPARE(SectorStep(8, false), 3.75);
      }
    }
  }

  // --- The sector layout's slots ----------------------------------------------------------------

  void slotsStayInsideTheirSector_data() {
    QTest::addColumn<int>("sector");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("declination");
    // Sectors 1, 6 and 12 are crossed with counts from 1 up to 20, so the count exceeds the slots.
    // With both displays this gives 42 rows.
    for (int sector : {1, 6, 12}) {
      for (int count : {1, 4, 6, 7, 9, 12, 20}) {
        QTest::addRow("sector %d, %d glyphs", sector, count) << sector << count << false;
        QTest::addRow("declination sector %d, %d glyphs", sector, count) << sector << count << true;
      }
    }
  }

  void slotsStayInsideTheirSector() {
    QFETCH(int, sector);
    QFETCH(int, count);
    QFETCH(bool, declination);
    const WheelTables tables;
    for (int slot = 1; slot <= count; ++slot) {
      // Slots are numbered from 1 to count.
      const double angle = SlotAngle(sector, slot, count, declination);
      QVERIFY(angle >= 0.0 && angle < 360.0);
      const double into = core::NormalizeDegrees(angle - SectorStart(sector));
      // Strictly inside the sector: a slot never lands on either boundary, even with 20 glyphs.
      QVERIFY2(into > 0.0 && into < 30.0, qPrintable(QString::number(angle)));
      // The radius table is looked up by the normalised whole degree: sector 6's last slots
      // pass 360 without reading past the table.
      QVERIFY(tables.GlyphRadius(angle) > kSmallestTableGlyphRadius);
      // Adding 360 must read the same table entry, which shows the lookup normalises its angle.
      QVERIFY(tables.GlyphRadius(angle + 360.0) == tables.GlyphRadius(angle));
    }
  }

  void sectorStepNarrowsWhenMoreBodiesThanSlots() {
    // The ordinary step is 5 degrees for up to six bodies and 30 / n beyond that. For example, 10
    // bodies give 3.
    QCOMPARE(SectorStep(1, false), 5.0);
    QCOMPARE(SectorStep(6, false), 5.0);
    QCOMPARE(SectorStep(10, false), 3.0);
    // The declination step is 7.5 for up to four bodies and 30 / n beyond that. For example, 5
    // bodies give 6 and 12 give 2.5.
    QCOMPARE(SectorStep(4, true), 7.5);
    QCOMPARE(SectorStep(5, true), 6.0);
    QCOMPARE(SectorStep(9, true), 30.0 / 9.0);
    QCOMPARE(SectorStep(12, true), 2.5);
  }

  // --- What each display leaves out --------------------------------------------------------------

  void skipListsOfTheDisplays() {
    const core::Chart chart = EqualHouses();
    for (DisplayMode mode : {DisplayMode::kNormal, DisplayMode::kDeclination, DisplayMode::kHeliocentric}) {
      const WheelLayout layout = Lay(SceneOf(chart, mode, WheelStyle::kAmerican));
      for (core::BodyId b = 1; b <= core::kStandardBodyCount; ++b) {
        // Declination skips ids 11..13 and heliocentric skips 10..15. The normal display skips
        // none of the standard bodies.
        const bool skipped = (mode == DisplayMode::kDeclination && b >= 11 && b <= 13) ||
                             (mode == DisplayMode::kHeliocentric && b >= 10 && b <= 15);
        QCOMPARE(IsSkippedInDisplay(b, mode), skipped);
        // A layout holds a placement exactly when the body is not skipped, because every standard
        // body is enabled in this scene.
        QCOMPARE(layout.Body(b) == nullptr, skipped);
      }
      // Asteroid slots without values are never drawn, though enabled.
      for (core::BodyId b = core::body::kFirstAsteroid; b <= core::kBodyCount; ++b) QVERIFY(!layout.Body(b));
    }
  }

  void disabledAndUncomputedBodiesAreNotDrawn() {
    // Chiron has no computed position and Mars is switched off. Venus stays as the control that is
    // still drawn.
    WheelScene scene = SceneOf(PlantedChart().Missing(core::body::kChiron).Build(), DisplayMode::kNormal,
                               WheelStyle::kEuropean);
    scene.enabled.Set(core::body::kMars, false);
    const WheelLayout layout = Lay(scene);
    QVERIFY(!layout.Body(core::body::kMars));
    QVERIFY(!layout.Body(core::body::kChiron));
    QVERIFY(layout.Body(core::body::kVenus));
    // No text of any body kind may belong to Mars.
    for (const WheelText& text : layout.texts) QVERIFY(!IsBodyText(text) || text.body != core::body::kMars);
    for (const AspectLinePlacement& aspect : layout.aspects) {
      QVERIFY(aspect.first != core::body::kMars && aspect.second != core::body::kMars);
    }
  }

  // --- Aspect lines on the wheel ------------------------------------------------------------------

  void aspectLinesJoinOnlyBodiesThatTakePart() {
    PlantedChart planted;
    // Every body within a conjunction orb of another: the Sun and the Moon, the nodes on them.
    planted.Body(1, 10).Body(10, 12).Body(11, 11).Body(12, 191).Body(13, 13).Body(2, 70).Body(5, 130);
    for (DisplayMode mode : {DisplayMode::kNormal, DisplayMode::kHeliocentric}) {
      // Rebuilt each pass, since helio longitudes are overwritten after Build.
      core::Chart chart = planted.Build();
      chart.positions.helio_longitude[1] = 10;
      chart.positions.helio_longitude[2] = 130;
      chart.positions.helio_longitude[10] = 10;
      const WheelLayout layout = Lay(SceneOf(chart, mode, WheelStyle::kEuropean));
      QVERIFY(!layout.aspects.empty());
      for (const AspectLinePlacement& aspect : layout.aspects) {
        QVERIFY(TakesPartInAspectLines(aspect.first, mode));
        QVERIFY(TakesPartInAspectLines(aspect.second, mode));
        // Each line's aspect code must be one that IsDrawnAspectLine accepts with false as its
        // second argument.
        QVERIFY(IsDrawnAspectLine(aspect.code, false));
      }
    }
    QVERIFY(!TakesPartInAspectLines(core::body::kMoon, DisplayMode::kHeliocentric));
    QVERIFY(TakesPartInAspectLines(core::body::kMoon, DisplayMode::kNormal));
    for (core::BodyId b = 11; b <= 15; ++b) QVERIFY(!TakesPartInAspectLines(b, DisplayMode::kNormal));
  }

  void aspectLinesEndAtTheGlyphsAnglesInsideTheCircle() {
    const WheelLayout layout =
        Lay(SceneOf(Stellium(101.0, 20.0), DisplayMode::kNormal, WheelStyle::kEuropean));
    QVERIFY(!layout.aspects.empty());
    for (const WheelLine& line : layout.lines) {
      if (line.kind != WheelLineKind::kAspect) continue;
      // A line starts on a circle at kAspectLineFraction of the aspect circle's radius.
      QCOMPARE(Radius(line.from), layout.inner_radius * kAspectLineFraction);
      // The ends follow the glyph's displayed angle, not its true angle, so lines meet spread
      // glyphs.
      QCOMPARE(AngleOf(line.from), layout.Body(line.first)->angle);
      QCOMPARE(AngleOf(line.to), layout.Body(line.second)->angle);
    }
  }

  void declinationDisplayDrawsOnlyContraParallels() {
    PlantedChart planted;
    // The fourth argument is declination: body 1 at 10 south, bodies 2 and 3 at 10.1 and 10.0
    // north, and body 4 at 20 north. Bodies 2 and 3 are parallel, yet only oppositions may appear.
    planted.Body(1, 0, 1, -10.0).Body(2, 0, 1, 10.1).Body(3, 0, 1, 10.0).Body(4, 0, 1, 20.0);
    const WheelLayout layout =
        Lay(SceneOf(planted.Build(), DisplayMode::kDeclination, WheelStyle::kAmerican));
    bool sun_mercury = false;
    for (const AspectLinePlacement& aspect : layout.aspects) {
      QCOMPARE(aspect.code, core::aspect::kOpposition);
      // The opposite pair is recorded with body 2 first and body 1 second.
      sun_mercury |= (aspect.first == 2 && aspect.second == 1);
    }
    QVERIFY(sun_mercury);  // 10 S and 10.1 N: 179.4 apart on the wheel
  }

  // --- The caption ------------------------------------------------------------------------------

  void captionHoldsTheDisplaysSevenLines() {
    const WheelLayout layout = Lay(SceneOf(EqualHouses(), DisplayMode::kDeclination, WheelStyle::kAmerican));
    // A 7-line caption. Its first line names the chart, its kind and the display.
    QCOMPARE(layout.caption.lines.size(), std::size_t{7});
    QCOMPARE(layout.caption.lines[0], QStringLiteral("Test - election chart - declinations"));
    QVERIFY(layout.caption.width > 0.0 && layout.caption.height > 0.0);
  }
};

QTEST_MAIN(WheelLayoutTest)
#include "wheel_layout_test.moc"
