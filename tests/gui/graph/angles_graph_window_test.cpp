// The angles graph window: read-out, reference lines, menu entries, printing, geometry.

#include "graph/angles_graph_window.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "graph/angles_graph_printing.h"
#include "output/window_placement.h"

namespace quorvane::gui {
namespace {

// A ramp from 0 to 100 over the quarter from 6 am.
core::AnglesGraph Ramp() {
  // Every test starts from this same graph, so the expected times and heights below are worked
  // from its numbers.
  core::AnglesGraph graph;
  graph.date_text = "12/13/2026";
  // 6 * 60 = 360 minutes after midnight, so minute 0 of the graph reads as 06:00 am and minute 30
  // as 06:30 am.
  graph.start_minute_of_day = 6 * 60;
  graph.length_minutes = 360;
  // 361 points give one value per minute with both ends included, minute 0 through minute 360.
  graph.point_count = 361;
  // Value i is i * 100 / 360, so minute 30 holds about 8.33 and minute 330 about 91.67. The tests
  // press at heights off this curve, and the read-out still gives the pressed height, so it
  // follows the pointer and not the drawn value.
  for (int i = 0; i <= 360; ++i) graph.values.push_back(static_cast<float>(i) * 100.0f / 360.0f);
  return graph;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  // The global position is mapped from the widget so both positions in the event agree. sendEvent
  // delivers at once, so the window's view can be checked on the next line without running the
  // event loop.
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void Press(QWidget& widget, QPointF at) {
  // A press names the left button both as the trigger and as the only held button.
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
void Drag(QWidget& widget, QPointF to) {
  // A move has no trigger button, and the held left button is what makes it a drag.
  SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}
void Release(QWidget& widget, QPointF at) {
  // After a release no button is held any more.
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QString WithoutAccessKeys(QString caption) {
  // Strips access-key ampersands and ellipses, so a caption such as "&Abc..." is looked up in the
  // help text as "Abc".
  return caption.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

}  // namespace

class AnglesGraphWindowTest : public QObject {
  Q_OBJECT

 private:
  // One notifier serves every window these tests build, and no test reads it.
  core::RecordingNotifier notifier_;

  // The device point of a value at a minute of the ramp, whole pixels as a mouse gives them.
  static QPointF PointOf(const AnglesGraphWindow& window, int minute, double value) {
    // The layout is built from the window's current graph area and content, so the mapping follows
    // any resize of the window.
    const AnglesGraphLayout layout = LayOutAnglesGraph(window.graphArea(), window.content(), true, &window);
    const QPointF logical(core::PointX(window.content().graph, minute),
                          window.content().scale->HeightOf(value));
    // toPoint rounds to whole device pixels, so the height a press reads back may differ a little
    // from the value asked for; the read-out check allows 0.5 for this.
    return layout.ToDevice(logical).toPoint();
  }

  static QPointF LogicalOf(const AnglesGraphWindow& window, QPointF device) {
    const AnglesGraphLayout layout = LayOutAnglesGraph(window.graphArea(), window.content(), true, &window);
    // Expected line ends are taken back from the rounded device points the mouse actually sent, so
    // the reference-line comparisons can be exact.
    return layout.ToLogical(device);
  }

  std::unique_ptr<AnglesGraphWindow> ShownWindow(core::HouseSystem system = core::HouseSystem::kPlacidus) {
    auto window = std::make_unique<AnglesGraphWindow>(Ramp(), system, QStringLiteral("4.4"), notifier_);
    // A fixed 800 by 600 size gives every test the same layout and pixel rounding.
    window->resize(800, 600);
    window->show();
    // Returns null when the window never becomes exposed, and each caller's QVERIFY(window) then
    // stops the test before any event is sent.
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
  }

 private slots:
  void captionNamesTheScannedHouseSystem() {
    const AnglesGraphWindow window(Ramp(), core::HouseSystem::kCampanus, QStringLiteral("4.4"), notifier_);
    // The caption carries the version with a "v" in front and the house system passed to the
    // constructor, here Campanus rather than the default Placidus.
    QCOMPARE(window.windowTitle(), QStringLiteral("Reduzuzi Dizuvuzada - v4.4 - Campanus houses"));
  }

  void holdingAButtonReadsOutValueAndTimeWithACrosshair() {
    auto window = ShownWindow();
    QVERIFY(window);
    // Nothing is read out before the first press.
    QVERIFY(window->view().read_out.isEmpty());
    Press(*window, PointOf(*window, 30, 12.5));
    QVERIFY(window->view().crosshair);
    const QString read_out = window->view().read_out;
    QVERIFY2(read_out.endsWith(QStringLiteral(" dynes at 06:30 am")), qPrintable(read_out));
    // The first blank-separated field is the value, and a press at 12.5 must read within 0.5 of
    // it.
    QVERIFY2(std::abs(read_out.section(QLatin1Char(' '), 0, 0).toDouble() - 12.5) < 0.5,
             qPrintable(read_out));

    // Minute 330 is 5.5 hours after 06:00, hence 11:30 am.
    Drag(*window, PointOf(*window, 330, 90));
    QVERIFY2(window->view().read_out.endsWith(QStringLiteral(" dynes at 11:30 am")),
             qPrintable(window->view().read_out));
    Release(*window, PointOf(*window, 330, 90));
    // The release drops the crosshair but leaves the read-out as the drag last set it.
    QVERIFY(!window->view().crosshair);
    QVERIFY2(window->view().read_out.endsWith(QStringLiteral("11:30 am")),
             "the read-out stays after the release");
  }

  void movingWithoutAButtonReadsNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    // There is neither a trigger nor a held button, so this is a plain hover.
    SendMouse(*window, QEvent::MouseMove, PointOf(*window, 30, 12.5), Qt::NoButton, Qt::NoButton);
    QVERIFY(!window->view().crosshair);
    QVERIFY(window->view().read_out.isEmpty());
  }

  void referenceLinesComeFromTheLastDrag() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QList<QAction*> entries = window->menuEntries();
    // Entries are picked by their place in menuEntries(): 2 clear, 3 vertical, 4 horizontal, 5
    // connecting, 6 extended. Reordering the menu breaks these tests.
    QAction* vertical = entries[3];
    QAction* connecting = entries[5];
    QVERIFY(!vertical->isEnabled());
    // Before any press both line entries are disabled.
    QVERIFY(!connecting->isEnabled());

    const QPointF press = PointOf(*window, 60, 20);
    const QPointF release = PointOf(*window, 240, 70);
    Press(*window, press);
    Drag(*window, release);
    Release(*window, release);
    QVERIFY(vertical->isEnabled());
    QVERIFY(connecting->isEnabled());

    const QPointF start = LogicalOf(*window, press);
    const QPointF end = LogicalOf(*window, release);
    vertical->trigger();
    entries[4]->trigger();  // horizontal
    connecting->trigger();
    entries[6]->trigger();  // extended
    const std::vector<QLineF>& lines = window->view().reference_lines;
    QCOMPARE(lines.size(), std::size_t{4});
    // Vertical and horizontal lines pass through the release point and span the whole plot, from 0
    // to kPlotHeight or to kPlotWidth. The connecting line runs from press to release.
    QCOMPARE(lines[0], QLineF(end.x(), 0, end.x(), core::kPlotHeight));
    QCOMPARE(lines[1], QLineF(0, end.y(), core::kPlotWidth, end.y()));
    QCOMPARE(lines[2], QLineF(start, end));
    // The extended line only has to be longer than the connecting one, and its exact ends are not
    // checked.
    QVERIFY(lines[3].length() > lines[2].length());

    entries[2]->trigger();  // clear
    // Clearing empties the read-out as well as the lines.
    QVERIFY(window->view().reference_lines.empty());
    QVERIFY(window->view().read_out.isEmpty());
  }

  void aClickWithoutADragOffersOnlyVerticalAndHorizontalLines() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QPointF at = PointOf(*window, 100, 30);
    Press(*window, at);
    // A press and release on one pixel enable the vertical and horizontal lines but not the two
    // lines that run between a start and an end.
    Release(*window, at);
    const QList<QAction*> entries = window->menuEntries();
    QVERIFY(entries[3]->isEnabled());
    QVERIFY(entries[4]->isEnabled());
    QVERIFY(!entries[5]->isEnabled());
    QVERIFY(!entries[6]->isEnabled());
  }

  void repaintingLosesNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    // The image taken before any marks is the baseline that the grid, the white background and a
    // vertical line must change.
    const QImage before = window->grab().toImage();
    window->setGridLines(true);
    window->setWhiteBackground(true);
    const QPointF at = PointOf(*window, 100, 30);
    Press(*window, at);
    Release(*window, at);
    window->addVerticalLine();
    const QImage marked = window->grab().toImage();
    QVERIFY(marked != before);
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // After hiding and showing, the repaint must match the marked image pixel for pixel, so the
    // grid, background and lines must all be redrawn from the window's view.
    QCOMPARE(window->grab().toImage(), marked);
  }

