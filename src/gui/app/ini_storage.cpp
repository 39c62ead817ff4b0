#include "app/ini_storage.h"

#include "output/text_file.h"

namespace quorvane::gui {
namespace {

QString IniPath(const core::ProgramFolder& folder) {
  return QString::fromStdString(folder.Writable(core::kIniFileName).string());
}

}  // namespace

std::string ReadIniText(const core::ProgramFolder& folder) {
  const std::optional<QByteArray> bytes = ReadWholeFile(IniPath(folder));
  return bytes ? bytes->toStdString() : std::string();
}

std::optional<QString> WriteIniFile(const core::ProgramFolder& folder, const core::WindowSettings& settings,
                                    const core::MainWindowSettings& main_window) {
  return WriteWholeFile(IniPath(folder),
                        QByteArray::fromStdString(core::FormatIniFile(settings, main_window)));
}

}  // namespace quorvane::gui
