#pragma once

// What the benchmarks share: the program folder beside the executable, a chart environment over
// it, and the median of measured figures.

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/chart_computation.h"

namespace quorvane::bench {

// The environment of charts computed by a benchmark, reading the program folder beside it.
class BenchEnvironment {
 public:
  explicit BenchEnvironment(const char* executable)
      : folder_(std::filesystem::absolute(executable).parent_path()), ephemeris_(folder_) {
    core::LoadOptions(folder_ / "OPTIONS.OPT", options_);  // the defaults serve when missing
  }

  core::ChartEnvironment Environment() { return {ephemeris_, options_, asteroids_, clock_, notifier_}; }

 private:
  std::filesystem::path folder_;
  core::Ephemeris ephemeris_;
  core::OptionValues options_;
  core::AsteroidList asteroids_;
  core::SystemClock clock_;
  core::RecordingNotifier notifier_;
};

// The processor time the calling thread has used, in seconds. On a machine shared with other
// work it measures what a piece of code costs better than the wall clock, which also counts the
// time the thread waits for a processor.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace quorvane::bench
