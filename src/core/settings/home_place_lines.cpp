/*
 * Rewrites the options text so that a chosen city becomes the home place, keeping every other byte
 * as it was. SplitLines breaks the text into lines and remembers each line's "\r" and whether the
 * text ended with a break. WithValue and WithZoneName each edit a single line, and JoinLines puts
 * the text back together. WithHomeCity first gets the place's zone offset at `now` from ClockZone,
 * and refuses an unknown zone or an offset a chart cannot take before calling WithHomePlace.
 */
#include "settings/home_place_lines.h"

#include <cctype>
#include <vector>

#include "base/picture_format.h"
#include "places/clock_zone.h"
#include "settings/leading_number.h"
#include "settings/option_values.h"

namespace quorvane::core {
namespace {

constexpr std::string_view kZoneNameDescription = "  home time zone by name (- for none)";

struct Line {
  std::string text;
  bool carriage_return = false;  // ended by "\r\n"
};

std::vector<Line> SplitLines(std::string_view text, bool& final_break) {
  std::vector<Line> lines;
  // "a\nb\n" gives lines "a" and "b" with final_break true; "a\nb" gives the same lines with it
  // false; "\n" gives one empty line; "" gives none.
  final_break = !text.empty() && text.back() == '\n';
  if (final_break) text.remove_suffix(1);
  if (text.empty() && !final_break) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string line(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    const bool carriage_return = !line.empty() && line.back() == '\r';
    if (carriage_return) line.pop_back();
    lines.push_back({std::move(line), carriage_return});
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string JoinLines(const std::vector<Line>& lines, bool final_break) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i].text;
    // Each line but the last gets its own ending back; the last gets one only when the text ended
    // with a break.
    if (i + 1 < lines.size() || final_break) text += lines[i].carriage_return ? "\r\n" : "\n";
  }
  return text;
}

// Where the value of a settings line ends: after its leading blanks and number (sign, digits and
// one decimal point), as LeadingNumber reads it.
std::size_t ValueEnd(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  bool seen_point = false;
  // Digits and at most one point are taken: " 12.5.3 desc" ends after "12.5".
  for (; i < line.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(line[i]))) continue;
    if (line[i] == '.' && !seen_point) {
      seen_point = true;
      continue;
    }
    break;
  }
  return i;
}

// The line with `value` in place of its value; its description stays in its column, or moves
// right just enough to stay one blank clear of a longer value.
std::string WithValue(const std::string& line, const std::string& value) {
  // The value is never taken to reach past kValueColumns, so anything beyond that column counts as
  // description.
  const std::size_t value_end = std::min(ValueEnd(line), kValueColumns);
  std::size_t description = value_end;
  while (description < line.size() && (line[description] == ' ' || line[description] == '\t')) ++description;
  // A line with nothing after its value becomes the bare value, and any leading blanks are
  // dropped.
  if (description == line.size()) return value;
  // A description that touched the value (a damaged line) is set one blank apart, so that it
  // cannot become part of the number.
  const std::size_t column = std::max(description, value.size() + 1);
  return value + std::string(column - value.size(), ' ') + line.substr(description);
}

// Line 131 naming `zone`: its first word replaced, the rest kept.
std::string WithZoneName(const std::string& line, const std::string& zone) {
  constexpr const char* kSeparators = " \t\r\v\f";
  const std::size_t start = line.find_first_not_of(kSeparators);
  if (start == std::string::npos) return zone + std::string(kZoneNameDescription);
  const std::size_t end = line.find_first_of(kSeparators, start);
  // Leading blanks and everything from the first separator after the old name stay as they were.
  return line.substr(0, start) + zone + (end == std::string::npos ? std::string() : line.substr(end));
}

}  // namespace

HomePlaceLines WithHomePlace(std::string_view options_text, const Place& place, double zone_hours) {
  HomePlaceLines result;
  bool final_break = false;
  std::vector<Line> lines = SplitLines(options_text, final_break);
  // Every rewritten option line must already exist; fewer lines are refused, with nothing changed.
  if (lines.size() < static_cast<std::size_t>(OptionValues::kCount)) {
    result.problem = "The options text has " + std::to_string(lines.size()) + " lines, not the " +
                     std::to_string(OptionValues::kCount) +
                     " the home city needs (its zone name goes on line 131). Restore the default settings, "
                     "or complete the text, and choose the city again.";
    return result;
  }
  // Sign and magnitude come back separately, so the flags follow: longitude east is 1 when it is
  // not negative, and latitude south is 1 when it is negative.
  const DegreesAndMinutes longitude = ToDegreesAndMinutes(place.longitude);
  const DegreesAndMinutes latitude = ToDegreesAndMinutes(place.latitude);
  const std::pair<int, std::string> values[] = {
      {option::kHomeTimeZone, ZoneHoursText(zone_hours)},
      {option::kHomeLongitudeDegrees, std::to_string(longitude.degrees)},
      {option::kHomeLongitudeMinutes, std::to_string(longitude.minutes)},
      {option::kHomeLongitudeEast, longitude.negative ? "0" : "1"},
      {option::kHomeLatitudeDegrees, std::to_string(latitude.degrees)},
      {option::kHomeLatitudeMinutes, std::to_string(latitude.minutes)},
      {option::kHomeLatitudeSouth, latitude.negative ? "1" : "0"},
  };
  for (const auto& [option_number, value] : values) {
    // Option numbers count from 1, and option n is line n.
    std::string& line = lines[option_number - 1].text;
    line = WithValue(line, value);
  }
  if (lines.size() < static_cast<std::size_t>(kHomeZoneNameLine)) {
    // Line 130 gets a break before the new line when it had none.
    const bool carriage_return = lines.back().carriage_return;
    lines.push_back({place.zone + std::string(kZoneNameDescription), carriage_return});
  } else {
    std::string& line = lines[kHomeZoneNameLine - 1].text;
    line = WithZoneName(line, place.zone);
  }
  result.text = JoinLines(lines, final_break);
  return result;
}

HomeCityLines WithHomeCity(std::string_view options_text, const Place& place, const LocalDateTime& now) {
  HomeCityLines result;
  const std::optional<ClockZone> zone = ClockZone::Named(place.zone);
  if (!zone) {
    result.lines.problem = "The time zone " + place.zone + " of " + PlaceLabel(place) +
                           " is not in the system's time-zone database. The options text is unchanged.";
    return result;
  }
  // The offset is the one in force at `now`, so choosing the city during summer time writes the
  // summer offset.
  result.zone_hours = zone->OffsetAt(now).hours;
  if (!IsChartZone(result.zone_hours)) {
    result.lines.problem = "The zone of " + PlaceLabel(place) + " is " + ZoneHoursText(result.zone_hours) +
                           " hours now, beyond the -13 to 12 that option 18 takes. The options text is "
                           "unchanged.";
    return result;
  }
  result.lines = WithHomePlace(options_text, place, result.zone_hours);
  return result;
}

}  // namespace quorvane::core
