/*
 * Formats a minute of the day as zero-padded hours and minutes: 605 gives 10:05.
 */
#include "finder/found_election.h"

namespace quorvane::core {

std::string ClockText(int minute_of_day) {
  const int hour = minute_of_day / 60;
  const int minute = minute_of_day % 60;
  return std::string{static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
                     static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
}

}  // namespace quorvane::core
