#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace quorvane::core {

// Something whose score the finder has bounded from above but not yet worked out: a block of
// minutes without bounds of their own yet, or a single minute.
struct Pending {
  double bound;
  int index;  // the block's or the minute's
  bool is_block;

  friend bool operator==(const Pending&, const Pending&) = default;
};

// Pending things by descending bound, the earlier of equal bounds first. Things settled in the
// meantime (as `settled` tells) are dropped when they come to the top.
template <typename Settled>
class PendingQueue {
 public:
  explicit PendingQueue(const Settled& settled) : settled_(&settled) {}

  void Push(const Pending& pending) {
    heap_.push_back(pending);
    std::push_heap(heap_.begin(), heap_.end(), Lower);
  }

  // The highest bound among the things not settled, or minus infinity when none is left.
  double TopBound() {
    DropSettled();
    return heap_.empty() ? -std::numeric_limits<double>::infinity() : heap_.front().bound;
  }

  // Moves up to `count` things not settled, highest bound first, into `batch`.
  void Take(int count, std::vector<Pending>& batch) {
    for (; count > 0; --count) {
      DropSettled();
      if (heap_.empty()) return;
      batch.push_back(heap_.front());
      std::pop_heap(heap_.begin(), heap_.end(), Lower);
      heap_.pop_back();
    }
  }

 private:
  static bool Lower(const Pending& x, const Pending& y) {
    return x.bound != y.bound ? x.bound < y.bound : x.index > y.index;
  }
  void DropSettled() {
    while (!heap_.empty() && (*settled_)(heap_.front())) {
      std::pop_heap(heap_.begin(), heap_.end(), Lower);
      heap_.pop_back();
    }
  }

  const Settled* settled_;
  std::vector<Pending> heap_;
};

}  // namespace quorvane::core
