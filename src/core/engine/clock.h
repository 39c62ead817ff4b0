#pragma once

#include "base/local_date_time.h"

namespace quorvane::core {

// Where "now" comes from; tests set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The computer's clock in its local time.
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};

// A clock that stands still at the time it is given.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }

 private:
  LocalDateTime now_;
};

}  // namespace quorvane::core
