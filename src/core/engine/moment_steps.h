#pragma once

#include <optional>

#include "engine/chart_input.h"

namespace quorvane::core {

// Gregorian leap years: every fourth year, except centuries not divisible by 400.
bool IsLeapYear(int year);

// Length of a month (1..12) of the given year.
int DaysInMonth(int month, int year);

// The stepping of the election moment. Each step rolls the minute, hour, half-day, day, month
// and year over as a clock and calendar do; the place and event stay.
void AddMinute(ChartInput& moment);
void AddHour(ChartInput& moment);
void AddDay(ChartInput& moment);
void GoBackMinute(ChartInput& moment);
void GoBackHour(ChartInput& moment);
void GoBackDay(ChartInput& moment);

// The six single steps of the election moment.
enum class MomentStep { kAddDay, kBackDay, kAddHour, kBackHour, kAddMinute, kBackMinute };

// Moves `moment` by one step.
void ApplyStep(MomentStep step, ChartInput& moment);

// Most single steps a "multiple" command takes; a larger count is taken for a typing error.
inline constexpr int kMostMultipleSteps = 10000;

// How many single steps a "multiple" command takes from its option value, rounded half to even;
// nullopt when that is not 1..kMostMultipleSteps (or not a number).
std::optional<int> MultipleStepCount(float option_value);

// The option that counts a step's "multiple" command (13 hours forward, 14 back, 15 minutes
// forward, 16 back); nullopt for the day steps, which have none.
std::optional<int> MultipleStepOption(MomentStep step);

}  // namespace quorvane::core
