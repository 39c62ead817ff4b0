#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/local_date_time.h"
#include "places/zone_offsets.h"

namespace quorvane::core {

// The zone the local clock times of an election are read in: a fixed number of hours (the zone
// field of the election data) or a named zone of the time-zone database, whose offset follows the
// date, so that a run of moments across a daylight-saving change (a day scan, a search for
// elections) takes the right offset on each side of it.
class ClockZone {
 public:
  ClockZone() = default;  // fixed, 0 hours

  // A fixed offset in the program's convention (hours added to local time to give universal time,
  // west positive).
  static ClockZone Fixed(double hours);
  // A zone of the time-zone database, such as "Europe/Berlin"; nullopt when it is not known.
  static std::optional<ClockZone> Named(std::string_view name);

  bool is_named() const { return !name_.empty(); }
  const std::string& name() const { return name_; }  // empty for a fixed zone

  // The offset at a local date and time; a fixed zone's is always unique.
  LocalTimeOffset OffsetAt(const LocalDateTime& local) const;

  friend bool operator==(const ClockZone&, const ClockZone&) = default;

 private:
  double fixed_hours_ = 0.0;
  std::string name_;
};

}  // namespace quorvane::core
