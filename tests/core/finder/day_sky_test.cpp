/*
 * Checks that the ranges DaySky works out for a day really contain every minute's chart, and that
 * the score bounds built from them are never beaten. For each place and house system, with and
 * without angles, the sky is computed once for the day. Then each minute is judged by MinuteJudge,
 * and its chart is compared with its own range and with its block's range. Its score is compared
 * with ScoreUpperBound of both ranges, which are the bounds the finder prunes with.
 */
#include "finder/day_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/angles.h"
#include "finder/minute_judge.h"
#include "finder/score_bound.h"
#include "support/places.h"

namespace quorvane::core {
namespace {

using testing_support::PlaceAt;

// Whether x lies on the arc running forward from start by width degrees; a width of 360 or more is
// the whole circle. With start 350 and width 20, x = 5 gives a difference of 15, which is on the
// arc.
bool OnArc(double x, double start, double width) {
  return width >= 360.0 || NormalizeDegrees(x - start) <= width;
}

// Whether the chart of one minute lies within a range worked out for it (or for its block).
std::string Outside(const ChartPositions& p, const DaySky::StretchRange& range) {
  // Bodies 1 to 10 and both angles are checked. The first failure is returned as text, and an
  // empty string means all checks hold, so EXPECT_EQ against "" prints the reason.
  for (BodyId b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, body::kAscendant, body::kMidheaven}) {
    const BodyRange& r = range.sky[b];
    if (!OnArc(p.longitude[b], r.longitude, r.width)) return "longitude of body " + std::to_string(b);
    // The range keeps bounds of the absolute declination, so the sign is dropped before comparing.
    const double dec = std::fabs(p.declination[b]);
    if (dec < r.abs_declination_low || dec > r.abs_declination_high)
      return "declination of body " + std::to_string(b);
    // houses is a bit mask indexed by house number; only bodies up to body::kMoon are checked for
    // their house.
    if (b <= body::kMoon && !(r.houses >> p.house_of_body[b] & 1u))
      return "house of body " + std::to_string(b);
  }
  // Cusps 1 and 7 are checked against the filter's own arcs, because in some systems they are not
  // the Ascendant and its opposite point.
  if (!OnArc(p.Cusp(1), range.filter.first_cusp.start, range.filter.first_cusp.width)) return "1st cusp";
  if (!OnArc(p.Cusp(7), range.filter.seventh_cusp.start, range.filter.seventh_cusp.width)) return "7th cusp";
  return {};
}

struct SkyCase {
  std::string name;
  ChartInput place;
  float zone;
  CalendarDate day;
  HouseSystem system;
};

// Every minute of a day lies within its own range and its block's, and scores no more than either
// bound: the bounds the finder prunes with hold.
TEST(DaySky, EveryMinuteLiesWithinItsRangesAndBelowItsBounds) {
  const Ephemeris ephemeris(QUORVANE_PROGRAM_DIR);
  OptionValues options;
  // Options come from the program folder's OPTIONS.OPT; the test stops here if they cannot be
  // loaded.
  ASSERT_TRUE(LoadOptions(std::filesystem::path(QUORVANE_PROGRAM_DIR) / "OPTIONS.OPT", options).loaded);
  const AsteroidList asteroids;
  // A fixed clock keeps the judged charts independent of the real current time.
  const FixedClock clock(LocalDateTime{});
  RecordingNotifier notifier;
  const ChartEnvironment environment{ephemeris, options, asteroids, clock, notifier};
  // Keeps the ephemeris files open for the whole test instead of reopening them for each of the
  // many charts.
  const Ephemeris::KeepFilesOpen keep_open(ephemeris);
  const SkyCase cases[] = {
      // A new Moon (the Moon close to the Sun) at mid latitude.
      {"Seattle, Placidus", PlaceAt(122, 0, true, 47, 36, false), 8, {2027, 1, 7}, HouseSystem::kPlacidus},
      {"Sydney, Regiomontanus",
       PlaceAt(151, 0, false, 33, 52, true),
       -10,
       {2026, 6, 21},
       HouseSystem::kRegiomontanus},
      {"66 north, Koch", PlaceAt(25, 0, false, 66, 0, false), -2, {2030, 12, 21}, HouseSystem::kKoch},
      // Systems whose 1st and 10th cusps (the chart's Ascendant and MC) are not the angles.
      {"Rio, equal houses", PlaceAt(43, 10, true, 22, 54, true), 3, {2061, 9, 30}, HouseSystem::kEqual},
      {"the equator, Meridian", PlaceAt(0, 0, false, 0, 0, false), 0, {2028, 3, 20}, HouseSystem::kMeridian},
      {"Tromso, Morinus", PlaceAt(18, 57, false, 69, 39, false), -1, {2025, 12, 21}, HouseSystem::kMorinus},
  };
  for (const SkyCase& c : cases) {
    // The bound depends on with_angles, so each place is run both ways.
    for (bool with_angles : {true, false}) {
      ElectionSearch search;
      search.place = c.place;
      search.zone = FixedZone(c.zone);
      search.first_day = c.day;
      search.house_system = c.system;
      search.with_angles = with_angles;
      const SearchMinutes minutes(search);
      DaySky sky;
      // Compute must succeed before RangeOfBlock or RangeOfMinute is read.
      ASSERT_TRUE(sky.Compute(minutes, 0, search, environment)) << c.name;
      MinuteJudge judge(search, environment, EnabledBodies());
      for (int block = 0; block < DaySky::kBlocks; ++block) {
        const DaySky::StretchRange block_range = sky.RangeOfBlock(block);
        const double block_bound = ScoreUpperBound(block_range.sky, with_angles);
        // Minutes run from block times kBlockMinutes up to the next block's start, so each minute
        // is checked against exactly one block.
        for (int minute = block * DaySky::kBlockMinutes; minute < (block + 1) * DaySky::kBlockMinutes;
             ++minute) {
          const MinuteVerdict verdict = judge.Judge(minutes.InputAt(minute));
          // LastChart holds the chart of the most recent Judge call, so it is read right after
          // judging this minute.
          const ChartPositions& p = judge.LastChart().positions;
          const DaySky::StretchRange minute_range = sky.RangeOfMinute(minute, environment);
          const std::string at = c.name + " minute " + std::to_string(minute);
          EXPECT_EQ(Outside(p, minute_range), "") << at;
          EXPECT_EQ(Outside(p, block_range), "") << at << " (its block)";
          // An unscored minute has no score to bound, but its positions were still checked against
          // both ranges above.
          if (!verdict.scored) continue;
          EXPECT_LE(verdict.score, ScoreUpperBound(minute_range.sky, with_angles)) << at;
          EXPECT_LE(verdict.score, block_bound) << at << " (its block)";
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvane::core
