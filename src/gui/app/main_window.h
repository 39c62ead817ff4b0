#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/command_map.h"
#include "app/find_elections_dialog.h"
#include "app/main_window_questions.h"
#include "app/program_fonts.h"
#include "app/regional_format.h"
#include "app/screen_choices.h"
#include "graph/angles_graph_window.h"
#include "graphics/wheel_page.h"
#include "graphics/wheel_tables.h"
#include "graphics/windows/aspect_window.h"
#include "graphics/windows/enabled_planets_window.h"
#include "graphics/windows/wheel_widget.h"
#include "model/election_model.h"
#include "output/busy_state.h"
#include "output/data_window.h"
#include "output/help_window.h"
#include "output/message_presenter.h"
#include "places/place_catalog.h"
#include "settings/ini_file.h"
#include "settings/options_editor.h"
#include "settings/orb_editor.h"

class QAction;
class QActionGroup;
class QPrinter;

namespace quorvane::gui {

// Everything the main window owns or uses, gathered by start-up.
struct MainWindowContext {
  const core::Clock* clock = nullptr;
  std::unique_ptr<core::ElectionModel> model;
  MessagePresenter* presenter = nullptr;
  core::WindowSettings settings;  // from the first pass over the settings file
  RegionalFormat regional;
  std::string user_name;
  ScreenChoices screen;
  ProgramFonts fonts;
  MainWindowQuestions questions;
};

// The main window: the menus, the one-second clock, the chart's drawing area, and the program's
// state for the whole run. Its commands go through the election model; what the model reports
// back (messages, a new chart, a new report) is shown here.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowContext context);
  ~MainWindow() override;

  // --- Start-up steps that belong to the window ---
  // Puts the window where the settings file says (in twips), clamped to the screen.
  void ApplyMainWindowSettings(const core::MainWindowSettings& settings);
  // On a first run (no settings file yet) the data window is placed beside the main window rather
  // than over it, where a new user would not see the first report.
  void PlaceDataWindowBeside();
  // Reads the wheel's drawing tables and checks its options, telling the user about problems
  // once; after the data tables are loaded.
  void PrepareWheel();
  // Brings the menus' check marks and the wheel in line with the model's chart; the wheel
  // style items become visible once a chart exists. Closes the aspect window, which describes
  // the chart it was opened on.
  void DisplayRefresh();
  // Puts the check marks of the house systems, the clock and the displays where the model has
  // them.
  void SyncCheckMarks();
  // Starts the one-second clock; the window has been shown.
  void StartClock();

  // --- Commands ---
  // Runs the command of a menu item, as choosing it does.
  void RunCommand(Command command);
  // The clock's tick: the caption every time; the minute's work only when nothing else is going on.
  void OnClockTick();
  // Stops a running day scan after its current minute.
  void CancelScan() { scan_cancelled_ = true; }

  // --- The other windows ---
  // "&Aspects": the aspect window rebuilt from the chart shown, with the orb file read again.
  void ShowAspectWindow();
  void CloseAspectWindow();
  // "&Print": the chart wheel on a full or half page, through the print dialog.
  void PrintWheel();
  // "Export wheel...": the wheel as a PNG, SVG or PDF file.
  void ExportWheelImage();
  void ShowOptionsEditor();
  void SelectOrbFile();
  void EditOrbFile();
  void ShowEnabledPlanets();
  void ShowHelp(const QString& help_file);
  void ShowAbout();
  // "Find &Elections...": the search window, opened once and shown again with what it held.
  void ShowFindElections();
  // A moment the search window chose: it becomes the election moment (the clock off), the wheel
  // is drawn again and the current report produced again. False when the model refused it.
  bool SetFoundMoment(const core::ChartInput& moment, const core::ClockZone& zone);
  // "Graph this day": the moment set as above, then the whole-day scan and its graph.
  void GraphFoundDay(const core::ChartInput& moment, const core::ClockZone& zone, bool with_angles);
  // Opens (again) the angles graph of the day scan just written to `scan_file`; the clock
  // changes the scan crossed are noted under its caption.
  void OpenAnglesGraph(const std::filesystem::path& scan_file,
                       const std::vector<core::ScanClockChange>& clock_changes = {});

