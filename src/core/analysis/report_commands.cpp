#include "analysis/report_commands.h"

#include "analysis/cosmodynes/cosmodynes_report.h"
#include "analysis/cosmodynes/magi_aspects_report.h"
#include "analysis/traditional/almutens_report.h"
#include "analysis/traditional/arabic_parts_report.h"
#include "analysis/traditional/critical_degrees_report.h"
#include "analysis/traditional/degrees_dwads_report.h"
#include "analysis/traditional/horary_basics_report.h"
#include "report/report_header.h"

namespace quorvane::core {
namespace {

// Writes the report's sections after the header; false when a section cannot be made.
bool AppendSections(ReportKind kind, const ReportContext& context, const DataTables& tables,
                    ReportLines& lines, Notifier& notifier) {
  switch (kind) {
    case ReportKind::kBasics:
      AppendHoraryBasics(context, lines);
      lines.AppendBlankLine();
      AppendArabicPartsAndMoon(context, lines);
      lines.AppendBlankLine();
      AppendCriticalDegreesAndDegreeTable(context, lines);
      return true;
    case ReportKind::kAlmutens:
      AppendAlmutensAndAntiscia(context, tables, lines);
      return true;
    case ReportKind::kOtherDegrees:
      AppendOtherDegreesAndDwads(context, lines);
      return true;
    case ReportKind::kCosmodynes:
      return AppendCosmodynesReport(context, true, lines, notifier);
    case ReportKind::kCosmodynesNoAngles:
      return AppendCosmodynesReport(context, false, lines, notifier);
    case ReportKind::kMagi:
      AppendMagiAspectsReport(context, lines);
      return true;
    case ReportKind::kMagiAndCosmodynes:
      AppendMagiAspectsReport(context, lines);
      lines.AppendBlankLine();  // the Magi report was shown before the Cosmodynes report follows
      return AppendCosmodynesReport(context, true, lines, notifier);
  }
  return false;
}

}  // namespace

std::optional<std::vector<std::string>> ProduceReport(ReportKind kind, const ReportContext& context,
                                                      const DataTables& tables, ReportLines& lines,
                                                      Notifier& notifier) {
  // The report is made aside first, so a failing step leaves the shown report and the buffer alone.
  ReportLines staged(notifier);
  staged.BeginReport();
  WriteReportHeader(context.chart.header, staged);
  if (!AppendSections(kind, context, tables, staged, notifier)) return std::nullopt;
  lines.BeginReport();
  for (const std::string& line : staged.CurrentReport()) lines.AppendLine(line);
  return ShowReport(lines);
}

}  // namespace quorvane::core
