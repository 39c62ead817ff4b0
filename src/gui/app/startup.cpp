/*
 * Builds the main window through a fixed sequence of steps, each reported to an optional trace
 * callback before it runs. StartUp finds the program folder, then gathers fonts, first-pass
 * settings, the regional format, the user name and the screen choices into a MainWindowContext. It
 * opens the election model and hands everything to MainWindow. It then drives the window's own
 * start-up methods in order: check marks, data tables and wheel, first chart, geometry, refresh,
 * show, clock. The settings text is read once and parsed twice, the second time only once the
 * window exists.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <clocale>

#include "app/ini_storage.h"
#include "app/main_caption.h"
#include "app/title_window.h"
#include "output/busy_state.h"
#include "output/text_file.h"

namespace quorvane::gui {
namespace {

void Trace(const StartupEnvironment& environment, StartupStep step) {
  // The trace callback is optional; when it is empty, steps are not reported.
  if (environment.trace) environment.trace(step);
}

std::string ReadUserName(const core::ProgramFolder& folder) {
  const std::optional<QByteArray> text =
      ReadWholeFile(QString::fromStdString(folder.Find("MYNAME.TXT").string()));
  // A missing or unreadable MYNAME.TXT gives an empty user name.
  return text ? UserNameFromText(text->toStdString()) : std::string();
}

ScreenChoices MeasureScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the defaults of ScreenChoices apply: 1024 and 1.5.
  if (!screen) return {};
  return ChooseForScreen(screen->geometry().width(), TwipsPerPixel(screen->logicalDotsPerInchX()));
}

void ShowTitleWindow(MainWindow& window) {
  TitleWindow title(&window);
  // exec blocks until the dialog is closed, so StartUp returns only after the user dismisses the
  // title window.
  title.exec();
}

}  // namespace

std::optional<core::ProgramFolder> LocateDesktopProgramFolder(std::string& error) {
  const std::filesystem::path executable_folder = QCoreApplication::applicationDirPath().toStdString();
  const QString user_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  core::ProgramFolderSearch search{executable_folder, std::nullopt};
  // When Qt reports no writable location, the search gets no user data folder.
  if (!user_folder.isEmpty()) search.user_data_folder = std::filesystem::path(user_folder.toStdString());
  return core::LocateProgramFolder(search, error);
}

std::unique_ptr<MainWindow> StartUp(const StartupEnvironment& environment) {
  // Qt reads the user's locale into the C library; numbers in files always use ".".
  std::setlocale(LC_NUMERIC, "C");
  MessagePresenter& presenter = *environment.presenter;

  Trace(environment, StartupStep::kLocateProgramFolder);
  std::string error;
  const auto locate =
      environment.locate_program_folder ? environment.locate_program_folder : LocateDesktopProgramFolder;
  const std::optional<core::ProgramFolder> folder = locate(error);
  if (!folder) {
    presenter.Show(core::ErrorNotice(error));
    return nullptr;
  }

  // The wait cursor lasts from here until it is reset, either on failure or after the clock
  // starts.
  std::optional<WaitCursor> wait(std::in_place);
  MainWindowContext context;
  context.clock = environment.clock;
  context.presenter = &presenter;

  Trace(environment, StartupStep::kAddFonts);
  context.fonts.AddFrom(*folder);

  Trace(environment, StartupStep::kReadIniFirstPass);
  const std::string ini_text = ReadIniText(*folder);  // read once, applied in two passes
  // An empty settings text marks a first run, which later places the data window beside the main
  // window.
  const bool first_run = ini_text.empty();
  context.settings = core::ReadIniFirstPass(ini_text);

  Trace(environment, StartupStep::kReadRegionalFormat);
  context.regional =
      environment.read_regional_format ? environment.read_regional_format() : SystemRegionalFormat();

  Trace(environment, StartupStep::kReadUserName);
  context.user_name = ReadUserName(*folder);

  Trace(environment, StartupStep::kMeasureScreen);
  context.screen = MeasureScreen();

  Trace(environment, StartupStep::kOpenProgramFolder);
  // The model takes the date order when it is built, so the regional format must be read before
  // this step.
  context.model = std::make_unique<core::ElectionModel>(*environment.clock, context.regional.date_order);
  const core::Outcome opened = context.model->Open(*folder);
  if (!opened.done) {
    // The cursor is restored before the notices appear, and the fonts are withdrawn here because
    // no window exists to remove them at shutdown.
    wait.reset();
    presenter.ShowAll(opened.notices);
    context.fonts.RemoveAll();
    return nullptr;
  }
  presenter.ShowAll(opened.notices);
  // The stored enabled bodies, with the asteroid slots the list leaves empty hidden.
  context.model->SetEnabledBodies(core::EnabledBodies(context.settings.enabled_bodies));

  context.questions = environment.questions;
  // The context is moved, so the model, fonts and settings belong to the window from here on.
  auto window = std::make_unique<MainWindow>(std::move(context));
  core::ElectionModel& model = window->model();

  // The model took the house system from option 27 and set the clock running; the check marks
  // follow it.
  Trace(environment, StartupStep::kCheckHouseSystem);
  Trace(environment, StartupStep::kCheckClockRunning);
  // One call covers both traced steps: the model already set the house system and the clock, and
  // the menus only follow it.
  window->SyncCheckMarks();

  Trace(environment, StartupStep::kLoadDataTables);
  presenter.ShowAll(model.LoadDataTables().notices);
  // PrepareWheel needs the data tables loaded by the previous line.
  window->PrepareWheel();

  Trace(environment, StartupStep::kComputeFirstChart);
  presenter.ShowAll(model.ComputeFirstChart().notices);

  Trace(environment, StartupStep::kReadIniSecondPass);
  // The second pass sets the window's place and size, so it has to wait for the window; on a first
  // run the data window is then placed beside that final position.
  window->ApplyMainWindowSettings(core::ReadIniSecondPass(ini_text));
  if (first_run) window->PlaceDataWindowBeside();

  Trace(environment, StartupStep::kDisplayRefresh);
  window->DisplayRefresh();

  Trace(environment, StartupStep::kShowMainWindow);
  window->show();

  Trace(environment, StartupStep::kStartClock);
  // The clock starts only after show(), as StartClock expects.
  window->StartClock();
  wait.reset();

  // The title window appears only when option 48 rounds to 1, after the clock is already running.
  if (model.options().Rounded(core::option::kTitleWindow) == 1) {
    Trace(environment, StartupStep::kShowTitleWindow);
    ShowTitleWindow(*window);
  }
  return window;
}

}  // namespace quorvane::gui
