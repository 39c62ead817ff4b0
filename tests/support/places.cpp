#include "support/places.h"

namespace quorvane::testing_support {

core::ChartInput PlaceAt(int long_deg, int long_min, bool west, int lat_deg, int lat_min, bool south) {
  core::ChartInput place;
  place.long_deg = long_deg;
  place.long_min = long_min;
  place.is_west = west;
  place.lat_deg = lat_deg;
  place.lat_min = lat_min;
  place.is_south = south;
  return place;
}

core::ChartInput MomentAt(const core::ChartInput& place, int year, int month, int day, int hour24, int minute,
                          float zone, const std::string& event) {
  core::ChartInput input = place;
  input.year = year;
  input.month = month;
  input.day = day;
  core::SetHour24(input, hour24);
  input.minute = minute;
  input.time_zone = zone;
  input.event_name = event;
  return input;
}

}  // namespace quorvane::testing_support
