#pragma once

#include <filesystem>
#include <vector>

#include "engine/clock.h"
#include "engine/enabled_bodies.h"
#include "finder/election_finder.h"
#include "settings/asteroid_list.h"
#include "settings/option_values.h"

namespace quorvane::core {

// A search for elections with its own copies of what it reads of the program's state (the
// options, the asteroids, the enabled bodies, the folders of the ephemeris files), so that it can
// run on any thread while the model goes on: a running clock, a saved option or another search
// changes nothing in it. The thread that runs it makes its own ephemeris, as the library keeps
// its state per thread.
class DetachedElectionSearch {
 public:
  // `clock` must outlive the search; searched moments are entered ones, so it is not read.
  DetachedElectionSearch(ElectionSearch search, std::vector<std::filesystem::path> ephemeris_folders,
                         OptionValues options, AsteroidList asteroids, EnabledBodies enabled,
                         const Clock& clock);

  const ElectionSearch& search() const { return search_; }

  // Runs the search on the calling thread and the finder's worker threads (see FindElections).
  // A thread that already has an ephemeris of other folders cannot run it (std::logic_error).
  FinderResult Run(const FinderOptions& options = {}) const;

 private:
  ElectionSearch search_;
  std::vector<std::filesystem::path> ephemeris_folders_;
  OptionValues options_;
  AsteroidList asteroids_;
  EnabledBodies enabled_;
  const Clock& clock_;
};

}  // namespace quorvane::core
