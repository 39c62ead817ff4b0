// The wheel's rules that need no layout: aspect lines, glyph codes, colours, options, the
// chart scale, the spreading of close items and the placing of the wheel beside its caption.

#include <QtTest>
#include <cmath>

#include "engine/angles.h"
#include "graphics/aspect_lines.h"
#include "graphics/glyphs.h"
#include "graphics/standard_colours.h"
#include "graphics/text_metrics.h"
#include "graphics/wheel_frame.h"
#include "graphics/wheel_geometry.h"
#include "graphics/wheel_layout.h"
#include "graphics/wheel_options.h"
#include "graphics/wheel_spread.h"
#include "wheel_scenes.h"

using namespace quorvane;
using namespace quorvane::gui;
namespace aspect = core::aspect;

namespace {

// Tests wheel rules that can be checked without painting: which aspect line two longitudes get,
// the drawn codes and their colours, glyph codes, standard and element colours, option fallbacks
// and notices, the chart scale, caption placement and the spreading of close items. Most checks
// call one function and compare its result. ShippedLineOrbs resolves the shipped options for the
// screen and keeps only the line orbs. Constant builds a NeededSeparation that ignores its four
// arguments and returns one fixed gap. DistanceToRect measures how far the wheel centre lies from
// the caption. The _data slots feed rows to their slot of the same name through QFETCH.
WheelLineOrbs ShippedLineOrbs() {
  return ResolveWheelOptions(testing_support::ShippedOptions(), WheelSurface::kScreen).orbs;
}

NeededSeparation Constant(double separation) {
  return [separation](std::size_t, std::size_t, double, double) { return separation; };
}

double DistanceToRect(const QPointF& point, const QRectF& rect) {
  // dx is how far the point lies left of or right of the rectangle, and 0 inside its horizontal
  // span; dy is the same vertically. hypot then gives the distance to the nearest edge or corner,
  // and 0 for a point inside.
  const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
  const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

class WheelRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // --- Aspect lines --------------------------------------------------------------------------------

  void aspectLineCodes_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("declination");
    QTest::addColumn<int>("code");
    // Shipped orbs: conjunction 8, sextile 6, square 7, trine 7, opposition 8, contra-parallel
    // 1, semi-sextile 2, quincunx 3.
    QTest::newRow("sextile at its lower bound") << 0.0 << 54.0 << false << aspect::kSextile;
    // The sextile is 60 with orb 6, so both ends, 54 and 66, still count; at 66.5 the pair gets no
    // line.
    QTest::newRow("sextile at its upper bound") << 0.0 << 66.0 << false << aspect::kSextile;
    QTest::newRow("past the sextile") << 0.0 << 66.5 << false << aspect::kNone;
    // 10 and 18 are exactly 8 apart, the conjunction orb, yet get no line: unlike the sextile's
    // ends, this bound excludes equality.
    QTest::newRow("conjunction bound is strict") << 10.0 << 18.0 << false << aspect::kNone;
    QTest::newRow("inside the conjunction") << 10.0 << 17.9 << false << aspect::kConjunction;
    // 356 and 3 are 7 apart across 0, inside the conjunction orb of 8.
    QTest::newRow("conjunction across 0 Aries") << 356.0 << 3.0 << false << aspect::kConjunction;
    QTest::newRow("opposition from 172") << 0.0 << 172.0 << false << aspect::kOpposition;
    // 10 and 198 are 188 apart. This folds to 360 − 188 = 172, which is 8 from 180 and so within
    // the opposition orb.
    QTest::newRow("separations fold onto 180") << 10.0 << 198.0 << false << aspect::kOpposition;
    // 147 is 3 short of 150, the quincunx's orb; 32 in the next row is 2 from 30, the
    // semi-sextile's orb.
    QTest::newRow("quincunx") << 0.0 << 147.0 << false << aspect::kQuincunx;
    QTest::newRow("semi-sextile") << 100.0 << 132.0 << false << aspect::kSemiSextile;
    QTest::newRow("semi-square is no line") << 0.0 << 45.0 << false << aspect::kNone;
  }

