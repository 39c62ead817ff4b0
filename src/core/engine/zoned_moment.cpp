#include "engine/zoned_moment.h"

#include "places/place.h"

namespace quorvane::core {

LocalDateTime LocalTimeOf(const ChartInput& input) {
  return {input.year, input.month, input.day, Hour24(input), input.minute, 0};
}

LocalTimeOffset ApplyClockZone(const ClockZone& zone, ChartInput& input) {
  const LocalTimeOffset offset = zone.OffsetAt(LocalTimeOf(input));
  input.time_zone = static_cast<float>(offset.hours);
  return offset;
}

ClockZone HomeClockZone(const OptionValues& options, double fixed_hours) {
  return ClockZone::Named(options.HomeZoneName()).value_or(ClockZone::Fixed(fixed_hours));
}

void SetCoordinates(double longitude, double latitude, ChartInput& input) {
  const DegreesAndMinutes east = ToDegreesAndMinutes(longitude);
  input.long_deg = east.degrees;
  input.long_min = east.minutes;
  input.is_west = east.negative;
  const DegreesAndMinutes north = ToDegreesAndMinutes(latitude);
  input.lat_deg = north.degrees;
  input.lat_min = north.minutes;
  input.is_south = north.negative;
}

}  // namespace quorvane::core
