#pragma once

#include "engine/chart.h"
#include "report/report_lines.h"

namespace quorvane::core {

// The first two lines of every report: the title, then date, zone, time and place.
void WriteReportHeader(const ChartHeader& header, ReportLines& lines);

}  // namespace quorvane::core
