#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/regional_format.h"
#include "engine/clock.h"
#include "output/message_presenter.h"
#include "settings/program_folder.h"

namespace quorvane::gui {

// The steps of start-up that can be observed, in the order they run.
enum class StartupStep {
  kLocateProgramFolder,  // the shipped data and the user folder
  kAddFonts,             // the program's font files for the run
  kReadIniFirstPass,     // data window, wheel scale and style, enabled bodies, graph window
  kReadRegionalFormat,   // date order and 12/24-hour clock
  kReadUserName,         // MYNAME.TXT
  kMeasureScreen,        // nominal drawing width and font step factor
  kOpenProgramFolder,    // asteroid list and OPTIONS.OPT
  kCheckHouseSystem,     // the house system of option 27
  kCheckClockRunning,    // the clock follows the present
  kLoadDataTables,       // the traditional analyses' tables
  kComputeFirstChart,    // the present moment at the home place
  kReadIniSecondPass,    // the main window's place and size
  kDisplayRefresh,       // menus and drawing follow the chart
  kShowMainWindow,
  kStartClock,
  kShowTitleWindow,  // only when option 48 is 1
};

// What start-up works with. Tests replace the folder search, the regional format and the file and
// printer choices, and record the steps.
struct StartupEnvironment {
  const core::Clock* clock = nullptr;
  MessagePresenter* presenter = nullptr;
  // Finds the program's files; nothing, with `error` set, when OPTIONS.OPT is nowhere.
  std::function<std::optional<core::ProgramFolder>(std::string& error)> locate_program_folder;
  std::function<RegionalFormat()> read_regional_format;
  std::function<void(StartupStep)> trace;
  MainWindowQuestions questions;
};

// The program's files beside the executable in a build tree, otherwise the installed data and
// the user's folder (QStandardPaths' application data folder, seeded on first run).
std::optional<core::ProgramFolder> LocateDesktopProgramFolder(std::string& error);

// Runs start-up up to the main window on the screen with its clock running. When the program
// cannot start (no OPTIONS.OPT) the user is told and nothing is returned; no window was shown.
std::unique_ptr<MainWindow> StartUp(const StartupEnvironment& environment);

}  // namespace quorvane::gui
