#include "finder/election_finder.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "finder/day_sky.h"
#include "finder/election_details.h"
#include "finder/election_selection.h"
#include "finder/finder_workers.h"
#include "finder/minute_judge.h"
#include "finder/pending_queue.h"
#include "finder/score_bound.h"
#include "finder/search_minutes.h"
#include "finder/sure_exclusion.h"

namespace quorvane::core {
namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr int kBlockMinutes = DaySky::kBlockMinutes;
constexpr int kBlocksPerDay = DaySky::kBlocks;
// The part of the progress given to working out the skies and the bounds of the blocks.
constexpr double kBoundingShare = 0.2;

int ThreadCount(const FinderOptions& options) {
  if (options.threads > 0) return options.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool ReportProgress(const FinderOptions& options, double done) {
  return !options.progress || options.progress(std::clamp(done, 0.0, 1.0));
}

FinderResult Cancelled() {
  FinderResult result;
  result.cancelled = true;
  return result;
}

// Whether a minute matters: inside the daily window (a possible result) or in a searched day (its
// best).
bool Matters(const SearchMinutes& minutes, int index) {
  return minutes.InWindow(index) || minutes.InSearchedDay(index);
}

// The quarters of an hour of a search, and what each matters for.
struct Blocks {
  explicit Blocks(const SearchMinutes& minutes)
      : count(minutes.Count() / kBlockMinutes), for_results(count, 0), for_day(count, 0) {
    for (int index = 0; index < minutes.Count(); ++index) {
      if (minutes.InWindow(index)) for_results[index / kBlockMinutes] = 1;
      if (minutes.InSearchedDay(index)) for_day[index / kBlockMinutes] = 1;
    }
  }
  bool Matters(int block) const { return for_results[block] || for_day[block]; }

  int count;
  std::vector<char> for_results;  // holds a minute inside the daily window
  std::vector<char> for_day;      // holds a minute of a searched day
};

// Works minutes out exactly into the table, each worker thread with a judge of its own.
class MinuteScorer {
 public:
  MinuteScorer(const ElectionSearch& search, const SearchMinutes& minutes, const EnabledBodies& enabled,
               int workers, MinuteTable& table)
      : search_(search), minutes_(minutes), enabled_(enabled), table_(table), judges_(workers) {}

  void Score(int index, int worker, const ChartEnvironment& environment) {
    std::optional<MinuteJudge>& judge = judges_[worker];
    if (!judge) judge.emplace(search_, environment, enabled_);
    const MinuteVerdict verdict = judge->Judge(minutes_.InputAt(index));
    table_.score[index] = verdict.score;
    table_.state[index] = verdict.passes ? MinuteState::kPasses : MinuteState::kExcluded;
  }

 private:
  const ElectionSearch& search_;
  const SearchMinutes& minutes_;
  const EnabledBodies& enabled_;
  MinuteTable& table_;
  std::vector<std::optional<MinuteJudge>> judges_;
};

FinderResult Assemble(const std::vector<int>& chosen, const ElectionSearch& search,
                      const SearchMinutes& minutes, const MinuteTable& table,
                      const ChartEnvironment& environment, const EnabledBodies& enabled) {
  FinderResult result;
  for (int index : chosen) {
    result.elections.push_back(
        DescribeElection(minutes.InputAt(index), minutes.DateOfDay(index / kMinutesPerDay),
                         index % kMinutesPerDay, table.score[index], search, environment, enabled));
  }
  for (int day = 0; day < minutes.SearchedDayCount(); ++day) {
    if (!minutes.IsSearchedDay(day)) continue;
    const int best = BestOfDay(table, day);
    if (best >= 0)
      result.best_per_day.push_back({minutes.DateOfDay(day), best % kMinutesPerDay, table.score[best]});
  }
  return result;
}

// What a stretch of minutes can score among its minutes that pass: minus infinity when the filters
// surely exclude them all.
double StretchBound(const DaySky::StretchRange& range, const ElectionSearch& search) {
  if (SurelyExcluded(search.excluded, range.filter)) return kMinusInfinity;
  return ScoreUpperBound(range.sky, search.with_angles);
}

// The finder's way to the result: bound every block, then in rounds take what could still change
// the results or a day's best (highest bound first), giving a block bounds of its own minutes and
// working a minute out exactly, until nothing pending can.
class BoundedSearch {
 public:
  BoundedSearch(const ElectionSearch& search, const SearchMinutes& minutes, const EnabledBodies& enabled,
                FinderWorkers& workers)
      : search_(search),
        minutes_(minutes),
        workers_(workers),
        blocks_(minutes),
        skies_(minutes.DayCount()),
        table_(minutes.Count()),
        scorer_(search, minutes, enabled, workers.Count(), table_),
        refined_(blocks_.count, 0),
        minute_bound_(minutes.Count(), kMinusInfinity),
        settled_([this](const Pending& p) {
          return p.is_block ? refined_[p.index] != 0 : table_.state[p.index] != MinuteState::kUnknown;
        }),
        for_results_(settled_),
        day_best_(minutes.DayCount(), -1),
        taken_for_day_(minutes.DayCount(), 0) {
    for (int day = 0; day < minutes.DayCount(); ++day) for_days_.emplace_back(settled_);
  }

  // Works out the skies and queues every block with its bound. False when a day's sky cannot be
  // worked out.
  bool Start() {
    std::vector<double> bound(blocks_.count, kMinusInfinity);
    std::vector<char> sky_known(minutes_.DayCount(), 0);
    workers_.ForEach(minutes_.DayCount(), [&](int day, int, const ChartEnvironment& environment) {
      const int first = day * kBlocksPerDay;
      bool day_matters = false;
      for (int block = first; block < first + kBlocksPerDay; ++block)
        day_matters = day_matters || blocks_.Matters(block);
      if (day_matters && !skies_[day].Compute(minutes_, day, search_, environment)) return;
      sky_known[day] = 1;
      for (int q = 0; q < kBlocksPerDay; ++q) {
        const int block = day * kBlocksPerDay + q;
        if (blocks_.Matters(block)) bound[block] = StretchBound(skies_[day].RangeOfBlock(q), search_);
      }
    });
    if (std::find(sky_known.begin(), sky_known.end(), 0) != sky_known.end()) return false;
    for (int block = 0; block < blocks_.count; ++block) {
      if (blocks_.for_results[block]) for_results_.Push({bound[block], block, true});
      if (blocks_.for_day[block]) for_days_[block / kBlocksPerDay].Push({bound[block], block, true});
    }
    return true;
  }

  // One round: what is pending and could still matter, worked on. False when nothing could.
  // `done` tells how much of the search is settled (0..1).
  bool Round(double& done) {
    std::vector<Pending> batch;
    const int settled_parts = TakeForResults(batch) + TakeForDays(batch);
    done = settled_parts / (minutes_.SearchedDayCount() + 1.0);
    if (batch.empty()) return false;
    std::sort(batch.begin(), batch.end(), [](const Pending& x, const Pending& y) {
      return x.is_block != y.is_block ? x.is_block : x.index < y.index;
    });
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    workers_.ForEach(static_cast<int>(batch.size()),
                     [&](int i, int worker, const ChartEnvironment& environment) {
                       const Pending& pending = batch[i];
                       if (pending.is_block) {
                         BoundMinutesOf(pending.index, environment);
                       } else {
                         scorer_.Score(pending.index, worker, environment);
                       }
                     });
    for (const Pending& pending : batch) {
      if (pending.is_block) {
        QueueMinutesOf(pending.index);
      } else {
        Settle(pending.index);
      }
    }
    return true;
  }

  // The results, once no round is left.
  const std::vector<int>& Chosen() const { return chosen_; }
  const MinuteTable& Table() const { return table_; }

 private:
  // Chooses the results among the minutes scoring above everything pending for them; while they
  // are fewer than asked for, takes more. Returns 1 when the results are final, else 0.
  int TakeForResults(std::vector<Pending>& batch) {
    const double floor = for_results_.TopBound();
    chosen_ = SelectBest(table_, minutes_, search_.count, search_.gap_minutes, floor, &known_);
    if (static_cast<int>(chosen_.size()) == search_.count || floor == kMinusInfinity) return 1;
    // Each round takes a quarter more than was taken so far, so that a long search needs few
    // rounds and overshoots by little.
    const int count = std::max(8 * workers_.Count(), taken_for_results_ / 4);
    for_results_.Take(count, batch);
    taken_for_results_ += count;
    return 0;
  }

  // Takes what could still beat a day's best; returns how many days are settled.
  int TakeForDays(std::vector<Pending>& batch) {
    int settled_days = 0;
    for (int day = 0; day < minutes_.SearchedDayCount(); ++day) {
      const double floor = for_days_[day].TopBound();
      const int best = day_best_[day];
      if (floor == kMinusInfinity || (best >= 0 && table_.score[best] > floor)) {
        ++settled_days;
        continue;
      }
      const int count = std::max(1, taken_for_day_[day] / 4);
      for_days_[day].Take(count, batch);
      taken_for_day_[day] += count;
    }
    return settled_days;
  }

  void BoundMinutesOf(int block, const ChartEnvironment& environment) {
    const DaySky& sky = skies_[block / kBlocksPerDay];
    const BlockBound block_bound(sky.RangeOfBlock(block % kBlocksPerDay).sky, search_.with_angles);
    for (int index = block * kBlockMinutes; index < (block + 1) * kBlockMinutes; ++index) {
      if (!Matters(minutes_, index)) continue;
      const DaySky::StretchRange range = sky.RangeOfMinute(index % kMinutesPerDay, environment);
      minute_bound_[index] =
          SurelyExcluded(search_.excluded, range.filter) ? kMinusInfinity : block_bound.Minute(range.sky);
    }
  }

  void QueueMinutesOf(int block) {
    refined_[block] = 1;
    for (int index = block * kBlockMinutes; index < (block + 1) * kBlockMinutes; ++index) {
      if (minutes_.InWindow(index)) for_results_.Push({minute_bound_[index], index, false});
      if (minutes_.InSearchedDay(index))
        for_days_[index / kMinutesPerDay].Push({minute_bound_[index], index, false});
    }
  }

  void Settle(int index) {
    known_.push_back(index);
    if (table_.state[index] != MinuteState::kPasses || !minutes_.InSearchedDay(index)) return;
    int& best = day_best_[index / kMinutesPerDay];
    const float score = table_.score[index];
    if (best < 0 || score > table_.score[best] || (score == table_.score[best] && index < best)) best = index;
  }

  const ElectionSearch& search_;
  const SearchMinutes& minutes_;
  FinderWorkers& workers_;
  const Blocks blocks_;
  std::vector<DaySky> skies_;
  MinuteTable table_;
  MinuteScorer scorer_;
  std::vector<char> refined_;         // blocks whose minutes have bounds of their own
  std::vector<double> minute_bound_;  // by minute, once its block is refined
  std::function<bool(const Pending&)> settled_;
  PendingQueue<std::function<bool(const Pending&)>> for_results_;
  std::vector<PendingQueue<std::function<bool(const Pending&)>>> for_days_;
  std::vector<int> known_;     // the minutes worked out
  std::vector<int> day_best_;  // by day, the best passing minute worked out, or -1
  int taken_for_results_ = 0;
  std::vector<int> taken_for_day_;
  std::vector<int> chosen_;
};

}  // namespace

FinderResult FindElectionsMinuteByMinute(const ElectionSearch& search, const ChartEnvironment& environment,
                                         const EnabledBodies& enabled, const FinderOptions& options) {
  if (ElectionSearchProblem(search)) return {};
  const SearchMinutes minutes(search);
  FinderWorkers workers(ThreadCount(options), environment);
  MinuteTable table(minutes.Count());
  MinuteScorer scorer(search, minutes, enabled, workers.Count(), table);
  for (int day = 0; day < minutes.DayCount(); ++day) {
    workers.ForEach(kBlocksPerDay, [&](int q, int worker, const ChartEnvironment& worker_environment) {
      const int first = day * kMinutesPerDay + q * kBlockMinutes;
      for (int index = first; index < first + kBlockMinutes; ++index) {
        if (Matters(minutes, index)) scorer.Score(index, worker, worker_environment);
      }
    });
    if (!ReportProgress(options, (day + 1.0) / minutes.DayCount())) return Cancelled();
  }
  const std::vector<int> chosen = SelectBest(table, minutes, search.count, search.gap_minutes);
  return Assemble(chosen, search, minutes, table, environment, enabled);
}

FinderResult FindElections(const ElectionSearch& search, const ChartEnvironment& environment,
                           const EnabledBodies& enabled, const FinderOptions& options) {
  if (ElectionSearchProblem(search)) return {};
  const SearchMinutes minutes(search);
  FinderWorkers workers(ThreadCount(options), environment);
  BoundedSearch bounded(search, minutes, enabled, workers);
  if (!bounded.Start()) {
    // A planet the ephemeris cannot compute leaves nothing to bound: every minute is worked out.
    return FindElectionsMinuteByMinute(search, environment, enabled, options);
  }
  double done = 0.0;
  while (ReportProgress(options, kBoundingShare + (1.0 - kBoundingShare) * done)) {
    if (!bounded.Round(done)) {
      return Assemble(bounded.Chosen(), search, minutes, bounded.Table(), environment, enabled);
    }
  }
  return Cancelled();
}

}  // namespace quorvane::core
