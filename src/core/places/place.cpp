#include "places/place.h"

#include <cmath>

namespace quorvane::core {

std::string PlaceLabel(const Place& place) {
  std::string label = place.name;
  if (!place.region.empty() && place.region != place.name) label += ", " + place.region;
  if (!place.country_code.empty()) label += ", " + place.country_code;
  return label;
}

DegreesAndMinutes ToDegreesAndMinutes(double degrees) {
  const long total_minutes = std::lround(std::fabs(degrees) * 60.0);
  DegreesAndMinutes result;
  result.degrees = static_cast<int>(total_minutes / 60);
  result.minutes = static_cast<int>(total_minutes % 60);
  result.negative = degrees < 0.0 && total_minutes > 0;
  return result;
}

}  // namespace quorvane::core