  // --- State ---
  QAction* action(Command command) const { return actions_.at(command); }
  core::ElectionModel& model() { return *model_; }
  const core::ElectionModel& model() const { return *model_; }
  const core::WindowSettings& window_settings() const { return settings_; }
  // The main window's values as the settings file keeps them: where it is now, in twips.
  core::MainWindowSettings CurrentMainWindowSettings() const;
  DataWindow* data_window() const { return data_window_; }
  bool scan_running() const { return scan_running_; }
  int wheel_style() const { return settings_.type_chart; }
  WheelWidget* wheel() const { return wheel_; }
  AspectWindow* aspect_window() const { return aspect_window_; }
  EnabledPlanetsWindow* enabled_planets_window() const { return enabled_planets_window_; }
  AnglesGraphWindow* graph_window() const { return graph_window_; }
  HelpWindow* help_window() const { return help_window_; }
  OptionsEditor* options_editor() const { return options_editor_; }
  OrbEditor* orb_editor() const { return orb_editor_; }
  FindElectionsDialog* find_elections_dialog() const { return find_elections_dialog_; }
  // The place database of the input dialog and the options editor, read on first use.
  PlaceCatalog& places() { return places_; }

 signals:
  // The shutdown has run (once): the program can end.
  void ShutDown();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Origin { kCommand, kClockTick };

  void BuildMenus();
  QString Caption() const;
  void ApplyOutcome(const core::Outcome& outcome, Origin origin);
  void ShowNotices(const core::Notices& notices, Origin origin);
  void ShowReport();
  DataWindow& EnsureDataWindow();
  // Gives the main window the focus after a command when the focus is in it or the data window.
  void ReturnFocus();
  // Gives the main window the focus when another of its windows asks for it (Esc there).
  void TakeFocus();

  // The commands behind the menu items.
  void RunModelCommand(const std::function<core::Outcome()>& operation);
  void Exit();
  // The check marks of "Helio Chart", "Declination chart" and "Clock &Running" after a click.
  void FollowHelioCheck();
  void FollowDeclinationCheck();
  void FollowClockCheck();
  void ChangeData();
  void SetAmericanWheel();
  void SetEuropeanWheel();
  void SetWheelStyle(int type_chart);
  void RunDayScan(const std::function<core::ScanOutcome(const core::ScanProgress&)>& scan);
  void SetCommandsEnabled(bool enabled);
  void RunShutdown();

  // The wheel and the windows that show the chart.
  WheelScene CurrentWheelScene() const;
  void RefreshWheel();
  void FillAspectWindow();
  // The aspect window follows a change when it is open.
  void RefreshAspectWindowIfShown();
  void FollowEnabledBodies(const core::EnabledBodies& enabled);
  void FollowSavedOptions();
  bool PrintWheelTo(QPrinter& printer, WheelPageKind kind);
  void OfferWheelPdfInstead(WheelPageKind kind);

  const core::Clock& clock_;
  std::unique_ptr<core::ElectionModel> model_;
  MessagePresenter& presenter_;
  core::WindowSettings settings_;
  RegionalFormat regional_;
  std::string caption_prefix_;
  ScreenChoices screen_;
  ProgramFonts fonts_;
  MainWindowQuestions questions_;  // every one set: the standard dialogs where none was given

  BusyState busy_;
  QTimer clock_timer_;
  WheelWidget* wheel_;
  WheelTables wheel_tables_;
  std::map<Command, QAction*> actions_;
  QPointer<DataWindow> data_window_;
  QPointer<AspectWindow> aspect_window_;
  QPointer<EnabledPlanetsWindow> enabled_planets_window_;
  QPointer<AnglesGraphWindow> graph_window_;
  QPointer<HelpWindow> help_window_;
  QPointer<OptionsEditor> options_editor_;
  QPointer<OrbEditor> orb_editor_;
  QPointer<FindElectionsDialog> find_elections_dialog_;
  PlaceCatalog places_;
  float scale_height_ = 480.0f;
  float scale_width_ = 640.0f;
  bool loading_geometry_ = false;
  int shown_state_ = 0;  // 0 not shown yet, 1 shown, 2 from the first resize after showing
  bool scan_running_ = false;
  bool scan_cancelled_ = false;
  bool close_pending_ = false;
  bool shut_down_ = false;
  // Messages a clock tick already showed in a box; the same message from a later tick goes to
  // the status bar, so an unattended program never stacks boxes.
  std::set<std::string> tick_notices_shown_;
};

}  // namespace quorvane::gui
