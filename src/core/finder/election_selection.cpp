/*
 * Picks the best separated minutes of a search from a table of minute states and scores, and the
 * best minute of each day. A minute first has to be a local peak among its neighbours that pass
 * and lie in the window. The peaks are then sorted by score and index, and a greedy pass keeps
 * each one at least `gap` from all kept so far, stopping at `count`.
 */
#include "finder/election_selection.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace quorvane::core {
namespace {

// How a neighbouring minute bears on a candidate scoring above the floor.
enum class Neighbour { kIgnored, kKnown, kBelowFloor };

// An unknown neighbour counts as below the floor, because a floor is only given when every unknown
// minute scores no more than it. An excluded or out-of-window neighbour puts no limit on the
// candidate.
Neighbour NeighbourAt(const MinuteTable& table, const SearchMinutes& minutes, int index) {
  if (index < 0 || index >= minutes.Count() || !minutes.InWindow(index)) return Neighbour::kIgnored;
  switch (table.state[index]) {
    case MinuteState::kPasses:
      return Neighbour::kKnown;
    case MinuteState::kExcluded:
      return Neighbour::kIgnored;
    case MinuteState::kUnknown:
      break;
  }
  return Neighbour::kBelowFloor;
}

bool IsCandidate(const MinuteTable& table, const SearchMinutes& minutes, int index) {
  const float score = table.score[index];
  // Strictly above the minute before: not below it, and not continuing a plateau.
  const Neighbour before = NeighbourAt(table, minutes, index - 1);
  // This test is strict against the earlier minute but not the later one. With scores 5, 7, 7, 6,
  // the first 7 is a candidate and the second is not, so a plateau counts once, at its start.
  if (before == Neighbour::kKnown && !(score > table.score[index - 1])) return false;
  const Neighbour after = NeighbourAt(table, minutes, index + 1);
  if (after == Neighbour::kKnown && !(score >= table.score[index + 1])) return false;
  return true;
}

// `taken` is ordered, so only the nearest taken index on each side is checked. With gap 30 and
// taken {100}, index 120 is too close (20 < 30) and index 130 is not.
bool TooClose(const std::set<int>& taken, int index, int gap) {
  const auto next = taken.lower_bound(index);
  if (next != taken.end() && *next - index < gap) return true;
  return next != taken.begin() && index - *std::prev(next) < gap;
}

}  // namespace

std::vector<int> SelectBest(const MinuteTable& table, const SearchMinutes& minutes, int count, int gap,
                            double floor, const std::vector<int>* among) {
  std::vector<std::pair<float, int>> candidates;
  const auto consider = [&](int index) {
    if (table.state[index] != MinuteState::kPasses || !(table.score[index] > floor)) return;
    if (!minutes.InWindow(index) || !IsCandidate(table, minutes, index)) return;
    candidates.emplace_back(table.score[index], index);
  };
  if (among) {
    for (int index : *among) consider(index);
  } else {
    for (int index = 0; index < minutes.Count(); ++index) consider(index);
  }
  // Equal scores go to the lower index, so the result does not depend on the order of `among`.
  std::sort(candidates.begin(), candidates.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first > y.first : x.second < y.second;
  });
  std::vector<int> chosen;
  std::set<int> taken;
  for (const auto& [score, index] : candidates) {
    if (static_cast<int>(chosen.size()) == count) break;
    if (TooClose(taken, index, gap)) continue;
    chosen.push_back(index);
    taken.insert(index);
  }
  return chosen;
}

int BestOfDay(const MinuteTable& table, int day) {
  int best = -1;
  // Day `day` covers indices day*1440 to (day+1)*1440 - 1; day 2 is 2880..4319.
  for (int index = day * kMinutesPerDay; index < (day + 1) * kMinutesPerDay; ++index) {
    if (table.state[index] != MinuteState::kPasses) continue;
    if (best < 0 || table.score[index] > table.score[best]) best = index;
  }
  return best;
}

}  // namespace quorvane::core