  void aspectLineCodes() {
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, declination);
    QFETCH(int, code);
    // Orbs are resolved from the shipped options for each row, so every row sees the same orbs.
    QCOMPARE(WheelLineAspect(first, second, ShippedLineOrbs(), declination), code);
  }

  // Only the opposition and contra-parallel orbs are set. At 175, five degrees from 180, the pair
  // counts as an opposition only in the declination display, where the contra-parallel orb widens
  // the range to 174. At 173.5 it lies past 174 in both displays.
  void contraParallelOrbCountsOnlyInTheDeclinationDisplay() {
    WheelLineOrbs orbs;
    orbs.opposition = 1;       // from 179
    orbs.contra_parallel = 1;  // one degree of declination: six on the wheel, from 174
    QCOMPARE(WheelLineAspect(0, 175, orbs, true), aspect::kOpposition);
    QCOMPARE(WheelLineAspect(0, 175, orbs, false), aspect::kNone);
    QCOMPARE(WheelLineAspect(0, 173.5, orbs, true), aspect::kNone);
  }

  // Where two aspects both match, the one tested later wins. 58 is inside both the semi-sextile
  // and the sextile, and the sextile wins; 150 is inside both the opposition and the quincunx, and
  // the quincunx wins. 160 is inside the opposition only.
  void laterTestsWinWhereOrbsOverlap() {
    WheelLineOrbs orbs;
    orbs.semi_sextile = 35;  // 30 +- 35 reaches the sextile
    orbs.sextile = 6;
    QCOMPARE(WheelLineAspect(0, 58, orbs, false), aspect::kSextile);
    orbs.opposition = 35;  // from 145
    orbs.quincunx = 3;
    QCOMPARE(WheelLineAspect(0, 150, orbs, false), aspect::kQuincunx);
    QCOMPARE(WheelLineAspect(0, 160, orbs, false), aspect::kOpposition);
    orbs.conjunction = 40;  // tested last: it wins over the semi-sextile
    QCOMPARE(WheelLineAspect(0, 30, orbs, false), aspect::kConjunction);
  }

  void drawnLineCodes() {
    // Walks every code from kNone to kSeptile. The normal display draws the seven listed codes,
    // while the declination display draws the opposition alone.
    for (core::AspectCode code = aspect::kNone; code <= aspect::kSeptile; ++code) {
      const bool normal =
          code == 2 || code == 3 || code == 4 || code == 5 || code == 6 || code == 8 || code == 11;
      QCOMPARE(IsDrawnAspectLine(code, false), normal);
      QCOMPARE(IsDrawnAspectLine(code, true), code == aspect::kOpposition);
    }
  }

  // On screen, trines, quincunxes and conjunctions get fixed colours and squares follow option 98.
  // The printer takes sextile, opposition and semi-sextile colours from options 112 to 114.
  void lineColoursByFamilyAndSurface() {
    const core::OptionValues options = testing_support::ShippedOptions();
    const WheelColours screen = ResolveWheelOptions(options, WheelSurface::kScreen).colours;
    QCOMPARE(AspectLineColour(aspect::kTrine, screen), QColor(0, 224, 0));
    QCOMPARE(AspectLineColour(aspect::kSquare, screen), StandardColour(12));  // option 98
    QCOMPARE(AspectLineColour(aspect::kQuincunx, screen), QColor(0, 0, 255));
    QCOMPARE(AspectLineColour(aspect::kConjunction, screen), QColor(Qt::black));
    const WheelColours printer = ResolveWheelOptions(options, WheelSurface::kPrinter).colours;
    QCOMPARE(AspectLineColour(aspect::kSextile, printer), StandardColour(2));      // option 112
    QCOMPARE(AspectLineColour(aspect::kOpposition, printer), StandardColour(4));   // option 113
    QCOMPARE(AspectLineColour(aspect::kSemiSextile, printer), StandardColour(1));  // option 114
  }

  // --- Glyphs and colours --------------------------------------------------------------------------

  void designCodesMapToTheirSymbols() {
    using F = DesignFace;
    // The two faces number their symbols differently: 233 is the Moon in both, while 236 is the
    // Earth in one and the Part of Fortune in the other. The codes checked at the end give no
    // glyph.
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 192), GlyphId::kSun);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 193), GlyphId::kMoon);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 194), GlyphId::kMercury);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 201), GlyphId::kPluto);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 202), GlyphId::kMidheaven);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 203), GlyphId::kAscendant);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 233), GlyphId::kMoon);
    QCOMPARE(GlyphOfDesignCode(F::kAstroCourier, 236), GlyphId::kEarth);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 224), GlyphId::kSun);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 233), GlyphId::kMoon);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 234), GlyphId::kNorthNode);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 236), GlyphId::kPartOfFortune);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 239), GlyphId::kChiron);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 240), GlyphId::kPholus);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 244), GlyphId::kVesta);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 161), GlyphId::kConjunction);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 164), GlyphId::kTrine);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 166), GlyphId::kParallel);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 176), GlyphId::kSeptile);
    QCOMPARE(GlyphOfDesignCode(F::kZodorn, 177), GlyphId::kContraParallel);
    for (int code : {160, 178, 223, 245}) QVERIFY(!GlyphOfDesignCode(F::kZodorn, code));
    for (int code : {191, 204, 234}) QVERIFY(!GlyphOfDesignCode(F::kAstroCourier, code));
    // One character served the Earth and the Part of Fortune.
    QCOMPARE(GlyphOf(GlyphId::kEarth), GlyphOf(GlyphId::kPartOfFortune));
  }

  void bodyGlyphsOnTheWheel() {
    QCOMPARE(WheelBodyGlyphId(core::body::kSun, false), GlyphId::kSun);
    // The second argument turns the Sun's glyph into the Earth's and leaves other bodies as they
    // are.
    QCOMPARE(WheelBodyGlyphId(core::body::kSun, true), GlyphId::kEarth);
    QCOMPARE(WheelBodyGlyphId(core::body::kVesta, false), GlyphId::kVesta);
    // An asteroid has no glyph id, so WheelBodyGlyph falls back to a text glyph: the name cut to
    // the given length.
    QVERIFY(!WheelBodyGlyphId(core::body::kFirstAsteroid, false));
    const Glyph eros = WheelBodyGlyph(core::body::kFirstAsteroid, false, "EROS", 3);
    QCOMPARE(eros.text, QStringLiteral("ERO"));
    QCOMPARE(eros.face, GlyphFace::kText);
  }

  void asteroidNameLengthIsHeldToTheName() {
    // Lengths of zero or below give an empty string, and lengths past the name's end give the
    // whole name.
    QCOMPARE(AsteroidNameCut("EROS", 3), QStringLiteral("ERO"));
    QCOMPARE(AsteroidNameCut("EROS", 0), QString());
    QCOMPARE(AsteroidNameCut("EROS", -4), QString());
    QCOMPARE(AsteroidNameCut("EROS", 99), QStringLiteral("EROS"));
    QCOMPARE(AsteroidNameCut("\xC3\x89ROS", 2), QString::fromUtf8("\xC3\x89R"));  // characters, not bytes
  }

  void sixteenStandardColours() {
    QCOMPARE(StandardColour(0), QColor(0, 0, 0));
    QCOMPARE(StandardColour(1), QColor(0, 0, 128));
    QCOMPARE(StandardColour(7), QColor(192, 192, 192));
    QCOMPARE(StandardColour(9), QColor(0, 0, 255));
    QCOMPARE(StandardColour(14), QColor(255, 255, 0));
    QCOMPARE(StandardColour(15), QColor(255, 255, 255));
    // Number 16 falls outside the sixteen and comes back black; IsStandardColourNumber accepts
    // only whole numbers from 0 to 15, so 2.5 fails as well.
    QCOMPARE(StandardColour(16), QColor(0, 0, 0));
    QVERIFY(IsStandardColourNumber(0) && IsStandardColourNumber(15));
    QVERIFY(!IsStandardColourNumber(16) && !IsStandardColourNumber(-1) && !IsStandardColourNumber(2.5f));
  }

  // Colours repeat every four signs: sign 9 matches sign 1 and sign 12 matches sign 4.
  void elementColoursOfTheSigns() {
    QCOMPARE(ElementColour(1), QColor(255, 0, 0));
    QCOMPARE(ElementColour(2), QColor(0, 224, 0));
    QCOMPARE(ElementColour(3), QColor(255, 128, 64));
    QCOMPARE(ElementColour(4), QColor(0, 0, 255));
    QCOMPARE(ElementColour(9), QColor(255, 0, 0));
    QCOMPARE(ElementColour(12), QColor(0, 0, 255));
  }

  // --- Options -------------------------------------------------------------------------------------

  void badColoursAndSizesFallBackWithOneNotice() {
    core::OptionValues options = testing_support::ShippedOptions();
    // Three bad colour numbers (16, −1, 2.5) and three bad sizes (0, −3, 5000). Each resolves to
    // the fallback compared below, and WheelOptionProblems reports all six.
    options.Set(98, 16);
    options.Set(91, -1);
    options.Set(100, 2.5f);
    options.Set(69, 0);
    options.Set(72, -3);
    options.Set(117, 5000);
    const WheelOptions resolved = ResolveWheelOptions(options, WheelSurface::kScreen);
    QCOMPARE(resolved.colours.square_opposition, StandardColour(12));
    QCOMPARE(resolved.colours.cusp_minutes, StandardColour(8));
    QCOMPARE(resolved.colours.background, StandardColour(15));
    QCOMPARE(resolved.sizes.cusp_numbers, 8.0);
    QCOMPARE(resolved.sizes.body_glyphs, 14.0);
    QCOMPARE(resolved.sizes.void_moon, 16.0);
    QCOMPARE(WheelOptionProblems(options).size(), std::size_t{6});

    core::RecordingNotifier notifier;
    // All problems go into a single notice titled Warning!, which names each option with its value
    // in the form Option 98 (16).
    NotifyWheelOptionProblems(options, notifier);
    QCOMPARE(notifier.notices.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(notifier.notices[0].title), QStringLiteral("Warning!"));
    for (const char* option : {"Option 98 (16)", "Option 91 (-1)", "Option 100 (2.5)", "Option 69 (0)",
                               "Option 72 (-3)", "Option 117 (5000)"}) {
      QVERIFY2(notifier.notices[0].text.find(option) != std::string::npos, option);
    }
  }

  void shippedOptionsRaiseNoNotice() {
    core::RecordingNotifier notifier;
    NotifyWheelOptionProblems(testing_support::ShippedOptions(), notifier);
    QVERIFY(notifier.notices.empty());
  }

  // Screen and printer read separate option numbers: the caption colour comes from 88 or 103, the
  // ring scale colour from 90 or 105, and the glyph width offset from 60 or 64. The printer
  // background is white whatever the options say.
  void printerReadsItsOwnOptions() {
    core::OptionValues options = testing_support::ShippedOptions();
    options.Set(88, 1);
    options.Set(103, 4);
    options.Set(90, 2);
    options.Set(105, 3);
    options.Set(60, 1.5f);
    options.Set(64, -2);
    const WheelOptions screen = ResolveWheelOptions(options, WheelSurface::kScreen);
    const WheelOptions printer = ResolveWheelOptions(options, WheelSurface::kPrinter);
    QCOMPARE(screen.colours.caption, StandardColour(1));
    QCOMPARE(printer.colours.caption, StandardColour(4));
    QCOMPARE(screen.colours.ring_scale, StandardColour(2));
    QCOMPARE(printer.colours.ring_scale, StandardColour(3));
    QCOMPARE(screen.offsets.glyph_width, 1.5);
    QCOMPARE(printer.offsets.glyph_width, -2.0);
    QCOMPARE(printer.colours.background, QColor(Qt::white));
  }

  // --- Chart scale and framing ---------------------------------------------------------------------

  void chartScaleOfASurface() {
    QCOMPARE(ChartScaleFor(QSizeF(450, 450)), 225.0);
    QCOMPARE(ChartScaleFor(QSizeF(640, 480)), 300.0);
    QCOMPARE(ChartScaleFor(QSizeF(300, 200)), 338.0);  // 337.5 rounds to even
    QCOMPARE(ChartScaleFor(QSizeF(400, 900)), 244.0);
    // The printed scale depends only on the wheel style, not on any surface size.
    QCOMPARE(PrintedChartScale(WheelStyle::kAmerican), 265.0);
    QCOMPARE(PrintedChartScale(WheelStyle::kEuropean), 272.0);
  }

  void captionNeverTouchesTheWheel_data() {
    // The surfaces range from square to clearly wide and clearly tall, with near-square cases on
    // both sides.
    QTest::addColumn<QSizeF>("surface");
    QTest::newRow("square 400") << QSizeF(400, 400);
    QTest::newRow("square 3840") << QSizeF(3840, 3840);
    QTest::newRow("4:3") << QSizeF(1024, 768);
    QTest::newRow("4K screen") << QSizeF(3840, 2160);
    QTest::newRow("slightly wide") << QSizeF(1100, 1000);
    QTest::newRow("tall") << QSizeF(600, 1000);
    QTest::newRow("slightly tall") << QSizeF(1000, 1100);
  }

  void captionNeverTouchesTheWheel() {
    QFETCH(QSizeF, surface);
    const TextMetrics metrics;
    const WheelLayout layout =
        LayOutWheel(testing_support::SceneOf(testing_support::PlantedChart().Build(),
                                             core::DisplayMode::kNormal, WheelStyle::kEuropean),
                    WheelSurface::kScreen, metrics);
    const QRectF target(QPointF(0, 0), surface);
    const WheelFrame frame = FitWheelFrame(layout, target, ChartScaleFor(surface));
    // The caption block in device pixels.
    const QRectF caption(frame.caption_origin,
                         QSizeF(layout.caption.width, layout.caption.height) * frame.scale);
    // The caption must stay at least the outer ring radius plus the label gap away from the wheel
    // centre, in pixels; 1e-6 allows for floating rounding.
    QVERIFY(DistanceToRect(frame.centre, caption) >= (kOuterRingRadius + kLabelGap) * frame.scale - 1e-6);
    for (const WheelText& text : layout.texts) {
      const QRectF box = text.Box();
      // Each text box, mapped to device pixels, must miss the caption and lie wholly inside the
      // surface.
      const QRectF device(frame.Map(box.bottomLeft()), frame.Map(box.topRight()));
      QVERIFY(!device.normalized().intersects(caption));
      QVERIFY2(target.contains(device.normalized()), qPrintable(text.text));
    }
    // A wide enough surface keeps the wheel centred at the design's size (450 units high), or
    // as much smaller as its cusp labels need to stay on the surface.
    if (surface.width() >= surface.height() * 4.0 / 3.0) {
      // Only surfaces at least 4:3 wide take this branch, so 1100×1000 skips it. For 3840×2160
      // with extent plus margin at or under 225, the scale must be 2160 / 450 = 4.8.
      QCOMPARE(frame.centre, target.center());
      const double half_height = std::max(225.0, layout.extent + kSurfaceMargin);
      QVERIFY(std::fabs(frame.scale - surface.height() / (2.0 * half_height)) < 1e-9);
    }
  }

  // --- Spreading ------------------------------------------------------------------------------------

  void spreadKeepsLoneItemsInPlace() {
    // With a gap of 5 needed, items 90 or more degrees apart stay exactly where they were asked to
    // be.
    const std::vector<double> angles = SpreadAround({10, 100, 200}, Constant(5));
    QCOMPARE(angles, (std::vector<double>{10, 100, 200}));
  }

  void spreadCentresAGroupOnItsWantedPlaces() {
    // 10, 11 and 12 each need 5 degrees between them. They spread to 6, 11 and 16, keeping the
    // group's middle at 11, the middle of the wanted places.
    const std::vector<double> angles = SpreadAround({10, 11, 12}, Constant(5));
    QCOMPARE(angles.size(), std::size_t{3});
    QVERIFY(std::fabs(angles[0] - 6) < 1e-9 && std::fabs(angles[1] - 11) < 1e-9 &&
            std::fabs(angles[2] - 16) < 1e-9);
  }

  void spreadWorksAcrossZeroAndKeepsOrder() {
    // The group straddles 0. With a gap of 10, the result is 350, 0 and 10, and each result keeps
    // the index of its input, so angles[1] belongs to 358.
    const std::vector<double> angles = SpreadAround({2, 358, 0}, Constant(10));
    QVERIFY(std::fabs(angles[1] - 350) < 1e-9);
    QVERIFY(std::fabs(angles[2] - 0) < 1e-9);
    QVERIFY(std::fabs(angles[0] - 10) < 1e-9);
  }

  void spreadShrinksSeparationsThatExceedTheCircle() {
    // A hundred items each needing 5 degrees would take 500 degrees. The gaps shrink to fit the
    // circle, about 360 / 100 = 3.6 each, so every sorted gap must stay above 3.59.
    std::vector<double> wanted(100, 50.0);
    const std::vector<double> angles = SpreadAround(wanted, Constant(5));
    std::vector<double> sorted = angles;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) QVERIFY(sorted[i] - sorted[i - 1] > 3.59);
  }
};

QTEST_MAIN(WheelRulesTest)
#include "wheel_rules_test.moc"
