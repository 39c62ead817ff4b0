// The windows of the chart graphics, run headless: the enabled-planets rules and window, the
// aspect window, the wheel widget and the printed wheel through QPrinter (to PDF).

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "graphics/aspect_list.h"
#include "graphics/windows/aspect_window.h"
#include "graphics/windows/enabled_planets_choice.h"
#include "graphics/windows/enabled_planets_window.h"
#include "graphics/windows/wheel_printing.h"
#include "graphics/windows/wheel_widget.h"
#include "wheel_scenes.h"

using namespace quorvane;
using namespace quorvane::gui;
using testing_support::PlantedChart;

namespace {

// Slots 1 and 3 hold asteroids and slot 2 stays empty, which several tests below depend on.
core::BodyNames NamesWithTwoAsteroids() {
  core::AsteroidList asteroids;
  asteroids.Set(1, {433, "Eros"});
  asteroids.Set(3, {1, "Ceres Minor"});
  return core::BodyNames(asteroids);
}

// Keeps a picture of a window for a person to look at, when QUORVANE_KEEP_PRINTS names a folder.
void KeepPicture(QWidget& window, const QString& name) {
  const QByteArray folder = qgetenv("QUORVANE_KEEP_PRINTS");
  // Without the variable nothing is written.
  if (!folder.isEmpty())
    window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QLatin1String(".png")));
}

}  // namespace

class GraphicsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // --- Enabled planets ----------------------------------------------------------------------------

  void boxesFollowTheChoiceAndTheNames() {
    core::EnabledBodies enabled;  // all "1", the empty asteroid slots included
    enabled.Set(core::body::kMars, false);
    // Box i shows body i + 1: box 3 is Mars, box 14 is body 15, and box 21 is the first asteroid
    // slot, body 22.
    const auto boxes = EnabledPlanetBoxes(enabled, NamesWithTwoAsteroids());
    QCOMPARE(boxes[0].caption, QStringLiteral("SUN"));
    QVERIFY(boxes[0].checked && boxes[0].enabled);
    QVERIFY(!boxes[3].checked && boxes[3].enabled);
    QCOMPARE(boxes[14].caption, QStringLiteral("MC"));  // "MC " without its blank
    // An asteroid's box shows its name in capitals.
    QCOMPARE(boxes[21].caption, QStringLiteral("EROS"));
    QVERIFY(boxes[21].checked && boxes[21].enabled);
    // Slot 2 (body 23) holds no asteroid: unchecked and disabled, though its character is "1".
    QCOMPARE(boxes[22].caption, QString::fromLatin1(kEmptyAsteroidSlotCaption));
    QVERIFY(!boxes[22].checked && !boxes[22].enabled);
    // Box 23 is slot 3, which holds a name, so it stays enabled.
    QVERIFY(boxes[23].enabled);
  }

  void unnamedSlotsNeverTakePart() {
    const core::BodyNames names = NamesWithTwoAsteroids();
    const core::EnabledBodies shown = EnabledBodiesShown(core::EnabledBodies(), names);
    // 21 ones for bodies 1 to 21, then slot 1 on, the empty slot 2 off, slot 3 on, and the 8
    // remaining unnamed slots off: 32 characters in all.
    QCOMPARE(shown.Text(), std::string("111111111111111111111") + "1" + "0" + "1" + "00000000");
    // Checking an unnamed slot keeps its character "0".
    QVERIFY(!AfterBoxClicked(shown, 23, true, names).IsEnabled(23));
    // Unchecking the Sun makes its character "0"; checking it again "1".
    const core::EnabledBodies no_sun = AfterBoxClicked(shown, 1, false, names);
    QCOMPARE(no_sun.Text()[0], '0');
    QCOMPARE(AfterBoxClicked(no_sun, 1, true, names).Text()[0], '1');
  }

  void windowReportsAClickAndNothingWhileFilling() {
    EnabledPlanetsWindow window;
    QSignalSpy changed(&window, &EnabledPlanetsWindow::enabledBodiesChanged);
    // Filling the boxes must emit nothing, so only a click reports a change.
    window.setEnabledBodies(core::EnabledBodies(), NamesWithTwoAsteroids());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(window.enabledBodies().Text()[22], '0');  // the stored "1" of an empty slot became "0"
    QCOMPARE(window.windowTitle(), QStringLiteral("Enabled Planets"));
    // One check box per body, 32 in all.
    QCOMPARE(window.findChildren<QCheckBox*>().size(), 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    KeepPicture(window, QStringLiteral("enabled_planets"));
    QCheckBox* sun = window.box(core::body::kSun);
    // A real mouse click on the Sun's box emits exactly once, carrying the new set with the Sun
    // off.
    QTest::mouseClick(sun, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    const auto enabled = qvariant_cast<core::EnabledBodies>(changed.takeFirst().at(0));
    QCOMPARE(enabled.Text()[0], '0');
    QVERIFY(!sun->isChecked());
    // The empty slot's box is still disabled after the click.
    QVERIFY(!window.box(23)->isEnabled());
  }

  void escapeAndRightClickGiveTheFocusBack() {
    EnabledPlanetsWindow window;
    window.setEnabledBodies(core::EnabledBodies(), core::BodyNames());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy focus(&window, &EnabledPlanetsWindow::focusReturnRequested);
    // Three routes each return the focus once: Escape on a box, a right-button release on the
    // window, and a right click on a box. None of them hides the window.
    QTest::keyClick(window.box(5), Qt::Key_Escape);
    QCOMPARE(focus.count(), 1);
    QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(focus.count(), 2);
    QTest::mouseClick(window.box(5), Qt::RightButton);
    QCOMPARE(focus.count(), 3);
    QVERIFY(window.isVisible());
  }

  void windowGoesToTheBottomLeft() {
    // The window's left edge meets the area's left edge and its bottom meets the area's bottom: 0
    // + 1050 - 300 = 750 and 30 + 800 - 100 = 730.
    QCOMPARE(BottomLeftPosition(QRect(0, 0, 1920, 1050), QSize(400, 300)), QPoint(0, 750));
    QCOMPARE(BottomLeftPosition(QRect(100, 30, 1000, 800), QSize(200, 100)), QPoint(100, 730));
  }

  // --- Aspect window ------------------------------------------------------------------------------

  void aspectWindowShowsTheListAndGivesTheFocusBack() {
    const core::Chart chart = PlantedChart().Body(1, 10, 1, 10).Body(5, 130, 1, -20).Build();
    // All 32 characters start as '0', and only the Sun and body 5 are switched on.
    core::EnabledBodies enabled(std::string(32, '0'));
    enabled.Set(1, true);
    enabled.Set(5, true);
    core::OrbTable orbs;
    orbs.Set(4, 5.0f);
    AspectWindow window;
    window.showAspects(chart, enabled, core::BodyNames(), orbs, 4);
    // The window shows exactly the aspect list lines joined with newlines.
    QCOMPARE(window.text(),
             AspectListLines(chart, enabled, core::BodyNames(), orbs, 4).join(QLatin1Char('\n')));
    QVERIFY(window.text().contains(GlyphOf(GlyphId::kTrine).text));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KeepPicture(window, QStringLiteral("aspect_window"));
    QSignalSpy focus(&window, &AspectWindow::focusReturnRequested);
    // Escape goes to the focused child if there is one, otherwise to the window, and either way it
    // must ask for the focus once.
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
    QCOMPARE(focus.count(), 1);
  }

  // --- Wheel widget --------------------------------------------------------------------------------

  void wheelWidgetPaintsTheWheelItIsGiven() {
    // The widget is never shown; grab paints it at its set size.
    WheelWidget widget;
    widget.resize(640, 480);
    widget.setScene(
        testing_support::SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kAmerican));
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.size(), QSize(640, 480));
    QCOMPARE(shown.pixelColor(639, 479), QColor(Qt::white));  // option 100: white background
    int ink = 0;
    // Counts the non-white pixels along the middle row, y = 240, as evidence that the wheel was
    // drawn across it.
    for (int x = 0; x < shown.width(); ++x) ink += shown.pixelColor(x, 240) != QColor(Qt::white);
    QVERIFY(ink > 20);
    // Hiding a body repaints without it; nothing else is needed.
    QImage before = widget.renderImage();
    core::EnabledBodies enabled;
    enabled.Set(core::body::kNeptune, false);
    widget.setEnabledBodies(enabled);
    // Only setEnabledBodies runs between the two renders, so it alone must change the picture.
    QVERIFY(widget.renderImage() != before);
    widget.resize(900, 900);
    QCOMPARE(widget.grab().size(), QSize(900, 900));
  }

  // --- Printing --------------------------------------------------------------------------------------

  void answersOfThePrintQuestion() {
    // Yes asks for a full page and No for a half page, while Cancel or no answer gives no page
    // kind.
    QCOMPARE(PageKindOfAnswer(QMessageBox::Yes), WheelPageKind::kFullPage);
    QCOMPARE(PageKindOfAnswer(QMessageBox::No), WheelPageKind::kHalfPage);
    QVERIFY(!PageKindOfAnswer(QMessageBox::Cancel));
    QVERIFY(!PageKindOfAnswer(QMessageBox::NoButton));
  }

  void printsEachPageKindToPdf() {
    WheelPrintJob job;
    job.scene =
        testing_support::SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kEuropean);
    job.window_size = QSize(800, 600);
    job.orb_file = std::filesystem::path(QUORVANE_SOURCE_DATA_DIR) / "NATAL.ORB";
    // Each page names its output file, its page kind and whether option 122 is set.
    const struct {
      const char* name;
      WheelPageKind kind;
      bool aspects;
    } pages[] = {{"full", WheelPageKind::kFullPage, false},
                 {"full_with_aspects", WheelPageKind::kFullPage, true},
                 {"half", WheelPageKind::kHalfPage, false}};
    for (const auto& page : pages) {
      // Option 122 is set to 1 only on the page that asks for aspects.
      job.scene.options.Set(122, page.aspects ? 1 : 0);
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      const QString path =
          testing_support::TempPath(QStringLiteral("wheel_%1.pdf").arg(QLatin1String(page.name)));
      printer.setOutputFileName(path);
      core::RecordingNotifier notifier;
      // With the orb file from the source data folder, PrintWheel must succeed and post no notice.
      QVERIFY(PrintWheel(printer, page.kind, job, notifier));
      QVERIFY(notifier.notices.empty());
      const QByteArray pdf = testing_support::ReadAll(path);
      QVERIFY(pdf.startsWith("%PDF"));
      // A PDF header alone is not enough, and each page must exceed 5000 bytes.
      QVERIFY2(pdf.size() > 5000, page.name);
      if (const QByteArray keep = qgetenv("QUORVANE_KEEP_PRINTS"); !keep.isEmpty())
        QFile::copy(path, QDir(QString::fromLocal8Bit(keep)).filePath(QFileInfo(path).fileName()));
      // The temporary file is removed after any copy, so only kept prints stay.
      QFile::remove(path);
    }
  }

  void missingOrbFileIsSaidAndTheWheelStillPrints() {
    WheelPrintJob job;
    job.scene =
        testing_support::SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kAmerican);
    // Option 122 is on, as on the aspect page above, with an orb path that cannot be opened.
    job.scene.options.Set(122, 1);
    job.orb_file = "/nonexistent/NATAL.ORB";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = testing_support::TempPath(QStringLiteral("wheel_no_orbs.pdf"));
    printer.setOutputFileName(path);
    core::RecordingNotifier notifier;
    QVERIFY(PrintWheel(printer, WheelPageKind::kFullPage, job, notifier));
    // Exactly one notice is posted, while PrintWheel still returns true and the file is still a
    // PDF.
    QCOMPARE(notifier.notices.size(), std::size_t{1});
    QVERIFY(testing_support::ReadAll(path).startsWith("%PDF"));
    QFile::remove(path);
  }
};

QTEST_MAIN(GraphicsWindowsTest)
#include "graphics_windows_test.moc"
