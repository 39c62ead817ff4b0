#pragma once

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/chart_computation.h"
#include "engine/enabled_bodies.h"
#include "finder/election_search.h"
#include "finder/found_election.h"

namespace quorvane::core {

// A found moment with its reasons: the Moon's sign and next aspect by sign (as the Arabic parts
// and Moon report finds them), the filters passed and the bodies adding and taking most from the
// score (the Cosmodynes report's net harmony of each body).
FoundElection DescribeElection(const ChartInput& moment, const CalendarDate& date, int minute_of_day,
                               float score, const ElectionSearch& search, const ChartEnvironment& environment,
                               const EnabledBodies& enabled);

// The three bodies adding most to the score (largest net harmony first), then the one taking most.
std::vector<BodyContribution> StrongestContributions(const CosmodynesScores& scores);

}  // namespace quorvane::core
