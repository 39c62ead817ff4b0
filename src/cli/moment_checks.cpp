#include "cli/moment_checks.h"

#include "engine/election_data_checks.h"
#include "engine/moment_steps.h"

namespace quorvane::cli {

std::optional<std::string> MomentProblem(const core::ChartInput& input, core::HouseSystem system) {
  if (input.month < 1 || input.month > 12) return "month " + std::to_string(input.month) + " is not 1..12";
  if (input.year < 1 || input.year > 2099) return "year " + std::to_string(input.year) + " is not 1..2099";
  if (input.day < 1 || input.day > core::DaysInMonth(input.month, input.year)) {
    return "day " + std::to_string(input.day) + " does not exist in that month";
  }
  if (input.time_zone < -2.0f && input.is_west) {
    return "a time zone below -2 lies east of Greenwich, but the longitude is west";
  }
  if (core::IsLatitudeTooHigh(input.lat_deg, input.lat_min, system)) {
    return "latitude above 66n00/66s00 needs Meridian or Morinus houses";
  }
  return std::nullopt;
}

}  // namespace quorvane::cli
