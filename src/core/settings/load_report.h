#pragma once

#include "notifier.h"

namespace quorvane::core {

// What reading a settings or data file came to: whether its values were taken, and what the
// user should be told (a missing optional file may say nothing).
struct LoadReport {
  bool loaded = false;
  Notices notices;
};

}  // namespace quorvane::core
