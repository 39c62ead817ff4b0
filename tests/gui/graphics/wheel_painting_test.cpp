// The wheel painted on images: what a hidden body or a changed colour option changes on the
// picture, that text lands where the layout put it, and that text keeps its proportion from a
// 400-pixel window to a 4K screen.

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

#include "engine/angles.h"
#include "graphics/standard_colours.h"
#include "graphics/text_metrics.h"
#include "graphics/wheel_frame.h"
#include "graphics/wheel_geometry.h"
#include "graphics/wheel_layout.h"
#include "graphics/wheel_painter.h"
#include "wheel_scenes.h"

using namespace quorvane;
using namespace quorvane::gui;
using core::DisplayMode;
using testing_support::PlantedChart;
using testing_support::SceneOf;

// Paints wheel scenes into images and checks the pixels that come out. Paint runs the same three
// steps for every test: it lays the scene out, fits a frame to the image size, then paints. Most
// tests paint one scene twice with a single setting changed. They then collect device-pixel
// rectangles from the first picture's layout, such as text boxes, aspect lines and the background
// patch under a column, and require every changed pixel to fall inside one of them. InkOfText
// paints one text alone on a transparent square to measure its real ink, which the placement and
// proportion tests compare against layout boxes. The metatype declaration lets data rows carry a
// DisplayMode.
Q_DECLARE_METATYPE(DisplayMode)

namespace {

// Keeps the layout and frame next to the image, so a test can map any layout box onto the pixels
// that were painted from it.
struct Picture {
  QImage image;
  WheelLayout layout;
  WheelFrame frame;
};

// The layout must come first because FitWheelFrame sizes the frame from it. The image starts fully
// transparent, so pixels the painter never touches keep alpha 0, which the printer test reads at a
// corner.
Picture Paint(const WheelScene& scene, const QSize& size, WheelSurface surface = WheelSurface::kScreen) {
  const TextMetrics metrics;
  Picture picture;
  picture.layout = LayOutWheel(scene, surface, metrics);
  picture.frame = FitWheelFrame(picture.layout, QRectF(QPointF(0, 0), QSizeF(size)), ChartScaleFor(size));
  picture.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
  picture.image.fill(Qt::transparent);
  QPainter painter(&picture.image);
  PaintWheel(painter, picture.layout, picture.frame);
  return picture;
}

// Patches of background under a column reach 0.3 wheel units past its texts.
double PatchMargin(const WheelFrame& frame) { return 0.3 * frame.scale + 1.5; }

// A layout box on the picture, grown by `margin` pixels.
QRectF DeviceBox(const WheelFrame& frame, const QRectF& box, double margin) {
  // Both corners go through Map and the rectangle is then normalized, so the box comes out with
  // positive size whichever way Map orients the y axis; the margin is added on every side.
  return QRectF(frame.Map(box.bottomLeft()), frame.Map(box.topRight()))
      .normalized()
      .adjusted(-margin, -margin, margin, margin);
}

// Gives the segment's bounding rectangle, not a thin band along it, so a diagonal line claims a
// whole rectangle of pixels and the check stays loose around it.
QRectF DeviceLine(const WheelFrame& frame, const WheelLine& line, double margin) {
  return QRectF(frame.Map(line.from), frame.Map(line.to))
      .normalized()
      .adjusted(-margin, -margin, margin, margin);
}

// Pixels that differ between two pictures of one size.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  // Walks a's size and compares full QRgb values, alpha included; b must be at least as large as
  // a.
  std::vector<QPoint> points;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) points.emplace_back(x, y);
    }
  }
  return points;
}

// True when any area contains the point; an empty list of areas gives false.
bool Inside(const QPoint& point, const std::vector<QRectF>& areas) {
  return std::any_of(areas.begin(), areas.end(), [&](const QRectF& area) { return area.contains(point); });
}

// Pixels in `area` that are not the background.
int InkIn(const QImage& image, const QRectF& area, QRgb background) {
  int count = 0;
  // toAlignedRect rounds outward to whole pixels, and the intersection clips boxes that hang off
  // the image so pixel() is never read out of range.
  const QRect pixels = area.toAlignedRect().intersected(image.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) count += image.pixel(x, y) != background;
  return count;
}

