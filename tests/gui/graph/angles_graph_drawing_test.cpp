// The angles graph's drawing: layout, grid, curve and reference-line geometry, checked on
// painted images.

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "graph/angles_graph_layout.h"
#include "graph/angles_graph_picture.h"
#include "graph/reference_lines.h"

namespace quorvane::gui {
namespace {

// Builds angles graphs by hand and checks, on images painted or laid out at a known size, where
// the drawing puts its grid, curve, labels, captions and notes. GraphOf and Ramp make the graphs,
// MakeAnglesGraphContent turns them into content, and LayoutOf and Painted lay that content out or
// paint it on a 640 by 480 image by default. The tests then map graph values to device pixels
// through the layout's ToDevice and count pixels there. MarkedPixelsInRow counts anything that is
// not white, so the plot area is expected to be white, and IsCurveRed picks out the curve.
core::AnglesGraph GraphOf(int length, std::vector<float> values) {
  core::AnglesGraph graph;
  graph.date_text = "12/13/2026";
  graph.start_minute_of_day = 6 * 60;
  graph.length_minutes = length;
  graph.step_minutes = 1;
  graph.point_count = length + 1;
  graph.values = std::move(values);
  return graph;
}

// A ramp from 0 to 100 over a quarter day.
core::AnglesGraph Ramp() {
  // Point i holds i * 100 / 360, so index 180, in the middle of the 361 points, holds 50 and the
  // value rises by 100 / 360 per minute.
  std::vector<float> values;
  for (int i = 0; i <= 360; ++i) values.push_back(static_cast<float>(i) * 100.0f / 360.0f);
  return GraphOf(360, values);
}

QImage Painted(const AnglesGraphContent& content, const AnglesGraphView& view, QSize size = {640, 480}) {
  // The image starts black so that any pixel the drawing leaves alone stays black and can be told
  // apart from the white plot.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  DrawAnglesGraph(painter, QRectF(QPointF(0, 0), QSizeF(size)), content, view);
  return image;
}

AnglesGraphLayout LayoutOf(const AnglesGraphContent& content, QSize size = {640, 480}) {
  QImage device(size, QImage::Format_RGB32);
  // The image only serves as the device the layout measures its font on; nothing is painted here,
  // and the third argument is false, where layoutKeepsLabelsApart passes true.
  return LayOutAnglesGraph(QRectF(QPointF(0, 0), QSizeF(size)), content, false, &device);
}

// The thresholds accept strong red even where antialiasing blends the curve's edge, while white,
// black and grey pixels all fail.
bool IsCurveRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 120 && qBlue(pixel) < 120; }

// How many pixels of the row at `y` between `left` and `right` differ from white.
int MarkedPixelsInRow(const QImage& image, int y, int left, int right) {
  int marked = 0;
  // Both ends are inclusive, so left 10 and right 19 check ten pixels.
  for (int x = left; x <= right; ++x) marked += image.pixel(x, y) != qRgb(255, 255, 255);
  return marked;
}

int RedPixelsInColumns(const QImage& image, int left, int right) {
  int red = 0;
  for (int x = left; x <= right; ++x) {
    // Every row of each column is scanned, so the count covers the caption and labels too, not
    // only the plot.
    for (int y = 0; y < image.height(); ++y) red += IsCurveRed(image.pixel(x, y));
  }
  return red;
}

}  // namespace

// Each private slot is a test that QtTest runs, and a slot ending in _data supplies the rows for
// the slot of the same name without it.
class AnglesGraphDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void gridLinesCrossThePlotAtEveryTickOnlyWhenAskedFor() {
    const AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout layout = LayoutOf(content);
    AnglesGraphView view;
    const QImage plain = Painted(content, view);
    view.grid_lines = true;
    const QImage grid = Painted(content, view);

