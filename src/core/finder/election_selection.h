#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "finder/search_minutes.h"

namespace quorvane::core {

// What a search knows of each of its minutes.
enum class MinuteState : std::uint8_t {
  kUnknown,   // not worked out
  kExcluded,  // no score, or a chosen filter excludes it
  kPasses,    // scored and passing every chosen filter
};

struct MinuteTable {
  explicit MinuteTable(int count) : state(count, MinuteState::kUnknown), score(count, 0.0f) {}
  std::vector<MinuteState> state;
  std::vector<float> score;  // the day-scan value, where scored
};

// The K best moments by the finder's rule. A candidate is a passing minute inside the daily window
// whose score is not below that of either neighbouring minute that is also inside the window and
// passes, and which does not continue a run of equal scores (a plateau counts once, at its first
// minute). Candidates are taken by descending score, the earlier of equal scores first, skipping
// any closer than `gap` minutes to one already taken, until `count` are taken.
//
// Only candidates scoring above `floor` are considered; a minute still unknown must be known to
// score `floor` or less. The result is then the start of the full rule's result, and the whole of
// it when it holds `count` minutes or no minute is unknown. Minute indices, best first.
// `among`, when given, lists every minute that is known; the others are not looked at.
std::vector<int> SelectBest(const MinuteTable& table, const SearchMinutes& minutes, int count, int gap,
                            double floor = -std::numeric_limits<double>::infinity(),
                            const std::vector<int>* among = nullptr);

// The highest passing minute of day `day`, 00:00 to 23:59 (the earlier of equal scores), among the
// minutes known; -1 when none passes.
int BestOfDay(const MinuteTable& table, int day);

}  // namespace quorvane::core
