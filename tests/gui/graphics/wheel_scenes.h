#pragma once

#include <QByteArray>
#include <QString>

#include "engine/chart.h"
#include "graphics/wheel_scene.h"
#include "settings/option_values.h"
#include "support/planted_chart.h"

namespace quorvane::testing_support {

// The options the program ships (data/OPTIONS.OPT).
core::OptionValues ShippedOptions();

// A wheel scene of `chart` in `mode` (the display is made from the chart's positions, as the
// chart computation makes it), with the shipped options, every body enabled and the shipped
// drawing tables' values.
gui::WheelScene SceneOf(core::Chart chart, core::DisplayMode mode, gui::WheelStyle style);

// A chart whose heliocentric longitudes are planted too: body b at `helio_start` + 23 b.
core::Chart WithHelioLongitudes(core::Chart chart, double helio_start);

// A file name in the temporary folder that no other test process uses.
QString TempPath(const QString& name);

// The whole content of a file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

}  // namespace quorvane::testing_support
