#include "engine/chart_header.h"

#include <cctype>
#include <cmath>

#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/body_names.h"

namespace quorvane::core {

std::string ChartTitle(std::string_view event_name, bool from_clock) {
  if (from_clock) return "Now";
  return std::string(event_name) + " - election chart";
}

std::string DateText(int day, int month, int year, DateOrder order) {
  const std::string d = std::to_string(day);
  const std::string m = std::to_string(month);
  const std::string y = std::to_string(year);
  switch (order) {
    case DateOrder::kDayMonthYear:
      return d + "/" + m + "/" + y;
    case DateOrder::kYearMonthDay:
      return y + "/" + m + "/" + d;
    case DateOrder::kMonthDayYear:
      break;
  }
  return m + "/" + d + "/" + y;
}

std::string FormatDayMonthYear(int day, int month, int year) {
  static constexpr std::string_view kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string_view month_name = (month >= 1 && month <= 12) ? kMonths[month - 1] : "???";
  return FormatPicture(day, "00") + " " + std::string(month_name) + " " + FormatPicture(year, "0000");
}

std::string CoordinateText(double packed_value, std::string_view direction_text) {
  std::string text = FormatPicture(std::fabs(packed_value), "##0.00");
  std::size_t separator = text.find('.');
  if (separator == std::string::npos) separator = text.find(',');
  if (separator != std::string::npos && !direction_text.empty()) {
    text[separator] = static_cast<char>(std::tolower(static_cast<unsigned char>(direction_text[0])));
  }
  return text;
}

std::string PositionText(double longitude) {
  const SplitPosition split = SplitLongitude(longitude);
  return FormatPicture(split.degree_in_sign, "00") + " " + std::string(SignAbbreviation(split.sign)) + " " +
         FormatPicture(split.minutes, "00");
}

std::string ReportHeaderDateLine(const ChartHeader& header) {
  std::string line = FormatDayMonthYear(header.day, header.month, header.year);
  line += Blanks(2) + Blanks(4) + "TZ = " + FormatPicture(header.time_zone, "##0.0");
  line += Blanks(6) + FormatPicture(header.clock_time, "#0.00") + " " + std::string(header.AmPmText());
  line += Blanks(3) + CoordinateText(header.packed_longitude, header.LongitudeDirection());
  line += Blanks(4) + CoordinateText(header.packed_latitude, header.LatitudeDirection());
  return line;
}

}  // namespace quorvane::core
