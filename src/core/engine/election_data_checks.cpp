#include "engine/election_data_checks.h"

#include "engine/moment_steps.h"
#include "places/zone_offsets.h"

namespace quorvane::core {

bool IsLatitudeTooHigh(double degrees, double minutes, HouseSystem system) {
  if (WorksAtAnyLatitude(system)) return false;
  return degrees * 60.0 + minutes > 66.0 * 60.0;
}

std::vector<ElectionDataProblem> ElectionDataProblems(const ChartInput& input, HouseSystem system) {
  std::vector<ElectionDataProblem> problems;
  auto fail = [&problems](std::string detail) {
    problems.push_back({kElectionDataMessage, std::move(detail)});
  };
  if (input.month == 0 || input.day == 0 || input.year == 0) fail("month, day and year must not be 0");
  if (input.time_zone < -2.0f && input.is_west) {
    fail("a time zone below -2 lies east of Greenwich, but the longitude is west");
  }
  if (IsLatitudeTooHigh(input.lat_deg, input.lat_min, system)) {
    problems.push_back({kHighLatitudeMessage, "latitude above 66n00/66s00 needs Meridian or Morinus houses"});
  }
  if (input.month < 0 || input.month > 12) fail("month " + std::to_string(input.month) + " is not 1..12");
  if (input.year < 0 || input.year > 2099) fail("year " + std::to_string(input.year) + " is not 1..2099");
  if (input.month >= 1 && input.month <= 12 && input.year >= 1 &&
      (input.day < 0 || input.day > DaysInMonth(input.month, input.year))) {
    fail("day " + std::to_string(input.day) + " does not exist in that month");
  }
  if (input.hour < 1 || input.hour > 12) fail("hour " + std::to_string(input.hour) + " is not 1..12");
  if (input.minute < 0 || input.minute > 59) fail("minute " + std::to_string(input.minute) + " is not 0..59");
  if (input.time_zone > 12.0f || input.time_zone < -13.0f) fail("time zone is not -13..12");
  if (input.long_deg < 0 || input.long_min < 0 || input.long_min > 59 ||
      input.long_deg * 60 + input.long_min > 180 * 60) {
    fail("longitude is not 0..180 degrees with minutes 0..59");
  }
  if (input.lat_deg < 0 || input.lat_min < 0 || input.lat_min > 59 ||
      input.lat_deg * 60 + input.lat_min > 90 * 60) {
    fail("latitude is not 0..90 degrees with minutes 0..59");
  }
  return problems;
}

std::vector<ElectionDataProblem> HomeDataProblems(const OptionValues& options, HouseSystem system) {
  std::vector<ElectionDataProblem> problems;
  const float zone = options[option::kHomeTimeZone];
  const float long_deg = options[option::kHomeLongitudeDegrees];
  const float long_min = options[option::kHomeLongitudeMinutes];
  const float lat_deg = options[option::kHomeLatitudeDegrees];
  const float lat_min = options[option::kHomeLatitudeMinutes];
  if (IsLatitudeTooHigh(lat_deg, lat_min, system)) {
    problems.push_back({kHighLatitudeMessage, "home latitude (options 22, 23) above 66 degrees 00 minutes"});
  }
  auto fail = [&problems](std::string detail) { problems.push_back({kHomeDataMessage, std::move(detail)}); };
  if (zone < -13.0f || zone > 12.0f) fail("home time zone (option 18) is not -13..12");
  const std::string& zone_name = options.HomeZoneName();
  if (!zone_name.empty() && !IsKnownTimeZone(zone_name)) {
    fail("home time zone " + zone_name + " (line " + std::to_string(kHomeZoneNameLine) +
         " of OPTIONS.OPT) is not in the time-zone database");
  }
  // Negative values and places beyond the poles cannot be charted either.
  if (long_deg < 0.0f || long_deg > 180.0f) fail("home longitude degrees (option 19) are not 0..180");
  if (long_min < 0.0f || long_min > 59.0f) fail("home longitude minutes (option 20) are not 0..59");
  if (lat_deg < 0.0f || lat_deg * 60.0f + lat_min > 90.0f * 60.0f) {
    fail("home latitude degrees (option 22) are not 0..90");
  }
  if (lat_min < 0.0f || lat_min > 59.0f) fail("home latitude minutes (option 23) are not 0..59");
  return problems;
}

}  // namespace quorvane::core
