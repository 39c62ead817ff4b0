#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report_commands.h"
#include "engine/house_system.h"
#include "engine/moment_steps.h"
#include "scan/day_scan.h"

namespace quorvane::gui {

// Every command of the main window's menus.
enum class Command {
  kNone,  // a separator
  kExportWheel,
  kExit,
  kPlacidus,
  kRegiomontanus,
  kKoch,
  kCampanus,
  kPorphyry,
  kEqual,
  kMeridian,
  kMorinus,
  kBasics,
  kAlmutens,
  kOtherDegrees,
  kCosmodynes,
  kCosmodynesNoAngles,
  kMagi,
  kMagiAndCosmodynes,
  kHelioChart,
  kClockRunning,
  kChangeData,
  kFindElections,
  kGraphAllDay,
  kGraphMidnightToSix,
  kGraphSixToNoon,
  kGraphNoonToSix,
  kGraphSixToMidnight,
  kGraphNoAnglesAllDay,
  kGraphNoAnglesMidnightToSix,
  kGraphNoAnglesSixToNoon,
  kGraphNoAnglesNoonToSix,
  kGraphNoAnglesSixToMidnight,
  kAddDayAndGraph,
  kBackDayAndGraph,
  kAddDay,
  kBackDay,
  kAddHour,
  kBackHour,
  kAddMinute,
  kBackMinute,
  kAddMultipleHours,
  kBackMultipleHours,
  kAddMultipleMinutes,
  kBackMultipleMinutes,
  kAspects,
  kPrintWheel,
  kOptions,
  kAmerican,
  kEuropean,
  kSelectOrbFile,
  kEditOrbFile,
  kEnabledPlanets,
  kDeclinationChart,
  kHelpQuorvane,
  kHelpOptions,
  kHelpData,
  kHelpSelectFile,
  kHelpPrintFile,
  kHelpAboutWindow,
  kHelpHints,
  kHelpShortcuts,
  kHelpLicense,
  kHelpRevisions,
  kAbout,
};

// How a menu item behaves.
enum class ItemKind {
  kCommand,      // runs its command
  kSeparator,    // a separator line
  kToggle,       // carries a check mark of its own
  kHouseSystem,  // one of eight exclusive check marks
  kWheelStyle,   // one of two exclusive check marks, hidden until the first chart is shown
  kBarCommand,   // a command that sits on the menu bar itself
};

// One item of the main window's menus: the top-level menu it belongs to, its caption ("&" marks
// the access key; odd spacing and duplicate access keys are the program's own), its shortcut in
// portable key text ("Ctrl+F7") or empty, its command and its kind.
struct MenuItem {
  std::string_view menu;
  std::string_view caption;
  std::string_view shortcut;
  Command command;
  ItemKind kind;
};

// The whole menu tree, top-level menus left to right and items top to bottom.
std::span<const MenuItem> MainMenuItems();

// The top-level menus in order, each once.
std::vector<std::string_view> TopLevelMenus();

// True for the items whose shortcuts also work while the data window has the focus: those of
// the Data, Update and both Graph menus, so the user steps and graphs without changing windows.
bool WorksInDataWindow(const MenuItem& item);

// The caption as read, without the access-key marks: "&Add a Day" gives "Add a Day".
std::string PlainCaption(std::string_view caption);

// The text of SHORTCUT.HLP: every shortcut of the menus, grouped by menu, CR LF line ends.
std::string ShortcutHelpText();

// What a command does, for the commands of a family.
std::optional<core::HouseSystem> HouseSystemOf(Command command);
std::optional<core::ReportKind> ReportOf(Command command);

struct StepCommand {
  core::MomentStep step;
  bool multiple = false;  // taken as many times as the step's option says
};
std::optional<StepCommand> StepOf(Command command);

struct ScanCommand {
  core::ScanSpan span;
  bool with_angles = true;
};
std::optional<ScanCommand> ScanOf(Command command);

// The day steps of "Add a day and graph" and "Go back a day and graph".
std::optional<core::MomentStep> DayAndGraphStepOf(Command command);

// The help file a He&lp item shows: "QUORVANE.HLP", ...; empty for other commands.
std::string_view HelpFileOf(Command command);

}  // namespace quorvane::gui
