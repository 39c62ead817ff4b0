#pragma once

#include <optional>
#include <string_view>

#include "base/local_date_time.h"

namespace quorvane::core {

// How a local clock time lies with respect to its zone's clock changes.
enum class LocalTimeKind {
  kUnique,    // the time occurs once
  kSkipped,   // the clocks jumped over it (the spring gap): it never occurs
  kRepeated,  // the clocks were set back over it (the autumn overlap): it occurs twice
};

// The offset of a zone at a local date and time, in the program's convention: hours added to
// local clock time to give universal time, west of Greenwich positive (Berlin: -1 in winter, -2
// in summer; Seattle: 8 and 7).
//
// A skipped or repeated time has two readings. With `hours` (the offset in force before the
// change) a skipped 02:30 is the moment the clocks show 03:30, and a repeated 02:30 is its first
// occurrence; with `hours_after` a skipped 02:30 is the moment the clocks still showed 01:30, and
// a repeated 02:30 its second occurrence.
struct LocalTimeOffset {
  LocalTimeKind kind = LocalTimeKind::kUnique;
  double hours = 0.0;        // the offset; before the change for a skipped or repeated time
  double hours_after = 0.0;  // the offset after the change; the same as `hours` for a unique time

  friend bool operator==(const LocalTimeOffset&, const LocalTimeOffset&) = default;
};

// True for the zones a chart takes: -13 (13 hours east of Greenwich) to 12 (12 hours west). A
// value that is not a number is none of them.
inline bool IsChartZone(double hours) { return hours >= -13.0 && hours <= 12.0; }

// True when the system's time-zone database (tzdata) knows the zone: "Europe/Berlin", "UTC".
// Names that are not IANA zone names (paths, "localtime") are refused.
bool IsKnownTimeZone(std::string_view zone);

// The offset of the named zone at a local date and time (its seconds are ignored), from the
// system's time-zone database: the historical rules for past dates, the current rules carried on
// for future ones. nullopt when the zone is not known.
std::optional<LocalTimeOffset> ZoneOffsetAt(std::string_view zone, const LocalDateTime& local);

}  // namespace quorvane::core