// The bounding rectangle of non-transparent pixels.
QRect InkBounds(const QImage& image) {
  // Starts as a null QRect, which united() replaces with the first pixel; alpha above 40 skips
  // faint antialiasing fringes, and an image with no ink returns a null rect.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 40) bounds = bounds.united(QRect(x, y, 1, 1));
    }
  }
  return bounds;
}

// Where `text` leaves ink when painted alone at `centre` (device pixels).
QRectF InkOfText(const WheelText& text, const QPointF& centre, double scale) {
  // The square is twice the text's pixel size on each side of the centre, plus 4 pixels: for a
  // text of 10 pixels, pad is 24 and the scratch image is 48 by 48.
  const double pad = text.size * scale * 2.0 + 4.0;
  QImage alone(QSize(static_cast<int>(2 * pad), static_cast<int>(2 * pad)),
               QImage::Format_ARGB32_Premultiplied);
  alone.fill(Qt::transparent);
  QPainter painter(&alone);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintWheelText(painter, text, QPointF(pad, pad), scale);
  painter.end();
  // The text was painted at (pad, pad), so shifting by centre minus pad moves its ink bounds to
  // where the text sits on the full picture.
  return QRectF(InkBounds(alone)).translated(centre - QPointF(pad, pad));
}

WheelScene SpacedScene(DisplayMode mode = DisplayMode::kNormal, WheelStyle style = WheelStyle::kEuropean) {
  WheelScene scene = SceneOf(testing_support::WithHelioLongitudes(PlantedChart().Build(), 10.0), mode, style);
  scene.options.Set(47, 0);  // no aspect lines: a body's absence then changes only its own column
  return scene;
}

}  // namespace

class WheelPaintingTest : public QObject {
  Q_OBJECT

