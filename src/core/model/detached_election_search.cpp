/*
 * Keeps copies of what an election search reads, and when run builds a fresh ephemeris and
 * environment on the calling thread and hands them to FindElections.
 */
#include "model/detached_election_search.h"

#include <utility>

namespace quorvane::core {

DetachedElectionSearch::DetachedElectionSearch(ElectionSearch search,
                                               std::vector<std::filesystem::path> ephemeris_folders,
                                               OptionValues options, AsteroidList asteroids,
                                               EnabledBodies enabled, const Clock& clock)
    : search_(std::move(search)),
      ephemeris_folders_(std::move(ephemeris_folders)),
      options_(std::move(options)),
      asteroids_(std::move(asteroids)),
      enabled_(std::move(enabled)),
      clock_(clock) {}

FinderResult DetachedElectionSearch::Run(const FinderOptions& options) const {
  const Ephemeris ephemeris(ephemeris_folders_);
  // Notices of the run are recorded here and dropped when Run returns; only the FinderResult comes
  // back.
  RecordingNotifier notifier;
  const ChartEnvironment environment{ephemeris, options_, asteroids_, clock_, notifier};
  return FindElections(search_, environment, enabled_, options);
}

}  // namespace quorvane::core
