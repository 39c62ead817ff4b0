#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/election_model.h"
#include "output/busy_state.h"
#include "output/data_font_steps.h"
#include "output/message_presenter.h"
#include "output/print_text_window.h"
#include "settings/ini_file.h"

class QAction;
class QPlainTextEdit;

namespace quorvane::gui {

// What the data window works with. The settings are the program's window settings: the window
// keeps its font and place in them.
struct DataWindowServices {
  core::ElectionModel* model = nullptr;
  core::WindowSettings* settings = nullptr;
  MessagePresenter* presenter = nullptr;
  BusyState* busy = nullptr;
  double font_step_factor = 1.5;
  std::string caption_prefix;
  // Gives the main window the keyboard focus.
  std::function<void()> return_focus;
  // Shows a help file in the help window.
  std::function<void(const QString& help_file)> show_help;
  // Asks where to save the report buffer, proposing a file; nothing when the user cancelled.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path& proposed, QWidget* parent)>
      choose_save_file;
  PrinterChoice printer_choice;
};

// The standard "Save As" dialog: "Data Files (*.DOC)", extension "doc" added when none is typed,
// confirmation before replacing a file.
std::optional<std::filesystem::path> ChooseReportFile(const std::filesystem::path& proposed, QWidget* parent);

// The data window: the report last produced, in a fixed-pitch font, with the menus to save and
// print the report buffer, change the font and clear the buffer.
class DataWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `shared_actions` are the main window's commands whose shortcuts also work here.
  DataWindow(DataWindowServices services, const QList<QAction*>& shared_actions);

  // Shows the report the model produced last. A minimised window gets the new text too; it is
  // only not brought up.
  void ShowReport();

  // The commands of the window's menus.
  void Save();
  void IncreaseFont();
  void DecreaseFont();
  void ToggleBold();
  void ToggleItalic();
  void ClearAllData();
  void PrintPage();
  void PrintData();

  // Enables or disables the window's own commands (while a day scan runs).
  void SetCommandsEnabled(bool enabled);

  QPlainTextEdit* text_box() const { return text_box_; }
  const DataFontSteps& font_steps() const { return font_steps_; }
  QAction* increase_action() const { return increase_; }
  QAction* decrease_action() const { return decrease_; }
  QAction* bold_action() const { return bold_; }
  QAction* italic_action() const { return italic_; }
  PrintTextWindow* print_window() const { return print_window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void LoadFont();
  void ApplyFont();
  void UpdateFontCommands();
  void RecordPlacement();
  void OpenPrintWindow(const std::vector<std::string>& lines);

  DataWindowServices services_;
  QPlainTextEdit* text_box_;
  DataFontSteps font_steps_;
  bool loading_ = true;
  QList<QAction*> own_actions_;
  QAction* increase_ = nullptr;
  QAction* decrease_ = nullptr;
  QAction* bold_ = nullptr;
  QAction* italic_ = nullptr;
  QPointer<PrintTextWindow> print_window_;
};

}  // namespace quorvane::gui
