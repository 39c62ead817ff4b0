// Window places in twips: the conversion at a screen's resolution and the clamping that keeps a
// restored window on the screen.

#include "output/window_placement.h"

#include <QtTest>

namespace quorvane::gui {

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsAndPixels_data() {
    QTest::addColumn<core::WindowPlacement>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("the graph's defaults at 96 dpi")
        << core::WindowPlacement{8910, 0, 8250, 14355} << QRect(0, 594, 957, 550);
    QTest::newRow("left of the primary screen")
        << core::WindowPlacement{0, -28800, 7200, 9600} << QRect(-1920, 0, 640, 480);
    QTest::newRow("beyond 16 bits") << core::WindowPlacement{60000, 90000, 15000, 45000}
                                    << QRect(6000, 4000, 3000, 1000);
  }

  void twipsAndPixels() {
    QFETCH(core::WindowPlacement, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(PixelRect(twips, 96, 96), pixels);
    QCOMPARE(TwipsPlacement(pixels, 96, 96), twips);
  }

  void windowsAreKeptOnTheScreen_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("fits") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
    QTest::newRow("hangs off the bottom") << QRect(0, 594, 957, 550) << QRect(0, 250, 957, 550);
    QTest::newRow("on a vanished screen") << QRect(-3000, 5000, 800, 600) << QRect(0, 200, 800, 600);
    QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << QRect(0, 0, 1280, 800);
    QTest::newRow("smaller than the window allows") << QRect(10, 10, 20, -5) << QRect(10, 10, 320, 240);
  }

  void windowsAreKeptOnTheScreen() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, placed);
    QCOMPARE(ClampToArea(wanted, QRect(0, 0, 1280, 800), QSize(320, 240)), placed);
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::WindowPlacementTest)
#include "window_placement_test.moc"
