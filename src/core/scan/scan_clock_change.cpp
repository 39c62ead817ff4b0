#include "scan/scan_clock_change.h"

#include <cmath>

#include "base/picture_format.h"

namespace quorvane::core {
namespace {

// "02:30 pm": two-digit hour on the 12-hour clock, as the graph labels its time axis.
std::string ClockLabel(int minute_of_day) {
  const int hour24 = minute_of_day / 60;
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  return FormatPicture(hour12, "00") + ":" + FormatPicture(minute_of_day % 60, "00") +
         (hour24 < 12 ? " am" : " pm");
}

// Zone hours with at most two decimals: -1, 5.5, -5.75.
std::string ZoneText(double hours) { return FormatGeneral(std::round(hours * 100.0) / 100.0); }

}  // namespace

void NoteScannedMinute(std::vector<ScanClockChange>& changes, int value_index, int clock_minute,
                       const LocalTimeOffset& offset, const std::string& zone) {
  if (offset.kind == LocalTimeKind::kUnique) return;
  if (!changes.empty()) {
    ScanClockChange& last = changes.back();
    if (last.kind == offset.kind && last.last_value + 1 == value_index && last.hours_before == offset.hours &&
        last.hours_after == offset.hours_after) {
      last.last_value = value_index;
      last.last_clock_minute = clock_minute;
      return;
    }
  }
  changes.push_back({offset.kind, zone, value_index, value_index, clock_minute, clock_minute, offset.hours,
                     offset.hours_after});
}

std::string ClockChangeNote(const ScanClockChange& change) {
  const bool skipped = change.kind == LocalTimeKind::kSkipped;
  std::string note = change.zone + (skipped ? ": clocks go forward, TZ = " : ": clocks go back, TZ = ") +
                     ZoneText(change.hours_before) + " to " + ZoneText(change.hours_after) + "; " +
                     ClockLabel(change.first_clock_minute) + " - " + ClockLabel(change.last_clock_minute);
  note += skipped ? " do not exist (scored with TZ = " + ZoneText(change.hours_before) + ")"
                  : " occur twice (the first is scored)";
  return note;
}

}  // namespace quorvane::core
