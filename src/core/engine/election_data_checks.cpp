#include "engine/election_data_checks.h"

#include <string>

#include "base/quoted_text.h"
#include "engine/moment_steps.h"
#include "places/zone_offsets.h"

namespace quorvane::core {

bool IsLatitudeTooHigh(double degrees, double minutes, HouseSystem system) {
  if (WorksAtAnyLatitude(system)) return false;
  return degrees * 60.0 + minutes > 66.0 * 60.0;
}

Notices ElectionDataProblems(const ChartInput& input, HouseSystem system) {
  Notices problems;
  auto fail_if = [&problems](bool failed) {
    if (failed) problems.push_back(WarningNotice(std::string(kElectionDataMessage)));
  };
  fail_if(input.month == 0 || input.day == 0 || input.year == 0);
  fail_if(input.time_zone < -2.0f && input.is_west);
  if (IsLatitudeTooHigh(input.lat_deg, input.lat_min, system)) {
    problems.push_back(WarningNotice(std::string(kHighLatitudeMessage)));
  }
  const bool month_known = input.month >= 1 && input.month <= 12;
  fail_if(input.month < 0 || input.month > 12 || input.year < 0 || input.year > 2099 || input.day < 0 ||
          (month_known && input.year >= 1 && input.day > DaysInMonth(input.month, input.year)));
  fail_if(input.hour < 1 || input.hour > 12 || input.minute < 0 || input.minute > 59);
  fail_if(!IsChartZone(input.time_zone));
  fail_if(input.long_deg < 0 || input.long_min < 0 || input.long_min > 59 ||
          input.long_deg * 60 + input.long_min > 180 * 60);
  fail_if(input.lat_deg < 0 || input.lat_min < 0 || input.lat_min > 59 ||
          input.lat_deg * 60 + input.lat_min > 90 * 60);
  return problems;
}

Notices HomeDataProblems(const OptionValues& options, HouseSystem system) {
  Notices problems;
  const float zone = options[option::kHomeTimeZone];
  // The place is checked as the chart takes it: each value rounded to whole degrees and minutes.
  const int long_deg = options.Rounded(option::kHomeLongitudeDegrees);
  const int long_min = options.Rounded(option::kHomeLongitudeMinutes);
  const int lat_deg = options.Rounded(option::kHomeLatitudeDegrees);
  const int lat_min = options.Rounded(option::kHomeLatitudeMinutes);
  if (IsLatitudeTooHigh(lat_deg, lat_min, system))
    problems.push_back(WarningNotice(std::string(kHighLatitudeMessage)));
  auto fail_if = [&problems](bool failed) {
    if (failed) problems.push_back(WarningNotice(std::string(kHomeDataMessage)));
  };
  fail_if(!IsChartZone(zone));
  const std::string& zone_name = options.HomeZoneName();
  if (!zone_name.empty() && !IsKnownTimeZone(zone_name)) {
    problems.push_back(WarningNotice("The home time zone " + ShownValue(zone_name) + " (line " +
                                     std::to_string(kHomeZoneNameLine) +
                                     " of OPTIONS.OPT) is not in the time-zone database."));
  }
  // Negative values and places beyond the poles cannot be charted either.
  fail_if(long_deg < 0 || long_deg > 180);
  fail_if(long_min < 0 || long_min > 59);
  fail_if(lat_deg < 0 || lat_deg * 60 + lat_min > 90 * 60);
  fail_if(lat_min < 0 || lat_min > 59);
  return problems;
}

}  // namespace quorvane::core
