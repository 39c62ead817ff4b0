#pragma once

#include <optional>
#include <string>

#include "base/local_date_time.h"
#include "engine/chart_input.h"
#include "engine/house_system.h"
#include "notifier.h"

namespace quorvane::core {

// The fields of the input dialog as the user left them: texts as typed (digits only, the time
// zone also "-" and "."), and the three pairs of option buttons.
struct ElectionForm {
  std::string event;
  std::string month;
  std::string day;
  std::string year;
  std::string hour;  // 1..12; the dialog turns 0 and 13..23 into the 12-hour dial when editing ends
  std::string minute;
  bool is_pm = false;
  std::string time_zone;  // hours added to local time to give universal time, west positive
  std::string long_deg;
  std::string long_min;
  bool is_west = true;
  std::string lat_deg;
  std::string lat_min;
  bool is_south = false;
};

// The form filled from election data: numbers as plain decimal text.
ElectionForm FormFromInput(const ChartInput& input);

// The longitude and latitude fields of the form and their hemisphere buttons filled from election
// data; the other fields stay.
void SetCoordinateFields(const ChartInput& input, ElectionForm& form);

// What accepting the form gives: the election data when every check passed, and one notice per
// failed check, in the order the checks run (several can fail at once).
struct FormCheck {
  std::optional<ChartInput> input;
  Notices notices;
};

// Checks the form for the house system in force and, when it passes, reads it into election data
// (marked as entered). Beyond the range checks a day must exist in its month (Gregorian leap
// years), and latitudes above 90 degrees and longitudes above 180 degrees 00 minutes are refused
// whatever the house system.
FormCheck CheckElectionForm(const ElectionForm& form, HouseSystem system);

// The local date and clock time the form's fields give, or nullopt while they give none (a field
// empty, a day its month lacks, an hour above 23, a minute above 59). An hour 13..23 is read on
// the 24-hour clock and 0 as 12, as the hour field reads them when editing ends.
std::optional<LocalDateTime> FormLocalTime(const ElectionForm& form);

// The hour field's rewrite when editing ends: 0 becomes 12, and 13..23 become 1..11 P.M. (any
// value above 12 has 12 taken off and selects P.M.). Empty text stays empty.
struct HourField {
  std::string text;
  bool selects_pm = false;
};
HourField NormalizeHourField(const std::string& text);

// The time-zone text after a hemisphere button: minus its absolute value for East, its absolute
// value for West. Text that is not a number stays as it is.
std::string ZoneTextForHemisphere(const std::string& zone_text, bool west);

}  // namespace quorvane::core
