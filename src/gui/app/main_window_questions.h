#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "graphics/wheel_page.h"
#include "output/print_text_window.h"

class QWidget;

namespace quorvane::gui {

// The questions the main window asks through standard dialogs, which tests answer instead. One
// left empty is asked with the standard dialog.
struct MainWindowQuestions {
  // "Save As" of a report: where to save, offered `proposed`; nothing for Cancel.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path& proposed, QWidget*)>
      choose_save_file;
  // The printer, and a PDF file to print into instead when a printer fails.
  std::optional<PrinterChoice> printer_choice;
  // "&Print": full page or half page (nothing for Cancel).
  std::function<std::optional<WheelPageKind>(QWidget*)> ask_wheel_page_kind;
  // "Export wheel...": the image file to write (nothing for Cancel).
  std::function<std::optional<QString>(QWidget*)> choose_export_file;
  // "&Select new orb file": the chooser over the orb files of `start_folder`, preset to
  // `current`; the chosen file, or empty for Cancel.
  std::function<QString(const QString& start_folder, const QString& current, QWidget*)> choose_orb_file;
};

}  // namespace quorvane::gui
