#pragma once

#include <filesystem>

#include "engine/house_system.h"
#include "notifier.h"
#include "scan/day_scan.h"

namespace quorvane::cli {

// `scan --plot FILE`: draws the scan's angles graph, exactly as the graph window shows it after
// this scan, into `file` as a PNG image (1200 x 900 pixels), an SVG drawing or a one-page A4 PDF,
// by the file's extension; no display is needed. `house_system` is the one the scan used, for
// the caption. Returns the exit code: 0, or 1 after telling `notifier` why the file was not
// written (an existing file is then left as it was).
int PlotDayScan(const core::DayScan& scan, core::HouseSystem house_system, const std::filesystem::path& file,
                core::Notifier& notifier);

}  // namespace quorvane::cli
