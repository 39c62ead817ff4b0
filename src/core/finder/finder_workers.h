#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/chart_computation.h"

namespace quorvane::core {

// Threads that compute charts for the election finder. The Swiss Ephemeris keeps its state per
// thread, so each thread makes its own Ephemeris for the caller's program folder and keeps its
// files open while it lives; everything else of the caller's environment is shared read-only.
class FinderWorkers {
 public:
  // `threads` below 2 runs every task on the calling thread with `environment` itself.
  FinderWorkers(int threads, const ChartEnvironment& environment);
  ~FinderWorkers();
  FinderWorkers(const FinderWorkers&) = delete;
  FinderWorkers& operator=(const FinderWorkers&) = delete;

  int Count() const { return threads_.empty() ? 1 : static_cast<int>(threads_.size()); }

  // Runs task(i, worker, environment) for every i in [0, count), spread over the threads (worker
  // 0..Count() - 1 names the thread, so a task can keep per-thread state); returns when all have
  // run, rethrowing the first exception a task threw.
  using Task = std::function<void(int index, int worker, const ChartEnvironment& environment)>;
  void ForEach(int count, const Task& task);

 private:
  void Work(int worker);

  const ChartEnvironment& caller_;
  // Without threads the caller's ephemeris keeps its files open while the workers live.
  std::optional<Ephemeris::KeepFilesOpen> caller_keeps_files_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const Task* task_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  int running_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
};

}  // namespace quorvane::core