    // Rows of the ticks, left of where the ramp passes, so the curve does not count.
    const int left = static_cast<int>(layout.plot.left()) + 3;
    for (const double tick : content.scale->ticks) {
      const int y = static_cast<int>(std::lround(layout.ToDevice({0, content.scale->HeightOf(tick)}).y()));
      if (y <= layout.plot.top() + 2 || y >= layout.plot.bottom() - 2) continue;  // the axis itself
      // The ramp reaches value v at v / 100 of the plot width, so stopping at the x of tick - 8
      // ends the row left of the curve; for tick 50 the row stops at 42% of the width.
      const int right = static_cast<int>(layout.ToDevice({core::kPlotWidth * (tick - 8) / 100.0, 0}).x());
      // Low ticks leave rows shorter than 20 pixels, too short to tell a line from noise, so they
      // are skipped.
      if (right - left < 20) continue;
      QVERIFY2(MarkedPixelsInRow(grid, y, left, right) > (right - left) * 9 / 10,
               qPrintable(QString::number(tick)));
      QCOMPARE(MarkedPixelsInRow(plain, y, left, right), 0);
    }
  }

  void theCurveIsRedAndStaysInsideThePlot() {
    const AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout layout = LayoutOf(content);
    const QImage image = Painted(content, AnglesGraphView{});
    // The ramp is at 50 exactly halfway across, so the curve must pass near this point; rows two
    // above and below allow for rounding and the pen's width.
    const QPoint middle = layout.ToDevice({core::kPlotWidth / 2, content.scale->HeightOf(50)}).toPoint();
    bool red_near_middle = false;
    for (int dy = -2; dy <= 2; ++dy) red_near_middle |= IsCurveRed(image.pixel(middle.x(), middle.y() + dy));
    QVERIFY(red_near_middle);
    // No red may reach the left margin, which holds the value labels.
    QCOMPARE(RedPixelsInColumns(image, 0, static_cast<int>(layout.plot.left()) - 4), 0);
  }

  void aShortFileDrawsOnlyTheValuesRead() {
    std::vector<float> values(100, 10.0f);  // 100 of the 361 values the heading announces
    const AnglesGraphContent content =
        MakeAnglesGraphContent(GraphOf(360, values), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout layout = LayoutOf(content);
    const QImage image = Painted(content, AnglesGraphView{});
    // Index 99 is the last value read; taking the ceiling of its x makes the bound include the
    // pixel the last segment ends on.
    const int last_read =
        static_cast<int>(std::ceil(layout.ToDevice({core::PointX(content.graph, 99), 0}).x()));
    QVERIFY(RedPixelsInColumns(image, static_cast<int>(layout.plot.left()) + 2, last_read - 2) > 0);
    // Beyond the last value read plus a few pixels, nothing red may appear, though the graph
    // announces 361 points.
    QCOMPARE(RedPixelsInColumns(image, last_read + 3, image.width() - 1), 0);
  }

  void aValueThatIsNotANumberLeavesAGap() {
    const AnglesGraphContent content =
        MakeAnglesGraphContent(GraphOf(4, {10.0f, 20.0f, NAN, 20.0f, 10.0f}), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout layout = LayoutOf(content);
    const QImage image = Painted(content, AnglesGraphView{});
    // With points 0 to 4 and NaN at index 2, both segments touching point 2 are missing, so the
    // span from point 1 to point 3, four pixels in from each end, must hold no red.
    const int after_second = static_cast<int>(layout.ToDevice({core::PointX(content.graph, 1), 0}).x()) + 4;
    const int before_fourth = static_cast<int>(layout.ToDevice({core::PointX(content.graph, 3), 0}).x()) - 4;
    QCOMPARE(RedPixelsInColumns(image, after_second, before_fourth), 0);
    // The segment from point 0 to point 1 is still drawn.
    QVERIFY(RedPixelsInColumns(image, static_cast<int>(layout.plot.left()) + 3, after_second - 6) > 0);
  }

  void noValuesDrawNoAxis() {
    // A single value that is not a number leaves the content without a scale.
    const AnglesGraphContent content = MakeAnglesGraphContent(GraphOf(360, {NAN}), core::HouseSystem::kKoch);
    QVERIFY(!content.scale);
    const AnglesGraphLayout layout = LayoutOf(content);
    const QImage image = Painted(content, AnglesGraphView{});
    const int x = static_cast<int>(layout.plot.left());
    for (int y = static_cast<int>(layout.plot.top()); y < layout.plot.bottom(); ++y) {
      // Without a scale the axis line at the plot's left edge is not drawn, so that whole column
      // stays white.
      QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }
    // "No values to draw" stands in the middle of the plot.
    const QRect middle(layout.plot.center().toPoint() - QPoint(60, 10), QSize(120, 20));
    int dark = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
      dark += MarkedPixelsInRow(image, y, middle.left(), middle.right());
    QVERIFY(dark > 50);
  }

  void theWholePictureStaysInsideItsTarget() {
    const AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kPlacidus);
    AnglesGraphView view;
    // Turning on the read-out line and setting a background brings more of the drawing into play,
    // and all of it must stay within the target.
    view.read_out_line = true;
    view.background = Qt::white;
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawAnglesGraph(painter, QRectF(100, 50, 500, 400), content, view);
    // Ending the painter before reading pixels makes sure everything painted has reached the
    // image.
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The image was filled black, so any pixel outside the target that is not black was
        // painted past the target's edge.
        if (!QRect(100, 50, 500, 400).contains(x, y)) QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
      }
    }
  }

  void layoutKeepsLabelsApart_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("length");
    QTest::newRow("small window, whole day") << QSize(320, 240) << 1440;
    QTest::newRow("window, whole day") << QSize(957, 520) << 1440;
    QTest::newRow("window, quarter") << QSize(957, 520) << 360;
    QTest::newRow("wide image, quarter") << QSize(4000, 900) << 360;
    QTest::newRow("tall image, whole day") << QSize(600, 2000) << 1440;
  }

  void layoutKeepsLabelsApart() {
    QFETCH(QSize, size);
    QFETCH(int, length);
    std::vector<float> values(static_cast<std::size_t>(length) + 1, 0.0f);
    // The first and last values stretch the scale below zero and well above the other values, so
    // the value labels must cover a wide range.
    values.front() = -180.0f;
    values.back() = 240.0f;
    const AnglesGraphContent content =
        MakeAnglesGraphContent(GraphOf(length, values), core::HouseSystem::kPlacidus);
    QImage device(size, QImage::Format_RGB32);
    const AnglesGraphLayout layout =
        LayOutAnglesGraph(QRectF(QPointF(0, 0), QSizeF(size)), content, true, &device);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    QVERIFY(target.contains(layout.plot));
    QVERIFY(layout.caption_band.bottom() < layout.plot.top());
    QVERIFY(layout.read_out_band.top() > layout.plot.bottom());

    const QFontMetricsF metrics(layout.font, &device);
    QVERIFY(layout.time_labels.size() >= 2);
    for (std::size_t i = 1; i < layout.time_labels.size(); ++i) {
      // Neighbouring time labels must lie further apart than the width of the later label's text,
      // or their texts would overlap.
      const double gap = layout.XOfMinute(layout.time_labels[i].minutes_from_start, length) -
                         layout.XOfMinute(layout.time_labels[i - 1].minutes_from_start, length);
      QVERIFY2(gap > metrics.horizontalAdvance(layout.time_labels[i].text),
               qPrintable(layout.time_labels[i].text));
    }
    // The spacing between labelled ticks in pixels is the labelled value step over the scale's
    // range times the plot height; for example, a label every 2 ticks of 30 over a range of 450 on
    // a 300 pixel plot gives 40 pixels, which must be at least a line of text.
    const double labelled_spacing = layout.value_label_every * content.scale->tick_step /
                                    (content.scale->top - content.scale->bottom) * layout.plot.height();
    QVERIFY(labelled_spacing >= metrics.height());
  }

  void timeLabelIntervals_data() {
    QTest::addColumn<double>("label_width");
    QTest::addColumn<double>("axis_width");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("interval");
    // Columns give the label width and axis width in pixels, the scan length in minutes and the
    // expected minutes between labels; for "quarter", 60 minute labels over 360 minutes make 6
    // gaps of about 133 pixels on an 800 pixel axis.
    QTest::newRow("roomy quarter") << 60.0 << 1200.0 << 360 << 30;
    QTest::newRow("quarter") << 100.0 << 800.0 << 360 << 60;
    QTest::newRow("day") << 100.0 << 1000.0 << 1440 << 180;
    QTest::newRow("narrow day") << 100.0 << 300.0 << 1440 << 720;
    // A zero-length scan still yields an interval, 15 minutes.
    QTest::newRow("one point") << 100.0 << 300.0 << 0 << 15;
  }

  void timeLabelIntervals() {
    QFETCH(double, label_width);
    QFETCH(double, axis_width);
    QFETCH(int, length);
    QFETCH(int, interval);
    QCOMPARE(TimeLabelInterval(label_width, axis_width, length), interval);
  }

  void timeLabelsStartAtTheScansStart() {
    const AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout layout = LayoutOf(content);
    // The scan starts at 360 minutes after midnight, so the first label is at offset 0 and the
    // last, 360 minutes later, at noon.
    QCOMPARE(layout.time_labels.front().text, QStringLiteral("06:00 am"));
    QCOMPARE(layout.time_labels.front().minutes_from_start, 0);
    QCOMPARE(layout.time_labels.back().text, QStringLiteral("12:00 pm"));
    QCOMPARE(layout.time_labels.back().minutes_from_start, 360);
  }

  void captionsNameTheDateAndTheScannedHouseSystem() {
    const AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kRegiomontanus);
    QCOMPARE(content.title, QStringLiteral("Reduzuzi Dizuvuzada on 12/13/2026"));
    // The house system caption names the system passed to MakeAnglesGraphContent.
    QCOMPARE(content.house_system, QStringLiteral("Regiomontanus houses"));
  }

  // A note (a clock change the scan crossed) takes a line of its own under the caption: the
  // plot moves down for it and its text is drawn there.
  void aNoteStandsUnderTheCaption() {
    AnglesGraphContent content = MakeAnglesGraphContent(Ramp(), core::HouseSystem::kPlacidus);
    const AnglesGraphLayout plain = LayoutOf(content);
    // Without notes the notes band takes no height.
    QVERIFY(plain.notes_band.height() == 0.0);
    content.notes = {QStringLiteral("Europe/Berlin: clocks go forward")};
    const AnglesGraphLayout noted = LayoutOf(content);
    QVERIFY(noted.notes_band.top() >= noted.caption_band.bottom());
    QVERIFY(noted.plot.top() > noted.notes_band.bottom());
    QVERIFY(noted.plot.top() > plain.plot.top());

    AnglesGraphView view;
    const QImage image = Painted(content, view);
    const QRect band = noted.notes_band.toAlignedRect();
    int marked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      marked += MarkedPixelsInRow(image, y, band.left(), band.right());
    QVERIFY(marked > 50);
  }

  void referenceLines_data() {
    QTest::addColumn<QLineF>("through");
    QTest::addColumn<QLineF>("across");
    // Each row gives two points the user dragged through and the line expected after extending it
    // to the 640 by 480 plot's edges.
    QTest::newRow("horizontal drag") << QLineF(100, 200, 300, 200) << QLineF(0, 200, 640, 200);
    QTest::newRow("vertical drag") << QLineF(320, 100, 320, 300) << QLineF(320, 0, 320, 480);
    QTest::newRow("diagonal to corners") << QLineF(160, 120, 320, 240) << QLineF(0, 0, 640, 480);
    // The steep row moves 1 pixel in x per 10 in y, so from x 300 at y 100 it reaches x 290 at y 0
    // and x 338 at y 480.
    QTest::newRow("steep") << QLineF(300, 100, 310, 200) << QLineF(290, 0, 338, 480);
    // The extended line keeps the direction of the drag, so it runs from the bottom right to the
    // top left.
    QTest::newRow("backwards") << QLineF(320, 240, 160, 120) << QLineF(640, 480, 0, 0);
    QTest::newRow("ends off the plot are brought onto it")
        << QLineF(-50, 240, 320, 240) << QLineF(0, 240, 640, 240);
  }

  void referenceLines() {
    QFETCH(QLineF, through);
    QFETCH(QLineF, across);
    const auto line = LineAcrossPlot(through);
    QVERIFY(line);
    QVERIFY2(
        std::abs(line->x1() - across.x1()) < 1e-9 && std::abs(line->y1() - across.y1()) < 1e-9 &&
            std::abs(line->x2() - across.x2()) < 1e-9 && std::abs(line->y2() - across.y2()) < 1e-9,
        qPrintable(
            QStringLiteral("%1,%2 - %3,%4").arg(line->x1()).arg(line->y1()).arg(line->x2()).arg(line->y2())));
  }

  // A click gives two equal points, which set no direction, so there is no line to extend.
  void aClickWithoutADragGivesNoExtendedLine() { QVERIFY(!LineAcrossPlot(QLineF(100, 100, 100, 100))); }

  void verticalAndHorizontalLinesSpanThePlot() {
    QCOMPARE(VerticalLineThrough({123, 45}), QLineF(123, 0, 123, 480));
    QCOMPARE(HorizontalLineThrough({123, 45}), QLineF(0, 45, 640, 45));
    // An x of 700 lies past the plot's right edge and is brought back to 640.
    QCOMPARE(VerticalLineThrough({700, 45}), QLineF(640, 0, 640, 480));
  }
};

}  // namespace quorvane::gui

// QTEST_MAIN supplies main, which runs the slots, and the generated moc file included below is
// needed because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(quorvane::gui::AnglesGraphDrawingTest)
#include "angles_graph_drawing_test.moc"
