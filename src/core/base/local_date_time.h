#pragma once

namespace quorvane::core {

// A local date and time on a 24-hour clock, as a clock or a calendar gives it.
struct LocalDateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
};

}  // namespace quorvane::core
