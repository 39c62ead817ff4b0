#pragma once

#include <functional>

#include "engine/chart_computation.h"
#include "engine/enabled_bodies.h"
#include "finder/election_search.h"
#include "finder/found_election.h"

namespace quorvane::core {

struct FinderOptions {
  // Threads that compute charts; 0: one per processor. The result is the same for any number.
  int threads = 0;
  // Called on the calling thread now and then with the part of the work done (0..1); returning
  // false stops the search, whose result is then empty and marked cancelled.
  std::function<bool(double done)> progress;
};

// The election finder: the K best moments of the search (see SelectBest for the rule) with their
// details, and the best passing minute of each searched day.
//
// Every score is the day scan's value of that minute, and the result is the one a scan of every
// minute would give (FindElectionsMinuteByMinute). To get there with few charts it bounds from
// above what each quarter of an hour can score (DaySky, ScoreUpperBound) and works out the minutes
// of a quarter only while its bound could still beat what has been found.
//
// `environment` is the calling thread's (its ephemeris serves that thread only; worker threads
// make their own from its program folder); `enabled` says which bodies the Moon's aspects by sign
// count. The search must have no ElectionSearchProblem; otherwise the result is empty.
FinderResult FindElections(const ElectionSearch& search, const ChartEnvironment& environment,
                           const EnabledBodies& enabled, const FinderOptions& options = {});

// The same by working out every minute of the search: the reference the finder must equal.
FinderResult FindElectionsMinuteByMinute(const ElectionSearch& search, const ChartEnvironment& environment,
                                         const EnabledBodies& enabled, const FinderOptions& options = {});

}  // namespace quorvane::core
