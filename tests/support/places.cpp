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

core::PlaceDatabase FewCities() {
  const auto city = [](const char* name, const char* region, const char* country, const char* code,
                       double latitude, double longitude, const char* zone, std::int64_t population) {
    return core::Place{name, region, country, code, latitude, longitude, zone, population};
  };
  return core::PlaceDatabase({
      city("Seattle", "Washington", "United States of America", "US", 47.60621, -122.33207,
           "America/Los_Angeles", 737015),
      city("Zürich", "Zurich", "Switzerland", "CH", 47.36667, 8.55, "Europe/Zurich", 341730),
      city("Sydney", "New South Wales", "Australia", "AU", -33.86785, 151.20732, "Australia/Sydney", 4627345),
      city("Springfield", "Illinois", "United States of America", "US", 39.80172, -89.64371,
           "America/Chicago", 114394),
      city("Springfield", "Massachusetts", "United States of America", "US", 42.10148, -72.58981,
           "America/New_York", 155929),
  });
}

}  // namespace quorvane::testing_support