 private slots:
  void enabledBodyDrawsAndDisabledOneDoesNot() {
    for (WheelStyle style : {WheelStyle::kAmerican, WheelStyle::kEuropean}) {
      // Neptune (143) stands alone in its house; its neighbours within 30 degrees are hidden, so
      // that hiding Neptune moves no other column.
      WheelScene scene = SpacedScene(DisplayMode::kNormal, style);
      // Clears every other body within 30 degrees on either side of Neptune. With Neptune at 350,
      // a body at 5 gives apart 15 and a body at 325 gives 335, so both are hidden.
      const double neptune_at = scene.chart.display.longitude[core::body::kNeptune];
      for (core::BodyId body = 1; body <= core::kBodyCount; ++body) {
        const double apart = core::NormalizeDegrees(scene.chart.display.longitude[body] - neptune_at);
        if (body != core::body::kNeptune && (apart < 30.0 || apart > 330.0)) scene.enabled.Set(body, false);
      }
      // Both pictures use the same 900-pixel size; all expected areas come from the shown
      // picture's layout and frame.
      const Picture shown = Paint(scene, QSize(900, 900));
      scene.enabled.Set(core::body::kNeptune, false);
      const Picture hidden = Paint(scene, QSize(900, 900));

      // Its texts and the patch of background under them, and its mark on the ring.
      std::vector<QRectF> neptune;
      QRectF column;
      for (const WheelText& text : shown.layout.texts) {
        if (text.body != core::body::kNeptune || text.kind == WheelTextKind::kAspectGlyph) continue;
        neptune.push_back(DeviceBox(shown.frame, text.Box(), 1.5));
        column = column.united(text.Box());
      }
      // The union of Neptune's text boxes, grown by PatchMargin, covers the background patch
      // painted under the column.
      neptune.push_back(DeviceBox(shown.frame, column, PatchMargin(shown.frame)));
      for (const WheelLine& line : shown.layout.lines) {
        if (line.first == core::body::kNeptune) neptune.push_back(DeviceLine(shown.frame, line, 2.0));
      }
      // At least four areas are required, so the containment check below cannot pass just because
      // too few areas were collected.
      QVERIFY(neptune.size() >= 4);
      const std::vector<QPoint> changed = Differences(shown.image, hidden.image);
      // Requires more than 50 changed pixels, so hiding the body must actually remove something
      // from the picture.
      QVERIFY(changed.size() > 50);
      for (const QPoint& point : changed)
        QVERIFY2(Inside(point, neptune), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));

      const QRgb background = StandardColour(15).rgba();
      // Takes the first area collected, which comes from Neptune's first text in layout order.
      // That area must hold ink before the body is hidden and be pure background after.
      const QRectF glyph = neptune.front();
      QVERIFY(InkIn(shown.image, glyph, background) > 30);
      QCOMPARE(InkIn(hidden.image, glyph, background), 0);
    }
  }

  // Each row gives an option number, the display mode that shows its element, and the text kinds
  // that option colours; an empty list stands for the caption block.
  void colourOptionChangesOnlyItsElement_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("91 cusp minutes") << 91 << DisplayMode::kNormal
                                     << QList<int>{static_cast<int>(WheelTextKind::kCuspMinutes)};
    QTest::newRow("89 cusp degrees") << 89 << DisplayMode::kNormal
                                     << QList<int>{static_cast<int>(WheelTextKind::kCuspDegrees)};
    QTest::newRow("93 declination labels")
        << 93 << DisplayMode::kDeclination << QList<int>{static_cast<int>(WheelTextKind::kDeclination)};
    QTest::newRow("88 caption") << 88 << DisplayMode::kNormal << QList<int>{};
  }

  void colourOptionChangesOnlyItsElement() {
    QFETCH(int, option);
    QFETCH(DisplayMode, mode);
    QFETCH(QList<int>, kinds);
    WheelScene scene = SpacedScene(mode);
    const Picture before = Paint(scene, QSize(800, 800));
    // Both pictures are painted at 800 pixels, with only this option's colour number changed in
    // between.
    scene.options.Set(option, 13);
    const Picture after = Paint(scene, QSize(800, 800));

    std::vector<QRectF> governed;
    for (const WheelText& text : before.layout.texts) {
      if (kinds.contains(static_cast<int>(text.kind)))
        governed.push_back(DeviceBox(before.frame, text.Box(), 2.0));
    }
    // The caption is no layout text, so its area is built from the frame's caption origin and the
    // block's size scaled to pixels.
    if (kinds.isEmpty()) {  // the caption block
      const CaptionBlock& caption = before.layout.caption;
      // The block's advance widths, and a pixel and a half for ink beyond a line's last advance.
      governed.push_back(
          QRectF(before.frame.caption_origin, QSizeF(caption.width, caption.height) * before.frame.scale)
              .adjusted(-2, -2, 3.5, 2));
    }
    const std::vector<QPoint> changed = Differences(before.image, after.image);
    QVERIFY(changed.size() > 20);
    for (const QPoint& point : changed)
      QVERIFY2(Inside(point, governed), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
  }

  void squareLineColourChangesOnlySquaresAndOppositions() {
    // Bodies at 10, 100, 190 and 250 give squares 10–100 and 100–190, an opposition 10–190, and
    // 150, 60 and 120 degree pairs. The changes must therefore stay on the first three lines only.
    WheelScene scene = SceneOf(PlantedChart().Body(1, 10).Body(2, 100).Body(3, 190).Body(4, 250).Build(),
                               DisplayMode::kNormal, WheelStyle::kEuropean);
    const Picture before = Paint(scene, QSize(800, 800));
    // Option 98 colours squares and oppositions together, as the rules test's AspectLineColour
    // checks show.
    scene.options.Set(98, 13);
    const Picture after = Paint(scene, QSize(800, 800));
    std::vector<QRectF> governed;
    for (const WheelLine& line : before.layout.lines) {
      if (line.code == core::aspect::kSquare || line.code == core::aspect::kOpposition)
        governed.push_back(DeviceLine(before.frame, line, 2.0));
    }
    QVERIFY(!governed.empty());
    const std::vector<QPoint> changed = Differences(before.image, after.image);
    QVERIFY(!changed.empty());
    for (const QPoint& point : changed) QVERIFY(Inside(point, governed));
  }

  void voidMoonIsDrawnInItsOwnColour() {
    WheelScene scene = SpacedScene();
    // With the flag set, the Moon glyph is expected to be bold, 16 points and magenta, from
    // options 117 and 118.
    scene.chart.display.moon_flag = true;
    const Picture picture = Paint(scene, QSize(800, 800));
    const QColor magenta = StandardColour(5);  // option 118
    bool found = false;
    for (const WheelText& text : picture.layout.texts) {
      if (text.kind != WheelTextKind::kBodyGlyph || text.body != core::body::kMoon) continue;
      QVERIFY(text.bold);
      QCOMPARE(text.size, 16.0 * kUnitsPerPoint);  // option 117, points
      QCOMPARE(text.colour, magenta);
      const QRect area = DeviceBox(picture.frame, text.Box(), 0).toAlignedRect();
      // Stops at the first pixel that is exactly magenta; antialiased edges are blends, so only
      // the glyph's solid ink matches.
      for (int y = area.top(); y <= area.bottom() && !found; ++y)
        for (int x = area.left(); x <= area.right() && !found; ++x)
          found = picture.image.pixelColor(x, y) == magenta;
    }
    QVERIFY(found);
  }

  // Each text painted alone lands inside the box the layout gave it.
  void textLandsInItsBox_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("400") << 400;
    QTest::newRow("3840") << 3840;
  }

  void textLandsInItsBox() {
    QFETCH(int, side);
    const Picture picture = Paint(SpacedScene(), QSize(side, side));
    // Each box is grown by 1.5 pixels so antialiased edges of the ink still fit inside.
    const double tolerance = 1.5;  // pixels of antialiasing
    int checked = 0;
    for (const WheelText& text : picture.layout.texts) {
      if (text.kind != WheelTextKind::kBodyGlyph && text.kind != WheelTextKind::kCuspMinutes) continue;
      const QRectF box = DeviceBox(picture.frame, text.Box(), tolerance);
      // Paints the text at the device position of its layout centre with the frame's scale, as
      // PaintWheel would place it.
      const QRectF ink = InkOfText(text, picture.frame.Map(text.centre), picture.frame.scale);
      QVERIFY2(box.contains(ink), qPrintable(text.text));
      ++checked;
    }
    // Requires more than 20 checked texts, so the test cannot pass with an empty selection.
    QVERIFY(checked > 20);
  }

  void textKeepsItsProportionFrom400PixelsTo4K() {
    const WheelScene scene = SpacedScene();
    // For each side, widths keeps the ink width of the last Jupiter body glyph in the layout; it
    // stays 0 if none is found.
    double widths[2] = {0, 0};
    const int sides[2] = {400, 3840};
    for (int i = 0; i < 2; ++i) {
      const Picture picture = Paint(scene, QSize(sides[i], sides[i]));
      for (const WheelText& text : picture.layout.texts) {
        if (text.kind != WheelTextKind::kBodyGlyph || text.body != core::body::kJupiter) continue;
        widths[i] = InkOfText(text, picture.frame.Map(text.centre), picture.frame.scale).width();
      }
    }
    QVERIFY(widths[0] > 5);
    const double ratio = widths[1] / widths[0];
    // 3840 / 400 is 9.6, so the ratio must lie between 8.4 and 10.8; the slack covers pixel
    // rounding of the small glyph.
    QVERIFY2(std::fabs(ratio - 3840.0 / 400.0) < 1.2, qPrintable(QString::number(ratio)));
  }

  void screenFillsItsBackgroundAndThePrinterLeavesThePageAlone() {
    WheelScene scene = SpacedScene();
    // Option 100 sets the background colour, here to standard colour 7. The screen picture must
    // show it at the far corner, while the printer picture leaves that corner transparent.
    scene.options.Set(100, 7);
    const Picture screen = Paint(scene, QSize(500, 500), WheelSurface::kScreen);
    QCOMPARE(screen.image.pixelColor(499, 499), StandardColour(7));
    const Picture printer = Paint(scene, QSize(500, 500), WheelSurface::kPrinter);
    QCOMPARE(qAlpha(printer.image.pixel(499, 499)), 0);
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(WheelPaintingTest)
#include "wheel_painting_test.moc"
