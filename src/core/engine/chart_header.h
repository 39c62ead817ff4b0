#pragma once

#include <string>
#include <string_view>

#include "engine/chart.h"

namespace quorvane::core {

// The title of a chart: the event followed by " - election chart", or "Now" for the clock.
std::string ChartTitle(std::string_view event_name, bool from_clock);

// The date as numbers joined by "/" in the regional order: 12/13/2026, 13/12/2026, 2026/12/13.
std::string DateText(int day, int month, int year, DateOrder order);

// "dd mmm yyyy": 04 Dec 2026.
std::string FormatDayMonthYear(int day, int month, int year);

// A geographic coordinate packed as degrees + minutes / 100: its absolute value as "##0.00" with
// the point replaced by the direction's letter in lower case: 122w25, 47n05, 0e00.
std::string CoordinateText(double packed_value, std::string_view direction_text);

// An ecliptic longitude as degree in sign, sign and minutes: "15 ARI 23".
std::string PositionText(double longitude);

// The second line of every report's header: date, zone, time and place.
std::string ReportHeaderDateLine(const ChartHeader& header);

}  // namespace quorvane::core
