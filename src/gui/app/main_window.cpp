#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ini_storage.h"
#include "app/input_dialog.h"
#include "app/main_caption.h"
#include "app/positions_view.h"
#include "output/window_placement.h"

namespace quorvane::gui {
namespace {

// How long a message stays in the status bar, in milliseconds.
constexpr int kStatusMessageTime = 10000;

// Scan progress is shown every so many minutes.
constexpr int kScanProgressEvery = 20;

// The menus whose shortcuts also work while the data window has the focus.
bool WorksInDataWindow(std::string_view menu) {
  return menu == "&Data" || menu == "&Update" || menu == "&Graph" || menu == "&Graph - no angles";
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int TwipsValue(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

MainWindow::MainWindow(MainWindowContext context)
    : clock_(*context.clock),
      model_(std::move(context.model)),
      presenter_(*context.presenter),
      settings_(std::move(context.settings)),
      regional_(context.regional),
      caption_prefix_(CaptionPrefix(context.user_name)),
      screen_(context.screen),
      fonts_(std::move(context.fonts)),
      choose_save_file_(std::move(context.choose_save_file)),
      printer_choice_(std::move(context.printer_choice)),
      view_(new PositionsView(*model_, this)) {
  setCentralWidget(view_);
  BuildMenus();
  // Every menu stays in sight: the window is never narrower than its menu bar.
  setMinimumWidth(menuBar()->sizeHint().width());
  statusBar();
  setWindowTitle(Caption());
  clock_timer_.setInterval(1000);
  connect(&clock_timer_, &QTimer::timeout, this, &MainWindow::OnClockTick);
}

MainWindow::~MainWindow() {
  if (data_window_) delete data_window_;
}

void MainWindow::BuildMenus() {
  std::map<std::string_view, QMenu*> menus;
  auto* houses = new QActionGroup(this);
  auto* styles = new QActionGroup(this);
  for (const MenuItem& item : MainMenuItems()) {
    QAction* action = nullptr;
    if (item.kind == ItemKind::kBarCommand) {
      action = menuBar()->addAction(Text(item.caption));
    } else {
      QMenu*& menu = menus[item.menu];
      if (!menu) menu = menuBar()->addMenu(Text(item.menu));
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
        action->setVisible(false);
        styles->addAction(action);
        break;
      default:
        break;
    }
    const Command command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[command] = action;
  }
  action(Command::kAmerican)->setChecked(true);
}

QString MainWindow::Caption() const {
  return QString::fromStdString(MainCaption(caption_prefix_, clock_.Now(), regional_.twenty_four_hour));
}

void MainWindow::ApplyMainWindowSettings(const core::MainWindowSettings& settings) {
  loading_geometry_ = true;
  PlaceWindow(*this, {TwipsValue(settings.top), TwipsValue(settings.left), TwipsValue(settings.height),
                      TwipsValue(settings.width)});
  scale_height_ = settings.scale_height;
  scale_width_ = settings.scale_width;
  loading_geometry_ = false;
}

void MainWindow::PlaceDataWindowBeside() {
  constexpr int kGap = 12;  // pixels between the windows, room for the window frames
  const QScreen* screen = this->screen();
  if (!screen) return;
  settings_.data.left = PixelsToTwips(pos().x() + width() + kGap, screen->logicalDotsPerInchX());
  settings_.data.top =
      std::max(settings_.data.top, PixelsToTwips(pos().y() + 1, screen->logicalDotsPerInchY()));
}

core::MainWindowSettings MainWindow::CurrentMainWindowSettings() const {
  const core::WindowPlacement placement = PlacementOf(*this);
  return {static_cast<float>(placement.top),
          static_cast<float>(placement.left),
          static_cast<float>(placement.height),
          static_cast<float>(placement.width),
          scale_height_,
          scale_width_};
}

void MainWindow::DisplayRefresh() {
  if (model_->has_chart()) {
    action(Command::kAmerican)->setVisible(true);
    action(Command::kEuropean)->setVisible(true);
  }
  action(settings_.type_chart != 0 ? Command::kEuropean : Command::kAmerican)->setChecked(true);
  SyncCheckMarks();
  CloseAspectWindow();
  view_->update();
}

void MainWindow::SyncCheckMarks() {
  for (const MenuItem& item : MainMenuItems()) {
    if (HouseSystemOf(item.command) == model_->house_system()) action(item.command)->setChecked(true);
  }
  action(Command::kClockRunning)->setChecked(model_->clock_running());
  action(Command::kHelioChart)->setChecked(model_->helio_checked());
  action(Command::kDeclinationChart)->setChecked(model_->declination_checked());
}

void MainWindow::StartClock() {
  shown_state_ = 1;
  setWindowTitle(Caption());
  clock_timer_.start();
}

void MainWindow::OnClockTick() {
  setWindowTitle(Caption());
  // Inside a command or a modal window the minute's work waits for a later tick; the model
  // remembers the minute it handled last, so a late tick still does it once.
  if (busy_.IsBusy() || shut_down_) return;
  BusyScope busy(busy_);
  const core::Outcome outcome = model_->Tick();
  ApplyOutcome(outcome, Origin::kClockTick);
}

void MainWindow::RunCommand(Command command) {
  if (shut_down_) return;
  if (const auto system = HouseSystemOf(command)) {
    RunModelCommand([this, system] { return model_->SetHouseSystem(*system); });
  } else if (const auto report = ReportOf(command)) {
    RunModelCommand([this, report] { return model_->RunReport(*report); });
  } else if (const auto step = StepOf(command)) {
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
    static constexpr std::pair<Command, Handler> kHandlers[] = {
        {Command::kExit, &MainWindow::Exit},
        {Command::kHelioChart, &MainWindow::FollowHelioCheck},
        {Command::kDeclinationChart, &MainWindow::FollowDeclinationCheck},
        {Command::kClockRunning, &MainWindow::FollowClockCheck},
        {Command::kChangeData, &MainWindow::ChangeData},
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
    for (const auto& [entry, handler] : kHandlers) {
      if (entry == command) (this->*handler)();
    }
  }
}

void MainWindow::Exit() { close(); }

void MainWindow::FollowHelioCheck() {
  RunModelCommand([this] { return model_->SetHelioChecked(action(Command::kHelioChart)->isChecked()); });
}

void MainWindow::FollowDeclinationCheck() {
  RunModelCommand(
      [this] { return model_->SetDeclinationChecked(action(Command::kDeclinationChart)->isChecked()); });
}

void MainWindow::FollowClockCheck() {
  RunModelCommand([this] { return model_->SetClockRunning(action(Command::kClockRunning)->isChecked()); });
}

void MainWindow::SetAmericanWheel() { SetWheelStyle(0); }

void MainWindow::SetEuropeanWheel() { SetWheelStyle(1); }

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
  SyncCheckMarks();
  if (outcome.chart_changed) DisplayRefresh();
  if (outcome.report_changed) ShowReport();
  if (outcome.chart_changed || outcome.report_changed) ReturnFocus();
  ShowNotices(outcome.notices, origin);
}

void MainWindow::ShowNotices(const core::Notices& notices, Origin origin) {
  for (const core::Notice& notice : notices) {
    if (origin == Origin::kClockTick && !tick_notices_shown_.insert(notice.text).second) {
      statusBar()->showMessage(QString::fromStdString(notice.title + " " + notice.text), kStatusMessageTime);
      continue;
    }
    presenter_.Show(notice);
  }
}

DataWindow& MainWindow::EnsureDataWindow() {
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
    services.choose_save_file = choose_save_file_;
    services.printer_choice = printer_choice_;
    QList<QAction*> shared;
    for (const MenuItem& item : MainMenuItems()) {
      if (item.kind != ItemKind::kSeparator && WorksInDataWindow(item.menu))
        shared.append(action(item.command));
    }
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

void MainWindow::ChangeData() {
  BusyScope busy(busy_);
  InputDialog dialog(*model_, presenter_, this);
  dialog.exec();
  // "New Angles" may have taken data even when the dialog was then cancelled.
  if (!dialog.data_accepted()) return;
  SyncCheckMarks();
  DisplayRefresh();
  ReturnFocus();
}

void MainWindow::SetWheelStyle(int type_chart) {
  BusyScope busy(busy_);
  WaitCursor wait;
  settings_.type_chart = type_chart;
  action(type_chart != 0 ? Command::kEuropean : Command::kAmerican)->setChecked(true);
  view_->update();
}

void MainWindow::RunDayScan(const std::function<core::ScanOutcome(const core::ScanProgress&)>& scan) {
  if (scan_running_) return;
  BusyScope busy(busy_);
  scan_running_ = true;
  scan_cancelled_ = false;
  SetCommandsEnabled(false);
  QShortcut stop(QKeySequence(Qt::Key_Escape), this);
  stop.setContext(Qt::ApplicationShortcut);
  connect(&stop, &QShortcut::activated, this, &MainWindow::CancelScan);
  core::ScanOutcome result;
  {
    WaitCursor wait;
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
  scan_running_ = false;
  SetCommandsEnabled(true);
  statusBar()->showMessage(
      result.scan ? QStringLiteral("Day scan finished.") : QStringLiteral("Day scan stopped."),
      kStatusMessageTime);
  ApplyOutcome(result.outcome, Origin::kCommand);
  if (result.scan && !close_pending_) {
    const core::Outcome saved = model_->SaveDayScan(*result.scan);
    ShowNotices(saved.notices, Origin::kCommand);
    if (saved.done) OpenAnglesGraph(model_->DayScanFile());
  }
  if (close_pending_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::SetCommandsEnabled(bool enabled) {
  for (const auto& [command, action] : actions_) action->setEnabled(enabled);
  if (data_window_) data_window_->SetCommandsEnabled(enabled);
}

void MainWindow::NotAvailableYet(const QString& what) {
  statusBar()->showMessage(QStringLiteral("Not available yet: %1").arg(what), kStatusMessageTime);
}

void MainWindow::ShowAspectWindow() { NotAvailableYet(QStringLiteral("the aspect window")); }

void MainWindow::CloseAspectWindow() {}

void MainWindow::PrintWheel() { NotAvailableYet(QStringLiteral("printing the chart wheel")); }

void MainWindow::ShowOptionsEditor() { NotAvailableYet(QStringLiteral("the options editor")); }

void MainWindow::SelectOrbFile() { NotAvailableYet(QStringLiteral("choosing an orb file")); }

void MainWindow::EditOrbFile() { NotAvailableYet(QStringLiteral("the orb editor")); }

void MainWindow::ShowEnabledPlanets() { NotAvailableYet(QStringLiteral("the enabled planets")); }

void MainWindow::ShowHelp(const QString& help_file) {
  NotAvailableYet(QStringLiteral("help (%1)").arg(help_file));
}

void MainWindow::ShowAbout() { NotAvailableYet(QStringLiteral("the about window")); }

void MainWindow::OpenAnglesGraph(const std::filesystem::path& scan_file) {
  const std::filesystem::path shown = scan_file.parent_path().filename() / scan_file.filename();
  NotAvailableYet(QStringLiteral("the angles graph of %1").arg(QString::fromStdString(shown.string())));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    ReturnFocus();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (loading_geometry_ || isMinimized()) return;
  if (shown_state_ > 0) {
    shown_state_ = 2;
    screen_.nominal_drawing_width = scale_width_;
  }
  settings_.start_scale = ChartScaleFor(view_->width(), view_->height());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (scan_running_) {
    // The scan ends at its next minute; the window closes then.
    close_pending_ = true;
    scan_cancelled_ = true;
    event->ignore();
    return;
  }
  RunShutdown();
  event->accept();
}

void MainWindow::RunShutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  clock_timer_.stop();
  fonts_.RemoveAll();
  core::WindowSettings settings = settings_;
  settings.enabled_bodies = model_->enabled().Text();
  if (const std::optional<QString> failure =
          WriteIniFile(model_->folder(), settings, CurrentMainWindowSettings())) {
    presenter_.Show(core::ErrorNotice(failure->toStdString()));
  }
  if (data_window_) data_window_->close();
  emit ShutDown();
}

}  // namespace quorvane::gui
