#pragma once

#include <QMessageBox>
#include <QSize>
#include <filesystem>
#include <optional>

#include "graphics/wheel_page.h"
#include "graphics/wheel_scene.h"
#include "notifier.h"

class QPrinter;
class QWidget;

namespace quorvane::gui {

inline constexpr const char* kWheelPrintQuestion =
    "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.";
inline constexpr const char* kWheelPrintTitle = "Full page or half page chartwheel";

// Yes: the full page; No: the half page; Cancel (or closing the question): nothing.
std::optional<WheelPageKind> PageKindOfAnswer(QMessageBox::StandardButton answer);

// Asks the full-page or half-page question (Yes, No, Cancel; Cancel is the default).
std::optional<WheelPageKind> AskWheelPageKind(QWidget* parent);

// What a printed wheel needs besides the printer.
struct WheelPrintJob {
  WheelScene scene;
  QSize window_size;               // the wheel window's size, for the half page
  std::filesystem::path orb_file;  // read again for the aspect list of the full page
};

// Prints the wheel on a printer the print dialog has set up: the full page drawn directly
// (with the chart's aspects by a freshly read orb file when option 122 is set), or the
// window's picture on the upper half of the page. The screen's wheel is not touched. A printer
// that cannot start or that fails is reported through `notifier`; returns true when printed.
bool PrintWheel(QPrinter& printer, WheelPageKind kind, const WheelPrintJob& job, core::Notifier& notifier);

}  // namespace quorvane::gui
