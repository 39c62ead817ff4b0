// The aspect window's text and the printed aspect list, for planted charts.

#include "graphics/aspect_list.h"

#include <QtTest>

#include "engine/chart_display.h"
#include "graphics/glyphs.h"
#include "support/planted_chart.h"
#include "support/report_run.h"

using namespace quorvane;
using namespace quorvane::gui;
using testing_support::OnlyEnabled;
using testing_support::PlantedChart;

namespace {

// Expectations are built from the glyph table's own text, so they hold whatever characters the
// table assigns.
QString G(GlyphId id) { return GlyphOf(id).text; }

core::OrbTable Orbs(float trine, float parallel) {
  // Only slots 4 and 6 are set, used as the trine and parallel orbs by the parameter names and the
  // tests below. Every other slot keeps the table's default.
  core::OrbTable orbs;
  orbs.Set(4, trine);
  orbs.Set(6, parallel);
  return orbs;
}

core::Chart InDisplay(core::Chart chart, core::DisplayMode mode) {
  // Works on a copy and rebuilds its display for the mode, so the caller's chart is left
  // unchanged.
  chart.display = core::MakeChartDisplay(chart, mode, false);
  return chart;
}

}  // namespace

class AspectListTest : public QObject {
  Q_OBJECT

 private slots:
  void aTrineIsListedUnderBothBodies() {
    // Longitudes 10 and 130 are 120 apart, a trine within orb 5. Declinations 10 and -20 are too
    // far apart for any parallel within 0.5.
    const core::Chart chart = PlantedChart().Body(1, 10, 1, 10).Body(5, 130, 1, -20).Build();
    const QStringList lines =
        AspectListLines(chart, OnlyEnabled({1, 5}), core::BodyNames(), Orbs(5, 0.5f), 4);
    const QString trine = G(GlyphId::kTrine);
    // The list opens with a blank line, then the longitude aspects, each written under both
    // bodies, then a blank line before any parallels; here none follow.
    QCOMPARE(lines,
             (QStringList{QString(), "  " + G(GlyphId::kSun) + " " + trine + " " + G(GlyphId::kJupiter),
                          "  " + G(GlyphId::kJupiter) + " " + trine + " " + G(GlyphId::kSun), QString()}));
    // The glyph is the design's character 164 of the aspect font.
    QCOMPARE(GlyphOfDesignCode(DesignFace::kZodorn, core::aspect::kTrine + 159), GlyphId::kTrine);
  }

  void onlyTheSunLeavesOnlyTheLineBreaks() {
    const QStringList lines =
        AspectListLines(PlantedChart().Build(), OnlyEnabled({1}), core::BodyNames(), Orbs(5, 0.5f), 4);
    // With a single body no pair exists, so only the two blank separators remain.
    QCOMPARE(lines, (QStringList{QString(), QString()}));
  }

