#include "app/chart_summary.h"

#include "base/picture_format.h"
#include "engine/chart_header.h"

namespace quorvane::gui {
namespace {

using core::Blanks;
using core::FitWidth;
using core::FormatPicture;
using core::PadLeft;

// The position column shows the heliocentric longitudes in the heliocentric display; the
// declination display's mapped degrees mean nothing as positions, so it keeps the geocentric ones
// beside the declination column.
bool ShowsHelio(const core::Chart& chart) { return chart.display.mode == core::DisplayMode::kHeliocentric; }

std::string BodyRow(const core::Chart& chart, const core::BodyNames& names, core::BodyId body) {
  const core::ChartPositions& p = chart.positions;
  const core::ChartDisplay& d = chart.display;
  const int house = d.house_of_body[body];
  std::string row = FitWidth(names.TenCharacter(body), 11);
  row += FitWidth(core::PositionText(ShowsHelio(chart) ? d.longitude[body] : p.longitude[body]), 10);
  row += FitWidth(d.retro_flags.substr(body - 1, 1), 3);
  row += PadLeft(FormatPicture(p.speed[body], "##0.000"), 9);
  row += PadLeft(FormatPicture(p.declination[body], "##0.00"), 9);
  row += Blanks(3) + (house >= 1 ? std::string(core::HouseLabel(house)) : std::string("  - "));
  return row;
}

}  // namespace

ChartSummary SummarizeChart(const core::Chart& chart, const core::BodyNames& names,
                            const core::EnabledBodies& enabled) {
  ChartSummary summary;
  std::vector<std::string>& left = summary.caption_and_cusps;
  for (int i = 1; i <= 7; ++i) left.push_back(chart.display.caption[i]);
  left.emplace_back();
  left.push_back("CUSPS");
  for (int house = 1; house <= 12; house += 2) {
    auto cusp = [&](int h) {
      return std::string(core::HouseLabel(h)) + Blanks(1) +
             core::PositionText(chart.display.house_cusps[core::DisplayIndexOfHouse(h)]);
    };
    left.push_back(cusp(house) + Blanks(3) + cusp(house + 1));
  }
  summary.bodies.push_back(FitWidth("BODY", 11) +
                           FitWidth(ShowsHelio(chart) ? "HELIOCENTRIC" : "POSITION", 13) +
                           PadLeft("SPEED", 9) + PadLeft("DECL.", 9) + Blanks(3) + "HOUSE");
  for (core::BodyId body = 1; body <= core::kBodyCount; ++body) {
    if (chart.positions.computed[body] && enabled.IsEnabled(body))
      summary.bodies.push_back(BodyRow(chart, names, body));
  }
  return summary;
}

}  // namespace quorvane::gui
