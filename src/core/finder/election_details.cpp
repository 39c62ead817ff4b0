/*
 * Turns a chosen minute into the details reported with it. It first records the date, the minute
 * of the day, the score and the filters passed, then computes the chart with the search's house
 * system. When the chart is computed, it adds the Moon's sign, the Moon's next aspect by sign (or
 * its void of course) and the bodies whose net harmony adds or takes most from the Cosmodynes
 * score. When the chart cannot be computed, only those first four fields are filled in.
 */
#include "finder/election_details.h"

#include <algorithm>
#include <string>

#include "analysis/traditional/moon_aspects_by_sign.h"
#include "engine/angles.h"
#include "engine/body_names.h"

namespace quorvane::core {
namespace {

constexpr std::size_t kStrongestCount = 3;

}  // namespace

std::vector<BodyContribution> StrongestContributions(const CosmodynesScores& scores) {
  std::vector<BodyContribution> nets;
  for (int i = 0; i < scores.ranking_count; ++i) {
    const BodyId b = scores.ranking[i];
    nets.push_back({b, scores.Net(b)});
  }
  // A stable sort keeps the ranking's order among equal nets, so a tie goes to the body ranked
  // first.
  std::stable_sort(nets.begin(), nets.end(), [](const BodyContribution& x, const BodyContribution& y) {
    return x.net_harmony > y.net_harmony;
  });
  std::vector<BodyContribution> strongest;
  for (const BodyContribution& contribution : nets) {
    // Only bodies with a positive net count, at most three of them, taken from the top of the
    // sorted list.
    if (contribution.net_harmony > 0.0 && strongest.size() < kStrongestCount)
      strongest.push_back(contribution);
  }
  // The lowest net is added only when it is negative: nets 4, 2, 1, 0.5 and -3 give 4, 2, 1 and
  // -3.
  if (!nets.empty() && nets.back().net_harmony < 0.0) strongest.push_back(nets.back());
  return strongest;
}

FoundElection DescribeElection(const ChartInput& moment, const CalendarDate& date, int minute_of_day,
                               float score, const ElectionSearch& search, const ChartEnvironment& environment,
                               const EnabledBodies& enabled) {
  FoundElection found;
  found.date = date;
  found.minute_of_day = minute_of_day;
  found.score = score;
  found.passed = search.excluded.List();
  ChartSettings settings;
  settings.house_system = search.house_system;
  const std::optional<Chart> chart = ComputeChart(moment, settings, environment);
  if (!chart) return found;
  const ChartPositions& positions = chart->positions;
  if (positions.computed[body::kMoon]) found.moon_sign = SignOf(positions.longitude[body::kMoon]);
  const MoonAspectsBySign aspects = FindMoonAspectsBySign(positions, enabled);
  if (aspects.IsVoidOfCourse()) {
    found.moon_next_aspect = "VOID OF COURSE (modern)";
  } else if (!aspects.to.empty()) {
    const MoonSignAspect& next = aspects.to.front();
    found.moon_next_aspect = std::string(next.word) + BodyNames(environment.asteroids).Trimmed(next.body);
  }
  const auto scores = ComputeCosmodynes(positions, search.with_angles);
  if (const auto* computed = std::get_if<CosmodynesScores>(&scores)) {
    found.contributions = StrongestContributions(*computed);
  }
  return found;
}

}  // namespace quorvane::core
