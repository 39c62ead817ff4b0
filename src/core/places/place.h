#pragma once

#include <cstdint>
#include <string>

namespace quorvane::core {

// One city of the place database.
struct Place {
  std::string name;          // UTF-8, as the database spells it: "São Paulo"
  std::string region;        // state, province or other first-level division; may be empty
  std::string country;       // the country's name: "United States of America"
  std::string country_code;  // ISO 3166 two-letter code: "US"
  double latitude = 0.0;     // degrees, north positive, -90..90
  double longitude = 0.0;    // degrees, east positive, -180..180
  std::string zone;          // IANA time-zone name: "America/Los_Angeles"
  std::int64_t population = 0;

  friend bool operator==(const Place&, const Place&) = default;
};

// "Seattle, Washington, US": the name, the region (left out when empty or the same as the name)
// and the country code. Given back as a place name, it finds this place.
std::string PlaceLabel(const Place& place);

// An angle as whole degrees and minutes, rounded to the nearest minute, without its sign.
struct DegreesAndMinutes {
  int degrees = 0;
  int minutes = 0;        // 0..59
  bool negative = false;  // west or south
};
DegreesAndMinutes ToDegreesAndMinutes(double degrees);

}  // namespace quorvane::core
