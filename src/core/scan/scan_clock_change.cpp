/*
 * Collects the runs of skipped or repeated local minutes that a scan passes through, and turns
 * each run into one line of text. NoteScannedMinute is called once per scanned value, in value
 * order. It grows the last run only when the new minute directly follows it with the same kind and
 * offsets, so a gap or a different change starts a new run. ClockChangeNote then writes a finished
 * run with the axis's time labels.
 */
#include "scan/scan_clock_change.h"

#include "base/picture_format.h"
#include "scan/angles_graph_labels.h"

namespace quorvane::core {

void NoteScannedMinute(std::vector<ScanClockChange>& changes, int value_index, int clock_minute,
                       const LocalTimeOffset& offset, const std::string& zone) {
  if (offset.kind == LocalTimeKind::kUnique) return;
  if (!changes.empty()) {
    ScanClockChange& last = changes.back();
    // A run continues only at the next value index: minutes at indices 40, 41, 42 form one run,
    // while a minute at 44 starts another even when it has the same kind and offsets.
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
                     ZoneHoursText(change.hours_before) + " to " + ZoneHoursText(change.hours_after) + "; " +
                     TimeLabel(change.first_clock_minute) + " - " + TimeLabel(change.last_clock_minute);
  // Skipped minutes are named with the offset before the change, and repeated ones with the first
  // occurrence, which is how the scan scored them.
  note += skipped ? " do not exist (scored with TZ = " + ZoneHoursText(change.hours_before) + ")"
                  : " occur twice (the first is scored)";
  return note;
}

}  // namespace quorvane::core
