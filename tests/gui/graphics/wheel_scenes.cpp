/*
 * Builds the shared inputs of the wheel drawing tests: options parsed from the shipped
 * OPTIONS.OPT, a scene whose display is made from the chart's own positions in the given mode,
 * charts with planted heliocentric longitudes, and per-process temporary paths with a reader for
 * them.
 */
#include "wheel_scenes.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <fstream>
#include <sstream>

#include "engine/angles.h"
#include "engine/chart_display.h"

namespace quorvane::testing_support {

core::OptionValues ShippedOptions() {
  // The file is read in binary so its bytes reach ParseOptions unchanged; if it cannot be opened,
  // the text stays empty.
  std::ifstream in(std::string(QUORVANE_SOURCE_DATA_DIR) + "/OPTIONS.OPT", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  core::OptionValues options;
  core::ParseOptions(text.str(), options);
  return options;
}

gui::WheelScene SceneOf(core::Chart chart, core::DisplayMode mode, gui::WheelStyle style) {
  chart.display = core::MakeChartDisplay(chart, mode, false);
  gui::WheelScene scene;
  scene.chart = std::move(chart);
  scene.options = ShippedOptions();
  scene.style = style;
  return scene;
}

core::Chart WithHelioLongitudes(core::Chart chart, double helio_start) {
  for (core::BodyId b = 1; b <= core::kBodyCount; ++b)
    chart.positions.helio_longitude[b] = core::NormalizeDegrees(helio_start + 23.0 * b);
  return chart;
}

QString TempPath(const QString& name) {
  // The process id keeps parallel test processes apart: pid 4242 and name "x.png" give
  // quorvane_4242_x.png in the temporary folder.
  return QDir::temp().filePath(QStringLiteral("quorvane_%1_%2").arg(::getpid()).arg(name));
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace quorvane::testing_support
