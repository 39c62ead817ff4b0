#include "analysis/traditional/almutens_report.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/angles.h"
#include "engine/body_names.h"
#include "engine/chart_header.h"
#include "base/picture_format.h"

namespace quorvane::core {
namespace {

using namespace body;

// At this whole degree by night Venus, Saturn and Mercury tie; the tables hold two of them.
constexpr int kThreeWayNightTieDegree = 199;
constexpr std::string_view kThirdNightAlmuten = "SATURN";

// Every almuten line ends with these blanks.
constexpr std::size_t kAlmutenLineTail = 10;

// Antiscia closer than this (or this close to a full circle) count as a conjunction.
constexpr double kAntiscionOrb = 1.0;

void AppendAlmutenLine(std::string line, double longitude, bool day_chart, const DataTables& tables,
                       ReportLines& lines) {
  line += AlmutenNames(longitude, day_chart, tables);
  line += Blanks(kAlmutenLineTail);
  lines.AppendLine(line);
}

void AppendCuspAlmutens(const ReportContext& context, bool day_chart, const DataTables& tables,
                        ReportLines& lines) {
  const ChartPositions& positions = context.positions();
  for (int k = 1; k <= 12; ++k) {
    const double cusp = positions.house_cusps[k];
    const std::string line =
        Blanks(2) + std::string(HouseLabelAtDisplayIndex(k)) + " HOUSE =  " + PositionText(cusp) + Blanks(3);
    AppendAlmutenLine(line, cusp, day_chart, tables, lines);
  }
}

void AppendMainDispositors(const ReportContext& context, bool day_chart, const DataTables& tables,
                           ReportLines& lines) {
  const ChartPositions& positions = context.positions();
  for (BodyId k = 1; k <= kStandardBodyCount; ++k) {
    if (!context.TakesPart(k)) continue;
    const double longitude = positions.longitude[k];
    const std::string line =
        Blanks(2) + context.names.TenCharacter(k) + " " + PositionText(longitude) + Blanks(3);
    AppendAlmutenLine(line, longitude, day_chart, tables, lines);
  }
}

// Said in place of the almutens when the chart's almuten tables could not be read.
void AppendTablesMissing(bool day_chart, const DataTables& tables, ReportLines& lines) {
  std::vector<std::string> unusable;
  for (const DataTable* table : {&tables.FirstAlmutens(day_chart), &tables.SecondAlmutens(day_chart)}) {
    if (!table->IsUsable()) unusable.push_back(table->file_name);
  }
  const std::string files =
      unusable.size() == 1 ? unusable[0] + " is" : unusable[0] + " and " + unusable[1] + " are";
  lines.AppendLine(Blanks(2) + "No almutens: the data file" + (unusable.size() == 1 ? " " : "s ") + files +
                   " missing or damaged.");
}

void AppendAlmutenReport(const ReportContext& context, const DataTables& tables, ReportLines& lines) {
  const bool day_chart = !context.chart.is_night_chart;
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(kBodyCount) + "ALMUTENS");
  lines.AppendBlankLine();
  if (!tables.AlmutensUsable(day_chart)) {
    AppendTablesMissing(day_chart, tables, lines);
    return;
  }
  AppendCuspAlmutens(context, day_chart, tables, lines);
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(8) + "MAIN DISPOSITORS");
  lines.AppendBlankLine();
  AppendMainDispositors(context, day_chart, tables, lines);
}

struct MirrorPoints {
  BodyArray<double> antiscion{};
  BodyArray<double> contra_antiscion{};
};

MirrorPoints ComputeMirrorPoints(const ChartPositions& positions) {
  MirrorPoints points;
  for (BodyId k = 1; k <= kStandardBodyCount; ++k) {
    points.antiscion[k] = Antiscion(positions.longitude[k]);
    points.contra_antiscion[k] = ContraAntiscion(positions.longitude[k]);
  }
  return points;
}

void AppendAntisciaTable(const ReportContext& context, const MirrorPoints& points, ReportLines& lines) {
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(2) + "Planet name" + Blanks(5) + "Degree" + Blanks(12) + "Antiscion" + Blanks(8) +
                   "Contrantiscion");
  lines.AppendBlankLine();
  for (BodyId k = 1; k <= kStandardBodyCount; ++k) {
    // The south node mirrors the north node and is left out of the table.
    if (k == kSouthNode || !context.TakesPart(k)) continue;
    lines.AppendLine(Blanks(2) + context.names.TenCharacter(k) + Blanks(5) +
                     PositionText(context.positions().longitude[k]) + Blanks(10) +
                     PositionText(points.antiscion[k]) + Blanks(10) +
                     PositionText(points.contra_antiscion[k]));
  }
}

// A longitude within the orb of a mirror point, measured across 0 Aries as well.
bool IsConjunct(double longitude, double mirror_point) {
  const double distance = std::fabs(longitude - mirror_point);
  return distance <= kAntiscionOrb || distance >= 360.0 - kAntiscionOrb;
}

void AppendConjunctions(const ReportContext& context, const BodyArray<double>& mirror_points,
                        std::string_view wording, ReportLines& lines) {
  for (BodyId k = 1; k <= kStandardBodyCount; ++k) {
    if (!context.TakesPart(k)) continue;
    for (BodyId i = 1; i <= kStandardBodyCount; ++i) {
      if (!context.TakesPart(i)) continue;
      if (!IsConjunct(context.positions().longitude[k], mirror_points[i])) continue;
      lines.AppendLine(Blanks(2) + context.names.TenCharacter(k) + std::string(wording) +
                       context.names.TenCharacter(i));
    }
  }
}

void AppendAntisciaReport(const ReportContext& context, ReportLines& lines) {
  const MirrorPoints points = ComputeMirrorPoints(context.positions());
  AppendAntisciaTable(context, points, lines);
  lines.AppendBlankLine();
  AppendConjunctions(context, points.antiscion, " conjunct antiscion of ", lines);
  AppendConjunctions(context, points.contra_antiscion, " conjunct contrantiscion of ", lines);
}

}  // namespace

std::string AlmutenNames(double longitude, bool day_chart, const DataTables& tables) {
  const int degree = static_cast<int>(std::floor(longitude));
  std::string names(NineCharacterName(tables.FirstAlmutens(day_chart).At(degree)));
  const int second = tables.SecondAlmutens(day_chart).At(degree);
  if (second != 0) names += NineCharacterName(second);
  if (!day_chart && degree == kThreeWayNightTieDegree) names += kThirdNightAlmuten;
  return names;
}

double Antiscion(double longitude) {
  const double x = NormalizeDegrees(longitude);
  const int sign = SplitLongitude(x).sign;
  const double in_sign = DegreeInSign(x);
  // Aries-Virgo, Taurus-Leo, Gemini-Cancer, Libra-Pisces, Scorpio-Aquarius, Sagittarius-Capricorn.
  const int mirror_sign = sign <= 6 ? 7 - sign : 19 - sign;
  return (30.0 - in_sign) + (mirror_sign - 1) * 30.0;
}

double ContraAntiscion(double longitude) {
  double point = Antiscion(longitude) + 180.0;
  if (point >= 360.0) point -= 360.0;
  return point;
}

void AppendAlmutensAndAntiscia(const ReportContext& context, const DataTables& tables, ReportLines& lines) {
  AppendAlmutenReport(context, tables, lines);
  lines.AppendBlankLine();
  AppendAntisciaReport(context, lines);
}

}  // namespace quorvane::core
