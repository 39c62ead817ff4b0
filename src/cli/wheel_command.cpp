#include "cli/wheel_command.h"

#include <charconv>
#include <iostream>

#include "base/quoted_text.h"
#include "cli/lower_case.h"
#include "cli/offscreen_application.h"
#include "graphics/wheel_export.h"
#include "graphics/wheel_options.h"
#include "graphics/wheel_scene.h"
#include "graphics/wheel_tables.h"

namespace quorvane::cli {
namespace {

int ParseSize(const std::string& text) {
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < gui::kSmallestExportSize ||
      size > gui::kLargestExportSize) {
    throw UsageError("--size " + core::ShownValue(text) + ": expected a whole number of pixels from " +
                     std::to_string(gui::kSmallestExportSize) + " to " +
                     std::to_string(gui::kLargestExportSize));
  }
  return size;
}

}  // namespace

WheelCommandOptions ParseWheelCommandOptions(const CommandLine& line) {
  if (!line.positionals.empty())
    throw UsageError("wheel takes no argument " + core::ShownValue(line.positionals.front()));
  if (!line.out) throw UsageError("wheel needs --out FILE ending in .png, .svg or .pdf");
  WheelCommandOptions options;
  options.out = *line.out;
  if (!gui::WheelImageFormatOf(QString::fromStdString(options.out.string()))) {
    throw UsageError("--out " + core::ShownValue(options.out.string()) +
                     ": the file name must end in .png, .svg or .pdf");
  }
  if (line.size) options.size = ParseSize(*line.size);
  if (line.style) {
    const std::string style = LowerCase(*line.style);
    if (style != "american" && style != "european")
      throw UsageError("--style " + core::ShownValue(*line.style) + ": expected american or european");
    options.european = style == "european";
  }
  return options;
}

int RunWheelCommand(core::ElectionModel& model, const WheelCommandOptions& options,
                    core::Notifier& notifier) {
  const auto application = OffscreenApplication();

  for (core::Notice& notice : model.LoadDataTables().notices) notifier.Notify(notice);
  gui::WheelScene scene;
  scene.chart = model.chart();
  scene.options = model.options();
  scene.enabled = model.enabled();
  scene.names = model.names();
  scene.tables = gui::WheelTables::FromDataTables(model.data_tables(), notifier);
  scene.style = options.european ? gui::WheelStyle::kEuropean : gui::WheelStyle::kAmerican;
  gui::NotifyWheelOptionProblems(model.options(), notifier);

  QString error;
  if (!gui::ExportWheel(QString::fromStdString(options.out.string()), options.size, scene, error)) {
    std::cerr << "quorvane-cli: " << error.toStdString() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorvane::cli
