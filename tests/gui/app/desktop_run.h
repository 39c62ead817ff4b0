#pragma once

// One run of the desktop program for a test: a portable program folder and a home of its own, a
// clock that stands still where the test puts it, and recorded messages, start-up steps, saved
// files and printouts.

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "gui/gui_test_support.h"
#include "support/temp_folder.h"

namespace quorvane::gui::testing {

class DesktopRun {
 public:
  DesktopRun() {
    UseHome(home_.path());
    CopyShippedData(program_.path());
  }

  // Runs start-up as the program does.
  std::unique_ptr<MainWindow> Start() {
    StartupEnvironment environment;
    environment.clock = &clock;
    environment.presenter = &presenter;
    environment.locate_program_folder = [this](std::string& error) -> std::optional<core::ProgramFolder> {
      if (locate) return locate(error);
      return core::ProgramFolder{program_.path(), program_.path()};
    };
    environment.read_regional_format = [] { return RegionalFormat{}; };
    environment.trace = [this](StartupStep step) {
      steps.push_back(step);
      if (on_step) on_step(step);
    };
    environment.questions.choose_save_file = [this](const std::filesystem::path& proposed,
                                                    QWidget*) -> std::optional<std::filesystem::path> {
      proposed_files.push_back(proposed);
      return save_as;
    };
    environment.questions.printer_choice = printer_choice;
    environment.questions.ask_wheel_page_kind = [this](QWidget*) { return wheel_page_kind; };
    environment.questions.choose_export_file = [this](QWidget*) { return export_file; };
    environment.questions.choose_orb_file = [this](const QString& start_folder, const QString& current,
                                                   QWidget*) {
      orb_chooser_calls.push_back({start_folder, current});
      return orb_file_choice;
    };
    return StartUp(environment);
  }

  const std::filesystem::path& program() const { return program_.path(); }
  const std::filesystem::path& home() const { return home_.path(); }

  core::FixedClock clock{core::LocalDateTime{2026, 12, 13, 10, 0, 30}};
  RecordingPresenter presenter;
  std::vector<StartupStep> steps;
  // Runs as each step begins.
  std::function<void(StartupStep)> on_step;
  // Replaces the folder search when set.
  std::function<std::optional<core::ProgramFolder>(std::string&)> locate;
  // What "Save As" answers, and the names it was offered.
  std::optional<std::filesystem::path> save_as;
  std::vector<std::filesystem::path> proposed_files;
  // Where printing goes: nowhere (the print dialog cancelled) unless a test aims it at a file.
  PrinterChoice printer_choice{[](QPrinter&, QWidget*) { return false; },
                               [](QWidget*) -> std::optional<QString> { return std::nullopt; }};
  // The answer to the full-page or half-page question of "&Print" (nothing: Cancel).
  std::optional<WheelPageKind> wheel_page_kind;
  // The file "Export wheel..." writes (nothing: Cancel).
  std::optional<QString> export_file;
  // What the orb file chooser returns (empty: Cancel), and the folder and preset it was given.
  QString orb_file_choice;
  std::vector<std::pair<QString, QString>> orb_chooser_calls;

 private:
  testing_support::TempFolder home_;
  testing_support::TempFolder program_;
};

}  // namespace quorvane::gui::testing
