#pragma once

#include <optional>

#include "engine/chart_computation.h"
#include "engine/enabled_bodies.h"
#include "finder/election_search.h"

namespace quorvane::core {

// The exact verdict on one minute: its day-scan value and whether every chosen filter passes it.
struct MinuteVerdict {
  bool scored = false;  // false when the Cosmodynes score cannot be computed (a house without size)
  float score = 0.0f;
  bool passes = false;  // scored and not excluded by any chosen filter
};

// Works minutes out exactly, the score by the day scan's own path. Keeps one chart for all the
// minutes it judges, so one judge serves one thread.
class MinuteJudge {
 public:
  MinuteJudge(const ElectionSearch& search, const ChartEnvironment& environment,
              const EnabledBodies& enabled);

  MinuteVerdict Judge(const ChartInput& minute);

  // The chart of the last minute judged (the Cosmodynes score's scope).
  const Chart& LastChart() const { return chart_; }

 private:
  bool Excluded(const ChartInput& minute);

  const ElectionSearch& search_;
  const ChartEnvironment& environment_;
  const EnabledBodies& enabled_;
  Chart chart_;
};

}  // namespace quorvane::core
