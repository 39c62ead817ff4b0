/*
 * The program's main window shows the chart wheel and builds its menus from MainMenuItems; every
 * menu action runs through RunCommand, which passes the command to the model, to a day scan, to
 * help or to a handler table. Model work returns an Outcome, and ApplyOutcome turns it into a
 * redraw, synced check marks, the report and notices. A one-second timer rewrites the caption and
 * hands the model its minute work through Tick; busy_ makes that work wait while a command or
 * modal window runs. The other windows are created on first use and kept in member pointers. A day
 * scan runs in a processEvents loop with commands disabled, a close during a scan waits for the
 * scan to end, and RunShutdown writes the settings once and then emits ShutDown.
 */
#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>

#include "app/ini_storage.h"
#include "app/input_dialog.h"
#include "app/main_caption.h"
#include "app/wheel_export_dialog.h"
#include "graphics/wheel_export.h"
#include "graphics/windows/wheel_printing.h"
#include "output/about_window.h"
#include "output/file_chooser.h"
#include "output/window_placement.h"
#include "scan/angles_graph_file.h"

namespace quorvane::gui {
namespace {

// How long a message stays in the status bar, in milliseconds.
constexpr int kStatusMessageTime = 10000;

// Scan progress is shown every so many minutes.
constexpr int kScanProgressEvery = 20;

// The version as the graph's caption and the about window show it.
constexpr const char* kGraphVersionText = "4.4";
constexpr const char* kAboutVersionText = "4.40";

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The chooser of "&Select new orb file" over the orb files, in any letter case.
QString ChooseOrbFileWithChooser(const QString& start_folder, const QString& current, QWidget* parent) {
  FileChooser chooser(start_folder, {QStringLiteral("*.ORB")}, current, parent);
  chooser.exec();
  // SelectOrbFile treats an empty result as no choice and changes nothing.
  return chooser.result();
}

// The questions given, with the standard dialogs in place of those left empty; reports, PDF
// files and exported pictures are proposed in `user_folder`.
MainWindowQuestions WithStandardDialogs(MainWindowQuestions questions, const QString& user_folder) {
  // Only the questions left empty are filled, so any question the context supplies is kept as it
  // is.
  if (!questions.choose_save_file) questions.choose_save_file = ChooseReportFile;
  if (!questions.printer_choice) questions.printer_choice = StandardPrinterChoice(user_folder);
  if (!questions.ask_wheel_page_kind) questions.ask_wheel_page_kind = AskWheelPageKind;
  if (!questions.choose_export_file) {
    // user_folder is captured by value, so the lambda still holds it after this function returns.
    questions.choose_export_file = [user_folder](QWidget* parent) {
      return ChooseWheelExportFile(user_folder, parent);
    };
  }
  if (!questions.choose_orb_file) questions.choose_orb_file = ChooseOrbFileWithChooser;
  return questions;
}

// The wheel style the INI's TypeChart names: 0 American, any other value European.
WheelStyle StyleOfTypeChart(int type_chart) {
  return type_chart != 0 ? WheelStyle::kEuropean : WheelStyle::kAmerican;
}

Command CommandOfStyle(WheelStyle style) {
  return style == WheelStyle::kEuropean ? Command::kEuropean : Command::kAmerican;
}

QString Text(std::string_view text) {
  // The explicit size is passed, so a string_view without a terminating null is converted
  // correctly.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// questions_ reads model_->folder(), so model_ must be initialised first, and members are
// initialised in their declaration order. The context's clock and presenter pointers are
// dereferenced, so they must be non-null and outlive the window.
MainWindow::MainWindow(MainWindowContext context)
    : clock_(*context.clock),
      model_(std::move(context.model)),
      presenter_(*context.presenter),
      settings_(std::move(context.settings)),
      regional_(context.regional),
      caption_prefix_(CaptionPrefix(context.user_name)),
      screen_(context.screen),
      fonts_(std::move(context.fonts)),
      questions_(WithStandardDialogs(std::move(context.questions), PathText(model_->folder().user))),
      wheel_(new WheelWidget(this)) {
  setCentralWidget(wheel_);
  // The menus must exist before the minimum width is taken from the menu bar and before any action
  // is looked up.
  BuildMenus();
  // Every menu stays in sight: the window is never narrower than its menu bar.
  setMinimumWidth(menuBar()->sizeHint().width());
  // statusBar() creates the status bar on its first call, so it exists before any message is
  // shown.
  statusBar();
  setWindowTitle(Caption());
  // The timer is only set up here; StartClock starts it.
  clock_timer_.setInterval(1000);
  connect(&clock_timer_, &QTimer::timeout, this, &MainWindow::OnClockTick);
}

MainWindow::~MainWindow() {
  // The other windows but Find Elections have no parent, so that they stack freely beside the
  // main window; they all go with it.
  for (QWidget* window :
       std::initializer_list<QWidget*>{data_window_, aspect_window_, enabled_planets_window_, graph_window_,
                                       help_window_, options_editor_, orb_editor_, find_elections_dialog_}) {
    // Windows that were never created are still null pointers, which delete ignores.
    delete window;
  }
}

void MainWindow::BuildMenus() {
  // Menus are keyed by their title, so items that name the same menu share one QMenu, created
  // where that title first appears in MainMenuItems.
  std::map<std::string_view, QMenu*> menus;
  // Action groups are exclusive by default: checking one house system, or one wheel style,
  // unchecks the others in its group.
  auto* houses = new QActionGroup(this);
  auto* styles = new QActionGroup(this);
  for (const MenuItem& item : MainMenuItems()) {
    QAction* action = nullptr;
    // Bar commands are actions placed directly on the menu bar, with no menu.
    if (item.kind == ItemKind::kBarCommand) {
      action = menuBar()->addAction(Text(item.caption));
    } else {
      QMenu*& menu = menus[item.menu];
      if (!menu) menu = menuBar()->addMenu(Text(item.menu));
      // Separators get no action, shortcut or connection, which is why the loop continues here.
      if (item.kind == ItemKind::kSeparator) {
        menu->addSeparator();
        continue;
      }
      action = menu->addAction(Text(item.caption));
    }
    if (!item.shortcut.empty())
      action->setShortcut(QKeySequence(Text(item.shortcut), QKeySequence::PortableText));
    switch (item.kind) {
      case ItemKind::kToggle:
        action->setCheckable(true);
        break;
      case ItemKind::kHouseSystem:
        action->setCheckable(true);
        houses->addAction(action);
        break;
      case ItemKind::kWheelStyle:
        action->setCheckable(true);
        // The style actions stay hidden until a chart exists; DisplayRefresh makes them visible.
        action->setVisible(false);
        styles->addAction(action);
        break;
      default:
        break;
    }
    const Command command = item.command;
    // The command is captured by value, so each action runs its own command through RunCommand.
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    // actions_ maps each command to its action and is walked by SetCommandsEnabled; a command
    // listed twice keeps only its last action.
    actions_[command] = action;
  }
  // American starts checked, which matches TypeChart 0.
  action(Command::kAmerican)->setChecked(true);
}

QString MainWindow::Caption() const {
  // The clock is read on every call, so each tick's caption shows the current second.
  return QString::fromStdString(MainCaption(caption_prefix_, clock_.Now(), regional_.twenty_four_hour));
}

void MainWindow::ApplyMainWindowSettings(const core::MainWindowSettings& settings) {
  // While this flag is set, resizeEvent leaves start_scale and shown_state_ alone, so the resize
  // caused by placing the window is not taken for a user's resize.
  loading_geometry_ = true;
  PlaceWindow(*this, {ClampedInt(settings.top), ClampedInt(settings.left), ClampedInt(settings.height),
                      ClampedInt(settings.width)});
  scale_height_ = settings.scale_height;
  scale_width_ = settings.scale_width;
  loading_geometry_ = false;
}

void MainWindow::PlaceDataWindowBeside() {
  constexpr int kGap = 12;  // pixels between the windows, room for the window frames
  const QScreen* screen = this->screen();
  if (!screen) return;
  // This puts the data window just to the right of the main window: at x 100 with width 800 the
  // left edge is pixel 912, which is converted to twips at the screen's horizontal DPI.
  settings_.data.left = PixelsToTwips(pos().x() + width() + kGap, screen->logicalDotsPerInchX());
  settings_.data.top =
      std::max(settings_.data.top, PixelsToTwips(pos().y() + 1, screen->logicalDotsPerInchY()));
}

core::MainWindowSettings MainWindow::CurrentMainWindowSettings() const {
  // The placement is turned into the floats MainWindowSettings holds; the scale values are the
  // ones loaded, not values computed again.
  const core::WindowPlacement placement = PlacementOf(*this);
  return {static_cast<float>(placement.top),
          static_cast<float>(placement.left),
          static_cast<float>(placement.height),
          static_cast<float>(placement.width),
          scale_height_,
          scale_width_};
}

void MainWindow::PrepareWheel() {
  // The wheel tables are rebuilt from the model's data tables, and any problems they or the
  // options have are reported through the presenter.
  wheel_tables_ = WheelTables::FromDataTables(model_->data_tables(), presenter_);
  NotifyWheelOptionProblems(model_->options(), presenter_);
}

void MainWindow::DisplayRefresh() {
  // Once a chart exists the style actions become visible; nothing here hides them again.
  if (model_->has_chart()) {
    action(Command::kAmerican)->setVisible(true);
    action(Command::kEuropean)->setVisible(true);
  }
  // The style is checked again from the stored TypeChart, because the settings may have changed
  // since the last refresh.
  action(CommandOfStyle(StyleOfTypeChart(settings_.type_chart)))->setChecked(true);
  SyncCheckMarks();
  // The aspect window closes on every chart change; ShowAspectWindow fills it again when asked.
  CloseAspectWindow();
  RefreshWheel();
  // The next search reads the place and zone of this chart.
  if (find_elections_dialog_) find_elections_dialog_->RefreshPlace();
}

WheelScene MainWindow::CurrentWheelScene() const {
  return WheelScene{model_->chart(), model_->options(), model_->enabled(),
                    model_->names(), wheel_tables_,     StyleOfTypeChart(settings_.type_chart)};
}

void MainWindow::RefreshWheel() {
  // Without a chart the wheel keeps its current scene.
  if (model_->has_chart()) wheel_->setScene(CurrentWheelScene());
}

void MainWindow::SyncCheckMarks() {
  for (const MenuItem& item : MainMenuItems()) {
    // A command that is not a house system gives an empty optional, and an empty optional never
    // equals the model's system; the exclusive group unchecks the other systems.
    if (HouseSystemOf(item.command) == model_->house_system()) action(item.command)->setChecked(true);
  }
  action(Command::kClockRunning)->setChecked(model_->clock_running());
  action(Command::kHelioChart)->setChecked(model_->helio_checked());
  action(Command::kDeclinationChart)->setChecked(model_->declination_checked());
}

void MainWindow::StartClock() {
  // Value 1 marks the window as shown; the first real resize after this sets it to 2.
  shown_state_ = 1;
  setWindowTitle(Caption());
  clock_timer_.start();
}

// The caption is rewritten even while busy, so the clock in the caption keeps running during
// commands.
void MainWindow::OnClockTick() {
  setWindowTitle(Caption());
  // Inside a command or a modal window the minute's work waits for a later tick; the model
  // remembers the minute it handled last, so a late tick still does it once.
  if (busy_.IsBusy() || shut_down_) return;
  // busy_ is held through the tick and its outcome, so a tick that arrives meanwhile only updates
  // the caption.
  BusyScope busy(busy_);
  const core::Outcome outcome = model_->Tick();
  ApplyOutcome(outcome, Origin::kClockTick);
}

// The mappings are tried in a fixed order: house system, report, step, day scan, day-and-graph
// step, help file, then the handler table. The first mapping that matches wins.
void MainWindow::RunCommand(Command command) {
  if (shut_down_) return;
  if (const auto system = HouseSystemOf(command)) {
    RunModelCommand([this, system] { return model_->SetHouseSystem(*system); });
  } else if (const auto report = ReportOf(command)) {
    RunModelCommand([this, report] { return model_->RunReport(*report); });
  } else if (const auto step = StepOf(command)) {
    // multiple chooses StepMany instead of Step for the same step value.
    RunModelCommand(
        [this, step] { return step->multiple ? model_->StepMany(step->step) : model_->Step(step->step); });
  } else if (const auto scan = ScanOf(command)) {
    RunDayScan([this, scan](const core::ScanProgress& progress) {
      return model_->RunDayScan(scan->span, scan->with_angles, progress);
    });
  } else if (const auto day_step = DayAndGraphStepOf(command)) {
    RunDayScan([this, day_step](const core::ScanProgress& progress) {
      return model_->StepDayAndScan(*day_step, progress);
    });
  } else if (const std::string_view help_file = HelpFileOf(command); !help_file.empty()) {
    ShowHelp(Text(help_file));
  } else {
    using Handler = void (MainWindow::*)();
    // A command with no entry here does nothing.
    static constexpr std::pair<Command, Handler> kHandlers[] = {
        {Command::kExportWheel, &MainWindow::ExportWheelImage},
        {Command::kExit, &MainWindow::Exit},
        {Command::kHelioChart, &MainWindow::FollowHelioCheck},
        {Command::kDeclinationChart, &MainWindow::FollowDeclinationCheck},
        {Command::kClockRunning, &MainWindow::FollowClockCheck},
        {Command::kChangeData, &MainWindow::ChangeData},
        {Command::kFindElections, &MainWindow::ShowFindElections},
        {Command::kAmerican, &MainWindow::SetAmericanWheel},
        {Command::kEuropean, &MainWindow::SetEuropeanWheel},
        {Command::kAspects, &MainWindow::ShowAspectWindow},
        {Command::kPrintWheel, &MainWindow::PrintWheel},
        {Command::kOptions, &MainWindow::ShowOptionsEditor},
        {Command::kSelectOrbFile, &MainWindow::SelectOrbFile},
        {Command::kEditOrbFile, &MainWindow::EditOrbFile},
        {Command::kEnabledPlanets, &MainWindow::ShowEnabledPlanets},
        {Command::kAbout, &MainWindow::ShowAbout},
    };
    // Every entry that matches runs; each command appears only once in the table.
    for (const auto& [entry, handler] : kHandlers) {
      if (entry == command) (this->*handler)();
    }
  }
}

// close() goes through closeEvent, so during a running scan the exit is put off until the scan
// ends.
void MainWindow::Exit() { close(); }

void MainWindow::FollowHelioCheck() {
  // When triggered fires, the action's checked state has already toggled, so the model receives
  // the new state.
  RunModelCommand([this] { return model_->SetHelioChecked(action(Command::kHelioChart)->isChecked()); });
}

void MainWindow::FollowDeclinationCheck() {
  RunModelCommand(
      [this] { return model_->SetDeclinationChecked(action(Command::kDeclinationChart)->isChecked()); });
}

void MainWindow::FollowClockCheck() {
  RunModelCommand([this] { return model_->SetClockRunning(action(Command::kClockRunning)->isChecked()); });
}

// 0 is TypeChart's American value and 1 its European value, as StyleOfTypeChart reads them.
void MainWindow::SetAmericanWheel() { SetWheelStyle(0); }

void MainWindow::SetEuropeanWheel() { SetWheelStyle(1); }

// busy_ covers both the operation and its outcome. The wait cursor ends before the outcome is
// applied, so dialogs raised by notices show the normal cursor.
void MainWindow::RunModelCommand(const std::function<core::Outcome()>& operation) {
  BusyScope busy(busy_);
  core::Outcome outcome;
  {
    WaitCursor wait;
    outcome = operation();
  }
  ApplyOutcome(outcome, Origin::kCommand);
}

void MainWindow::ApplyOutcome(const core::Outcome& outcome, Origin origin) {
  if (outcome.chart_changed) {
    DisplayRefresh();  // which also sets the check marks
  } else {
    // Check marks are synced even without a new chart, because a command can change the house
    // system or a toggle on its own.
    SyncCheckMarks();
  }
  if (outcome.report_changed) ShowReport();
  if (outcome.chart_changed || outcome.report_changed) ReturnFocus();
  ShowNotices(outcome.notices, origin);
}

void MainWindow::ShowNotices(const core::Notices& notices, Origin origin) {
  for (const core::Notice& notice : notices) {
    // The first time a clock-tick notice's text is seen it goes to the presenter; later ticks with
    // the same text only show it in the status bar for ten seconds. Notices from commands always
    // go to the presenter.
    if (origin == Origin::kClockTick && !tick_notices_shown_.insert(notice.text).second) {
      statusBar()->showMessage(QString::fromStdString(notice.title + " " + notice.text), kStatusMessageTime);
      continue;
    }
    presenter_.Show(notice);
  }
}

DataWindow& MainWindow::EnsureDataWindow() {
  // The data window is built on first use. It shares the menu actions that work there, so its
  // commands run through RunCommand and are disabled and enabled together with the main window's.
  if (!data_window_) {
    DataWindowServices services;
    services.model = model_.get();
    services.settings = &settings_;
    services.presenter = &presenter_;
    services.busy = &busy_;
    services.font_step_factor = screen_.font_step_factor;
    services.caption_prefix = caption_prefix_;
    services.return_focus = [this] { ReturnFocus(); };
    services.show_help = [this](const QString& help_file) { ShowHelp(help_file); };
    services.choose_save_file = questions_.choose_save_file;
    // WithStandardDialogs always fills printer_choice, so dereferencing it here has a value to
    // read.
    services.printer_choice = *questions_.printer_choice;
    QList<QAction*> shared;
    for (const MenuItem& item : MainMenuItems()) {
      if (WorksInDataWindow(item)) shared.append(action(item.command));
    }
    // The window has no parent; the destructor deletes it.
    data_window_ = new DataWindow(std::move(services), shared);
  }
  return *data_window_;
}

void MainWindow::ShowReport() { EnsureDataWindow().ShowReport(); }

void MainWindow::ReturnFocus() {
  // The focus comes back from the data window or stays here; another window of the program (or
  // another program) keeps it.
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr || (active != this && active != data_window_)) return;
  activateWindow();
}

void MainWindow::TakeFocus() {
  // The wheel also gets keyboard focus, so the step keys reach it.
  activateWindow();
  wheel_->setFocus();
}

void MainWindow::ChangeData() {
  // busy_ is held across the modal dialog, so clock ticks only update the caption while it is
  // open.
  BusyScope busy(busy_);
  InputDialog dialog(*model_, presenter_, this, &places_);
  dialog.exec();
  // "New Angles" may have taken data even when the dialog was then cancelled.
  if (!dialog.data_accepted()) return;
  DisplayRefresh();  // which also sets the check marks
  ReturnFocus();
}

void MainWindow::SetWheelStyle(int type_chart) {
  BusyScope busy(busy_);
  WaitCursor wait;
  // Only the setting and the wheel's drawing change here; TypeChart reaches the INI file at
  // shutdown.
  settings_.type_chart = type_chart;
  const WheelStyle style = StyleOfTypeChart(type_chart);
  action(CommandOfStyle(style))->setChecked(true);
  wheel_->setStyle(style);
}

void MainWindow::RunDayScan(const std::function<core::ScanOutcome(const core::ScanProgress&)>& scan) {
  // A request for a second scan while one is running is ignored.
  if (scan_running_) return;
  BusyScope busy(busy_);
  scan_running_ = true;
  scan_cancelled_ = false;
  // All commands are disabled so that the processEvents calls below cannot start other work in the
  // middle of the scan.
  SetCommandsEnabled(false);
  // The Esc shortcut lives on the stack and goes away when this function returns; with
  // application-wide context, Esc works from any of the program's windows.
  QShortcut stop(QKeySequence(Qt::Key_Escape), this);
  stop.setContext(Qt::ApplicationShortcut);
  connect(&stop, &QShortcut::activated, this, &MainWindow::CancelScan);
  core::ScanOutcome result;
  {
    WaitCursor wait;
    // In this progress callback, returning false stops the scan. With kScanProgressEvery at 20 and
    // 1440 minutes, the status bar changes at each multiple of 20 and at minute 1440.
    result = scan([this](int minutes_done, int minutes_in_all) {
      if (minutes_done % kScanProgressEvery == 0 || minutes_done == minutes_in_all) {
        statusBar()->showMessage(QStringLiteral("Scanning the day: minute %1 of %2. Esc stops the scan.")
                                     .arg(minutes_done)
                                     .arg(minutes_in_all));
      }
      // The windows repaint and Esc is heard; the commands stay disabled meanwhile.
      QCoreApplication::processEvents();
      return !scan_cancelled_;
    });
  }
  // Commands are enabled again before the outcome is applied, so anything the outcome shows finds
  // the menus usable.
  scan_running_ = false;
  SetCommandsEnabled(true);
  statusBar()->showMessage(
      result.scan ? QStringLiteral("Day scan finished.") : QStringLiteral("Day scan stopped."),
      kStatusMessageTime);
  ApplyOutcome(result.outcome, Origin::kCommand);
  // Only a finished scan (one where result.scan is set) is saved and graphed; a stopped scan still
  // has its outcome applied. A close requested during the scan skips the save.
  if (result.scan && !close_pending_) {
    const core::Outcome saved = model_->SaveDayScan(*result.scan);
    ShowNotices(saved.notices, Origin::kCommand);
    if (saved.done) OpenAnglesGraph(model_->DayScanFile(), result.scan->clock_changes);
  }
  // The delayed close runs from the event loop after this returns; scan_running_ is false by then,
  // so closeEvent goes on to shut down.
  if (close_pending_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::SetCommandsEnabled(bool enabled) {
  // Every registered action is switched, then the data window's commands and the windows below.
  for (const auto& [command, action] : actions_) action->setEnabled(enabled);
  if (data_window_) data_window_->SetCommandsEnabled(enabled);
  // Windows that change what a scan reads (the bodies, the options, the orbs) wait for it too.
  for (QWidget* window : std::initializer_list<QWidget*>{enabled_planets_window_, options_editor_,
                                                         orb_editor_, find_elections_dialog_}) {
    if (window) window->setEnabled(enabled);
  }
}

void MainWindow::ShowAspectWindow() {
  // Without a chart there is nothing to list.
  if (!model_->has_chart()) return;
  BusyScope busy(busy_);
  if (!aspect_window_) {
    aspect_window_ = new AspectWindow();
    connect(aspect_window_, &AspectWindow::focusReturnRequested, this, &MainWindow::TakeFocus);
    // The stored placement is used only when the window is first created; without one, the window
    // goes to its default place.
    if (const std::optional<core::WindowPlacement> stored = ReadAspectWindowFile(model_->folder())) {
      PlaceWindow(*aspect_window_, *stored);
    } else {
      aspect_window_->placeAtDefault();
    }
  }
  FillAspectWindow();
  aspect_window_->show();
  aspect_window_->raise();
}

void MainWindow::FillAspectWindow() {
  core::Outcome orbs;
  {
    WaitCursor wait;
    // The list uses the orbs the current orb file holds now, edits included.
    orbs = model_->ReloadOrbs();
    aspect_window_->showAspects(model_->chart(), model_->enabled(), model_->names(), model_->orbs(),
                                model_->options().Rounded(core::option::kAsteroidNameLength));
  }
  ShowNotices(orbs.notices, Origin::kCommand);
}

void MainWindow::RefreshAspectWindowIfShown() {
  // Only a visible window is refilled, and only while a chart exists; a hidden window is filled
  // the next time it is shown.
  if (aspect_window_ && aspect_window_->isVisible() && model_->has_chart()) FillAspectWindow();
}

void MainWindow::CloseAspectWindow() {
  if (aspect_window_) aspect_window_->close();
}

void MainWindow::ShowEnabledPlanets() {
  // The window and its connections are made only once, so the signals are never connected twice.
  if (!enabled_planets_window_) {
    enabled_planets_window_ = new EnabledPlanetsWindow();
    connect(enabled_planets_window_, &EnabledPlanetsWindow::enabledBodiesChanged, this,
            &MainWindow::FollowEnabledBodies);
    connect(enabled_planets_window_, &EnabledPlanetsWindow::focusReturnRequested, this,
            &MainWindow::TakeFocus);
  }
  enabled_planets_window_->setEnabledBodies(model_->enabled(), model_->names());
  // A stored "1" for a slot without a body became "0" in the window; the program keeps that.
  model_->SetEnabledBodies(enabled_planets_window_->enabledBodies());
  enabled_planets_window_->show();
  enabled_planets_window_->raise();
  enabled_planets_window_->activateWindow();
}

void MainWindow::FollowEnabledBodies(const core::EnabledBodies& enabled) {
  BusyScope busy(busy_);
  model_->SetEnabledBodies(enabled);
  // Drawn again from the chart as it is: no new computation.
  wheel_->setEnabledBodies(model_->enabled());
  RefreshAspectWindowIfShown();
  TakeFocus();
}

void MainWindow::PrintWheel() {
  // There is nothing to print without a chart on the wheel.
  if (!wheel_->hasChart()) return;
  BusyScope busy(busy_);
  const std::optional<WheelPageKind> kind = questions_.ask_wheel_page_kind(this);
  // An empty answer means the page-kind question was cancelled.
  if (!kind) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Quorvane chart wheel"));
  if (!questions_.printer_choice->choose_printer(printer, this)) return;
  // When printing fails, the user is offered a PDF of the same page kind instead.
  if (!PrintWheelTo(printer, *kind)) OfferWheelPdfInstead(*kind);
}

bool MainWindow::PrintWheelTo(QPrinter& printer, WheelPageKind kind) {
  WaitCursor wait;
  // The printout reads the orb file itself; the screen's wheel stays as it is.
  const WheelPrintJob job{wheel_->scene(), wheel_->size(), model_->orb_file()};
  return gui::PrintWheel(printer, kind, job, presenter_);
}

void MainWindow::OfferWheelPdfInstead(WheelPageKind kind) {
  // A failed PDF is told by the printing itself.
  PrintToPdfInstead(*questions_.printer_choice, presenter_, this,
                    "Print the chart wheel to a PDF file instead?",
                    [this, kind](QPrinter& pdf) { return PrintWheelTo(pdf, kind); });
}

void MainWindow::ExportWheelImage() {
  if (!wheel_->hasChart()) return;
  BusyScope busy(busy_);
  // An empty optional means no file was chosen, and nothing is written.
  const std::optional<QString> file = questions_.choose_export_file(this);
  if (!file) return;
  QString error;
  bool written = false;
  {
    WaitCursor wait;
    // The picture is drawn at kDefaultExportSize, not at the widget's size.
    written = ExportWheel(*file, kDefaultExportSize, wheel_->scene(), error);
  }
  if (!written) {
    // error holds the text ExportWheel gave when it wrote nothing.
    presenter_.Show(core::ErrorNotice(error.toStdString()));
    return;
  }
  statusBar()->showMessage(QStringLiteral("The chart wheel was written to %1.").arg(*file),
                           kStatusMessageTime);
}

void MainWindow::ShowOptionsEditor() {
  // There is only one options editor; an open one is simply brought to the front.
  if (options_editor_) {
    options_editor_->show();
    options_editor_->raise();
    options_editor_->activateWindow();
    return;
  }
  const core::ProgramFolder& folder = model_->folder();
  options_editor_ = OptionsEditor::Open(PathText(folder.Find(core::kOptionsFileName)),
                                        PathText(folder.Find("OPTIONS.MST")), presenter_);
  // A null editor leaves the member empty, so the next Options command tries to open it again.
  if (!options_editor_) return;
  // places_ is shared with the input dialog and the home-city services; the clock is the one the
  // main window uses.
  options_editor_->setHomeCityServices({&places_, &clock_, {}});
  connect(options_editor_, &OptionsEditor::optionsSaved, this, &MainWindow::FollowSavedOptions);
  options_editor_->show();
}

void MainWindow::FollowSavedOptions() {
  BusyScope busy(busy_);
  const core::Outcome reloaded = model_->ReloadOptions();
  ShowNotices(reloaded.notices, Origin::kCommand);
  // Nothing is applied when the reload is not done.
  if (!reloaded.done) return;
  // The new values take effect with the next drawing or computation; nothing is recomputed.
  setWindowTitle(Caption());
  NotifyWheelOptionProblems(model_->options(), presenter_);
  wheel_->setOptions(model_->options());
  RefreshAspectWindowIfShown();
}

void MainWindow::SelectOrbFile() {
  BusyScope busy(busy_);
  const std::filesystem::path current = model_->orb_file();
  // An unreadable current file only brings a warning; the chooser still opens.
  if (!QFileInfo(PathText(current)).isReadable()) {
    presenter_.Show(core::WarningNotice("The current orb file " + current.string() +
                                        " cannot be read. Choose another orb file."));
  }
  const QString start_folder =
      PathText(current.has_parent_path() ? current.parent_path() : model_->folder().user);
  const QString chosen = questions_.choose_orb_file(start_folder, PathText(current), this);
  if (chosen.isEmpty()) return;
  const core::Outcome selected = model_->SelectOrbFile(chosen.toStdString());
  ShowNotices(selected.notices, Origin::kCommand);
  // A successful selection opens the aspect window, or refills it, with the new orbs.
  if (selected.done) ShowAspectWindow();
}

void MainWindow::EditOrbFile() {
  const QString path = PathText(model_->orb_file());
  // An editor already open on the current orb file is brought to the front.
  if (orb_editor_ && orb_editor_->path() == path) {
    orb_editor_->show();
    orb_editor_->raise();
    orb_editor_->activateWindow();
    return;
  }
  // An editor of another orb file stays open on its own file.
  OrbEditor* editor = OrbEditor::Open(path, presenter_);
  if (!editor) return;
  // orb_editor_ follows only the newest editor, but a save from any editor refreshes the aspect
  // window.
  orb_editor_ = editor;
  connect(editor, &OrbEditor::orbsSaved, this, &MainWindow::RefreshAspectWindowIfShown);
  editor->show();
}

void MainWindow::ShowHelp(const QString& help_file) {
  if (!help_window_) {
    const core::ProgramFolder& folder = model_->folder();
    // The user folder comes first in the list; the shipped folder is added only when the program
    // is not portable.
    QStringList folders{PathText(folder.user)};
    if (!folder.IsPortable()) folders.append(PathText(folder.shipped));
    help_window_ = new HelpWindow(folders, presenter_);
  }
  help_window_->showHelpFile(help_file);
}

void MainWindow::ShowAbout() {
  // A dialog of the main window, so a window manager centres it there; it deletes itself.
  auto* about = new AboutWindow(QString::fromLatin1(kAboutVersionText), this);
  about->show();
}

void MainWindow::ShowFindElections() {
  if (!find_elections_dialog_) {
    FindElectionsServices services;
    services.model = model_.get();
    services.presenter = &presenter_;
    // The dialog sets moments and scans days through these callbacks, so its changes go through
    // RunModelCommand and the scan guard.
    services.set_moment = [this](const core::ChartInput& moment, const core::ClockZone& zone) {
      return SetFoundMoment(moment, zone);
    };
    services.graph_day = [this](const core::ChartInput& moment, const core::ClockZone& zone,
                                bool with_angles) { GraphFoundDay(moment, zone, with_angles); };
    // A window of its own beside the main window, which stays usable meanwhile.
    find_elections_dialog_ = new FindElectionsDialog(std::move(services), this);
  }
  find_elections_dialog_->show();
  find_elections_dialog_->raise();
  find_elections_dialog_->activateWindow();
}

bool MainWindow::SetFoundMoment(const core::ChartInput& moment, const core::ClockZone& zone) {
  // The dialog gets false during a scan or after shutdown.
  if (scan_running_ || shut_down_) return false;
  bool done = false;
  // done is captured by reference and set inside the operation; RunModelCommand runs the operation
  // before it returns, so the reference is still valid.
  RunModelCommand([this, &moment, &zone, &done] {
    core::Outcome outcome = model_->SetElectionMoment(moment, zone);
    done = outcome.done;
    return outcome;
  });
  return done;
}

void MainWindow::GraphFoundDay(const core::ChartInput& moment, const core::ClockZone& zone,
                               bool with_angles) {
  // The day is scanned only when setting the moment succeeded.
  if (!SetFoundMoment(moment, zone)) return;
  RunDayScan([this, with_angles](const core::ScanProgress& progress) {
    return model_->RunDayScan(core::ScanSpan::kAllDay, with_angles, progress);
  });
}

void MainWindow::OpenAnglesGraph(const std::filesystem::path& scan_file,
                                 const std::vector<core::ScanClockChange>& clock_changes) {
  // The graph of the last scan goes; the new one reads the file again.
  if (graph_window_) graph_window_->close();
  // An unreadable file gives no window; the presenter is handed to the reader for its messages.
  std::optional<core::AnglesGraph> graph = core::ReadAnglesGraphFile(scan_file, presenter_);
  if (!graph) return;
  auto* window = new AnglesGraphWindow(std::move(*graph), model_->house_system(),
                                       QString::fromLatin1(kGraphVersionText), presenter_);
  // Closing deletes the window; the next graph closes the old one before it opens.
  window->setAttribute(Qt::WA_DeleteOnClose);
  QStringList notes;
  for (const core::ScanClockChange& change : clock_changes)
    notes.append(QString::fromStdString(core::ClockChangeNote(change)));
  window->setHeadingNotes(notes);
  // The window is placed from the stored twips, and each change of place or size is written back
  // to settings_ for the INI file.
  window->setGeometryTwips(settings_.angle_graph);
  connect(window, &AnglesGraphWindow::geometryChanged, this,
          [this](const core::WindowPlacement& twips) { settings_.angle_graph = twips; });
  connect(window, &AnglesGraphWindow::mainWindowFocusRequested, this, &MainWindow::TakeFocus);
  graph_window_ = window;
  window->show();
  window->raise();
  // The graph in front, then the main window, so the step keys work at once; but a main window
  // that would cover the graph just asked for leaves it in front (Esc there returns the focus).
  if (!frameGeometry().intersects(window->frameGeometry())) {
    raise();
    TakeFocus();
  } else {
    window->activateWindow();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // In the main window, Esc only hands the focus back.
    ReturnFocus();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Resizes caused by applying stored geometry, or made while minimised, change nothing.
  if (loading_geometry_ || isMinimized()) return;
  // The first real resize after StartClock sets shown_state_ to 2 and takes scale_width_ as the
  // nominal drawing width.
  if (shown_state_ > 0) {
    shown_state_ = 2;
    screen_.nominal_drawing_width = scale_width_;
  }
  // Every real resize sets the start scale from the wheel's current size.
  settings_.start_scale = ChartScaleFor(wheel_->width(), wheel_->height());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (scan_running_) {
    // The scan ends at its next minute; the window closes then.
    close_pending_ = true;
    scan_cancelled_ = true;
    // Ignoring the event keeps the window open until the scan ends.
    event->ignore();
    return;
  }
  RunShutdown();
  event->accept();
}

void MainWindow::RunShutdown() {
  // Shutdown runs only once, and shut_down_ also stops later commands and ticks.
  if (shut_down_) return;
  shut_down_ = true;
  clock_timer_.stop();
  fonts_.RemoveAll();
  // A copy is written, with the enabled bodies taken from the model, so settings_ itself stays
  // unchanged.
  core::WindowSettings settings = settings_;
  settings.enabled_bodies = model_->enabled().Text();
  QStringList failures;
  if (const std::optional<QString> failure =
          WriteIniFile(model_->folder(), settings, CurrentMainWindowSettings())) {
    failures.append(*failure);
  }
  // The aspect window's place is kept once it has been opened in this run.
  if (aspect_window_) {
    if (const std::optional<QString> failure =
            WriteAspectWindowFile(model_->folder(), PlacementOf(*aspect_window_))) {
      failures.append(*failure);
    }
  }
  // One message, however many files failed.
  if (!failures.isEmpty()) presenter_.Show(core::ErrorNotice(failures.join(QLatin1Char('\n')).toStdString()));
  // The data window is only closed here; the destructor deletes it.
  if (data_window_) data_window_->close();
  // ShutDown is emitted last. Its queued slot in main closes every window and quits the
  // application after this returns.
  emit ShutDown();
}

}  // namespace quorvane::gui
