/*
 * Tests the cosmodynes scoring of a chart. ComputeCosmodynes returns the raw scores: pair grid,
 * house powers and sign and house totals. AppendCosmodynesReport writes the report lines and
 * notices through the WriteReport harness, and CosmodynesScore gives the net total as an optional
 * float. A golden chart is compared line by line with and without the angles, and random charts
 * check that the score and the report's TOTALS line agree. Parameterized pair cases isolate single
 * aspects and parallels; other tests isolate dignities, cusp counts per sign, ranking ties,
 * invalid houses and column formatting. The program-wide operator new is replaced to count
 * allocations, so scoring can be shown to allocate nothing.
 */
#include "analysis/cosmodynes/cosmodynes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "analysis/cosmodynes/cosmodynes_report.h"
#include "engine/body_names.h"
#include "engine/enabled_bodies.h"
#include "report/report_context.h"
#include "report/report_lines.h"
#include "settings/option_values.h"
#include "support/planted_chart.h"
#include "support/report_run.h"

// Counts heap allocations so a test can show that scoring a chart allocates nothing.
namespace {
// Raised by every call of the global operator new in this test program; it is atomic so counts
// from any thread are kept.
std::atomic<long> g_allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global allocation function for the whole test program, so every new expression
// passes through the counter.
void* operator new(std::size_t size) {
  ++g_allocations;
  // A request of zero bytes becomes one byte, so a zero-size new still returns a distinct non-null
  // pointer; a failed malloc throws bad_alloc as the standard operator does.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both delete forms free with free(), to match the malloc in operator new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace quorvane::core {
namespace {

using testing_support::PlantedChart;

// A chart with unequal houses: Taurus, Virgo, Scorpio and Pisces hold no cusp, Gemini, Leo,
// Sagittarius and Aquarius two. The Sun stands exactly on the 4th cusp; Mercury lies 0.00001
// degree before the 3rd cusp, inside the placement margin. Saturn in Cancer and the Moon in
// Capricorn receive each other, as do the Sun in Cancer and Jupiter in Leo.
Chart GoldenChart() {
  // Arguments to Body are the body, longitude, a third value, then declination; the twelve cusps
  // are given in house order.
  return PlantedChart()
      .NaturalCusps({15, 65, 85, 100, 120, 145, 195, 245, 265, 280, 300, 325})
      .Body(body::kSun, 100.0, 1.0, 23.0)
      .Body(body::kMercury, 84.99999, 1.2, 24.5)
      .Body(body::kVenus, 40.0, 1.1, 15.2)
      .Body(body::kMars, 230.0, 0.6, -16.0)
      .Body(body::kJupiter, 130.0, 0.1, 16.3)
      .Body(body::kSaturn, 105.0, 0.05, 22.0)
      .Body(body::kUranus, 55.0, 0.03, 19.0)
      .Body(body::kNeptune, 358.0, 0.01, -1.0)
      .Body(body::kPluto, 300.5, 0.01, -22.4)
      .Body(body::kMoon, 290.0, 13.0, -20.0)
      .Body(body::kAscendant, 15.0, 0.0, 5.9)
      .Body(body::kMidheaven, 280.0, 0.0, -23.1)
      .Build();
}

// What one report run leaves: whether the append succeeded, the lines it wrote and the notices it
// raised.
struct ReportRun {
  bool succeeded = false;
  std::vector<std::string> lines;
  std::vector<Notice> notices;
};

// The lambda writes the success flag into run by reference while WriteReport runs, and the lines
// and notices are copied out afterwards.
ReportRun RunReport(const Chart& chart, bool with_angles) {
  ReportRun run;
  const testing_support::WrittenReport report = testing_support::WriteReport(
      chart, [&](const ReportContext& context, ReportLines& lines, Notifier& notifier) {
        run.succeeded = AppendCosmodynesReport(context, with_angles, lines, notifier);
      });
  run.lines = report.lines;
  run.notices = report.notices;
  return run;
}

// EXPECT_NE records a failure but lets the test go on, so a chart that yields no scores returns
// empty ones and the caller's checks fail instead of crashing.
CosmodynesScores Scores(const Chart& chart, bool with_angles) {
  auto result = ComputeCosmodynes(chart.positions, with_angles);
  const auto* scores = std::get_if<CosmodynesScores>(&result);
  EXPECT_NE(scores, nullptr);
  return scores ? *scores : CosmodynesScores{};
}

// The size is asserted first so the loop never indexes past the shorter vector; each mismatch
// names its line.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i;
}

// Expected lines worked out apart from this program: a separate reading of the technique gave
// the numbers, and the Sun's row, every house power and several grid cells were checked by hand
// (for example the Sun: house 4 on its cusp 14; aspects 8 + 2 + 4 + 10 + 6 + 0 + 5 and a
// parallel with Pluto 6, power 55; harmony 10 + 2 + 6 + 5 (reception with Jupiter) = 23,
// discord 0.5 + 5 + 6 + 5 = 16.5, net 6.50).
TEST(CosmodynesReport, WithoutAnglesListsThePlanetTablesOnly) {
  // Worked numbers: the Sun's 55.00 of the 421.02 total is 13.06%, shown as 13.1. In the second
  // table the positive nets sum to 32.35 and the negative ones to -25.10, so Jupiter's 7.85 is
  // 24.3% of the positives. Saturn's -17.85 is 71.1% of the negatives, and the net total is 32.35
  // - 25.10 = 7.25.
  const std::vector<std::string> expected = {
      "",
      "  Planet             Power    %         Har/Disc",
      "  SUN                55.00 13.1          6.50",
      "  MOON               50.50 12.0         -1.50",
      "  MARS               49.90 11.9          3.60",
      "  VENUS              47.90 11.4          5.88",
      "  SATURN             47.70 11.3        -17.85",
      "  URANUS             44.90 10.7          3.75",
      "  PLUTO              38.58  9.2          0.77",
      "  JUPITER            35.20  8.4          7.85",
      "  NEPTUNE            26.34  6.3          4.00",
      "  MERCURY            25.00  5.9         -5.75",
      "",
      "  TOTALS            421.02                7.25",
      "                                                   %",
      "  JUPITER            35.20               7.85   24.3",
      "  SUN                55.00               6.50   20.1",
      "  VENUS              47.90               5.88   18.2",
      "  NEPTUNE            26.34               4.00   12.4",
      "  URANUS             44.90               3.75   11.6",
      "  MARS               49.90               3.60   11.1",
      "  PLUTO              38.58               0.77    2.4",
      "  MOON               50.50              -1.50    6.0",
      "  MERCURY            25.00              -5.75   22.9",
      "  SATURN             47.70             -17.85   71.1",
  };
  const ReportRun run = RunReport(GoldenChart(), false);
  EXPECT_TRUE(run.succeeded);
  EXPECT_TRUE(run.notices.empty());
  // No notices above means the golden chart is valid input.
  ExpectLines(run.lines, expected);
}

// The same chart with the Ascendant and MC; the 8th and 9th houses tie at 21.60 (both ruled by
// Jupiter alone) and the exchange sort puts the 9th first.
TEST(CosmodynesReport, WithAnglesListsEverySection) {
  // The element, mode and hemisphere rows each add to 1017.64, against a TOTALS of 1017.65,
  // because every value is rounded for print on its own. In the grid the Sun row's Venus cell
  // holds the pair's power (8.00) and the Venus row's Sun cell its net (10.00).
  const std::vector<std::string> expected = {
      "",
      "  Planet             Power    %         Har/Disc",
      "  SUN                90.50 14.1        -15.50",
      "  MC                 82.10 12.8        -21.50",
      "  SATURN             64.70 10.1        -43.35",
      "  MOON               62.50  9.7         -8.50",
      "  VENUS              57.90  9.0         18.38",
      "  MARS               49.90  7.8          3.60",
      "  URANUS             49.90  7.8         -1.25",
      "  ASC                49.00  7.6        -26.50",
      "  JUPITER            43.20  6.7         16.85",
      "  PLUTO              42.18  6.6          0.77",
      "  NEPTUNE            26.34  4.1          4.00",
      "  MERCURY            25.00  3.9         -5.75",
      "",
      "  TOTALS            643.22              -78.75",
      "                                                   %",
      "  VENUS              57.90              18.38   42.1",
      "  JUPITER            43.20              16.85   38.6",
      "  NEPTUNE            26.34               4.00    9.2",
      "  MARS               49.90               3.60    8.3",
      "  PLUTO              42.18               0.77    1.8",
      "  URANUS             49.90              -1.25    1.0",
      "  MERCURY            25.00              -5.75    4.7",
      "  MOON               62.50              -8.50    6.9",
      "  SUN                90.50             -15.50   12.7",
      "  MC                 82.10             -21.50   17.6",
      "  ASC                49.00             -26.50   21.7",
      "  SATURN             64.70             -43.35   35.4",
      "",
      "  Sign               Power    %         Har/Disc",
      "  CAN               186.45 18.3        -63.10",
      "  CPR               176.95 17.4        -51.68",
      "  LEO               133.70 13.1          1.35",
      "  TAU               122.27 12.0         21.72",
      "  AQU                99.48  9.8        -21.53",
      "  ARI                73.95  7.3        -24.70",
      "  SCO                61.41  6.0          4.15",
      "  GEM                50.00  4.9        -11.50",
      "  SAG                43.20  4.2         16.85",
      "  PIS                35.03  3.4          6.61",
      "  LIB                28.95  2.8          9.19",
      "  VIR                 6.25  0.6         -1.44",
      "",
      "  TOTALS            1017.65             -114.08",
      "                                                   %",
      "  TAU               122.27              21.72   36.3",
      "  SAG                43.20              16.85   28.1",
      "  LIB                28.95               9.19   15.3",
      "  PIS                35.03               6.61   11.0",
      "  SCO                61.41               4.15    6.9",
      "  LEO               133.70               1.35    2.3",
      "  VIR                 6.25              -1.44    0.8",
      "  GEM                50.00             -11.50    6.6",
      "  AQU                99.48             -21.53   12.4",
      "  ARI                73.95             -24.70   14.2",
      "  CPR               176.95             -51.68   29.7",
      "  CAN               186.45             -63.10   36.3",
      "",
      "  House              Power    %         Har/Disc",
      "  1                 196.22 19.3         -2.98",
      "  4                 186.45 18.3        -63.10",
      "  10                176.95 17.4        -51.68",
      "  7                  90.36  8.9         13.33",
      "  5                  88.45  8.7          9.10",
      "  11                 70.83  7.0        -10.38",
      "  12                 63.68  6.3         -4.54",
      "  6                  51.50  5.1         -9.19",
      "  3                  37.50  3.7         -8.62",
      "  9                  21.60  2.1          8.43",
      "  8                  21.60  2.1          8.43",
      "  2                  12.50  1.2         -2.87",
      "",
      "  TOTALS            1017.65             -114.08",
      "                                                   %",
      "  7                  90.36              13.33   33.9",
      "  5                  88.45               9.10   23.2",
      "  9                  21.60               8.43   21.4",
      "  8                  21.60               8.43   21.4",
      "  2                  12.50              -2.87    1.9",
      "  1                 196.22              -2.98    1.9",
      "  12                 63.68              -4.54    3.0",
      "  3                  37.50              -8.62    5.6",
      "  6                  51.50              -9.19    6.0",
      "  11                 70.83             -10.38    6.8",
      "  10                176.95             -51.68   33.7",
      "  4                 186.45             -63.10   41.1",
      "",
      "  Signs              Power              Har/Disc",
      "  Fire              250.85              -6.50",
      "  Earth             305.47             -31.39",
      "  Air               178.43             -23.84",
      "  Water             282.89             -52.35",
      "",
      "  Cardinal          466.30            -130.29",
      "  Fixed             416.86               5.69",
      "  Common            134.48              10.52",
      "",
      "  South/North       445.02 /  572.62   -36.41 /  -77.67",
      "  East/West         557.69 /  459.96   -81.07 /  -33.00",
      "",
      "",
      "                         Power is listed in upper right section.",
      "                         Harmony is listed in lower left section.",
      "",
      "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC",
      "  SUN    ****   ----   8.00   2.00   4.00  10.00   6.00   ----   6.00   5.00   7.00  28.50 ",
      "  MER    ----   ****   5.00   ----   4.00   ----   3.00   5.00   ----   ----   ----   ---- ",
      "  VEN   10.00  -3.75   ****   4.40  10.00   2.00   ----   2.00   0.50   2.00   ----  10.00 ",
      "  MAR    1.50   ----  -2.00   ****   8.40   5.00   7.00   2.00   ----   8.00   ----   ---- ",
      "  JUP    6.00  -2.00  -2.50   2.10   ****   ----   ----   1.00   0.50   ----   5.00   3.00 ",
      "  SAT   -5.00   ----   1.50   1.25   ----   ****   ----   ----   7.20  10.00  10.00   7.00 ",
      "  URA   -6.00   3.00   ----  -8.75   ----   ----   ****   4.00   4.50   7.00   ----   5.00 ",
      "  NEP    ----  -5.00  -1.50   1.50  -0.50   ----   4.00   ****   3.50   ----   ----   ---- ",
      "  PLU    ----   ----  -0.38   ----  -0.25  -3.60   4.50   3.50   ****   4.50   ----   3.60 ",
      "  MOO   -5.00   ----   2.50   6.00   ---- -15.00   7.00   ----   ----   ****   7.00   5.00 ",
      "  ASC   -7.00   ----   ----   ----   7.50 -15.00   ----   ----   ----  -7.00   ****   5.00 ",
      "  MC   -15.00   ----  12.50   ----   1.50 -10.50  -5.00   ----   ----   ----  -5.00   **** ",
  };
  const ReportRun run = RunReport(GoldenChart(), true);
  EXPECT_TRUE(run.succeeded);
  ExpectLines(run.lines, expected);
}

TEST(CosmodynesScore, IsTheReportsNetTotalRoundedToHundredths) {
  const Chart chart = GoldenChart();
  // Both are the TOTALS net of the two golden reports, 7.25 and -78.75.
  EXPECT_EQ(CosmodynesScore(chart.positions, false), std::optional<float>(7.25f));
  EXPECT_EQ(CosmodynesScore(chart.positions, true), std::optional<float>(-78.75f));
}

// The score and the report's TOTALS line come from the same sums on random charts.
TEST(CosmodynesScore, MatchesTheReportOnRandomCharts) {
  // A fixed seed makes the 40 charts the same on every run.
  std::mt19937 random(20260615);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::uniform_real_distribution<double> declination(-25.0, 25.0);
  for (int trial = 0; trial < 40; ++trial) {
    PlantedChart planted;
    planted.EqualHousesFrom(longitude(random));
    // Every body from 1 to the Moon gets a random longitude and declination; the angles get only a
    // declination.
    for (BodyId b = 1; b <= body::kMoon; ++b) planted.Body(b, longitude(random), 0.5, declination(random));
    planted.Body(body::kAscendant, 0.0, 0.0, declination(random));
    planted.Body(body::kMidheaven, 0.0, 0.0, declination(random));
    const Chart chart = planted.Build();
    for (bool with_angles : {false, true}) {
      const ReportRun run = RunReport(chart, with_angles);
      ASSERT_TRUE(run.succeeded);
      const std::string& totals = run.lines[with_angles ? 15 : 13];
      ASSERT_EQ(totals.substr(0, 8), "  TOTALS");
      // The net total is the last field of the line, after its last blank, and it is compared as a
      // float because the score is one.
      const auto from_report =
          static_cast<float>(std::strtod(totals.substr(totals.rfind(' ')).c_str(), nullptr));
      EXPECT_EQ(CosmodynesScore(chart.positions, with_angles), std::optional<float>(from_report))
          << "trial " << trial << (with_angles ? " with angles" : " without angles");
    }
  }
}

TEST(CosmodynesScore, AllocatesNothing) {
  const Chart chart = GoldenChart();
  const long before_report = g_allocations.load();
  // This report run must raise the counter, or the equal counts below would prove nothing.
  RunReport(chart, true);
  ASSERT_GT(g_allocations.load(), before_report) << "the counter must see the report's allocations";
  for (bool with_angles : {false, true}) {
    const long before = g_allocations.load();
    const std::optional<float> score = CosmodynesScore(chart.positions, with_angles);
    // The counter is unchanged across the call, so scoring made no heap allocation.
    EXPECT_EQ(g_allocations.load(), before);
    EXPECT_TRUE(score.has_value());
  }
}

// House power falls from the value at the cusp to that value less the drop at the next cusp.
TEST(CosmodynesHousePower, FallsAcrossEveryHouse) {
  struct HouseCase {
    int house;
    double at_cusp;
    double drop;
  };
  // Each case gives the power at the cusp and the drop over the whole house; for house 1 at offset
  // 5 of 20, power is 15 - 2 * 5 / 20 = 14.5.
  const HouseCase cases[] = {{1, 15, 2},    {2, 8.5, 0.5}, {3, 8, 0.5},   {4, 14, 2},
                             {5, 7.5, 0.5}, {6, 7, 0.5},   {7, 14.5, 2},  {8, 10.9, 0.9},
                             {9, 10, 0.7},  {10, 15, 2},   {11, 11.9, 1}, {12, 9.3, 0.7}};
  // Houses of 20 and 40 degrees in turn, so the size matters.
  const std::vector<double> cusps = {10, 30, 70, 90, 130, 150, 190, 210, 250, 270, 310, 330};
  for (const HouseCase& c : cases) {
    const double cusp = cusps[c.house - 1];
    // Odd houses span 20 degrees and even ones 40, as the cusp list shows.
    const double size = c.house % 2 == 1 ? 20 : 40;
    // On the cusp, a quarter of the way in, and a thousandth before the next cusp.
    for (double offset : {0.0, size / 4, size - 0.001}) {
      const Chart chart = PlantedChart()
                              .NaturalCusps({10, 30, 70, 90, 130, 150, 190, 210, 250, 270, 310, 330})
                              .Body(body::kUranus, std::fmod(cusp + offset, 360.0))
                              .Build();
      // The placement is asserted first, so a power mismatch cannot come from the wrong house.
      ASSERT_EQ(chart.positions.HouseOf(body::kUranus), c.house);
      const CosmodynesScores scores = Scores(chart, false);
      // Houses 12 and 1 span the 0 degree point, so this checks that their sizes are still
      // measured across it.
      EXPECT_NEAR(scores.house_size[c.house], size, 1e-12);
      EXPECT_NEAR(scores.house_power[body::kUranus], c.at_cusp - c.drop * offset / size, 1e-6)
          << "house " << c.house << " offset " << offset;
    }
  }
}

// A body a hair before a cusp is placed in the house beginning there; it stands on that cusp
// with the full power of the house rather than wrapping a whole turn round.
TEST(CosmodynesHousePower, BodyWithinThePlacementMarginStandsOnTheCusp) {
  struct MarginCase {
    double longitude;
    int house;
    double offset;
    double power;
  };
  // For the case outside the margin, the body lies 14.9999 into the 15-degree 3rd house (85 to
  // 100), so its power is 8 - 0.5 * 14.9999 / 15, about 7.5.
  const MarginCase cases[] = {
      {99.99999, 4, 0.0, 14.0},                       // 0.00001 before the 4th cusp at 100: in the 4th
      {84.99999, 3, 0.0, 8.0},                        // before the 3rd cusp at 85
      {14.99999, 1, 0.0, 15.0},                       // before the Ascendant
      {99.9999, 3, 14.9999, 8 - 0.5 * 14.9999 / 15},  // 0.0001 before: outside the margin
      {100.0, 4, 0.0, 14.0},
  };
  for (const MarginCase& c : cases) {
    const Chart chart = PlantedChart()
                            .NaturalCusps({15, 65, 85, 100, 120, 145, 195, 245, 265, 280, 300, 325})
                            .Body(body::kNeptune, c.longitude)
                            .Build();
    ASSERT_EQ(chart.positions.HouseOf(body::kNeptune), c.house) << c.longitude;
    const CosmodynesScores scores = Scores(chart, false);
    // Inside the margin the offset is exactly zero, so no near-full-turn distance comes into the
    // power.
    EXPECT_NEAR(scores.cusp_offset[body::kNeptune], c.offset, 1e-9) << c.longitude;
    EXPECT_NEAR(scores.house_power[body::kNeptune], c.power, 1e-6) << c.longitude;
  }
}

// One pair's contribution, read from the grid: power above the diagonal, harmony minus discord
// below it. Equal houses from 0 Aries: 60..90 is cadent, 90..120 angular, 120..150 succedent.
struct PairCase {
  // Names the case and, through the name generator, the test.
  const char* what;
  BodyId a;
  double longitude_a;
  double declination_a;
  BodyId b;
  double longitude_b;
  double declination_b;
  // Whether the Ascendant and MC take part in the scoring.
  bool with_angles;
  // Expected grid value above the diagonal.
  double power;
  // Expected grid value below the diagonal: harmony minus discord.
  double net;
};

class CosmodynesPairTest : public ::testing::TestWithParam<PairCase> {};

// Only the two planted bodies and equal houses from 0 degrees are in the chart, so the pair's two
// grid cells hold nothing but its own aspect and parallel.
TEST_P(CosmodynesPairTest, ScoresThePairOnce) {
  const PairCase& c = GetParam();
  const Chart chart = PlantedChart()
                          .EqualHousesFrom(0.0)
                          .Body(c.a, c.longitude_a, 0.5, c.declination_a)
                          .Body(c.b, c.longitude_b, 0.5, c.declination_b)
                          .Build();
  const CosmodynesScores scores = Scores(chart, c.with_angles);
  const BodyId low = std::min(c.a, c.b);
  const BodyId high = std::max(c.a, c.b);
  // The lower body id indexes the row of the power cell and the higher one that of the net cell,
  // whatever order the case names them in.
  EXPECT_NEAR(scores.grid[low][high], c.power, 1e-5);
  EXPECT_NEAR(scores.grid[high][low], c.net, 1e-5);
}

// Venus sextile Jupiter nets 6 for the sextile, 3 for Jupiter's half and 1.5 for Venus's quarter,
// 10.5 in all; Saturn square Mars is the mirror case at -10.5.
INSTANTIATE_TEST_SUITE_P(
    Aspects, CosmodynesPairTest,
    ::testing::Values(
        // Angular Sun and succedent Moon: square/trine orb 12.
        PairCase{"130 degrees is a trine", body::kSun, 95, 1, body::kMoon, 225, 5, false, 2, 2},
        PairCase{"past 130 the sesquiquadrate", body::kSun, 95, 1, body::kMoon, 225.5, 5, false, 1.5, -1.5},
        // Cadent Mercury: orbs 1 3 5 6 8 but strengths 2 4 6 8 11, like a luminary's.
        PairCase{"Mercury conjunct at its orb", body::kMercury, 65, 1, body::kUranus, 73, 5, false, 3, 0},
        PairCase{"Mercury's orb is ordinary", body::kMercury, 65, 1, body::kUranus, 74, 5, false, 0, 0},
        PairCase{"a luminary's orb is wider", body::kSun, 65, 1, body::kUranus, 75, 5, false, 1, 0},
        PairCase{"semi-sextile", body::kUranus, 65, 1, body::kNeptune, 95, 5, false, 3, 3},
        PairCase{"quincunx adds power only", body::kUranus, 65, 1, body::kNeptune, 215, 5, false, 2, 0},
        PairCase{"opposition within the orb", body::kUranus, 65, 1, body::kNeptune, 237, 5, false, 2, -2},
        PairCase{"semi-square", body::kUranus, 65, 1, body::kNeptune, 110, 5, false, 5, -5},
        PairCase{"square", body::kUranus, 65, 1, body::kNeptune, 155, 5, false, 6, -6},
        PairCase{"sextile", body::kUranus, 65, 1, body::kNeptune, 125, 5, false, 6, 6},
        PairCase{"Jupiter adds half", body::kJupiter, 65, 1, body::kUranus, 70, 5, false, 3, 1.5},
        PairCase{"Venus adds a quarter", body::kVenus, 65, 1, body::kUranus, 70, 5, false, 3, 0.75},
        PairCase{"Saturn takes half", body::kSaturn, 65, 1, body::kUranus, 70, 5, false, 3, -1.5},
        PairCase{"Mars takes a quarter", body::kMars, 65, 1, body::kUranus, 70, 5, false, 3, -0.75},
        PairCase{"Venus sextile Jupiter", body::kVenus, 65, 1, body::kJupiter, 125, 5, false, 6, 10.5},
        PairCase{"Saturn square Mars", body::kSaturn, 65, 1, body::kMars, 155, 5, false, 6, -10.5},
        // Conjunction 15 - 5 and parallel (1 - 0.25) x 15 both count.
        PairCase{"aspect and parallel", body::kSun, 95, 10, body::kMoon, 100, -10.25, false, 21.25, 0},
        PairCase{"parallel with Jupiter", body::kJupiter, 65, 20, body::kUranus, 170, 20.5, false, 4, 2},
        PairCase{"a parallel needs less than 1", body::kJupiter, 65, 20, body::kUranus, 170, 21, false, 0, 0},
        // The MC takes the angular row: quincunx orb 3.
        PairCase{"the MC is angular", body::kUranus, 62, 1, body::kMidheaven, 270, 5, true, 1, 0}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
      // gtest accepts only letters, digits and underscores in parameter names, so every other
      // character of the description becomes an underscore.
      std::string name = info.param.what;
      for (char& ch : name) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Harmony minus discord that does not come from aspects or parallels: sign dignity and mutual
// reception. Grid cells below the diagonal carry each pair's aspect share of both bodies' nets.
double NetBesidesAspects(const CosmodynesScores& scores, BodyId b) {
  // Starts from the body's whole net and removes, for every other scored body, the below-diagonal
  // cell of their pair.
  double net = scores.Net(b);
  for (int i = 0; i < scores.body_count; ++i) {
    const BodyId other = scores.bodies[i];
    if (other != b) net -= scores.grid[std::max(b, other)][std::min(b, other)];
  }
  return net;
}

// The bodies in signs where they have no dignity and receive nobody: Sun Scorpio, Mercury
// Capricorn, Venus Cancer, Mars Pisces, Jupiter Leo, Saturn Taurus, Uranus Scorpio, Neptune
// Aquarius, Pluto Capricorn, Moon Leo.
PlantedChart NeutralSigns() {
  PlantedChart planted;
  // Index 0 is unused because body ids start at 1; each entry is the sign from 1 to 12.
  const std::array<int, 11> signs = {0, 8, 10, 4, 12, 5, 2, 8, 11, 10, 5};
  // The Sun (b = 1, sign 8) lands at 210 + 3 + 2.3 = 215.3, inside Scorpio; the growing offsets
  // and declinations keep the bodies apart.
  for (BodyId b = 1; b <= body::kMoon; ++b) planted.Body(b, (signs[b] - 1) * 30 + 3 + 2.3 * b, 0.5, 2.1 * b);
  return planted;
}

TEST(CosmodynesDignity, SignsAndReceptionsAddToHarmonyOrDiscord) {
  struct DignityCase {
    BodyId body;
    int sign;
    double net;
    BodyId partner;  // a body received by the move, or 0
    double partner_net;
  };
  const DignityCase cases[] = {
      {body::kSun, 5, 2, 0, 0},
      {body::kSun, 11, -2, 0, 0},
      {body::kSun, 1, 3, 0, 0},
      {body::kSun, 7, -3, 0, 0},
      {body::kMoon, 4, 2, 0, 0},
      {body::kMercury, 5, -3, 0, 0},
      {body::kMercury, 8, 1, 0, 0},
      {body::kVenus, 12, 3, 0, 0},
      {body::kMars, 4, -3, 0, 0},
      {body::kSaturn, 1, -3, 0, 0},
      {body::kUranus, 3, 3, 0, 0},
      {body::kNeptune, 6, -2, 0, 0},
      // Sun in Sagittarius and Jupiter in Leo receive each other once: +5 each.
      {body::kSun, 9, 1 + 5, body::kJupiter, 5},
      {body::kPluto, 11, -3 + 5, body::kUranus, 5},
      {body::kJupiter, 10, -3 + 5, body::kMars, 5},
  };
  {
    // In the neutral chart every body's net besides aspects is about zero, so a non-zero value in
    // a case can come only from the moved body's new sign.
    const CosmodynesScores neutral = Scores(NeutralSigns().Build(), false);
    for (BodyId b = 1; b <= body::kMoon; ++b) EXPECT_NEAR(NetBesidesAspects(neutral, b), 0, 1e-4) << b;
  }
  for (const DignityCase& c : cases) {
    // The body is planted again at 15.5 degrees into the given sign, with declination -3.3.
    const Chart chart = NeutralSigns().Body(c.body, (c.sign - 1) * 30 + 15.5, 0.5, -3.3).Build();
    const CosmodynesScores scores = Scores(chart, false);
    EXPECT_NEAR(NetBesidesAspects(scores, c.body), c.net, 1e-4) << "body " << c.body << " sign " << c.sign;
    if (c.partner != 0) {
      EXPECT_NEAR(NetBesidesAspects(scores, c.partner), c.partner_net, 1e-4);
    }
  }
}

// Factor by the number of cusps in a sign: none a quarter of the ruler's scores, one a half,
// two the whole, three double, four and more nothing.
TEST(CosmodynesSignTotals, ScaleTheRulerByTheCuspsInTheSign) {
  // Aries holds 4 cusps, Taurus 3, Gemini none; no planet stands in Aries, Taurus or Gemini.
  PlantedChart planted;
  // Aries holds the cusps at 0, 5, 10 and 15, Taurus those at 40, 50 and 55, and Gemini from 60 to
  // 90 none.
  planted.NaturalCusps({0, 5, 10, 15, 40, 50, 55, 100, 150, 200, 250, 300});
  // Index 0 is unused; the Sun stands at 160, and no planet falls between 0 and 90.
  const std::array<double, 11> longitudes = {0, 160, 170, 100, 230, 260, 290, 200, 320, 340, 110};
  for (BodyId b = 1; b <= body::kMoon; ++b) planted.Body(b, longitudes[b], 0.5, 2.1 * b);
  const CosmodynesScores scores = Scores(planted.Build(), true);
  EXPECT_EQ(scores.cusps_in_sign[1], 4);
  EXPECT_EQ(scores.cusps_in_sign[2], 3);
  EXPECT_EQ(scores.cusps_in_sign[3], 0);
  // Aries adds nothing of its ruler, only the Ascendant standing in it.
  EXPECT_DOUBLE_EQ(scores.sign_totals[1].power, scores.total_power[body::kAscendant]);
  // Venus rules Taurus, whose three cusps double its scores.
  EXPECT_DOUBLE_EQ(scores.sign_totals[2].power, 2 * scores.total_power[body::kVenus]);
  EXPECT_DOUBLE_EQ(scores.sign_totals[2].harmony, 2 * scores.harmony[body::kVenus]);
  // Mercury rules Gemini, which holds no cusp, so only a quarter of its discord counts.
  EXPECT_DOUBLE_EQ(scores.sign_totals[3].discord, 0.25 * scores.discord[body::kMercury]);
  // House 4 (15 Aries to 40 Taurus) spans one sign boundary only: half of Mars, no quarter.
  // House 7 (55 Taurus to 100 Cancer) holds Gemini: half of Venus and a quarter of Mercury.
  EXPECT_DOUBLE_EQ(scores.house_totals[4].power, scores.total_power[body::kMars] / 2);
  EXPECT_DOUBLE_EQ(scores.house_totals[7].power,
                   scores.total_power[body::kVenus] / 2 + scores.total_power[body::kMercury] / 4);
}

TEST(CosmodynesRanking, IsTheExchangeSortEvenForTies) {
  // Equal values may change places: [1, 1', 2] becomes [2, 1', 1].
  std::array<double, 3> values = {1, 1, 2};
  std::array<int, 3> ids = {1, 2, 3};
  ExchangeSortDescending(values, ids);
  // Ties are not kept in order: the result depends on the exchange steps, not on a stable sort.
  EXPECT_EQ(ids, (std::array<int, 3>{3, 2, 1}));
}

TEST(CosmodynesRanking, WithoutAnglesTheAnglesTakeNoPart) {
  const CosmodynesScores scores = Scores(GoldenChart(), false);
  // Only the ten bodies from the Sun to the Moon are ranked without the angles.
  EXPECT_EQ(scores.ranking_count, 10);
  EXPECT_EQ(scores.total_power[body::kAscendant], 0.0);
  EXPECT_EQ(scores.total_power[body::kMidheaven], 0.0);
  for (const std::string& line : RunReport(GoldenChart(), false).lines) {
    EXPECT_EQ(line.find("ASC"), std::string::npos) << line;
    EXPECT_EQ(line.find("MC "), std::string::npos) << line;
  }
  const CosmodynesScores with_angles = Scores(GoldenChart(), true);
  EXPECT_EQ(with_angles.ranking_count, 12);
  // The angles start from 15 and add every aspect and parallel of theirs.
  double asc_pairs = 0.0;
  // Cells above the diagonal hold power, so summing each body's Ascendant column and the
  // Ascendant's MC cell adds the power of every Ascendant pair.
  for (BodyId b = 1; b <= body::kMoon; ++b) asc_pairs += with_angles.grid[b][body::kAscendant];
  asc_pairs += with_angles.grid[body::kAscendant][body::kMidheaven];
  EXPECT_NEAR(with_angles.aspect_power[body::kAscendant], 15 + asc_pairs, 1e-4);
}

TEST(CosmodynesReport, HouseWithoutSizeIsReportedAndAppendsNothing) {
  // The 5th and 6th cusps coincide.
  const Chart chart =
      PlantedChart().NaturalCusps({15, 65, 85, 100, 145, 145, 195, 245, 265, 280, 300, 325}).Build();
  for (bool with_angles : {false, true}) {
    const ReportRun run = RunReport(chart, with_angles);
    EXPECT_FALSE(run.succeeded);
    // No lines at all, so a failed report leaves nothing half written.
    EXPECT_TRUE(run.lines.empty());
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].title, "Warning!");
    EXPECT_NE(run.notices[0].text.find("house 5"), std::string::npos) << run.notices[0].text;
    // The score refuses the same chart by giving no value rather than a number.
    EXPECT_EQ(CosmodynesScore(chart.positions, with_angles), std::nullopt);
  }
}

TEST(CosmodynesReport, BodyOutsideEveryHouseIsReported) {
  Chart chart = GoldenChart();
  // House 0 stands for a body in no house.
  chart.positions.house_of_body[body::kMars] = 0;
  const ReportRun run = RunReport(chart, false);
  EXPECT_FALSE(run.succeeded);
  EXPECT_TRUE(run.lines.empty());
  ASSERT_EQ(run.notices.size(), 1u);
  EXPECT_EQ(run.notices[0].title, "Warning!");
  EXPECT_NE(run.notices[0].text.find("MARS lies in no house"), std::string::npos) << run.notices[0].text;
}

TEST(CosmodynesReport, ReadsTheNormalChartWhateverTheDisplay) {
  Chart chart = GoldenChart();
  // The display mode, cusps, houses and longitudes are all changed, while the positions the report
  // reads stay those of the golden chart.
  chart.display.mode = DisplayMode::kDeclination;
  chart.display.house_cusps = DisplayFromNatural(
      NaturalCusps(std::array<double, 13>{0, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
  chart.display.house_of_body.fill(0);
  for (double& longitude : chart.display.longitude) longitude = 200.0;
  for (bool with_angles : {false, true}) {
    // Equal lines show that none of the changed display data reaches the report.
    EXPECT_EQ(RunReport(chart, with_angles).lines, RunReport(GoldenChart(), with_angles).lines);
  }
}

// Shares of the positive or negative net total; an empty total gives no share.
TEST(CosmodynesReport, HarmonyShareOfAnEmptyTotalIsZero) {
  struct ShareCase {
    double net, positive_total, negative_total, share;
  };
  const ShareCase cases[] = {
      {5, 20, -10, 25}, {-4, 20, -10, 40}, {0, 20, -10, 0}, {0, 20, 0, 0}, {0, 0, 0, 0}};
  for (const ShareCase& c : cases) {
    EXPECT_DOUBLE_EQ(HarmonyShare(c.net, c.positive_total, c.negative_total), c.share) << c.net;
  }
}

TEST(CosmodynesReport, ColumnsKeepTheirBlanks) {
  struct ValueCase {
    double value;
    const char* aligned;
    const char* cell;
  };
  const ValueCase cases[] = {
      {123.456, " 123.46", " 123.46 "}, {45.5, "  45.50", " 45.50 "},    {5.0, "   5.00", "  5.00 "},
      {0.0, "   0.00", "  ---- "},      {-0.001, "  -0.00", "  ---- "},  {-5.25, "  -5.25", " -5.25 "},
      {-10.0, " -10.00", "-10.00 "},    {-123.4, "-123.40", "-123.40 "}, {0.004, "   0.00", "  ---- "},
  };
  // AlignedValue is seven characters, right-aligned with two decimals. GridCell adds a trailing
  // blank and shows "----" for values that print as zero, such as -0.001 and 0.004.
  for (const ValueCase& c : cases) {
    EXPECT_EQ(AlignedValue(c.value), c.aligned) << c.value;
    EXPECT_EQ(GridCell(c.value), c.cell) << c.value;
  }
  // 9.96 prints as 10.0, but the leading blank is chosen from the value below 10, so the field
  // grows to five characters.
  EXPECT_EQ(AlignedPercent(9.96), " 10.0") << "the blank follows the value, not its print";
  EXPECT_EQ(AlignedPercent(10.0), "10.0");
  EXPECT_EQ(AlignedPercent(0.0), " 0.0");
}

}  // namespace
}  // namespace quorvane::core
