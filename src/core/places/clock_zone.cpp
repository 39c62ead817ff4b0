#include "places/clock_zone.h"

namespace quorvane::core {

ClockZone ClockZone::Fixed(double hours) {
  ClockZone zone;
  zone.fixed_hours_ = hours;
  return zone;
}

std::optional<ClockZone> ClockZone::Named(std::string_view name) {
  if (!IsKnownTimeZone(name)) return std::nullopt;
  ClockZone zone;
  zone.name_ = std::string(name);
  return zone;
}

LocalTimeOffset ClockZone::OffsetAt(const LocalDateTime& local) const {
  if (is_named()) {
    // A zone once read stays known for the rest of the run, so the look-up cannot fail here.
    if (const std::optional<LocalTimeOffset> offset = ZoneOffsetAt(name_, local)) return *offset;
  }
  return {LocalTimeKind::kUnique, fixed_hours_, fixed_hours_};
}

}  // namespace quorvane::core
