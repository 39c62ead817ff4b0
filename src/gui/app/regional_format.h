#pragma once

#include <string_view>

#include "engine/chart.h"

namespace quorvane::gui {

// What the program takes from the system's regional settings: the order of a short date and
// whether the clock shows 24 hours.
struct RegionalFormat {
  core::DateOrder date_order = core::DateOrder::kMonthDayYear;
  bool twenty_four_hour = false;
};

// The regional format from a short-date pattern and a time pattern in the notation of Qt's
// locales ("M/d/yy", "dd.MM.yy", "yyyy-MM-dd"; "h:mm AP", "HH:mm"). A pattern that names no day,
// month or year gives month/day/year; a time pattern without a morning/afternoon
// marker ("AP", "ap", "A" or "a") a 24-hour clock.
RegionalFormat RegionalFormatFromPatterns(std::string_view short_date, std::string_view time);

// The regional format of the system's locale.
RegionalFormat SystemRegionalFormat();

}  // namespace quorvane::gui
