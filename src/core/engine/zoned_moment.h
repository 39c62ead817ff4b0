#pragma once

#include "base/local_date_time.h"
#include "engine/chart_input.h"
#include "places/clock_zone.h"
#include "places/zone_offsets.h"
#include "settings/option_values.h"

namespace quorvane::core {

// The local date and clock time of the election data (seconds 0).
LocalDateTime LocalTimeOf(const ChartInput& input);

// Sets the zone field of the election data to the zone's offset at the data's own date and clock
// time and returns how that time lies. A skipped or repeated time takes the offset in force before
// the change: 02:30 on the night the clocks go forward counts as 03:30 of the new time, and on the
// night they go back as the first of the two 02:30s.
LocalTimeOffset ApplyClockZone(const ClockZone& zone, ChartInput& input);

// The zone the clock's moment is read in: the home zone the options name when the time-zone
// database knows it, so the clock chart is right all year; otherwise the fixed `fixed_hours`.
ClockZone HomeClockZone(const OptionValues& options, double fixed_hours);

// Puts a place's longitude and latitude (decimal degrees, east and north positive) into the
// election data as degrees and minutes with their hemispheres; the zone and the moment stay.
void SetCoordinates(double longitude, double latitude, ChartInput& input);

}  // namespace quorvane::core