  void gridAndBackgroundEntriesAreCheckable() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QList<QAction*> entries = window->menuEntries();
    // Entry 0 toggles the grid and entry 1 the background, and triggering each twice returns to
    // the starting state.
    entries[0]->trigger();
    QVERIFY(window->view().grid_lines);
    entries[1]->trigger();
    QCOMPARE(window->view().background, QColor(Qt::white));
    entries[1]->trigger();
    // Turning the white background off goes back to the palette's window color.
    QCOMPARE(window->view().background, window->palette().color(QPalette::Window));
    entries[0]->trigger();
    QVERIFY(!window->view().grid_lines);
  }

  void printsToAPdfFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("graph.pdf"));
    // The window is never shown, and printing is given only its content and view.
    AnglesGraphWindow window(Ramp(), core::HouseSystem::kPlacidus, QStringLiteral("4.4"), notifier_);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The PDF header and a size above 2000 bytes are what count here as a real print.
    QVERIFY(PrintAnglesGraph(printer, window.content(), window.view()));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 2000);

    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/graph.pdf")));
    // The folder named here does not exist, so the file cannot be written and the call must return
    // false.
    QVERIFY(!PrintAnglesGraph(printer, window.content(), window.view()));
  }

  void geometryIsKeptInTwipsWithinTheScreen() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QRect screen = window->screen()->availableGeometry();
    const double dpi = window->screen()->logicalDotsPerInchX();
    // The placement is converted from a 400 by 300 rectangle set 40 and 30 pixels in from the
    // available area's corner, using the screen's horizontal and vertical dpi separately.
    const core::WindowPlacement inside =
        TwipsPlacement(QRect(screen.topLeft() + QPoint(40, 30), QSize(400, 300)), dpi,
                       window->screen()->logicalDotsPerInchY());
    window->setGeometryTwips(inside);
    // A placement already inside the screen must come back unchanged after a set and a get.
    QCOMPARE(window->geometryTwips(), inside);

    // These twips reach far beyond the available area, and the window must still end up wholly
    // inside it.
    window->setGeometryTwips({8910, 300000, 800000, 14355000});
    QVERIFY(screen.contains(QRect(window->pos(), window->size())));

    QSignalSpy told(window.get(), &AnglesGraphWindow::geometryChanged);
    window->resize(500, 400);
    QVERIFY(!told.isEmpty());
    // The last signal must carry the same placement that geometryTwips() now reports.
    QCOMPARE(told.last().first().value<core::WindowPlacement>(), window->geometryTwips());
  }

  void escapeAsksForTheMainWindow() {
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy asked(window.get(), &AnglesGraphWindow::mainWindowFocusRequested);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // One Escape must ask exactly once.
    QCOMPARE(asked.count(), 1);
  }

  void theHelpTextNamesEveryMenuEntry() {
    // The help file is read from the source data folder fixed at build time.
    QFile help(QStringLiteral(QUORVANE_SOURCE_DATA_DIR "/QUORVANE.HLP"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    const AnglesGraphWindow window(Ramp(), core::HouseSystem::kPlacidus, QStringLiteral("4.4"), notifier_);
    // Eight entries are expected, and each caption, stripped of access keys and ellipses, must
    // appear between double quotes somewhere in the help text.
    QCOMPARE(window.menuEntries().size(), 8);
    for (QAction* entry : window.menuEntries()) {
      const QString caption = WithoutAccessKeys(entry->text());
      QVERIFY2(text.contains(QLatin1Char('"') + caption + QLatin1Char('"')), qPrintable(caption));
    }
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::AnglesGraphWindowTest)
#include "angles_graph_window_test.moc"
