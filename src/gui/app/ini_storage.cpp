/*
 * Reads and writes the two settings files kept at the user folder's writable path, turning file
 * bytes into the text that the core formatters and readers work on. Each writer formats the whole
 * content first and replaces the file in one call, returning a message on failure. Each reader
 * treats a file that cannot be read as absent.
 */
#include "app/ini_storage.h"

#include "output/text_file.h"

namespace quorvane::gui {
namespace {

QString IniPath(const core::ProgramFolder& folder) {
  return QString::fromStdString(folder.Writable(core::kIniFileName).string());
}

QString AspectWindowPath(const core::ProgramFolder& folder) {
  return QString::fromStdString(folder.Writable(core::kAspectWindowFileName).string());
}

}  // namespace

std::string ReadIniText(const core::ProgramFolder& folder) {
  // A failed read gives empty text, so the INI defaults hold.
  const std::optional<QByteArray> bytes = ReadWholeFile(IniPath(folder));
  return bytes ? bytes->toStdString() : std::string();
}

std::optional<QString> WriteIniFile(const core::ProgramFolder& folder, const core::WindowSettings& settings,
                                    const core::MainWindowSettings& main_window) {
  return WriteWholeFile(IniPath(folder),
                        QByteArray::fromStdString(core::FormatIniFile(settings, main_window)));
}

std::optional<core::WindowPlacement> ReadAspectWindowFile(const core::ProgramFolder& folder) {
  const std::optional<QByteArray> bytes = ReadWholeFile(AspectWindowPath(folder));
  // No file gives nothing here. Text that is present but unreadable is left to
  // ReadAspectWindowPlacement to judge.
  if (!bytes) return std::nullopt;
  return core::ReadAspectWindowPlacement(bytes->toStdString());
}

std::optional<QString> WriteAspectWindowFile(const core::ProgramFolder& folder,
                                             const core::WindowPlacement& placement) {
  return WriteWholeFile(AspectWindowPath(folder),
                        QByteArray::fromStdString(core::FormatAspectWindowFile(placement)));
}

}  // namespace quorvane::gui
