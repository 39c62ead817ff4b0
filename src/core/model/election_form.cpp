/*
 * Converts between the input dialog's text fields and election data: it fills fields from data,
 * checks typed fields and reads them into data, and works out the rewrites of the hour and
 * time-zone fields. CheckElectionForm runs every check before it decides, each failure adding its
 * own notice, and builds the input only when no notice was added. Digit fields are read by
 * FieldNumber and FieldInt, where empty text reads as 0, so the checks tell an empty field from a
 * typed zero by the text itself.
 */
#include "model/election_form.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/election_data_checks.h"
#include "engine/moment_steps.h"
#include "places/zone_offsets.h"
#include "settings/leading_number.h"

namespace quorvane::core {
namespace {

// The value of a digits-only field; a number too long for an int counts as the largest int, so it
// fails every range check.
long long FieldNumber(const std::string& text) {
  long long value = 0;
  // from_chars stops at the first character that is not a digit and leaves value 0 when it reads
  // none, so empty text gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<int>::max();
  (void)end;
  return value;
}

int FieldInt(const std::string& text) {
  const long long value = FieldNumber(text);
  // Clamps to int: "3000000000" fits a long long but becomes the largest int here, which then
  // fails the range checks.
  return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

// A zone as plain decimal text to the precision it is kept in: 5, -5.5, 0.1.
std::string ZoneText(float zone) {
  char buffer[32];
  // %.7g drops trailing zeros: -5.5f prints "-5.5" and 5.0f prints "5".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(zone));
  return buffer;
}

}  // namespace

ElectionForm FormFromInput(const ChartInput& input) {
  ElectionForm form;
  form.event = input.event_name;
  form.month = std::to_string(input.month);
  form.day = std::to_string(input.day);
  form.year = std::to_string(input.year);
  form.hour = std::to_string(input.hour);
  form.minute = std::to_string(input.minute);
  form.is_pm = input.is_pm;
  form.time_zone = ZoneText(input.time_zone);
  SetCoordinateFields(input, form);
  return form;
}

void SetCoordinateFields(const ChartInput& input, ElectionForm& form) {
  form.long_deg = std::to_string(input.long_deg);
  form.long_min = std::to_string(input.long_min);
  form.is_west = input.is_west;
  form.lat_deg = std::to_string(input.lat_deg);
  form.lat_min = std::to_string(input.lat_min);
  form.is_south = input.is_south;
}

FormCheck CheckElectionForm(const ElectionForm& form, HouseSystem system) {
  FormCheck check;
  // Every failed check adds the same data message, so the count of notices is the count of failed
  // checks.
  auto fail_if = [&check](bool failed) {
    if (failed) check.notices.push_back(WarningNotice(std::string(kElectionDataMessage)));
  };
  const int month = FieldInt(form.month);
  const int day = FieldInt(form.day);
  const int year = FieldInt(form.year);
  const int hour = FieldInt(form.hour);
  const int minute = FieldInt(form.minute);
  const double zone = LeadingNumber(form.time_zone);
  const int long_deg = FieldInt(form.long_deg);
  const int long_min = FieldInt(form.long_min);
  const int lat_deg = FieldInt(form.lat_deg);
  const int lat_min = FieldInt(form.lat_min);

  // A field that holds text but reads 0, such as "00", fails here; an empty field fails in the
  // next checks instead.
  fail_if((!form.month.empty() && month == 0) || (!form.day.empty() && day == 0) ||
          (!form.year.empty() && year == 0));
  fail_if(form.month.empty() || form.day.empty() || form.year.empty());
  fail_if(form.hour.empty() || form.minute.empty() || form.time_zone.empty());
  fail_if(form.long_deg.empty() || form.long_min.empty());
  fail_if(form.lat_deg.empty() || form.lat_min.empty());
  fail_if(zone < -2.0 && form.is_west);
  // The high-latitude notice is its own message and lands between the data messages, in the order
  // the checks run.
  if (IsLatitudeTooHigh(lat_deg, lat_min, system)) {
    check.notices.push_back(WarningNotice(std::string(kHighLatitudeMessage)));
  }
  // DaysInMonth is asked only for a month 1..12 and a year from 1; otherwise the day is held to 31
  // alone.
  const bool month_known = month >= 1 && month <= 12;
  fail_if(month > 12 || day > 31 || year > 2099 ||
          (month_known && year >= 1 && day > DaysInMonth(month, year)));
  // The hour is on the 12-hour dial: 1..12 pass, and a typed 0 fails.
  fail_if(hour > 12 || minute > 59 || (!form.hour.empty() && hour == 0));
  fail_if(!IsChartZone(zone));
  // The total in minutes is worked in long long so that a huge minutes value cannot overflow: 180
  // degrees 00 gives 10800 and passes, while 180 degrees 01 gives 10801 and fails.
  fail_if(long_deg > 180 || long_min > 59 || static_cast<long long>(long_deg) * 60 + long_min > 180 * 60);
  // Latitude degrees have no limit of their own: 91 degrees 00 gives 5460 minutes, above 5400, and
  // fails here.
  fail_if(lat_min > 59 || static_cast<long long>(lat_deg) * 60 + lat_min > 90 * 60);
  // Any notice, the high-latitude one included, means no election data is returned.
  if (!check.notices.empty()) return check;

  ChartInput input;
  input.event_name = form.event;
  input.month = month;
  input.day = day;
  input.year = year;
  input.hour = hour;
  input.minute = minute;
  input.is_pm = form.is_pm;
  input.time_zone = static_cast<float>(zone);
  input.long_deg = long_deg;
  input.long_min = long_min;
  input.is_west = form.is_west;
  input.lat_deg = lat_deg;
  input.lat_min = lat_min;
  input.is_south = form.is_south;
  input.is_entered = true;
  check.input = input;
  return check;
}

std::optional<LocalDateTime> FormLocalTime(const ElectionForm& form) {
  // Only the five date and time fields are needed; the zone and coordinates are not read.
  for (const std::string* field : {&form.month, &form.day, &form.year, &form.hour, &form.minute}) {
    if (field->empty()) return std::nullopt;
  }
  const int month = FieldInt(form.month);
  const int day = FieldInt(form.day);
  const int year = FieldInt(form.year);
  const int hour = FieldInt(form.hour);
  const int minute = FieldInt(form.minute);
  // Unlike CheckElectionForm this takes hours up to 23 and years 1..9999.
  if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 || day > DaysInMonth(month, year) ||
      hour > 23 || minute > 59) {
    return std::nullopt;
  }
  ChartInput dial;
  dial.hour = hour;
  dial.is_pm = form.is_pm;
  // 0 counts as 12, as the hour field makes it.
  const int hour24 = hour > 12 ? hour : Hour24(dial);
  return LocalDateTime{year, month, day, hour24, minute, 0};
}

HourField NormalizeHourField(const std::string& text) {
  if (text.empty()) return {text, false};
  const long long value = FieldNumber(text);
  // Any text reading zero, such as "00", becomes "12".
  if (value == 0) return {"12", false};
  // "15" gives "3" with P.M.; "30" gives "18", which still lies above 12.
  if (value > 12) return {std::to_string(value - 12), true};
  // Text 1..12 is kept as typed, leading zeros included.
  return {text, false};
}

std::string ZoneTextForHemisphere(const std::string& zone_text, bool west) {
  // One leading minus is stripped to give the absolute value as text.
  const std::string trimmed = zone_text.empty() || zone_text[0] != '-' ? zone_text : zone_text.substr(1);
  if (trimmed.empty()) return zone_text;
  for (const char c : trimmed) {
    // Any character other than a digit or '.', a second '-' included, leaves the text unchanged.
    if (!(c == '.' || (c >= '0' && c <= '9'))) return zone_text;
  }
  if (west) return trimmed;
  // A zero gets no sign: "0.0" stays "0.0" for East, while "5.5" becomes "-5.5".
  return LeadingNumber(trimmed) == 0.0 ? trimmed : "-" + trimmed;
}

}  // namespace quorvane::core
