#include "finder/minute_judge.h"

#include "analysis/cosmodynes/cosmodynes.h"
#include "analysis/traditional/moon_aspects_by_sign.h"

namespace quorvane::core {

MinuteJudge::MinuteJudge(const ElectionSearch& search, const ChartEnvironment& environment,
                         const EnabledBodies& enabled)
    : search_(search), environment_(environment), enabled_(enabled) {}

MinuteVerdict MinuteJudge::Judge(const ChartInput& minute) {
  MinuteVerdict verdict;
  if (!ComputeScoreChart(minute, search_.house_system, environment_, chart_)) return verdict;
  const std::optional<float> score = CosmodynesScore(chart_.positions, search_.with_angles);
  if (!score) return verdict;
  verdict.scored = true;
  verdict.score = *score;
  verdict.passes = !Excluded(minute);
  return verdict;
}

bool MinuteJudge::Excluded(const ChartInput& minute) {
  const OptionValues& options = environment_.options;
  // The filters a partial chart settles first: they are cheap, and the others may need a full chart.
  for (FinderFilter filter : kFinderFilters) {
    if (search_.excluded.Has(filter) && !NeedsEveryBody(filter) &&
        Excludes(filter, chart_.positions, options, enabled_))
      return true;
  }
  for (FinderFilter filter : kFinderFilters) {
    if (!search_.excluded.Has(filter) || !NeedsEveryBody(filter)) continue;
    // A planet ahead of the Moon in an aspecting sign settles it; otherwise the full chart's other
    // bodies (the Part of Fortune, the asteroids) decide.
    if (HasLaterAspectBySign(chart_.positions, enabled_)) continue;
    ChartSettings settings;
    settings.house_system = search_.house_system;
    const std::optional<Chart> full = ComputeChart(minute, settings, environment_);
    if (!full || Excludes(filter, full->positions, options, enabled_)) return true;
  }
  return false;
}

}  // namespace quorvane::core
