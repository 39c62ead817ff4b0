/*
 * Runs a batch of indexed tasks, either inline or over a fixed pool of threads. ForEach publishes
 * the task, the count and a new generation under the mutex, then waits on done_. Each worker wakes
 * on the change of generation, claims indices from next_ one at a time and runs them unlocked. The
 * last worker to finish signals done_.
 */
#include "finder/finder_workers.h"

namespace quorvane::core {

FinderWorkers::FinderWorkers(int threads, const ChartEnvironment& environment) : caller_(environment) {
  if (threads < 2) {
    // With no pool, the caller's ephemeris keeps its files open for this object's lifetime, as
    // each worker does for its own.
    caller_keeps_files_.emplace(environment.ephemeris);
    return;
  }
  for (int worker = 0; worker < threads; ++worker) threads_.emplace_back([this, worker] { Work(worker); });
}

FinderWorkers::~FinderWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void FinderWorkers::ForEach(int count, const Task& task) {
  if (threads_.empty()) {
    for (int i = 0; i < count; ++i) task(i, 0, caller_);
    return;
  }
  std::unique_lock lock(mutex_);
  task_ = &task;
  count_ = count;
  next_ = 0;
  running_ = static_cast<int>(threads_.size());
  failure_ = nullptr;
  ++generation_;
  wake_.notify_all();
  // task_ points at the caller's task, so ForEach must not return while any worker may still call
  // it.
  done_.wait(lock, [this] { return running_ == 0; });
  task_ = nullptr;
  if (failure_) std::rethrow_exception(failure_);
}

void FinderWorkers::Work(int worker) {
  // This thread's own library state: search path and open files.
  const Ephemeris ephemeris(caller_.ephemeris.Folders());
  const Ephemeris::KeepFilesOpen keep_open(ephemeris);
  RecordingNotifier notifier;
  const ChartEnvironment environment{ephemeris, caller_.options, caller_.asteroids, caller_.clock, notifier};
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    while (next_ < count_) {
      const int index = next_++;
      lock.unlock();
      try {
        (*task_)(index, worker, environment);
      } catch (...) {
        lock.lock();
        if (!failure_) failure_ = std::current_exception();
        // After the first failure, setting next_ to count_ stops more indices being handed out;
        // only the first exception is kept.
        next_ = count_;
        continue;
      }
      lock.lock();
    }
    if (--running_ == 0) done_.notify_one();
  }
}

}  // namespace quorvane::core
