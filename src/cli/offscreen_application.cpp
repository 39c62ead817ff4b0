#include "cli/offscreen_application.h"

#include <cstdio>

namespace quorvane::cli {
namespace {

void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg || type == QtCriticalMsg)
    std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(message));
}

}  // namespace

std::unique_ptr<QGuiApplication> OffscreenApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  qInstallMessageHandler(DropQtNotes);
  static int argc = 3;
  static char name[] = "quorvane-cli";
  static char platform_option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, platform_option, platform, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace quorvane::cli
