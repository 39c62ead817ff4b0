#include "cli/chart_output.h"

#include "base/picture_format.h"
#include "cli/json_text.h"
#include "engine/chart_header.h"

namespace quorvane::cli {
namespace {

using core::BodyId;
using core::FormatPicture;

template <typename Values>
std::string JsonCuspArray(const Values& cusps) {
  std::string text = "[";
  for (int i = 1; i <= 12; ++i) text += (i > 1 ? ", " : "") + JsonNumber(cusps[i]);
  return text + "]";
}

std::string DisplayModeName(core::DisplayMode mode) {
  switch (mode) {
    case core::DisplayMode::kDeclination:
      return "declination";
    case core::DisplayMode::kHeliocentric:
      return "helio";
    case core::DisplayMode::kNormal:
      break;
  }
  return "normal";
}

}  // namespace

std::string ChartJson(const core::Chart& chart, const core::BodyNames& names) {
  const core::ChartPositions& positions = chart.positions;
  std::string json = "{\n";
  json += "  \"event\": " + JsonString(chart.input.event_name) + ",\n";
  json += "  \"title\": " + JsonString(chart.header.title) + ",\n";
  json += "  \"date_text\": " + JsonString(chart.header.date_text) + ",\n";
  json += "  \"house_system\": " + JsonString(core::HouseSystemName(chart.header.house_system)) + ",\n";
  json += "  \"julian_day_ut\": " + JsonNumber(chart.julian_day_ut) + ",\n";
  json += "  \"julian_day_et\": " + JsonNumber(chart.julian_day_et) + ",\n";
  json += "  \"armc\": " + JsonNumber(chart.armc) + ",\n";
  json += "  \"sidereal_time\": " + JsonString(chart.header.sidereal_time_text) + ",\n";
  json += "  \"night_chart\": " + std::string(chart.is_night_chart ? "true" : "false") + ",\n";
  json += "  \"bodies\": [\n";
  bool first = true;
  for (BodyId b = 1; b <= core::kBodyCount; ++b) {
    if (!positions.computed[b]) continue;
    json += first ? "" : ",\n";
    first = false;
    json += "    { \"id\": " + std::to_string(b) + ", \"name\": " + JsonString(names.Trimmed(b)) +
            ", \"longitude\": " + JsonNumber(positions.longitude[b]) +
            ", \"speed\": " + JsonNumber(positions.speed[b]) +
            ", \"declination\": " + JsonNumber(positions.declination[b]) +
            ", \"helio_longitude\": " + JsonNumber(positions.helio_longitude[b]) +
            ", \"house\": " + std::to_string(positions.house_of_body[b]) +
            ", \"retrograde\": " + (positions.IsRetrograde(b) ? "true" : "false") + " }";
  }
  json += "\n  ],\n";
  json += "  \"cusps\": " + JsonCuspArray(core::NaturalFromDisplay(positions.house_cusps)) + ",\n";
  json += "  \"library_cusps\": " + JsonCuspArray(chart.library_cusps) + ",\n";
  const core::ChartDisplay& display = chart.display;
  json += "  \"display\": { \"mode\": " + JsonString(DisplayModeName(display.mode)) + ", \"caption\": [";
  for (int i = 1; i <= 7; ++i) json += (i > 1 ? ", " : "") + JsonString(display.caption[i]);
  json += "], \"cusps\": " + JsonCuspArray(core::NaturalFromDisplay(display.house_cusps));
  json += ", \"longitudes\": {";
  first = true;
  for (BodyId b = 1; b <= core::kBodyCount; ++b) {
    if (!positions.computed[b]) continue;
    json += (first ? " \"" : ", \"") + std::to_string(b) + "\": " + JsonNumber(display.longitude[b]);
    first = false;
  }
  json += " }, \"moon_flag\": " + std::string(display.moon_flag ? "true" : "false") + " }\n";
  json += "}\n";
  return json;
}

std::string ChartText(const core::Chart& chart, const core::BodyNames& names) {
  const core::ChartPositions& positions = chart.positions;
  std::string text = "  " + chart.header.title + "\n";
  text += core::ReportHeaderDateLine(chart.header) + "\n\n";
  text += "  Body        Position      Speed     Decl.  House\n";
  for (BodyId b = 1; b <= core::kBodyCount; ++b) {
    if (!positions.computed[b]) continue;
    const int house = positions.house_of_body[b];
    text += "  " + names.TenCharacter(b) + "  " + core::PositionText(positions.longitude[b]) + " " +
            (positions.IsRetrograde(b) ? "R" : " ") +
            core::PadLeft(FormatPicture(positions.speed[b], "#0.0000"), 9) +
            core::PadLeft(FormatPicture(positions.declination[b], "#0.00"), 10) +
            core::PadLeft(house > 0 ? std::to_string(house) : "-", 7) + "\n";
  }
  text += "\n  House cusps (" + std::string(core::HouseSystemName(chart.header.house_system)) +
          "), sidereal time " + chart.header.sidereal_time_text + "\n";
  const core::NaturalCusps cusps = core::NaturalFromDisplay(positions.house_cusps);
  for (int house = 1; house <= 12; ++house) {
    text += "  " + std::string(core::HouseLabel(house)) + " " + core::PositionText(cusps[house]) +
            (house % 4 == 0 ? "\n" : "    ");
  }
  return text;
}

}  // namespace quorvane::cli
