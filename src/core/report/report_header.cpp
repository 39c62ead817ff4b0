#include "report/report_header.h"

#include "engine/chart_header.h"

namespace quorvane::core {

void WriteReportHeader(const ChartHeader& header, ReportLines& lines) {
  lines.AppendLine("  " + header.title);
  lines.AppendLine(ReportHeaderDateLine(header));
}

}  // namespace quorvane::core
