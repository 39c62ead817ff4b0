// Times the election finder's 30-day search (whole days, with angles, the 10 best) against the
// brute-force path in the same run: every minute of the 30 days worked out one after another, as
// thirty day scans would. Prints both, their ratio, and the finder on one thread; says whether the
// results agree. The runs alternate so that a change of the machine's speed meets both; figures
// are medians.

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "engine/chart_computation.h"
#include "finder/election_finder.h"

namespace {

using namespace quorvane::core;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

ElectionSearch ThirtyDays() {
  ElectionSearch search;
  search.place.long_deg = 0;
  search.place.long_min = 0;
  search.place.is_west = true;
  search.place.lat_deg = 51;
  search.place.lat_min = 29;
  search.zone = FixedZone(0.0f);
  search.first_day = {2027, 1, 1};
  search.day_count = 30;
  search.count = 10;
  return search;
}

struct Timed {
  double seconds;
  FinderResult result;
};

template <typename Find>
Timed Time(const Find& find) {
  const auto start = Clock::now();
  FinderResult result = find();
  return {std::chrono::duration<double>(Clock::now() - start).count(), std::move(result)};
}

bool SameMoments(const FinderResult& a, const FinderResult& b) {
  if (a.elections.size() != b.elections.size() || a.best_per_day.size() != b.best_per_day.size())
    return false;
  for (std::size_t i = 0; i < a.elections.size(); ++i) {
    const FoundElection& x = a.elections[i];
    const FoundElection& y = b.elections[i];
    if (x.date != y.date || x.minute_of_day != y.minute_of_day || x.score != y.score) return false;
  }
  for (std::size_t i = 0; i < a.best_per_day.size(); ++i) {
    const DayBest& x = a.best_per_day[i];
    const DayBest& y = b.best_per_day[i];
    if (x.date != y.date || x.minute_of_day != y.minute_of_day || x.score != y.score) return false;
  }
  return true;
}

}  // namespace

int main(int, char** argv) {
  using quorvane::bench::Median;
  quorvane::bench::BenchEnvironment bench(argv[0]);
  const ChartEnvironment environment = bench.Environment();
  const EnabledBodies enabled;
  const ElectionSearch search = ThirtyDays();
  FinderOptions two_threads;
  two_threads.threads = 2;
  FinderOptions one_thread;
  one_thread.threads = 1;

  std::vector<double> finder_times;
  std::vector<double> single_times;
  std::vector<double> brute_times;
  std::vector<double> ratios;
  bool agree = true;
  for (int run = 0; run < kRuns; ++run) {
    auto finder = [&] { return FindElections(search, environment, enabled, two_threads); };
    auto brute = [&] { return FindElectionsMinuteByMinute(search, environment, enabled, one_thread); };
    // Alternate which goes first so neither always runs on a warmer or colder machine.
    Timed fast = run % 2 == 0 ? Time(finder) : Timed{};
    const Timed slow = Time(brute);
    if (run % 2 != 0) fast = Time(finder);
    const Timed single = Time([&] { return FindElections(search, environment, enabled, one_thread); });
    agree = agree && SameMoments(fast.result, slow.result) && SameMoments(single.result, slow.result);
    finder_times.push_back(fast.seconds);
    single_times.push_back(single.seconds);
    brute_times.push_back(slow.seconds);
    ratios.push_back(slow.seconds / fast.seconds);
  }
  std::printf("30-day search, whole days, with angles, the 10 best; median of %d runs\n", kRuns);
  std::printf("  finder, 2 threads:           %8.1f ms\n", Median(finder_times) * 1000.0);
  std::printf("  finder, 1 thread:            %8.1f ms\n", Median(single_times) * 1000.0);
  std::printf("  every minute, 1 thread:      %8.1f ms\n", Median(brute_times) * 1000.0);
  std::printf("  ratio (every minute/finder): %8.1f\n", Median(ratios));
  std::printf("  results agree:               %s\n", agree ? "yes" : "NO");
  return 0;
}
