#include "finder/election_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::core {
namespace {

// One day from 00:00, window 10:00-10:20 unless a case says otherwise; minutes 600.. hold the
// case's scores ('x' in `excluded` marks a minute a filter excludes).
struct SelectionCase {
  std::string name;
  std::vector<float> scores;  // from 10:00
  std::string excluded;       // same length or empty
  int count;
  int gap;
  std::vector<int> expected;  // minutes after 10:00, best first
};

ElectionSearch OneDay(int window_start, int window_end) {
  ElectionSearch search;
  search.zone = FixedZone(0.0f);
  search.first_day = {2027, 1, 1};
  search.window = {window_start, window_end};
  return search;
}

std::vector<int> Select(const SearchMinutes& minutes, const SelectionCase& c, double floor = -1e300) {
  MinuteTable table(minutes.Count());
  for (std::size_t i = 0; i < c.scores.size(); ++i) {
    const int index = 600 + static_cast<int>(i);
    table.score[index] = c.scores[i];
    const bool excluded = i < c.excluded.size() && c.excluded[i] == 'x';
    table.state[index] = excluded ? MinuteState::kExcluded : MinuteState::kPasses;
  }
  std::vector<int> chosen;
  for (int index : SelectBest(table, minutes, c.count, c.gap, floor)) chosen.push_back(index - 600);
  return chosen;
}

TEST(SelectBest, FollowsTheRuleOfTheBestMoments) {
  const ElectionSearch search = OneDay(600, 620);
  const SearchMinutes minutes(search);
  const SelectionCase cases[] = {
      {"a peak beats its neighbours", {1, 5, 2}, "", 3, 0, {1}},
      {"both ends of the window count, their outer neighbours are outside it", {9, 1, 8}, "", 3, 0, {0, 2}},
      {"a plateau counts once, at its first minute", {1, 7, 7, 7, 2}, "", 3, 0, {1}},
      {"a plateau below a later minute still counts at its first minute", {5, 7, 7, 8, 1}, "", 3, 0, {3, 1}},
      {"a plateau after a higher minute does not count", {8, 7, 7, 5}, "", 3, 0, {0}},
      {"equal peaks: the earlier first", {1, 6, 1, 6, 1}, "", 1, 0, {1}},
      {"closer than the gap is skipped, the next best taken", {1, 9, 1, 8, 1, 7, 1}, "", 2, 3, {1, 5}},
      {"exactly the gap apart is not too close", {1, 9, 1, 8, 1}, "", 2, 2, {1, 3}},
      {"an excluded neighbour is ignored", {1, 5, 9, 1}, "..x.", 3, 0, {1, 3}},
      {"an excluded minute is never a result", {1, 9, 1}, ".x.", 3, 0, {0, 2}},
      {"fewer candidates than asked for", {3, 2, 1}, "", 10, 30, {0}},
  };
  for (const SelectionCase& c : cases) EXPECT_EQ(Select(minutes, c), c.expected) << c.name;
}

TEST(SelectBest, MinutesOutsideTheWindowAreNoNeighbours) {
  // Window 10:01-10:03: 10:00 (score 9) lies outside, so 10:01 is a candidate.
  const ElectionSearch search = OneDay(601, 603);
  const SearchMinutes minutes(search);
  EXPECT_EQ(Select(minutes, {"", {9, 5, 3, 9}, "", 3, 0, {}}), (std::vector<int>{1}));
}

TEST(SelectBest, AboveAFloorUnknownNeighboursCountAsLower) {
  // Minute 10:02 unknown (taken to score at most the floor 4): 10:01 (5) and 10:03 (6) are both
  // candidates; 10:00 (3) is below the floor.
  const ElectionSearch search = OneDay(600, 620);
  const SearchMinutes minutes(search);
  MinuteTable table(minutes.Count());
  const float scores[] = {3, 5, 0, 6, 2};
  for (int i = 0; i < 5; ++i) {
    table.score[600 + i] = scores[i];
    table.state[600 + i] = i == 2 ? MinuteState::kUnknown : MinuteState::kPasses;
  }
  EXPECT_EQ(SelectBest(table, minutes, 5, 0, 4.0), (std::vector<int>{603, 601}));
}

TEST(SelectBest, AWindowPastMidnightJoinsTheDays) {
  // Window 23:58-00:02 of the first day: 23:59 and the next day's 00:00 are neighbours.
  const ElectionSearch search = OneDay(1438, 2);
  const SearchMinutes minutes(search);
  MinuteTable table(minutes.Count());
  const float scores[] = {1, 4, 6, 2};  // 23:58, 23:59, 00:00, 00:01
  for (int i = 0; i < 4; ++i) {
    table.score[1438 + i] = scores[i];
    table.state[1438 + i] = MinuteState::kPasses;
  }
  EXPECT_EQ(SelectBest(table, minutes, 3, 0), (std::vector<int>{1440}));
}

TEST(BestOfDay, IsTheHighestPassingMinuteAndTheEarlierOfEqualOnes) {
  const ElectionSearch search = OneDay(600, 620);
  const SearchMinutes minutes(search);
  MinuteTable table(minutes.Count());
  EXPECT_EQ(BestOfDay(table, 0), -1);
  for (int index : {100, 700, 900}) {
    table.score[index] = index == 100 ? 3.0f : 8.0f;
    table.state[index] = MinuteState::kPasses;
  }
  table.score[50] = 99.0f;
  table.state[50] = MinuteState::kExcluded;
  EXPECT_EQ(BestOfDay(table, 0), 700);
}

}  // namespace
}  // namespace quorvane::core
