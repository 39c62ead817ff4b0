/*
 * Builds the main window's caption from a user name and the current local date and time, and reads
 * that user name from the first line of a text. MainCaption joins the CaptionPrefix result, the
 * date, five blanks and the ClockText result.
 */
#include "app/main_caption.h"

#include "base/picture_format.h"
#include "engine/chart_header.h"

namespace quorvane::gui {

std::string CaptionPrefix(std::string_view user_name) {
  return std::string(user_name) + " QUORVANE " + "(Tropical zodiac) - ";
}

std::string ClockText(const core::LocalDateTime& now, bool twenty_four_hour) {
  const std::string minutes_and_seconds =
      ":" + core::FormatPicture(now.minute, "00") + ":" + core::FormatPicture(now.second, "00");
  if (twenty_four_hour) return core::FormatPicture(now.hour, "00") + minutes_and_seconds;
  // Hour 0 shows as 12 and hour 13 as 1, with no leading zero: 18:38:18 gives "6:38:18 PM" and
  // 00:05:00 gives "12:05:00 AM".
  const int dial_hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
  return std::to_string(dial_hour) + minutes_and_seconds + (now.hour < 12 ? " AM" : " PM");
}

std::string MainCaption(std::string_view prefix, const core::LocalDateTime& now, bool twenty_four_hour) {
  return std::string(prefix) + core::FormatDayMonthYear(now.day, now.month, now.year) + core::Blanks(5) +
         ClockText(now, twenty_four_hour);
}

std::string UserNameFromText(std::string_view text) {
  // When the text has no newline, find returns npos and substr keeps the whole text; an empty text
  // gives an empty name.
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

}  // namespace quorvane::gui
