#pragma once

#include <QObject>
#include <atomic>
#include <optional>
#include <string>

#include "finder/found_election.h"
#include "model/detached_election_search.h"

class QThread;

namespace quorvane::gui {

// Runs one search for elections at a time on a thread of its own, so that the windows stay
// responsive; the search uses its own copies of the program's state and its own ephemeris (see
// DetachedElectionSearch). Progress and cancelling cross between the threads through atomics;
// the result is handed over on the user-interface thread once the search thread has ended.
class ElectionSearchRunner : public QObject {
  Q_OBJECT

 public:
  explicit ElectionSearchRunner(QObject* parent = nullptr);
  // A running search is cancelled and waited for.
  ~ElectionSearchRunner() override;

  // Starts the search; false (nothing started) while another one runs.
  bool Start(core::DetachedElectionSearch search);
  // Asks the running search to stop at its next progress report; its result is then cancelled.
  void Cancel() { cancel_requested_ = true; }
  bool IsRunning() const { return thread_ != nullptr; }
  // How much of the running search is done, 0..1.
  double Progress() const { return progress_; }

  // The last search's result, once `finished` was emitted (cancelled: marked so and empty).
  const core::FinderResult& result() const { return result_; }
  // Why the last search failed (the computation threw), or nothing.
  const std::optional<std::string>& failure() const { return failure_; }

 signals:
  // The search ended, however it ended; on the user-interface thread.
  void finished();

 private:
  QThread* thread_ = nullptr;
  std::atomic<bool> cancel_requested_ = false;
  std::atomic<double> progress_ = 0.0;
  core::FinderResult result_;
  std::optional<std::string> failure_;
};

}  // namespace quorvane::gui
