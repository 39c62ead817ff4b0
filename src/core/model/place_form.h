#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/election_form.h"
#include "places/clock_zone.h"
#include "places/place.h"

namespace quorvane::core {

// The longitude and latitude fields of the input form (degrees and minutes, rounded to the
// nearest minute) and their hemisphere buttons set to a place's coordinates.
void SetPlaceFields(const Place& place, ElectionForm& form);

// One way of reading a local time a named zone skips or repeats.
struct ZoneReading {
  double hours = 0.0;  // the zone field's value for it
  std::string label;   // "Zone 8: as 3:30 AM, after the change"
};

// What the zone field shows for a named zone at the form's date and time.
struct ZoneField {
  std::string text;  // the offset; for a skipped or repeated time the one in force before the change
  std::string note;  // one line for the user naming the zone, or telling that the time is skipped or repeated
  std::vector<ZoneReading> readings;  // both readings of a skipped or repeated time, that of `text` first
};

// The zone field for `zone` (a named zone) at the date and time of the form; nullopt while the
// form gives no date and time (see FormLocalTime).
std::optional<ZoneField> ZoneFieldAt(const ElectionForm& form, const ClockZone& zone);

}  // namespace quorvane::core
