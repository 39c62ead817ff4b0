#include "app/command_map.h"

#include <utility>

namespace quorvane::gui {
namespace {

using enum Command;
using enum ItemKind;

constexpr std::string_view kFile = "&File";
constexpr std::string_view kHouse = "&House";
constexpr std::string_view kData = "&Data";
constexpr std::string_view kElect = "&Elect";
constexpr std::string_view kGraph = "&Graph";
constexpr std::string_view kGraphNoAngles = "&Graph - no angles";
constexpr std::string_view kUpdate = "&Update";
constexpr std::string_view kAspectsMenu = "&Aspects";
constexpr std::string_view kPrintMenu = "&Print";
constexpr std::string_view kOptionsMenu = "&Options";
constexpr std::string_view kHelp = "He&lp";

constexpr MenuItem kItems[] = {
    {kFile, "&Export wheel...", "", kExportWheel, kCommand},
    {kFile, "-", "", kNone, kSeparator},
    {kFile, "E&xit", "", kExit, kCommand},

    {kHouse, "&Placidus", "Ctrl+F7", kPlacidus, kHouseSystem},
    {kHouse, "&Regiomontanus", "Ctrl+F8", kRegiomontanus, kHouseSystem},
    {kHouse, "&Koch", "", kKoch, kHouseSystem},
    {kHouse, "&Campanus", "", kCampanus, kHouseSystem},
    {kHouse, "P&orphyry", "Ctrl+F9", kPorphyry, kHouseSystem},
    {kHouse, "&Equal", "", kEqual, kHouseSystem},
    {kHouse, "&Meridian", "", kMeridian, kHouseSystem},
    {kHouse, "Mor&inus", "", kMorinus, kHouseSystem},

    {kData, "&Basics", "Shift+F3", kBasics, kCommand},
    {kData, "&Almutens, Dispositors, Antiscions", "Shift+F4", kAlmutens, kCommand},
    {kData, "&Other Degrees and Dwads", "Shift+F5", kOtherDegrees, kCommand},
    {kData, "-", "", kNone, kSeparator},
    {kData, "&Cosmodynes", "Ctrl+C", kCosmodynes, kCommand},
    {kData, "&Cosmodynes (no angles)", "Ctrl+W", kCosmodynesNoAngles, kCommand},
    {kData, "&Magi Aspects", "Ctrl+Q", kMagi, kCommand},
    {kData, "-", "", kNone, kSeparator},
    {kData, "Magi Aspects and Cosmodynes", "Ctrl+M", kMagiAndCosmodynes, kCommand},

    {kElect, "Helio Chart", "Ctrl+H", kHelioChart, kToggle},
    {kElect, "Clock &Running", "F11", kClockRunning, kToggle},
    {kElect, "-", "", kNone, kSeparator},
    {kElect, "Change &Data", "Shift+F2", kChangeData, kCommand},
    {kElect, "Find &Elections...", "Ctrl+F", kFindElections, kCommand},

    {kGraph, "All day", "F9", kGraphAllDay, kCommand},
    {kGraph, "12 am - 6am", "", kGraphMidnightToSix, kCommand},
    {kGraph, "6 am to 12 pm", "", kGraphSixToNoon, kCommand},
    {kGraph, "12 pm - 6 pm", "", kGraphNoonToSix, kCommand},
    {kGraph, "6 pm to 12 am", "", kGraphSixToMidnight, kCommand},

    {kGraphNoAngles, "All day", "F12", kGraphNoAnglesAllDay, kCommand},
    {kGraphNoAngles, "12 am - 6am", "", kGraphNoAnglesMidnightToSix, kCommand},
    {kGraphNoAngles, "6 am to 12 pm", "", kGraphNoAnglesSixToNoon, kCommand},
    {kGraphNoAngles, "12 pm - 6 pm", "", kGraphNoAnglesNoonToSix, kCommand},
    {kGraphNoAngles, "6 pm to 12 am", "", kGraphNoAnglesSixToMidnight, kCommand},

    {kUpdate, "Add a day and graph", "Ctrl+F1", kAddDayAndGraph, kCommand},
    {kUpdate, "Go back a day and graph", "Ctrl+F2", kBackDayAndGraph, kCommand},
    {kUpdate, "&Add a Day", "F1", kAddDay, kCommand},
    {kUpdate, "&Go back a day", "F2", kBackDay, kCommand},
    {kUpdate, "Add an &hour", "F3", kAddHour, kCommand},
    {kUpdate, "Go &back an hour", "F4", kBackHour, kCommand},
    {kUpdate, "Add a &minute", "F5", kAddMinute, kCommand},
    {kUpdate, "Go bac&k a minute", "F6", kBackMinute, kCommand},
    {kUpdate, "-", "", kNone, kSeparator},
    {kUpdate, "Add multiple hours", "Shift+F7", kAddMultipleHours, kCommand},
    {kUpdate, "Go back multiple hours", "Shift+F8", kBackMultipleHours, kCommand},
    {kUpdate, "Add multiple minutes", "Shift+F11", kAddMultipleMinutes, kCommand},
    {kUpdate, "Go back multiple minutes", "Shift+F12", kBackMultipleMinutes, kCommand},

    {kAspectsMenu, "&Aspects", "", kAspects, kBarCommand},
    {kPrintMenu, "&Print", "", kPrintWheel, kBarCommand},

    {kOptionsMenu, "Optio&ns", "Shift+F6", kOptions, kCommand},
    {kOptionsMenu, "&American", "F7", kAmerican, kWheelStyle},
    {kOptionsMenu, "&European", "F8", kEuropean, kWheelStyle},
    {kOptionsMenu, "&Select new orb file", "Ctrl+F11", kSelectOrbFile, kCommand},
    {kOptionsMenu, "&Edit orb file", "Ctrl+F12", kEditOrbFile, kCommand},
    {kOptionsMenu, "-", "", kNone, kSeparator},
    {kOptionsMenu, "&Enabled Planets", "Ctrl+E", kEnabledPlanets, kCommand},
    {kOptionsMenu, "-", "", kNone, kSeparator},
    {kOptionsMenu, "Declination chart", "", kDeclinationChart, kToggle},

    {kHelp, "&Quorvane Window", "", kHelpQuorvane, kCommand},
    {kHelp, "-", "", kNone, kSeparator},
    {kHelp, "&Options Window", "", kHelpOptions, kCommand},
    {kHelp, "Da&ta Window", "", kHelpData, kCommand},
    {kHelp, "&Select A File Window", "", kHelpSelectFile, kCommand},
    {kHelp, "&File To Print  Window", "", kHelpPrintFile, kCommand},
    {kHelp, "A&bout Window", "", kHelpAboutWindow, kCommand},
    {kHelp, "-", "", kNone, kSeparator},
    {kHelp, "&Hints", "", kHelpHints, kCommand},
    {kHelp, "Shortcut &keys", "", kHelpShortcuts, kCommand},
    {kHelp, "&License Agreement", "", kHelpLicense, kCommand},
    {kHelp, "-", "", kNone, kSeparator},
    {kHelp, "Re&vision history", "", kHelpRevisions, kCommand},
    {kHelp, "-", "", kNone, kSeparator},
    {kHelp, "Abo&ut", "", kAbout, kCommand},
};

constexpr std::string_view kLineBreak = "\r\n";

// What the commands of each family do.
using core::HouseSystem;
using core::MomentStep;
using core::ReportKind;
using core::ScanSpan;

constexpr std::pair<Command, HouseSystem> kHouseSystems[] = {
    {kPlacidus, HouseSystem::kPlacidus}, {kRegiomontanus, HouseSystem::kRegiomontanus},
    {kKoch, HouseSystem::kKoch},         {kCampanus, HouseSystem::kCampanus},
    {kPorphyry, HouseSystem::kPorphyry}, {kEqual, HouseSystem::kEqual},
    {kMeridian, HouseSystem::kMeridian}, {kMorinus, HouseSystem::kMorinus},
};

constexpr std::pair<Command, ReportKind> kReports[] = {
    {kBasics, ReportKind::kBasics},
    {kAlmutens, ReportKind::kAlmutens},
    {kOtherDegrees, ReportKind::kOtherDegrees},
    {kCosmodynes, ReportKind::kCosmodynes},
    {kCosmodynesNoAngles, ReportKind::kCosmodynesNoAngles},
    {kMagi, ReportKind::kMagi},
    {kMagiAndCosmodynes, ReportKind::kMagiAndCosmodynes},
};

constexpr std::pair<Command, StepCommand> kSteps[] = {
    {kAddDay, {MomentStep::kAddDay}},
    {kBackDay, {MomentStep::kBackDay}},
    {kAddHour, {MomentStep::kAddHour}},
    {kBackHour, {MomentStep::kBackHour}},
    {kAddMinute, {MomentStep::kAddMinute}},
    {kBackMinute, {MomentStep::kBackMinute}},
    {kAddMultipleHours, {MomentStep::kAddHour, true}},
    {kBackMultipleHours, {MomentStep::kBackHour, true}},
    {kAddMultipleMinutes, {MomentStep::kAddMinute, true}},
    {kBackMultipleMinutes, {MomentStep::kBackMinute, true}},
};

constexpr std::pair<Command, ScanCommand> kScans[] = {
    {kGraphAllDay, {ScanSpan::kAllDay, true}},
    {kGraphMidnightToSix, {ScanSpan::kMidnightToSix, true}},
    {kGraphSixToNoon, {ScanSpan::kSixToNoon, true}},
    {kGraphNoonToSix, {ScanSpan::kNoonToSix, true}},
    {kGraphSixToMidnight, {ScanSpan::kSixToMidnight, true}},
    {kGraphNoAnglesAllDay, {ScanSpan::kAllDay, false}},
    {kGraphNoAnglesMidnightToSix, {ScanSpan::kMidnightToSix, false}},
    {kGraphNoAnglesSixToNoon, {ScanSpan::kSixToNoon, false}},
    {kGraphNoAnglesNoonToSix, {ScanSpan::kNoonToSix, false}},
    {kGraphNoAnglesSixToMidnight, {ScanSpan::kSixToMidnight, false}},
};

constexpr std::pair<Command, MomentStep> kDayAndGraphSteps[] = {
    {kAddDayAndGraph, MomentStep::kAddDay},
    {kBackDayAndGraph, MomentStep::kBackDay},
};

constexpr std::pair<Command, std::string_view> kHelpFiles[] = {
    {kHelpQuorvane, "QUORVANE.HLP"},  {kHelpOptions, "OPTIONS.HLP"},    {kHelpData, "OUTPUTD1.HLP"},
    {kHelpSelectFile, "SELECT.HLP"},  {kHelpPrintFile, "PRNTFILE.HLP"}, {kHelpAboutWindow, "ABOUT.HLP"},
    {kHelpHints, "HINTS.HLP"},        {kHelpShortcuts, "SHORTCUT.HLP"}, {kHelpLicense, "LICENSE.HLP"},
    {kHelpRevisions, "REVISION.HLP"},
};

// The value a command has in a table of its family, if it belongs to it.
template <typename Value, std::size_t N>
std::optional<Value> Lookup(const std::pair<Command, Value> (&table)[N], Command command) {
  for (const auto& [entry, value] : table) {
    if (entry == command) return value;
  }
  return std::nullopt;
}

}  // namespace

std::span<const MenuItem> MainMenuItems() { return kItems; }

std::vector<std::string_view> TopLevelMenus() {
  std::vector<std::string_view> menus;
  for (const MenuItem& item : kItems) {
    if (menus.empty() || menus.back() != item.menu) menus.push_back(item.menu);
  }
  return menus;
}

bool WorksInDataWindow(const MenuItem& item) {
  if (item.kind == ItemKind::kSeparator) return false;
  return item.menu == kData || item.menu == kUpdate || item.menu == kGraph || item.menu == kGraphNoAngles;
}

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&" stands for one "&"; a single "&" only marks the next character.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

std::string ShortcutHelpText() {
  constexpr std::size_t kKeyColumn = 14;
  std::string text;
  auto line = [&text](std::string_view content) {
    text += content;
    text += kLineBreak;
  };
  line("QUORVANE SHORTCUT KEYS");
  line("");
  line("These keys run the commands of the main window's menus. The step, report and");
  line("graph keys work in the Data window too; there Ctrl+C copies the selected text.");
  line("Esc in the main window gives it the keyboard focus; during a day scan Esc stops");
  line("the scan.");
  for (const std::string_view menu : TopLevelMenus()) {
    bool heading_written = false;
    for (const MenuItem& item : kItems) {
      if (item.menu != menu || item.shortcut.empty()) continue;
      if (!heading_written) {
        line("");
        line(PlainCaption(menu) + " menu");
        heading_written = true;
      }
      std::string key = "  " + std::string(item.shortcut);
      key.resize(kKeyColumn, ' ');
      line(key + PlainCaption(item.caption));
    }
  }
  return text;
}

std::optional<core::HouseSystem> HouseSystemOf(Command command) { return Lookup(kHouseSystems, command); }

std::optional<core::ReportKind> ReportOf(Command command) { return Lookup(kReports, command); }

std::optional<StepCommand> StepOf(Command command) { return Lookup(kSteps, command); }

std::optional<ScanCommand> ScanOf(Command command) { return Lookup(kScans, command); }

std::optional<core::MomentStep> DayAndGraphStepOf(Command command) {
  return Lookup(kDayAndGraphSteps, command);
}

std::string_view HelpFileOf(Command command) {
  return Lookup(kHelpFiles, command).value_or(std::string_view());
}

}  // namespace quorvane::gui
