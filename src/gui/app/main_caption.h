#pragma once

#include <string>
#include <string_view>

#include "base/local_date_time.h"

namespace quorvane::gui {

// The start of every window caption: the user's name, " QUORVANE " and "(Tropical zodiac) - ".
std::string CaptionPrefix(std::string_view user_name);

// The time of day as the caption shows it: "6:38:18 AM" on a 12-hour clock (the morning and
// afternoon texts are the program's own, whatever the locale), "18:38:18" on a 24-hour clock.
std::string ClockText(const core::LocalDateTime& now, bool twenty_four_hour);

// The main window's caption, rewritten every second: the prefix, the date as "04 Dec 2026", five
// blanks and the time of day.
std::string MainCaption(std::string_view prefix, const core::LocalDateTime& now, bool twenty_four_hour);

// The user's name from the text of MYNAME.TXT: its first line, without the line end.
std::string UserNameFromText(std::string_view text);

}  // namespace quorvane::gui
