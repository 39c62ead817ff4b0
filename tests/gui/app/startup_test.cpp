// Start-up and shutdown of the desktop program: the order of the steps, a missing OPTIONS.OPT,
// the settings file written once at shutdown and read back at the next start, and the folders of
// an installed program.

#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <fstream>

#include "app/main_window.h"
#include "gui/app/desktop_run.h"
#include "output/window_placement.h"
#include "settings/ini_file.h"

namespace quorvane::gui {
namespace {

namespace fs = std::filesystem;
using testing::DesktopRun;
using testing_support::ReadWholeFile;

bool AnyWindowVisible() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return true;
  }
  return false;
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // The user folder is named after the program, as in the program itself.
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quorvane")); }

  void RunsItsStepsInOrderAndShowsThePresentChart() {
    DesktopRun run;
    const auto window = run.Start();
    QVERIFY(window);
    const std::vector<StartupStep> expected = {
        StartupStep::kLocateProgramFolder, StartupStep::kAddFonts,          StartupStep::kReadIniFirstPass,
        StartupStep::kReadRegionalFormat,  StartupStep::kReadUserName,      StartupStep::kMeasureScreen,
        StartupStep::kOpenProgramFolder,   StartupStep::kCheckHouseSystem,  StartupStep::kCheckClockRunning,
        StartupStep::kLoadDataTables,      StartupStep::kComputeFirstChart, StartupStep::kReadIniSecondPass,
        StartupStep::kDisplayRefresh,      StartupStep::kShowMainWindow,    StartupStep::kStartClock};
    QVERIFY(run.steps == expected);
    QVERIFY(window->isVisible());
    QVERIFY(run.presenter.notices.empty());
    QCOMPARE(window->model().chart().header.title, std::string("Now"));
    QCOMPARE(window->windowTitle(),
             QStringLiteral(" QUORVANE (Tropical zodiac) - 13 Dec 2026     10:00:30 AM"));
    QVERIFY(window->action(Command::kClockRunning)->isChecked());
    QVERIFY(window->action(Command::kPlacidus)->isChecked());
    QVERIFY(window->action(Command::kAmerican)->isVisible());
    // A first run puts the data window beside the main window, not over it.
    QCOMPARE(window->window_settings().data.left, PixelsToTwips(window->x() + window->width() + 12, 96.0));
  }

  void TakesTheUserNameAndTheHouseSystemOfTheOptions() {
    DesktopRun run;
    std::ofstream(run.program() / "MYNAME.TXT", std::ios::binary) << "Ada Lovelace\r\nsecond line\r\n";
    testing::SetOption(run.program(), 27, "3");
    const auto window = run.Start();
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Ada Lovelace QUORVANE (Tropical zodiac) - ")));
    QVERIFY(window->action(Command::kKoch)->isChecked());
    QVERIFY(!window->action(Command::kPlacidus)->isChecked());
  }

  // Without OPTIONS.OPT the program says so and ends before any window shows, whether no folder
  // holds one or the one found loses it.
  void WithoutOptionsEndsBeforeAnyWindowShows() {
    for (const bool found : {false, true}) {
      DesktopRun run;
      fs::remove(run.program() / "OPTIONS.OPT");
      if (!found) {
        run.locate = [](std::string& error) -> std::optional<core::ProgramFolder> {
          error = "Cannot find OPTIONS.OPT beside the program.";
          return std::nullopt;
        };
      }
      const auto window = run.Start();
      QVERIFY(!window);
      QCOMPARE(run.presenter.notices.size(), std::size_t{1});
      QCOMPARE(run.presenter.notices[0].severity, core::Severity::kError);
      QVERIFY(run.presenter.notices[0].text.find("OPTIONS.OPT") != std::string::npos);
      QVERIFY(!AnyWindowVisible());
      QVERIFY(std::find(run.steps.begin(), run.steps.end(), StartupStep::kShowMainWindow) == run.steps.end());
    }
  }

  void ExitAndTheCloseBoxShutDownOnce() {
    DesktopRun run;
    const auto window = run.Start();
    QSignalSpy shut_down(window.get(), &MainWindow::ShutDown);
    window->action(Command::kExit)->trigger();
    QVERIFY(!window->isVisible());
    window->close();
    QCOMPARE(shut_down.count(), 1);
    const std::string ini = ReadWholeFile(run.program() / "QUORVANE.INI");
    QCOMPARE(CountOf(ini, "\r\n"), 21);
    QVERIFY(ini.starts_with("[Quorvane] - Do NOT change the order of these variables.\r\n"));
  }

  void AFailedSettingsWriteIsToldOnceAndLeavesNoHalfFile() {
    DesktopRun run;
    const auto window = run.Start();
    // A folder where the settings file should be: it cannot be replaced.
    fs::create_directory(run.program() / "QUORVANE.INI");
    window->close();
    window->close();
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QVERIFY(run.presenter.notices[0].text.find("QUORVANE.INI") != std::string::npos);
    QVERIFY(fs::is_directory(run.program() / "QUORVANE.INI"));
  }

  // What the windows were like at shutdown comes back at the next start.
  void TheNextStartRestoresTheWindows() {
    DesktopRun run;
    core::MainWindowSettings placed;
    {
      const auto window = run.Start();
      window->move(20, 30);
      window->resize(700, 500);
      window->action(Command::kEuropean)->trigger();
      window->action(Command::kBasics)->trigger();
      QVERIFY(window->data_window());
      window->data_window()->move(250, 150);
      window->data_window()->resize(500, 400);
      window->data_window()->IncreaseFont();
      placed = window->CurrentMainWindowSettings();
      window->close();
    }
    const std::string ini = ReadWholeFile(run.program() / "QUORVANE.INI");
    QVERIFY(ini.find("FontSize= 10.75\r\n") != std::string::npos);
    QVERIFY(ini.find("TypeChart= 1\r\n") != std::string::npos);
    const auto window = run.Start();
    QCOMPARE(window->pos(), QPoint(20, 30));
    QCOMPARE(window->size(), QSize(700, 500));
    QCOMPARE(window->CurrentMainWindowSettings(), placed);
    QVERIFY(window->action(Command::kEuropean)->isChecked());
    QCOMPARE(window->window_settings().font_size, 10.75);
    window->action(Command::kBasics)->trigger();
    QCOMPARE(window->data_window()->pos(), QPoint(250, 150));
    QCOMPARE(window->data_window()->size(), QSize(500, 400));
  }

  // An installed program reads its data from share/quorvane and writes only to the user folder,
  // which the first run seeds with the files the user edits.
  void AnInstalledProgramWritesToTheUserFolderOnly() {
    DesktopRun run;
    const fs::path installed = run.home() / "usr";
    testing::CopyShippedData(installed / "share" / "quorvane");
    fs::create_directories(installed / "bin");
    run.locate = [&installed](std::string& error) {
      const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
      return core::LocateProgramFolder({installed / "bin", fs::path(user.toStdString())}, error);
    };
    const auto window = run.Start();
    QVERIFY(window);
    const fs::path user = run.home() / ".local" / "share" / "quorvane";
    QCOMPARE(window->model().folder().user, user);
    QVERIFY(fs::exists(user / "OPTIONS.OPT"));
    QVERIFY(fs::exists(user / "NATAL.ORB"));
    window->close();
    QVERIFY(fs::exists(user / "QUORVANE.INI"));
    QVERIFY(!fs::exists(installed / "share" / "quorvane" / "QUORVANE.INI"));
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::StartupTest)
#include "startup_test.moc"
