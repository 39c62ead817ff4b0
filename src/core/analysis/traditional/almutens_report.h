#pragma once

#include <string>

#include "report/report_context.h"
#include "report/report_lines.h"
#include "settings/data_tables.h"

namespace quorvane::core {

// The body of the "&Almutens, Dispositors, Antiscions" report, without the header: the almuten
// of every house cusp and of every taking-part body 1..21 from the day or night almuten tables,
// an empty line, then the antiscia and contra-antiscia table and the bodies conjunct another
// body's antiscion or contra-antiscion (within 1 degree). When the almuten tables of the chart's
// day or night cannot be used, the report says so in place of the almutens.
void AppendAlmutensAndAntiscia(const ReportContext& context, const DataTables& tables, ReportLines& lines);

// The almuten names of a longitude (0 <= x < 360): the 9-character name of the first almuten of
// its whole degree, the second's right after it when there is one, and "SATURN" at 199 degrees
// by night, where Saturn ties with both. Names of table entries 0 are empty.
std::string AlmutenNames(double longitude, bool day_chart, const DataTables& tables);

// The antiscion of a longitude (its mirror about the Cancer-Capricorn axis), 180 - x taken into
// 0 < result <= 360: a longitude of exactly 180 gives 360.
double Antiscion(double longitude);

// The antiscion's opposite point, 0 <= result < 360.
double ContraAntiscion(double longitude);

}  // namespace quorvane::core