  void listOrderIsSunMoonThenMercuryOnward() {
    const auto& order = AspectListOrder();
    // Body 10 moves up to second place and bodies 2 to 9 keep their own slots. From body 11 on,
    // slot i holds body i + 1, up to body 32 in slot 31.
    QCOMPARE(order[0], 1);
    QCOMPARE(order[1], 10);
    QCOMPARE(order[2], 2);
    QCOMPARE(order[9], 9);
    QCOMPARE(order[10], 11);
    QCOMPARE(order[31], 32);
    // Moon (trine the Sun) comes before Mercury (trine the Sun) under the Sun.
    const core::Chart chart = PlantedChart().Body(1, 0, 1, 1).Body(10, 120, 1, 5).Body(2, 240, 1, 9).Build();
    // Sun at 0, Moon at 120 and Mercury at 240 are each 120 apart. Declinations 1, 5 and 9 differ
    // by at least 4, far past the 0.1 parallel orb.
    const QStringList lines =
        AspectListLines(chart, OnlyEnabled({1, 2, 10}), core::BodyNames(), Orbs(5, 0.1f), 4);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[1], "  " + G(GlyphId::kSun) + " " + G(GlyphId::kTrine) + " " + G(GlyphId::kMoon));
    // Both trines are listed under the Sun, and the Moon comes first because it comes first in the
    // list order.
    QCOMPARE(lines[2], "  " + G(GlyphId::kSun) + " " + G(GlyphId::kTrine) + " " + G(GlyphId::kMercury));
  }

  void parallelsAndContraParallels() {
    const QString sun = G(GlyphId::kSun);
    const QString mars = G(GlyphId::kMars);
    {
      // Declinations 10.0 and -10.2 lie on opposite sides and differ in size by 0.2, within the
      // 0.5 orb, so they make a contra-parallel. With a trine orb of 0, the 93 degrees between the
      // longitudes give no longitude aspect.
      const core::Chart chart = PlantedChart().Body(1, 10, 1, 10.0).Body(4, 103, 1, -10.2).Build();
      const QStringList lines =
          AspectListLines(chart, OnlyEnabled({1, 4}), core::BodyNames(), Orbs(0, 0.5f), 4);
      const QString contra = G(GlyphId::kContraParallel);
      // Both separators come first because no longitude aspect is listed, and the contra-parallel
      // follows under each body.
      QCOMPARE(lines, (QStringList{QString(), QString(), "  " + sun + " " + contra + " " + mars,
                                   "  " + mars + " " + contra + " " + sun}));
      QCOMPARE(GlyphOfDesignCode(DesignFace::kZodorn, 177), GlyphId::kContraParallel);
    }
    {
      // Both declinations are on the same side this time, so the pair is a plain parallel.
      const core::Chart chart = PlantedChart().Body(1, 10, 1, 10.0).Body(4, 103, 1, 10.2).Build();
      const QStringList lines =
          AspectListLines(chart, OnlyEnabled({1, 4}), core::BodyNames(), Orbs(0, 0.5f), 4);
      QCOMPARE(lines.size(), 4);
      QCOMPARE(lines[2], "  " + sun + " " + G(GlyphId::kParallel) + " " + mars);
      QCOMPARE(GlyphOfDesignCode(DesignFace::kZodorn, 166), GlyphId::kParallel);
    }
  }

  void heliocentricListWritesTheEarthAndLeavesTheMoonOut() {
    core::Chart chart = PlantedChart().Build();
    // Every standard body is put at heliocentric longitude 0, so any listed pair is conjunct
    // within the orb of slot 1.
    for (core::BodyId b = 1; b <= core::kStandardBodyCount; ++b) chart.positions.helio_longitude[b] = 0.0;
    chart = InDisplay(chart, core::DisplayMode::kHeliocentric);
    // Every body at 0: all conjunct; and every declination 0: all parallel.
    core::OrbTable orbs;
    orbs.Set(1, 1.0f);
    orbs.Set(6, 0.5f);
    const QStringList lines = AspectListLines(chart, core::EnabledBodies(), core::BodyNames(), orbs, 4);
    QVERIFY(lines.size() > 10);
    // The first line after the opening blank starts with the Earth glyph.
    QVERIFY(lines[1].startsWith("  " + G(GlyphId::kEarth) + " "));
    // None of these may appear on any line of the heliocentric list, and the Sun is checked the
    // same way below.
    for (GlyphId absent : {GlyphId::kMoon, GlyphId::kNorthNode, GlyphId::kSouthNode, GlyphId::kAscendant,
                           GlyphId::kMidheaven}) {
      for (const QString& line : lines) QVERIFY2(!line.contains(G(absent)), qPrintable(line));
    }
    for (const QString& line : lines) QVERIFY(!line.contains(G(GlyphId::kSun)));
  }

  void asteroidsAreWrittenByTheirCutName() {
    core::AsteroidList asteroids;
    // Asteroid slot 1 is shown as body 22.
    asteroids.Set(1, {433, "Eros"});
    core::Chart chart = PlantedChart().Body(1, 10, 1, 3).Body(22, 130, 1, -9).Build();
    const QStringList lines =
        AspectListLines(chart, OnlyEnabled({1, 22}), core::BodyNames(asteroids), Orbs(5, 0.5f), 3);
    // The name is cut to 3 letters, the last argument, and set between single blanks as " ERO ".
    // The separators then give "  ERO " after the aspect and "   ERO  " at the start of a line.
    QCOMPARE(lines[1], "  " + G(GlyphId::kSun) + " " + G(GlyphId::kTrine) + "  ERO ");
    QCOMPARE(lines[2], QStringLiteral("   ERO  ") + G(GlyphId::kTrine) + " " + G(GlyphId::kSun));
    // A width of 99 keeps the whole name " EROS " with no padding up to the width, and a width of
    // -1 leaves only the two blanks.
    QCOMPARE(AspectListBodyGlyph(22, false, core::BodyNames(asteroids), 99), QStringLiteral(" EROS "));
    QCOMPARE(AspectListBodyGlyph(22, false, core::BodyNames(asteroids), -1), QStringLiteral("  "));
  }

  void disabledAndUncomputedBodiesAreLeftOut() {
    // Body 9 is left uncomputed and body 5 is switched off below, so the Sun has no partner even
    // with a 30-degree trine orb.
    core::Chart chart = PlantedChart().Body(1, 10).Body(5, 130).Missing(9).Build();
    core::EnabledBodies enabled = OnlyEnabled({1, 5, 9});
    enabled.Set(5, false);
    const QStringList lines = AspectListLines(chart, enabled, core::BodyNames(), Orbs(5, 30.0f), 4);
    QCOMPARE(lines, (QStringList{QString(), QString()}));
  }

  void printedListHoldsEachDrawnPairOnce() {
    const core::Chart chart = PlantedChart().Body(1, 10).Body(10, 130).Body(2, 250).Body(5, 41).Build();
    core::OrbTable orbs;
    orbs.Set(4, 5.0f);  // trines: Sun-Moon, Sun-Mercury, Moon-Mercury
    orbs.Set(7, 1.0f);  // semi-sextile: Sun-Jupiter at 31
    // Each pair comes once, in list order: first every pair of the Sun, with the Moon before
    // Mercury before Jupiter, then Moon with Mercury. Jupiter at 41 is 89 from the Moon and 209
    // from Mercury, so it has no other aspect. Without the Moon, the Sun-Mercury trine and the
    // Sun-Jupiter semi-sextile are all that is left.
    const std::vector<PrintedAspect> aspects = PrintedAspects(chart, OnlyEnabled({1, 2, 5, 10}), orbs);
    const std::vector<PrintedAspect> expected = {{1, 10, core::aspect::kTrine},
                                                 {1, 2, core::aspect::kTrine},
                                                 {1, 5, core::aspect::kSemiSextile},
                                                 {10, 2, core::aspect::kTrine}};
    QCOMPARE(aspects, expected);
    // A hidden body takes no part.
    QCOMPARE(PrintedAspects(chart, OnlyEnabled({1, 2, 5}), orbs).size(), std::size_t{2});
  }

  void printedListFollowsTheDisplaysSkipList() {
    core::Chart chart =
        PlantedChart().Body(1, 10, 1, 0).Body(11, 130, 1, 0).Body(13, 250, 1, 0).Body(10, 250, 1, 0).Build();
    chart = InDisplay(chart, core::DisplayMode::kDeclination);
    core::OrbTable orbs;
    orbs.Set(1, 1.0f);
    // In declination mode, bodies 11 and 13 must not appear in any printed pair, though every body
    // sits at declination 0 and slot 1 has an orb of 1.
    for (const PrintedAspect& aspect : PrintedAspects(chart, OnlyEnabled({1, 10, 11, 13}), orbs)) {
      QVERIFY(aspect.first != 11 && aspect.first != 13 && aspect.second != 11 && aspect.second != 13);
    }
  }
};

QTEST_MAIN(AspectListTest)
#include "aspect_list_test.moc"
