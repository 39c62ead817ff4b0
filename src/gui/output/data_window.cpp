/*
 * Runs the data window: a read-only fixed-pitch text box with the model's last report, plus menus
 * to save or print the report buffer, change the font and clear data. Font size, font style and
 * the window's place are written into the shared window settings as they change. Clearing, saving
 * and printing hold a BusyScope. Printing writes the text to a file and opens a PrintTextWindow on
 * it, replacing any open one.
 */
#include "output/data_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "output/fixed_pitch_font.h"
#include "output/text_file.h"
#include "output/window_placement.h"
#include "report/report_lines.h"
#include "report/saved_report.h"
#include "settings/option_values.h"

namespace quorvane::gui {
namespace {

constexpr std::string_view kPrintFileName = "PRNTFILE.XXX";
constexpr int kLinesPerPrintedPageOption = 49;
constexpr int kLongLineOption = 51;

// The stored value of a font style: -1 on, 0 off.
double StoredStyle(bool on) { return on ? -1.0 : 0.0; }

// The report lines with the always-empty slot after them, as printing takes them.
std::vector<std::string> WithEmptySlot(std::vector<std::string> lines) {
  // Taken by value, so the empty string is appended to a copy, not to the model's lines.
  lines.emplace_back();
  return lines;
}

}  // namespace

std::optional<std::filesystem::path> ChooseReportFile(const std::filesystem::path& proposed,
                                                      QWidget* parent) {
  // The dialog starts in the proposed file's folder with its name filled in. It returns the first
  // selected file, or nothing on cancel or an empty selection.
  QFileDialog dialog(parent, QStringLiteral("Save As"),
                     QString::fromStdString(proposed.parent_path().string()),
                     QStringLiteral("Data Files (*.DOC *.doc)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("doc"));
  dialog.selectFile(QString::fromStdString(proposed.filename().string()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

DataWindow::DataWindow(DataWindowServices services, const QList<QAction*>& shared_actions)
    : services_(std::move(services)),
      text_box_(new QPlainTextEdit(this)),
      font_steps_(services_.settings->font_size, services_.font_step_factor) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A report leaves the keyboard focus in the main window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QString::fromStdString(services_.caption_prefix) + QStringLiteral("Data"));
  text_box_->setReadOnly(true);
  text_box_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_box_->setContextMenuPolicy(Qt::NoContextMenu);
  // Both the text box and its viewport are filtered: key events reach the text box, and mouse
  // clicks reach the viewport.
  text_box_->installEventFilter(this);
  text_box_->viewport()->installEventFilter(this);
  setCentralWidget(text_box_);
  addActions(shared_actions);
  BuildMenus();
  // Placing happens while loading_ is still true, so the moves and resizes it causes are not
  // written back into the settings.
  PlaceWindow(*this, services_.settings->data);
  LoadFont();
  loading_ = false;
}

void DataWindow::BuildMenus() {
  // Each action goes into own_actions_ so SetCommandsEnabled can switch them all; a null menu puts
  // the item straight on the menu bar.
  auto add = [this](QMenu* menu, const QString& caption, void (DataWindow::*command)()) {
    QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    connect(action, &QAction::triggered, this, command);
    own_actions_.append(action);
    return action;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&Save"), &DataWindow::Save);
  add(file, QStringLiteral("Save &As"), &DataWindow::Save);
  QMenu* font = menuBar()->addMenu(QStringLiteral("F&ont"));
  increase_ = add(font, QStringLiteral("&Increase"), &DataWindow::IncreaseFont);
  decrease_ = add(font, QStringLiteral("&Decrease"), &DataWindow::DecreaseFont);
  bold_ = add(font, QStringLiteral("&Bold"), &DataWindow::ToggleBold);
  italic_ = add(font, QStringLiteral("I&talic"), &DataWindow::ToggleItalic);
  // Checkable actions flip their checked state before triggered fires, so the toggle handlers read
  // the new state.
  bold_->setCheckable(true);
  italic_->setCheckable(true);
  add(nullptr, QStringLiteral("&Clear all data"), &DataWindow::ClearAllData);
  add(nullptr, QStringLiteral("&Print page"), &DataWindow::PrintPage);
  add(nullptr, QStringLiteral("Print &data"), &DataWindow::PrintData);
  QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
  connect(help, &QAction::triggered, this, [this] {
    if (services_.show_help) services_.show_help(QStringLiteral("OUTPUTD1.HLP"));
  });
  own_actions_.append(help);
}

void DataWindow::LoadFont() {
  const core::WindowSettings& settings = *services_.settings;
  // Any nonzero stored style counts as on, not only -1.
  bold_->setChecked(settings.font_bold != 0.0);
  italic_->setChecked(settings.font_italic != 0.0);
  // This first lookup only decides whether to warn. ApplyFont looks the font up again and keeps
  // the text box's own font when none is found.
  if (!ReportTextFont(font_steps_.shown_size())) {
    services_.presenter->Show(
        {core::Severity::kWarning, std::string(core::kInformationTitle), kNoFixedPitchFontMessage});
  }
  ApplyFont();
  text_box_->clear();
}

void DataWindow::ApplyFont() {
  QFont font = ReportTextFont(font_steps_.shown_size()).value_or(text_box_->font());
  // The size is set again on the chosen font, so the fallback to the text box's font also gets the
  // shown size.
  font.setPointSizeF(font_steps_.shown_size());
  font.setBold(bold_->isChecked());
  font.setItalic(italic_->isChecked());
  text_box_->setFont(font);
  UpdateFontCommands();
}

void DataWindow::UpdateFontCommands() {
  increase_->setEnabled(font_steps_.CanIncrease());
  decrease_->setEnabled(font_steps_.CanDecrease());
}

void DataWindow::ShowReport() {
  const std::vector<std::string>& shown = services_.model->ShownReport();
  // An empty report leaves the previous text in place.
  if (!shown.empty()) text_box_->setPlainText(LinesAsText(shown));
  if (isMinimized()) return;
  show();
  raise();
}

void DataWindow::IncreaseFont() {
  font_steps_.Increase();
  // Only the stored size goes to the settings. For example, factor 1.5 gives 0.75-point steps, so
  // from 11.5 one Increase makes both sizes 12.25, and UpdateFontCommands then disables Increase.
  services_.settings->font_size = font_steps_.stored_size();
  ApplyFont();
}

void DataWindow::DecreaseFont() {
  font_steps_.Decrease();
  services_.settings->font_size = font_steps_.stored_size();
  ApplyFont();
}

void DataWindow::ToggleBold() {
  services_.settings->font_bold = StoredStyle(bold_->isChecked());
  ApplyFont();
}

void DataWindow::ToggleItalic() {
  services_.settings->font_italic = StoredStyle(italic_->isChecked());
  ApplyFont();
}

void DataWindow::ClearAllData() {
  BusyScope busy(*services_.busy);
  services_.presenter->ShowAll(services_.model->ClearAllData().notices);
}

void DataWindow::Save() {
  BusyScope busy(*services_.busy);
  core::ElectionModel& model = *services_.model;
  if (model.report_lines().BufferCount() == 0) {
    // Saving an empty buffer writes nothing and says so.
    services_.presenter->ShowAll(model.SaveReportBuffer({}).notices);
    return;
  }
  const std::string title = model.has_chart() ? model.chart().header.title : std::string();
  const std::filesystem::path proposed = model.folder().user / core::ProposedReportFileName(title);
  // Taken from the services rather than calling ChooseReportFile directly; a cancel returns before
  // anything is written.
  const std::optional<std::filesystem::path> file = services_.choose_save_file(proposed, this);
  if (!file) return;
  core::Outcome saved;
  {
    WaitCursor wait;
    saved = model.SaveReportBuffer(*file);
  }
  services_.presenter->ShowAll(saved.notices);
}

void DataWindow::PrintPage() {
  const core::ReportLines& lines = services_.model->report_lines();
  // With no report produced yet, Print page does nothing and says nothing, unlike Print data.
  if (lines.ReportCount() == 0) return;
  OpenPrintWindow(WithEmptySlot(lines.CurrentReport()));
}

void DataWindow::PrintData() {
  const core::ReportLines& lines = services_.model->report_lines();
  if (lines.BufferCount() == 0) {
    services_.presenter->Show(
        {core::Severity::kWarning, std::string(core::kPlainInformationTitle), "No data to print."});
    return;
  }
  OpenPrintWindow(WithEmptySlot(lines.TextBuffer()));
}

void DataWindow::OpenPrintWindow(const std::vector<std::string>& lines) {
  BusyScope busy(*services_.busy);
  const core::ElectionModel& model = *services_.model;
  // The print file always has the same name in the writable folder, so each print overwrites the
  // last one.
  const QString print_file = QString::fromStdString(model.folder().Writable(kPrintFileName).string());
  std::optional<QString> failure;
  {
    WaitCursor wait;
    failure = WriteWholeFile(print_file, QByteArray::fromStdString(core::DataWindowText(lines)));
  }
  if (failure) {
    services_.presenter->Show(core::ErrorNotice(failure->toStdString()));
    return;
  }
  // Only one print window is kept. A QPointer holds it, so a window that has already been deleted
  // reads as null here.
  if (print_window_) print_window_->close();
  const TextPrintOptions options{model.options()[kLongLineOption],
                                 model.options().Rounded(kLinesPerPrintedPageOption)};
  print_window_ = new PrintTextWindow(print_file, options, services_.printer_choice, *services_.presenter,
                                      *services_.busy);
  print_window_->Load();
  print_window_->show();
  print_window_->raise();
  print_window_->activateWindow();
}

void DataWindow::SetCommandsEnabled(bool enabled) {
  for (QAction* action : own_actions_) action->setEnabled(enabled);
  // Re-enabling everything would turn Increase and Decrease on at the size limits, so their state
  // is recomputed.
  if (enabled) UpdateFontCommands();
}

bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_box_ && event->type() == QEvent::ShortcutOverride) {
    // Ctrl+C copies here, although the main window's Cosmodynes report has the same key.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
      // Accepting the ShortcutOverride stops the shortcut from firing, so the key press goes on to
      // the text box.
      event->accept();
      return true;
    }
  }
  if (watched == text_box_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Esc does not close the window; it hands the focus back to the main window.
    if (services_.return_focus) services_.return_focus();
    return true;
  }
  // A right-button release on the text area also hands the focus back, and the event is swallowed.
  if (watched == text_box_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (services_.return_focus) services_.return_focus();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void DataWindow::RecordPlacement() {
  // Nothing is recorded during construction or while minimised or hidden, so such a geometry never
  // overwrites the saved place.
  if (loading_ || isMinimized() || !isVisible()) return;
  services_.settings->data = PlacementOf(*this);
}

void DataWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  RecordPlacement();
}

void DataWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RecordPlacement();
}

void DataWindow::closeEvent(QCloseEvent* event) {
  // Recorded before the base handler runs, while the window is still visible.
  RecordPlacement();
  QMainWindow::closeEvent(event);
}

}  // namespace quorvane::gui
