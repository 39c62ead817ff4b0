#pragma once

#include <filesystem>

#include "cli/command_line.h"
#include "model/election_model.h"
#include "notifier.h"

namespace quorvane::cli {

// What `quorvane-cli wheel` writes: the file (its extension picks PNG, SVG or PDF), the
// picture's side in pixels and the wheel's style.
struct WheelCommandOptions {
  std::filesystem::path out;
  int size = 1000;
  bool european = false;
};

// Reads --out (required), --size (default 1000) and --style (american or european, default
// american). Throws UsageError for a missing or unusable value, before any chart is computed.
WheelCommandOptions ParseWheelCommandOptions(const CommandLine& line);

// Writes the wheel of the model's chart (in its display mode) with the program folder's drawing
// tables, options, enabled bodies and asteroid names, as the desktop program's window shows it.
// Needs no display: it draws through Qt's offscreen platform. Messages go to `notifier`. Returns
// the exit code: 0, or 1 when the file cannot be written.
int RunWheelCommand(core::ElectionModel& model, const WheelCommandOptions& options, core::Notifier& notifier);

}  // namespace quorvane::cli
