#pragma once

#include <QString>
#include <optional>
#include <string>

#include "settings/ini_file.h"
#include "settings/program_folder.h"

namespace quorvane::gui {

// The text of QUORVANE.INI in the user folder; empty when there is none or it cannot be read
// (the defaults then hold).
std::string ReadIniText(const core::ProgramFolder& folder);

// Rewrites QUORVANE.INI in the user folder as a whole. Returns what went wrong, or nothing.
std::optional<QString> WriteIniFile(const core::ProgramFolder& folder, const core::WindowSettings& settings,
                                    const core::MainWindowSettings& main_window);

// The aspect window's place from ASPECTS.INI in the user folder; nothing on a first run.
std::optional<core::WindowPlacement> ReadAspectWindowFile(const core::ProgramFolder& folder);

// Rewrites ASPECTS.INI in the user folder. Returns what went wrong, or nothing.
std::optional<QString> WriteAspectWindowFile(const core::ProgramFolder& folder,
                                             const core::WindowPlacement& placement);

}  // namespace quorvane::gui
