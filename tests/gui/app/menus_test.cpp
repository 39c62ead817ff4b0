// The main window's menus: the tree, captions and shortcuts as the command map gives them, the
// check marks and their visibility, the shortcuts that also work in the data window, Ctrl+C
// copying there, and day scans.

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "engine/election_data_checks.h"
#include "gui/app/desktop_run.h"
#include "support/temp_folder.h"

namespace quorvane::gui {
namespace {

namespace fs = std::filesystem;
using testing::DesktopRun;

const Command kHouseCommands[] = {Command::kPlacidus, Command::kRegiomontanus, Command::kKoch,
                                  Command::kCampanus, Command::kPorphyry,      Command::kEqual,
                                  Command::kMeridian, Command::kMorinus};

std::vector<Command> CheckedHouses(const MainWindow& window) {
  std::vector<Command> checked;
  for (const Command command : kHouseCommands) {
    if (window.action(command)->isChecked()) checked.push_back(command);
  }
  return checked;
}

MainWindow* ShownMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
  }
  return nullptr;
}

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

 private slots:
  void TheMenuBarFollowsTheCommandMap() {
    DesktopRun run;
    const auto window = run.Start();
    const QList<QAction*> bar = window->menuBar()->actions();
    const std::vector<std::string_view> menus = TopLevelMenus();
    QCOMPARE(bar.size(), static_cast<qsizetype>(menus.size()));
    for (qsizetype i = 0; i < bar.size(); ++i) {
      QCOMPARE(bar[i]->text().toStdString(), std::string(menus[static_cast<std::size_t>(i)]));
    }
    QVERIFY(bar[7]->menu() == nullptr && bar[8]->menu() == nullptr);  // "&Aspects" and "&Print" are commands
    int shortcuts = 0;
    for (const MenuItem& item : MainMenuItems()) {
      if (item.kind == ItemKind::kSeparator) continue;
      const QAction* action = window->action(item.command);
      QCOMPARE(action->text().toStdString(), std::string(item.caption));
      QCOMPARE(action->shortcut().toString(QKeySequence::PortableText).toStdString(),
               std::string(item.shortcut));
      if (!item.shortcut.empty()) ++shortcuts;
    }
    QCOMPARE(shortcuts, 34);  // the 33 of the original menus and Ctrl+F of "Find &Elections..."
  }

  void HouseSystemsCarryOneCheckMark() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kKoch)->trigger();
    QVERIFY(CheckedHouses(*window) == std::vector{Command::kKoch});
    QCOMPARE(window->model().house_system(), core::HouseSystem::kKoch);
    QCOMPARE(window->model().chart().header.house_system, core::HouseSystem::kKoch);
  }

  // Beyond 66 degrees only Meridian and Morinus houses exist: the menu refuses the others with
  // the latitude message and the check mark returns.
  void AHouseSystemTheLatitudeForbidsIsRefused() {
    DesktopRun run;
    const auto window = run.Start();
    core::ChartInput north = window->model().input();
    north.lat_deg = 70;
    QVERIFY(window->model().SetElectionData(north, core::HouseSystem::kMorinus).done);
    window->DisplayRefresh();
    window->action(Command::kPlacidus)->trigger();
    QCOMPARE(run.presenter.Texts(), std::vector<std::string>{std::string(core::kHighLatitudeMessage)});
    QVERIFY(CheckedHouses(*window) == std::vector{Command::kMorinus});
    QCOMPARE(window->model().house_system(), core::HouseSystem::kMorinus);
  }

  // "&American" and "&European" appear with the first chart on the screen and switch the wheel's
  // style without a new computation.
  void WheelStylesAppearWithTheFirstChart() {
    DesktopRun run;
    bool visible_before_refresh = true;
    run.on_step = [&](StartupStep step) {
      if (step == StartupStep::kDisplayRefresh) {
        visible_before_refresh = ShownMainWindow()->action(Command::kAmerican)->isVisible();
      }
    };
    const auto window = run.Start();
    QVERIFY(!visible_before_refresh);
    QVERIFY(window->action(Command::kAmerican)->isVisible());
    QVERIFY(window->action(Command::kAmerican)->isChecked());
    run.clock.Set({2026, 12, 13, 11, 30, 0});
    window->action(Command::kEuropean)->trigger();
    QCOMPARE(window->wheel_style(), 1);
    QVERIFY(!window->action(Command::kAmerican)->isChecked());
    window->action(Command::kAmerican)->trigger();
    QCOMPARE(window->wheel_style(), 0);
    QVERIFY(!window->action(Command::kEuropean)->isChecked());
    QCOMPARE(window->model().input().hour, 10);  // the clock moved on; no chart was computed
  }

  void DeclinationWinsOverHelio() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kHelioChart)->trigger();
    QCOMPARE(window->model().display_mode(), core::DisplayMode::kHeliocentric);
    window->action(Command::kDeclinationChart)->trigger();
    QVERIFY(window->action(Command::kHelioChart)->isChecked());
    QVERIFY(window->action(Command::kDeclinationChart)->isChecked());
    QCOMPARE(window->model().display_mode(), core::DisplayMode::kDeclination);
    QCOMPARE(window->model().chart().display.caption[1], std::string("Now - declinations"));
  }

  // The step and report keys reach the main window's commands from the data window, but Ctrl+C
  // there copies the selected text.
  void ShortcutsWorkInTheDataWindowAndCtrlCCopiesThere() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kBasics)->trigger();
    DataWindow* data = window->data_window();
    QVERIFY(data);
    data->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(data));
    data->text_box()->setFocus();
    QTest::keyClick(data->text_box(), Qt::Key_F5);
    QCOMPARE(window->model().input().minute, 1);
    QTest::keyClick(data->text_box(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(window->model().report_mode(), std::optional(core::ReportKind::kAlmutens));

    QApplication::clipboard()->clear();
    data->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(data));
    data->text_box()->setFocus();
    data->text_box()->selectAll();
    QTest::keyClick(data->text_box(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window->model().report_mode(), std::optional(core::ReportKind::kAlmutens));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("election chart")));
  }

  // A quarter-day scan writes the scan file, leaves the moment as it was and the clock off, and
  // opens the graph of the file.
  void ADayScanWritesItsFileAndRestoresTheMoment() {
    DesktopRun run;
    const auto window = run.Start();
    const core::ChartInput before = window->model().input();
    bool commands_enabled_during_scan = true;
    QTimer::singleShot(0, window.get(), [&] {
      commands_enabled_during_scan = window->action(Command::kAddMinute)->isEnabled() ||
                                     window->action(Command::kGraphAllDay)->isEnabled();
    });
    window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
    QVERIFY(!commands_enabled_during_scan);
    QVERIFY(window->action(Command::kAddMinute)->isEnabled());
    const fs::path file = window->model().DayScanFile();
    const std::string csv = testing_support::ReadWholeFile(file);
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), std::ptrdiff_t{368});
    QCOMPARE(window->model().input().hour, before.hour);
    QCOMPARE(window->model().input().minute, before.minute);
    QVERIFY(!window->action(Command::kClockRunning)->isChecked());
    QVERIFY(window->graph_window() != nullptr);
  }

  // Esc stops a scan: no file, no graph, the moment as it was.
  void AStoppedScanWritesNothing() {
    DesktopRun run;
    const auto window = run.Start();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTimer::singleShot(0, window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    window->action(Command::kGraphAllDay)->trigger();
    QVERIFY(!fs::exists(window->model().DayScanFile()));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Day scan stopped."));
    QVERIFY(!window->graph_window());
    QCOMPARE(window->model().input().minute, 0);
  }

  // Closing during a scan waits for it; the shutdown then runs once.
  void ClosingDuringAScanWaitsForIt() {
    DesktopRun run;
    const auto window = run.Start();
    QSignalSpy shut_down(window.get(), &MainWindow::ShutDown);
    bool closed_during_scan = false;
    QTimer::singleShot(0, window.get(), [&] {
      window->close();
      closed_during_scan = shut_down.count() > 0;
    });
    window->action(Command::kGraphAllDay)->trigger();
    QVERIFY(!closed_during_scan);
    QTRY_COMPARE(shut_down.count(), 1);
    QVERIFY(!window->isVisible());
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::MenusTest)
#include "menus_test.moc"
