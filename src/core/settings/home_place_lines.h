#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/local_date_time.h"
#include "places/place.h"

namespace quorvane::core {

// The options text with `place` as the home place: options 18 (the zone, `zone_hours` in the
// program's convention), 19 to 21 (longitude degrees, minutes, 0 west or 1 east) and 22 to 24
// (latitude degrees, minutes, 0 north or 1 south) take the place's values, rounded to the minute,
// and line 131 names its zone. Each rewritten option keeps its description where it stood; line
// 131 keeps whatever follows its first word, and a text of 130 lines gets it added. Every other
// line, and the line ends, stay as they are, byte for byte. Lines end with "\n" (a "\r" before it
// is kept).
struct HomePlaceLines {
  std::optional<std::string> text;  // the new text
  std::string problem;              // why not, for the user, when `text` is empty
};
HomePlaceLines WithHomePlace(std::string_view options_text, const Place& place, double zone_hours);

// "Choose home city": the options text with `place` as the home place and the offset its zone has
// at the local time `now` as option 18. Refused, with the reason, when the system's time-zone
// database does not know the place's zone or the offset lies beyond the zones a chart takes.
struct HomeCityLines {
  HomePlaceLines lines;
  double zone_hours = 0.0;  // the offset written into option 18
};
HomeCityLines WithHomeCity(std::string_view options_text, const Place& place, const LocalDateTime& now);

}  // namespace quorvane::core
