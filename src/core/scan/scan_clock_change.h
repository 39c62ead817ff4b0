#pragma once

#include <string>
#include <vector>

#include "places/zone_offsets.h"

namespace quorvane::core {

// A run of scanned minutes that a clock change of the scan's zone skips or repeats. The scan file
// cannot say so; the scan keeps these beside its values for the graph's heading area.
struct ScanClockChange {
  LocalTimeKind kind = LocalTimeKind::kSkipped;  // kSkipped or kRepeated
  std::string zone;                              // the zone's name, such as "Europe/Berlin"
  int first_value = 0;                           // index of the first such minute in the scan's values
  int last_value = 0;                            // index of the last
  int first_clock_minute = 0;  // local clock time of the first, minutes after midnight 0..1439
  int last_clock_minute = 0;   // of the last
  double hours_before = 0.0;   // the zone before the change, which these minutes are scored with
  double hours_after = 0.0;    // the zone after the change

  friend bool operator==(const ScanClockChange&, const ScanClockChange&) = default;
};

// Adds the scanned minute at `value_index`, `clock_minute` minutes after local midnight, when it
// is skipped or repeated: to the last change when it continues it, otherwise as a new one. Unique
// minutes are ignored.
void NoteScannedMinute(std::vector<ScanClockChange>& changes, int value_index, int clock_minute,
                       const LocalTimeOffset& offset, const std::string& zone);

// One line for the graph's heading area, with times written as the graph's axis writes them:
//   "Europe/Berlin: clocks go forward, TZ = -1 to -2; 02:00 am - 02:59 am do not exist (scored with TZ = -1)"
//   "Europe/Berlin: clocks go back, TZ = -2 to -1; 02:00 am - 02:59 am occur twice (the first is scored)"
std::string ClockChangeNote(const ScanClockChange& change);

}  // namespace quorvane::core
