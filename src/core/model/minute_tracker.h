#pragma once

#include <array>
#include <optional>

#include "engine/clock.h"

namespace quorvane::core {

// Tells wall-clock minutes apart, so the work of a minute runs once however often the clock is
// looked at within it.
class MinuteTracker {
 public:
  // True when `now` falls in another minute than the one last remembered (or none was).
  bool IsNewMinute(const LocalDateTime& now) const { return !last_ || *last_ != MinuteOf(now); }
  void Remember(const LocalDateTime& now) { last_ = MinuteOf(now); }

 private:
  static std::array<int, 5> MinuteOf(const LocalDateTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute};
  }

  std::optional<std::array<int, 5>> last_;
};

}  // namespace quorvane::core
