#include "engine/moment_steps.h"

#include <cmath>

#include "settings/option_values.h"

namespace quorvane::core {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kLengths[month - 1];
}

void AddDay(ChartInput& moment) {
  ++moment.day;
  if (moment.day > DaysInMonth(moment.month, moment.year)) {
    moment.day = 1;
    ++moment.month;
    if (moment.month > 12) {
      moment.month = 1;
      ++moment.year;
    }
  }
}

void GoBackDay(ChartInput& moment) {
  --moment.day;
  if (moment.day < 1) {
    --moment.month;
    if (moment.month < 1) {
      moment.month = 12;
      --moment.year;
    }
    moment.day = DaysInMonth(moment.month, moment.year);
  }
}

void AddHour(ChartInput& moment) {
  ++moment.hour;
  if (moment.hour == 13) moment.hour = 1;
  if (moment.hour == 12) {
    // 11 P.M. becomes midnight of the next day; 11 A.M. becomes noon.
    if (moment.is_pm) {
      moment.is_pm = false;
      AddDay(moment);
    } else {
      moment.is_pm = true;
    }
  }
}

void GoBackHour(ChartInput& moment) {
  --moment.hour;
  if (moment.hour == 0) moment.hour = 12;
  if (moment.hour == 11) {
    // Midnight becomes 11 P.M. of the previous day; noon becomes 11 A.M.
    if (!moment.is_pm) {
      moment.is_pm = true;
      GoBackDay(moment);
    } else {
      moment.is_pm = false;
    }
  }
}

void AddMinute(ChartInput& moment) {
  ++moment.minute;
  if (moment.minute >= 60) {
    moment.minute = 0;
    AddHour(moment);
  }
}

void GoBackMinute(ChartInput& moment) {
  --moment.minute;
  if (moment.minute < 0) {
    moment.minute = 59;
    GoBackHour(moment);
  }
}

void ApplyStep(MomentStep step, ChartInput& moment) {
  switch (step) {
    case MomentStep::kAddDay:
      return AddDay(moment);
    case MomentStep::kBackDay:
      return GoBackDay(moment);
    case MomentStep::kAddHour:
      return AddHour(moment);
    case MomentStep::kBackHour:
      return GoBackHour(moment);
    case MomentStep::kAddMinute:
      return AddMinute(moment);
    case MomentStep::kBackMinute:
      return GoBackMinute(moment);
  }
}

std::optional<int> MultipleStepCount(float option_value) {
  const double rounded = std::nearbyint(static_cast<double>(option_value));
  if (!(rounded >= 1.0 && rounded <= kMostMultipleSteps)) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<int> MultipleStepOption(MomentStep step) {
  switch (step) {
    case MomentStep::kAddHour:
      return option::kMultipleHoursForward;
    case MomentStep::kBackHour:
      return option::kMultipleHoursBack;
    case MomentStep::kAddMinute:
      return option::kMultipleMinutesForward;
    case MomentStep::kBackMinute:
      return option::kMultipleMinutesBack;
    case MomentStep::kAddDay:
    case MomentStep::kBackDay:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quorvane::core
