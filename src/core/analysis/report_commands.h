#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notifier.h"
#include "report/report_context.h"
#include "report/report_lines.h"
#include "settings/data_tables.h"

namespace quorvane::core {

// The report commands; each value is the report mode it leaves behind.
enum class ReportKind {
  kBasics = 1,              // "&Basics"
  kAlmutens = 2,            // "&Almutens, Dispositors, Antiscions"
  kOtherDegrees = 3,        // "&Other Degrees and Dwads"
  kCosmodynes = 4,          // "&Cosmodynes"
  kMagi = 5,                // "&Magi Aspects"
  kMagiAndCosmodynes = 6,   // "Magi Aspects and Cosmodynes"
  kCosmodynesNoAngles = 7,  // "&Cosmodynes (no angles)"
};

// Runs a report command on the chart: starts a new report in `lines` with the chart header and
// the report's sections, then shows it. Returns what the data window's text box then holds.
// When the report cannot be made (a Cosmodynes step fails), the user is told, `lines` keep the
// previous report and nullopt is returned.
std::optional<std::vector<std::string>> ProduceReport(ReportKind kind, const ReportContext& context,
                                                      const DataTables& tables, ReportLines& lines,
                                                      Notifier& notifier);

}  // namespace quorvane::core
