/*
 * Fills the input dialog's coordinate fields from a chosen place and builds the zone field for the
 * form's own date and clock time. ZoneFieldAt asks the zone what offset applies at that local
 * time. A unique time gets only a note. A skipped or repeated time also gets two readings, each
 * pairing an offset with a label, for the user to choose between.
 */
#include "model/place_form.h"

#include <cmath>

#include "base/picture_format.h"
#include "engine/chart_header.h"
#include "engine/zoned_moment.h"

namespace quorvane::core {
namespace {

// "2:30 AM": the input dialog's own 12-hour clock.
std::string DialText(int minute_of_day) {
  // Wraps any minute count into a single day, so negative values from a shifted reading still show
  // a clock. For example, -30 becomes 1410, shown as "11:30 PM".
  minute_of_day = ((minute_of_day % 1440) + 1440) % 1440;
  const int hour24 = minute_of_day / 60;
  // Midnight and noon show as 12, so minute 0 reads "12:00 AM".
  const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
  return std::to_string(hour) + ":" + FormatPicture(minute_of_day % 60, "00") + (hour24 < 12 ? " AM" : " PM");
}

std::string ZoneLabel(double hours) { return "Zone " + ZoneHoursText(hours); }

}  // namespace

void SetPlaceFields(const Place& place, ElectionForm& form) {
  // A scratch ChartInput splits the place's coordinates the same way entered data is split, and
  // then only the coordinate fields are copied to the form.
  ChartInput input;
  SetCoordinates(place.longitude, place.latitude, input);
  SetCoordinateFields(input, form);
}

std::optional<ZoneField> ZoneFieldAt(const ElectionForm& form, const ClockZone& zone) {
  const std::optional<LocalDateTime> local = FormLocalTime(form);
  // When the form's date or time cannot be read, no zone field is produced.
  if (!local) return std::nullopt;
  const LocalTimeOffset offset = zone.OffsetAt(*local);
  ZoneField field;
  const std::string before = ZoneHoursText(offset.hours);
  field.text = before;
  const std::string after = ZoneHoursText(offset.hours_after);
  const int minute_of_day = local->hour * 60 + local->minute;
  const std::string when =
      DialText(minute_of_day) + " on " + FormatDayMonthYear(local->day, local->month, local->year);
  // How far the clocks moved at the change, in minutes.
  const int shift = static_cast<int>(std::lround((offset.hours - offset.hours_after) * 60.0));
  switch (offset.kind) {
    case LocalTimeKind::kUnique:
      field.note =
          zone.name() + ": zone " + before + " at this date and time (its clock changes are followed).";
      break;
    case LocalTimeKind::kSkipped:
      field.note = when + " does not exist in " + zone.name() + ": the clocks go forward from zone " +
                   before + " to zone " + after + ". Choose how to read it.";
      field.readings = {{offset.hours, ZoneLabel(offset.hours) + ": as " + DialText(minute_of_day + shift) +
                                           ", after the change"},
                        {offset.hours_after, ZoneLabel(offset.hours_after) + ": as " +
                                                 DialText(minute_of_day - shift) + ", before the change"}};
      break;
    case LocalTimeKind::kRepeated:
      field.note = when + " occurs twice in " + zone.name() + ": the clocks go back from zone " + before +
                   " to zone " + after + ". Choose which one.";
      // Both readings of a repeated time keep the same clock time and differ only in their offset.
      field.readings = {
          {offset.hours, ZoneLabel(offset.hours) + ": the first, before the change"},
          {offset.hours_after, ZoneLabel(offset.hours_after) + ": the second, after the change"}};
      break;
  }
  return field;
}

}  // namespace quorvane::core
