/*
 * Tests the horary basics report and the helpers it scores with: moiety aspects, moieties read
 * from options, and rounding to a tenth. Each report test plants a chart with chosen longitudes,
 * speeds and equal house cusps, runs only AppendHoraryBasics through the report runner with the
 * options below, and checks the written lines. LineStartingWith, Strictures, Strengths and
 * FortuneStrength pick the parts of the report a test is about. Most tests start from QuietChart,
 * move one or two bodies, and compare a score against a baseline run so that only the rule under
 * test changes the difference. Parametrized suites cover moiety aspects, strictures, the speed
 * column and the Sun lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/traditional/horary_basics_report.h"
#include "analysis/traditional/moiety_aspect.h"
#include "engine/angles.h"
#include "support/planted_chart.h"
#include "support/report_run.h"

namespace quorvane::core {
namespace {

using namespace body;
using testing_support::PlantedChart;

// The options these reports read, as the shipped OPTIONS.OPT sets them.
OptionValues HoraryOptions() {
  OptionValues options;
  // With 0 the Sun's beams stop at the sign boundary: the Sun cases show Venus 7 degrees from the
  // Sun in the next sign listed only when this is 1.
  options.Set(option::kSunBeamsAcrossSigns, 0);
  // Combust runs up to and including 8.5 degrees from the Sun; 108.6 against a Sun at 100 is
  // already under the beams.
  options.Set(option::kCombustionOrb, 8.5f);
  options.Set(option::kFortuneFiveDegreeRule, 1);
  // Ten moieties, in the order of the option ids that start at kFirstMoiety; Saturn is the seventh
  // entry (4.5), not the last.
  const float moieties[] = {7.5f, 6,    3.5f, 3.5f, 3.75f,
                            4.5f, 4.5f, 2.5f, 2.5f, 2.5f};  // Sun, Moon, Mercury ..
  // The array length and the loop count must stay equal, or options past the array are read from
  // outside it.
  for (int i = 0; i < 10; ++i) options.Set(option::kFirstMoiety + i, moieties[i]);
  // Venus 2 degrees from Algol is still listed, so this orb bounds the Algol range for fixed stars
  // and points.
  options.Set(option::kAlgolOrb, 2);
  options.Set(option::kPlanetFiveDegreeRule, 1);
  return options;
}

// Runs one section of the report only; the lambda ignores the Notifier, so any notice can only
// come from the runner.
std::vector<std::string> Basics(const Chart& chart, const OptionValues& options = HoraryOptions(),
                                const EnabledBodies& enabled = EnabledBodies(),
                                const BodyNames& names = BodyNames()) {
  const testing_support::WrittenReport report = testing_support::WriteReport(
      chart,
      [](const ReportContext& context, ReportLines& lines, Notifier&) { AppendHoraryBasics(context, lines); },
      enabled, options, names);
  // A notice fails the calling test, but the lines are still returned, so the test's own checks
  // still run and report their own mismatches.
  EXPECT_TRUE(report.notices.empty());
  return report.lines;
}

// The first line that starts with `start`, or "(none)".
std::string LineStartingWith(const std::vector<std::string>& lines, std::string_view start) {
  // Returns the first match only; a test that needs a second line with the same start, as for two
  // reception lines, must count instead.
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return line;
  }
  // The sentinel lets a test assert that a line is absent by comparing with "(none)".
  return "(none)";
}

// The warnings between the strictures heading and the next empty line.
std::vector<std::string> Strictures(const std::vector<std::string>& lines) {
  std::vector<std::string> warnings;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != "  STRICTURES and WARNINGS - ") ++i;
  // The heading itself is skipped; collection ends at the first empty line or at the end of the
  // report.
  for (++i; i < lines.size() && !lines[i].empty(); ++i) warnings.push_back(lines[i]);
  return warnings;
}

// The planets' strengths from the last line, by name.
std::map<std::string, int> Strengths(const std::vector<std::string>& lines) {
  std::map<std::string, int> strengths;
  // Precondition: the report has at least one line, since back() on an empty vector is undefined.
  const std::string& last = lines.back();
  // Skips the two leading spaces. Example: on "  SUN: 7  MERCURY: -24  " the colon is found at 5
  // and the double space at 8, giving SUN = 7; parsing resumes at 10.
  std::size_t position = 2;
  while (position < last.size()) {
    const std::size_t colon = last.find(": ", position);
    const std::size_t end = last.find("  ", colon);
    // A missing colon gives npos, and find from npos also gives npos, so both cases end the loop;
    // each entry therefore needs the trailing double space the report writes.
    if (colon == std::string::npos || end == std::string::npos) break;
    // std::stoi throws if the text between ": " and the double space is not a number, which would
    // fail the test with an exception.
    strengths[last.substr(position, colon - position)] = std::stoi(last.substr(colon + 2, end - colon - 2));
    position = end + 2;
  }
  return strengths;
}

int StrengthOf(const std::vector<std::string>& lines, const std::string& planet) {
  const auto strengths = Strengths(lines);
  const auto found = strengths.find(planet);
  // -999 is outside any score a planet gets in these tests, so a missing name shows as a mismatch
  // rather than a crash.
  return found == strengths.end() ? -999 : found->second;
}

// The Part of Fortune's strength printed at the end of its table row.
int FortuneStrength(const std::vector<std::string>& lines) {
  // The row starts with the label padded to nine characters plus a space, so "  PART F.  " matches
  // only that row.
  const std::string row = LineStartingWith(lines, "  PART F.  ");
  const std::size_t at = row.find("Strength  = ");
  // Skips the 12 characters of "Strength  = "; std::stoi ignores the leading space of a
  // single-digit value such as "  8" and reads "-13" directly.
  return at == std::string::npos ? -999 : std::stoi(row.substr(at + 12));
}

// A day chart (the Sun in the 7th house) with equal houses from 15 Virgo in which no stricture
// holds and no planet is near the Sun. Tests move what they are about.
PlantedChart QuietChart() {
  // Cusps fall at 165, 195, 225 and on every 30 degrees, so the 1st house is 165..195 and the Sun
  // at 10 is in the 7th (345..15).
  PlantedChart chart;
  // Each Body call takes a longitude and, for moving bodies, a speed; the nodes are kept 180
  // degrees apart.
  chart.EqualHousesFrom(165)
      .Body(kSun, 10, 0.99)
      .Body(kMercury, 48, 1.2)
      .Body(kVenus, 320, 1.1)
      .Body(kMars, 160, 0.6)
      .Body(kJupiter, 230, 0.1)
      .Body(kSaturn, 290, 0.05)
      .Body(kUranus, 95, 0.03)
      .Body(kNeptune, 335, 0.02)
      .Body(kPluto, 295, 0.01)
      .Body(kMoon, 105, 13.0)
      .Body(kNorthNode, 142.5, -0.05)
      .Body(kSouthNode, 322.5, -0.05)
      .Body(kPartOfFortune, 250, 0)
      .Body(kChiron, 182)
      .Body(kPholus, 205)
      .Body(kCeres, 217)
      .Body(kPallas, 262)
      .Body(kJuno, 302)
      .Body(kVesta, 7);
  // Returned by value, so each test chains its own changes on a fresh copy.
  return chart;
}

// ---------------------------------------------------------------------------------------------
// The aspect by moieties

struct MoietyCase {
  const char* what;
  // The order of the two bodies matters for the node and point cases: a node or a point with no
  // moiety takes the other body's.
  BodyId first;
  BodyId second;
  // The angular distance between the bodies in degrees, 0..180 in these cases.
  double separation;
  AspectCode code;
  // The unsigned distance from the exact aspect, rounded to a tenth.
  double distance;
  // Separation minus the aspect angle: positive past exact, negative short of it; for a
  // conjunction it equals the separation.
  double offset;
};

class MoietyAspectTest : public ::testing::TestWithParam<MoietyCase> {};

TEST_P(MoietyAspectTest, FindsTheAspectAndItsDistance) {
  const MoietyCase& c = GetParam();
  // Every case reads the moieties from HoraryOptions, so the orbs below are sums of those values.
  const MoietyAspect found = FindMoietyAspect(c.first, c.second, c.separation, HoraryOptions());
  EXPECT_EQ(found.code, c.code) << c.what;
  EXPECT_NEAR(found.distance, c.distance, 1e-9) << c.what;
  EXPECT_NEAR(found.offset, c.offset, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoietyAspectTest,
    ::testing::Values(
        MoietyCase{"Moon-Venus sextile past exact", kMoon, kVenus, 63, aspect::kSextile, 3, 3},
        MoietyCase{"Moon-Venus sextile short of exact", kMoon, kVenus, 57, aspect::kSextile, 3, -3},
        MoietyCase{"bounds are open: 60 + 9.5", kMoon, kVenus, 69.5, aspect::kNone, 0, 0},
        MoietyCase{"the sextile is tested before the square", kSun, kMoon, 73, aspect::kSextile, 13, 13},
        MoietyCase{"square", kSun, kMoon, 77, aspect::kSquare, 13, -13},
        MoietyCase{"trine", kMars, kSaturn, 125, aspect::kTrine, 5, 5},
        MoietyCase{"opposition", kMoon, kSaturn, 170, aspect::kOpposition, 10, -10},
        MoietyCase{"opposition bound is open", kMoon, kSaturn, 169.5, aspect::kNone, 0, 0},
        MoietyCase{"conjunction distance is the separation", kMercury, kVenus, 6.5, aspect::kConjunction, 6.5,
                   6.5},
        MoietyCase{"conjunction bound is open", kMercury, kVenus, 7, aspect::kNone, 0, 0},
        MoietyCase{"a node aspects only by conjunction", kMoon, kNorthNode, 60, aspect::kNone, 0, 0},
        MoietyCase{"node conjunction by the other's moiety", kSouthNode, kMoon, 5.5, aspect::kConjunction,
                   5.5, 5.5},
        MoietyCase{"points without moiety never aspect", kPartOfFortune, kCeres, 0, aspect::kNone, 0, 0},
        MoietyCase{"a point takes the planet's moiety", kPartOfFortune, kPluto, 118, aspect::kTrine, 2, -2},
        MoietyCase{"distance rounded to a tenth", kSun, kJupiter, 123.26, aspect::kTrine, 3.3, 3.26},
        MoietyCase{"distance rounded down below a half", kSun, kJupiter, 116.96, aspect::kTrine, 3.0,
                   -3.04}));

TEST(Moiety, ComesFromOptionsThirtyFourToFortyThree) {
  OptionValues options;
  // Each option holds its own id as value, so the returned moiety names the option it came from.
  for (int option = 34; option <= 43; ++option) options.Set(option, static_cast<float>(option));
  // Bodies past Pluto, the nodes and the Part of Fortune have no moiety and give 0.
  const std::map<BodyId, double> expected = {
      {kSun, 34},      {kMoon, 35},         {kMercury, 36}, {kVenus, 37},   {kMars, 38},
      {kJupiter, 39},  {kSaturn, 40},       {kUranus, 41},  {kNeptune, 42}, {kPluto, 43},
      {kNorthNode, 0}, {kPartOfFortune, 0}, {kChiron, 0},   {kVesta, 0},    {kFirstAsteroid, 0}};
  for (const auto& [body, moiety] : expected) EXPECT_EQ(Moiety(body, options), moiety) << "body " << body;
}

TEST(RoundToTenth, AddsAHalfTenthAndTruncates) {
  EXPECT_DOUBLE_EQ(RoundToTenth(3.04), 3.0);
  // Values above a half tenth round up and below it round down; 0.25 shows an exact half going up.
  EXPECT_DOUBLE_EQ(RoundToTenth(3.06), 3.1);
  EXPECT_DOUBLE_EQ(RoundToTenth(2.96), 3.0);
  EXPECT_DOUBLE_EQ(RoundToTenth(0.25), 0.3);
  EXPECT_DOUBLE_EQ(RoundToTenth(0.0), 0.0);
}

// ---------------------------------------------------------------------------------------------
// A whole report

TEST(HoraryBasics, GoldenDayChart) {
  // Equal houses from 28 Aries 30. A day chart: the Sun is in the 8th house, but within 5 degrees
  // of the 9th cusp, so it scores as in the 9th.
  const Chart chart = PlantedChart()
                          .EqualHousesFrom(28.5)
                          .Body(kSun, 265.0, 1.0167)
                          .Body(kMercury, 262.0, -0.5)
                          .Body(kVenus, 215.0, 1.2)
                          .Body(kMars, 280.0, 0.7)
                          .Body(kJupiter, 100.0, 0.1)
                          .Body(kSaturn, 285.0, 0.03)
                          .Body(kUranus, 55.0, 0.05)
                          .Body(kNeptune, 355.0, 0.02)
                          .Body(kPluto, 200.0, 0.03)
                          .Body(kMoon, 345.0, 13.5)
                          .Body(kNorthNode, 120.5, -0.05)
                          .Body(kSouthNode, 300.5, -0.05)
                          .Body(kPartOfFortune, 282.0, 0.0)
                          .Body(kChiron, 12.0, 0.1)
                          .Body(kPholus, 203.0, 0.1)
                          .Body(kCeres, 150.0, 0.1)
                          .Body(kPallas, 170.0, 0.1)
                          .Body(kJuno, 320.0, 0.1)
                          .Body(kVesta, 335.0, 0.1)
                          .Build();
  // Beams across signs is switched on for this chart only, on top of the shared options.
  OptionValues options = HoraryOptions();
  options.Set(option::kSunBeamsAcrossSigns, 1);

  // The expected lines keep their trailing spaces exactly, since each is compared as a whole
  // string.
  const std::vector<std::string> expected = {
      "",
      "  STRICTURES and WARNINGS - ",
      "  ASCENDANT is late.",
      "",
      "  Planet    Sign      Exlt.     Trip.     Term      Face      Speed      Rate",
      "  ------    ----      -----     -----     ----      ----      -----      ----",
      "  SUN       JUPITER    ---      SUN       MARS      SATURN    FAST      1d 01m         ",
      "  MOON      JUPITER   VENUS     MARS      MERCURY   JUPITER   FAST     13d 30m         ",
      "  MERCURY   JUPITER    ---      SUN       SATURN    SATURN    SLOW R    0d 30m         ",
      "  VENUS     MARS       ---      MARS      MARS      MARS      FAST      1d 12m         ",
      "  MARS      SATURN    MARS      VENUS     MERCURY   MARS      FAST      0d 42m         ",
      "  JUPITER   MOON      JUPITER   MARS      JUPITER   MERCURY   FAST      0d 06m         ",
      "  SATURN    SATURN    MARS      VENUS     JUPITER   MARS      SLOW      0d 02m         ",
      "  PART F.   SATURN    MARS      VENUS     JUPITER   MARS      Strength  = -13",
      "",
      "  Peregrine - MERCURY VENUS MOON ",
      "  Detriment - MERCURY VENUS ",
      "  Fall - ",
      "  Mutual Reception (by sign) - JUPITER-MOON   ",
      "  Mutual Reception (by sign) - VENUS-PLUTO   ",
      "  Mixed Reception (sign/exaltation) - SATURN-MARS   ",
      "",
      "  Via Combusta - VENUS ",
      "  Combust - MERCURY ",
      "  Under Sun's Beam - MARS ",
      "  Fateful Degree - CERES   ",
      "  House of Joy - SUN ",
      "  Besieged Planets - PART F. ",
      "  Fixed Stars - SUN - ACULEUS   SATURN - VEGA   URANUS - ALGOL   PHOLUS  - SPICA   CERES   - REGULUS  "
      " ",
      "",
      "  Planets' Strengths:",
      "  SUN: 7  MERCURY: -24  VENUS: 3  MARS: 7  JUPITER: 21  SATURN: 12  MOON: 13  ",
  };
  const std::vector<std::string> actual = Basics(chart, options);
  // The size is asserted first so that a missing or extra line stops the test before the indexed
  // loop reads past either vector.
  ASSERT_EQ(actual.size(), expected.size());
  // The index in the message shows which line differs.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i;
}

// ---------------------------------------------------------------------------------------------
// Strictures

struct StricturesCase {
  const char* what;
  // Mutates a QuietChart before it is built; an empty lambda leaves the quiet chart unchanged.
  std::function<void(PlantedChart&)> change;
  // Expected in the exact order the report writes them.
  std::vector<std::string> warnings;
};

class StricturesTest : public ::testing::TestWithParam<StricturesCase> {};

TEST_P(StricturesTest, WarnsInOrder) {
  PlantedChart chart = QuietChart();
  // GetParam() returns the same case each call, so the change and the expectations come from one
  // StricturesCase.
  GetParam().change(chart);
  EXPECT_EQ(Strictures(Basics(chart.Build())), GetParam().warnings) << GetParam().what;
}

// An ascendant before 3 degrees of its sign is early and from 27 on is late, with 3 itself quiet;
// the Moon warns from 27 degrees of its sign and in Via Combusta from 195 up to 225. Saturn is
// moved to 320 where the new houses would otherwise put it, at 290, in the 1st or 7th house. The
// ruler warning appears for a 7th cusp at 270 up to 329.99 and not at 330.
INSTANTIATE_TEST_SUITE_P(
    Cases, StricturesTest,
    ::testing::Values(
        StricturesCase{"quiet", [](PlantedChart&) {}, {}},
        StricturesCase{
            "Ascendant at 0", [](PlantedChart& c) { c.EqualHousesFrom(240); }, {"  ASCENDANT is early."}},
        StricturesCase{"Ascendant just before 3",
                       [](PlantedChart& c) { c.EqualHousesFrom(242.99); },
                       {"  ASCENDANT is early."}},
        StricturesCase{"Ascendant at exactly 3", [](PlantedChart& c) { c.EqualHousesFrom(243); }, {}},
        StricturesCase{"Ascendant just before 27",
                       [](PlantedChart& c) { c.EqualHousesFrom(266.99).Body(kSaturn, 320); },
                       {}},
        StricturesCase{"Ascendant at 27",
                       [](PlantedChart& c) { c.EqualHousesFrom(267).Body(kSaturn, 320); },
                       {"  ASCENDANT is late."}},
        StricturesCase{"Saturn in the 1st",
                       [](PlantedChart& c) { c.Body(kSaturn, 170); },
                       {"  SATURN is in the 1st house."}},
        StricturesCase{"Saturn in the 7th",
                       [](PlantedChart& c) { c.Body(kSaturn, 350); },
                       {"  SATURN is in the 7th house."}},
        StricturesCase{"7th cusp at 270 (Ascendant early too)",
                       [](PlantedChart& c) { c.EqualHousesFrom(90).Body(kSaturn, 320); },
                       {"  ASCENDANT is early.", "  SATURN is the ruler of the 7th house."}},
        StricturesCase{"7th cusp inside",
                       [](PlantedChart& c) { c.EqualHousesFrom(140); },
                       {"  SATURN is the ruler of the 7th house."}},
        StricturesCase{"7th cusp just before 330 (Ascendant late)",
                       [](PlantedChart& c) { c.EqualHousesFrom(149.99); },
                       {"  ASCENDANT is late.", "  SATURN is the ruler of the 7th house."}},
        StricturesCase{"7th cusp at 330 (Ascendant early)",
                       [](PlantedChart& c) { c.EqualHousesFrom(150); },
                       {"  ASCENDANT is early."}},
        StricturesCase{
            "Moon at 27", [](PlantedChart& c) { c.Body(kMoon, 87, 13); }, {"  MOON is in later degree."}},
        StricturesCase{"Moon at the end of the sign",
                       [](PlantedChart& c) { c.Body(kMoon, 89.99, 13); },
                       {"  MOON is in later degree."}},
        StricturesCase{"Moon just before 27", [](PlantedChart& c) { c.Body(kMoon, 86.99, 13); }, {}},
        StricturesCase{
            "Moon at 195", [](PlantedChart& c) { c.Body(kMoon, 195, 13); }, {"  MOON is in Via Combusta."}},
        StricturesCase{"Moon in Via Combusta and later degree",
                       [](PlantedChart& c) { c.Body(kMoon, 208, 13); },
                       {"  MOON is in later degree.", "  MOON is in Via Combusta."}},
        StricturesCase{"Moon just before 225",
                       [](PlantedChart& c) { c.Body(kMoon, 224.99, 13); },
                       {"  MOON is in Via Combusta."}},
        StricturesCase{"Moon at 225", [](PlantedChart& c) { c.Body(kMoon, 225, 13); }, {}},
        StricturesCase{"Ascendant in Via Combusta",
                       [](PlantedChart& c) { c.EqualHousesFrom(200); },
                       {"  ASCENDANT is in Via Combusta."}},
        StricturesCase{
            "all at once",
            [](PlantedChart& c) { c.EqualHousesFrom(118).Body(kSaturn, 120).Body(kMoon, 209, 13); },
            {"  ASCENDANT is late.", "  SATURN is in the 1st house.",
             "  SATURN is the ruler of the 7th house.", "  MOON is in later degree.",
             "  MOON is in Via Combusta."}}));

// ---------------------------------------------------------------------------------------------
// Dignity table

TEST(HoraryBasicsTable, TriplicityFollowsDayAndNight) {
  // Sun in Leo by day (the Sun in the 10th house).
  const Chart day = QuietChart().EqualHousesFrom(225).Body(kSun, 135, 0.99).Body(kMoon, 15, 13).Build();
  // The day or night premise is asserted first, so a change in house placement fails here rather
  // than in the triplicity column.
  ASSERT_EQ(day.positions.HouseOf(kSun), 10);
  const auto lines = Basics(day);
  // The first 62 characters hold the name and the five dignity columns; speed and rate start at
  // 62.
  EXPECT_EQ(LineStartingWith(lines, "  SUN  ").substr(0, 62),
            "  SUN       SUN        ---      SUN       VENUS     JUPITER   ");
  // A planet in its own sign must not be listed as peregrine.
  EXPECT_EQ(LineStartingWith(lines, "  Peregrine - ").find("SUN"), std::string::npos);
  // By night the triplicity of Leo goes to Jupiter.
  const Chart night = QuietChart().EqualHousesFrom(75).Body(kSun, 135, 0.99).Body(kMoon, 15, 13).Build();
  ASSERT_EQ(night.positions.HouseOf(kSun), 3);
  const auto night_lines = Basics(night);
  EXPECT_EQ(LineStartingWith(night_lines, "  SUN  ").substr(0, 62),
            "  SUN       SUN        ---      JUPITER   VENUS     JUPITER   ");
}

TEST(HoraryBasicsTable, MercuryInVirgoRulesTwoColumnsAndReceivesItself) {
  // Mercury at 155 is 5 Virgo, its own sign and exaltation; the Sun at 140 is 335 degrees past the
  // ascendant at 165, in the 12th house.
  const auto lines = Basics(QuietChart().Body(kMercury, 155, 1.2).Body(kSun, 140, 0.99).Build());
  // Day chart (the Sun in the 12th house, above the horizon): Virgo's day triplicity is Venus's.
  EXPECT_EQ(LineStartingWith(lines, "  MERCURY  ").substr(0, 62),
            "  MERCURY   MERCURY   MERCURY   VENUS     MERCURY   SUN       ");
  // A planet in its own sign and exaltation is written as a mixed reception with itself.
  EXPECT_EQ(LineStartingWith(lines, "  Mixed Reception"),
            "  Mixed Reception (sign/exaltation) - MERCURY-MERCURY   ");
  EXPECT_EQ(LineStartingWith(lines, "  Peregrine - ").find("MERCURY"), std::string::npos);
}

struct SpeedCase {
  BodyId planet;
  double speed;
  // The row from column 62 on: the speed verdict, R when retrograde, then the daily rate in
  // degrees and minutes.
  const char* row_end;
  int speed_points;  // retrograde -5; direct +4 for Mercury..Saturn, then FAST +2, SLOW/stat -2
};

class SpeedColumnTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedColumnTest, PrintsTheVerdictAndMotion) {
  const SpeedCase& c = GetParam();
  // The quiet chart is built once just to read this planet's longitude, so only its speed differs
  // from the quiet chart.
  const Chart chart =
      QuietChart().Body(c.planet, QuietChart().Build().positions.longitude[c.planet], c.speed).Build();
  const auto lines = Basics(chart);
  // The row label is the name padded to nine characters, followed by a space.
  const std::string name9(NineCharacterName(c.planet));
  const std::string row = LineStartingWith(lines, "  " + name9 + " ");
  // Guards the substr below, which would throw on a row shorter than 62 characters.
  ASSERT_GE(row.size(), 62u);
  EXPECT_EQ(row.substr(62), c.row_end);
  // The same planet with no motion at all is "stat" and direct: speed points +4 - 2 for
  // Mercury..Saturn, -2 for the Sun and Moon.
  const Chart still = QuietChart().Body(c.planet, chart.positions.longitude[c.planet], 0.0).Build();
  const std::string name = BodyNames().Plain(c.planet);
  // A still planet is direct and stat: 4 - 2 = 2 for Mercury..Saturn; the Sun and Moon get no
  // direct bonus, so only -2.
  const int still_points = (c.planet == kSun || c.planet == kMoon) ? -2 : 2;
  // Subtracting the still run cancels every other score. Example: Mercury at 0.9999 is direct and
  // fast, 4 + 2 = 6; still it scores 2; the difference 4 equals 6 - 2.
  EXPECT_EQ(StrengthOf(lines, name) - StrengthOf(Basics(still), name), c.speed_points - still_points);
}

// Venus at its average rate gets only the direct +4. The two Saturn cases straddle the boundary
// between SLOW and stat. The last Moon case shows the rate rounded to whole minutes, carrying
// 59.99 minutes into 14d 00m.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedColumnTest,
                         ::testing::Values(SpeedCase{kMercury, 0.9999, "FAST      1d 00m         ", 6},
                                           SpeedCase{kVenus, 0.9856103, "AVG.      0d 59m         ", 4},
                                           SpeedCase{kMars, -0.005, "stat R    0d 00m         ", -5},
                                           SpeedCase{kJupiter, -0.2, "FAST R    0d 12m         ", -5},
                                           SpeedCase{kSaturn, 0.00833333, "SLOW      0d 00m         ", 2},
                                           SpeedCase{kSaturn, 0.0083333, "stat      0d 00m         ", 2},
                                           SpeedCase{kSun, 1.5, "FAST      1d 30m         ", 2},
                                           SpeedCase{kMoon, 12.0, "SLOW     12d 00m         ", -2},
                                           SpeedCase{kMoon, 14.25, "FAST     14d 15m         ", 2},
                                           SpeedCase{kMoon, 13.99999, "FAST     14d 00m         ", 2}));

TEST(HoraryBasicsTable, OrientalAndOccidentalScoreByPlanet) {
  // The planet stays at 100; the Sun stands 170 degrees ahead of it (elongation 170: oriental)
  // or 190 ahead (occidental), in the same sign and half of the chart either way.
  struct Case {
    BodyId planet;
    int occidental_minus_oriental;
  };
  // Mercury, Venus and the Moon gain 4 when occidental; Mars, Jupiter and Saturn lose 4.
  for (const Case c : {Case{kMercury, 4}, Case{kVenus, 4}, Case{kMars, -4}, Case{kJupiter, -4},
                       Case{kSaturn, -4}, Case{kMoon, 4}}) {
    const std::string name = BodyNames().Plain(c.planet);
    // The Sun at 270 is 105 degrees past the ascendant (4th house) and at 290 is 125 past it (5th
    // house); both are below the horizon.
    const Chart oriental = QuietChart().Body(c.planet, 100, 0.5).Body(kSun, 270, 0.99).Build();
    const Chart occidental = QuietChart().Body(c.planet, 100, 0.5).Body(kSun, 290, 0.99).Build();
    // Both charts must be night charts, or a day or night score would add to the difference.
    ASSERT_TRUE(oriental.is_night_chart && occidental.is_night_chart);
    EXPECT_EQ(StrengthOf(Basics(occidental), name) - StrengthOf(Basics(oriental), name),
              c.occidental_minus_oriental)
        << name;
  }
}

TEST(HoraryBasicsTable, FiveDegreeRuleTakesTheNextHouseForTheScore) {
  // Jupiter at 133 is in the 11th house (105..135), 2 degrees before the 12th cusp: +4 as it
  // stands, -5 as the 12th.
  const Chart chart = QuietChart().Body(kJupiter, 133, 0.1).Build();
  ASSERT_EQ(chart.positions.HouseOf(kJupiter), 11);
  OptionValues without = HoraryOptions();
  without.Set(option::kPlanetFiveDegreeRule, 0);
  // 9 is +4 for the 11th house minus -5 for the 12th that the rule scores it as.
  EXPECT_EQ(StrengthOf(Basics(chart, without), "JUPITER") - StrengthOf(Basics(chart), "JUPITER"), 9);
  // Exactly 5 degrees before the cusp still counts; 5.5 does not.
  const Chart five = QuietChart().Body(kJupiter, 130, 0.1).Build();
  EXPECT_EQ(StrengthOf(Basics(five, without), "JUPITER") - StrengthOf(Basics(five), "JUPITER"), 9);
  const Chart more = QuietChart().Body(kJupiter, 129.5, 0.1).Build();
  EXPECT_EQ(StrengthOf(Basics(more, without), "JUPITER") - StrengthOf(Basics(more), "JUPITER"), 0);
  // From the 12th house the next one is the 1st: -5 becomes +5.
  const Chart twelfth = QuietChart().Body(kJupiter, 162, 0.1).Build();
  ASSERT_EQ(twelfth.positions.HouseOf(kJupiter), 12);
  EXPECT_EQ(StrengthOf(Basics(twelfth), "JUPITER") - StrengthOf(Basics(twelfth, without), "JUPITER"), 10);
  // Option 46 is on whenever it is not 0.
  OptionValues two = HoraryOptions();
  two.Set(option::kPlanetFiveDegreeRule, 2);
  // Value 2 gives the same strength as value 1.
  EXPECT_EQ(StrengthOf(Basics(chart, two), "JUPITER"), StrengthOf(Basics(chart), "JUPITER"));
}

// ---------------------------------------------------------------------------------------------
// Part of Fortune

// The Part of Fortune at `fortune` with every other body where it scores nothing: the Sun 12
// degrees away, the others outside every scoring band.
PlantedChart NeutralAroundFortune(double fortune) {
  // Offsets from the Part of Fortune: the Sun 12 away and the others at distances that score no
  // aspect band in the separation test, so each case there moves one body into a band.
  PlantedChart chart = QuietChart();
  chart.Body(kPartOfFortune, fortune, 0)
      .Body(kSun, fortune + 12, 0.99)
      .Body(kMars, fortune + 30, 0.6)
      .Body(kSaturn, fortune + 35, 0.05)
      .Body(kVenus, fortune + 40, 1.1)
      .Body(kJupiter, fortune + 45, 0.1)
      .Body(kNorthNode, fortune + 150, -0.05)
      .Body(kSouthNode, fortune + 20, -0.05);
  return chart;
}

// Each case names its terms in the description; the total is their sum. Example: Fortune at 73 is
// 13 Gemini (+3), 2 degrees before the 10th cusp at 75, so with the rule it scores as in the 10th
// (+5) for 8; without, the 9th gives +2 for 5.
TEST(FortuneStrength, BySignHouseTermAndStars) {
  // Equal houses from 165: cusps 165, 195, 225, 255, 285, 315, 345, 15, 45, 75, 105, 135.
  struct Case {
    const char* what;
    double fortune;
    float five_degree_rule;
    int strength;
  };
  for (const Case c : {
           Case{"Taurus +5, on the 9th cusp +2", 45, 1, 7},
           Case{"Gemini +3, 2 before the 10th cusp: +5", 73, 1, 8},
           Case{"same without the rule: 9th +2", 73, 0, 5},
           Case{"Virgo 157..168 +2, 12th within 5 of the 1st: +5", 160, 1, 7},
           Case{"same without the rule: 12th -5", 160, 0, -3},
           Case{"Virgo outside 157..168: 0, Regulus +6, 12th -5", 150, 1, 1},
           Case{"Libra +4, Spica +5, 2nd +3", 203, 1, 12},
           Case{"Algol -4, Taurus +5, Mars term -2, 9th +2", 56, 1, 1},
           Case{"Capricorn -5, Mars term -2, 5th +3", 290, 1, -4},
           Case{"Sagittarius +4, 3rd +1", 240, 1, 5},
           Case{"Pisces +5, 6th -4", 330, 1, 1},
           Case{"Aries -5, 8th -4", 20, 1, -9},
           Case{"Saturn term -2, Aries -5, 8th -4", 27, 1, -11},
       }) {
    OptionValues options = HoraryOptions();
    // The Part of Fortune has its own five-degree option, separate from the planets' rule set in
    // HoraryOptions.
    options.Set(option::kFortuneFiveDegreeRule, c.five_degree_rule);
    EXPECT_EQ(FortuneStrength(Basics(NeutralAroundFortune(c.fortune).Build(), options)), c.strength)
        << c.what;
  }
}

TEST(FortuneStrength, BySeparationFromOtherBodies) {
  struct Case {
    BodyId body;
    double separation;
    int points;
  };
  // The 10th house runs 75..105, so 100 is 5 degrees before the 11th cusp and scores as the 11th.
  const double fortune = 100;  // Cancer +4; 10th house, within 5 degrees of the 11th cusp: +4
  const int neutral = FortuneStrength(Basics(NeutralAroundFortune(fortune).Build()));
  // The baseline must be exactly sign plus house, or every difference below would carry a stray
  // term.
  ASSERT_EQ(neutral, 4 + 4);
  // Separations read as bands: the Sun within 0.25 scores 0, from 0.5 to 8 -5, from 8.25 to 17
  // nothing, and from 17.5 on +5. Mars and Saturn score -5 when close, -4 near opposition and -3
  // near square; Venus and Jupiter score +5, +4 and +2; the south node -3 within 1 and the north
  // node +3.
  for (const Case c :
       {Case{kSun, 0.25, 0},       Case{kSun, 0.5, -5},    Case{kSun, 8, -5},      Case{kSun, 8.25, 0},
        Case{kSun, 17, 0},         Case{kSun, 17.5, 5},    Case{kSun, 180, 5},     Case{kSouthNode, 1, -3},
        Case{kSouthNode, 1.25, 0}, Case{kMars, 3.75, -5},  Case{kMars, -3.75, -5}, Case{kMars, 176.25, -4},
        Case{kMars, 180, -4},      Case{kMars, 86.25, -3}, Case{kMars, 94, 0},     Case{kSaturn, 5, -5},
        Case{kSaturn, 175, -4},    Case{kSaturn, 95, -3},  Case{kSaturn, 84.5, 0}, Case{kNorthNode, -1, 3},
        Case{kVenus, 4, 5},        Case{kVenus, 116, 4},   Case{kVenus, 124, 4},   Case{kVenus, 64, 2},
        Case{kVenus, 55.5, 0},     Case{kJupiter, 6, 5},   Case{kJupiter, 114, 4}, Case{kJupiter, 54, 2},
        Case{kJupiter, 66, 2},     Case{kJupiter, 66.5, 0}}) {
    PlantedChart chart = NeutralAroundFortune(fortune);
    // Overrides one body of the neutral chart; negative separations place it before the Part of
    // Fortune.
    chart.Body(c.body, fortune + c.separation, 0.5);
    // The difference from the baseline isolates this body's points.
    EXPECT_EQ(FortuneStrength(Basics(chart.Build())) - neutral, c.points)
        << BodyNames().Plain(c.body) << " at " << c.separation;
  }
}

TEST(FortuneStrength, ThePartOfFortuneRowHasNoSpeedAndShowsItsSign) {
  const auto lines = Basics(NeutralAroundFortune(100).Build());
  // The Part of Fortune row has no speed or rate; its strength is right-aligned, so a single digit
  // shows after two spaces.
  EXPECT_EQ(LineStartingWith(lines, "  PART F.  "),
            "  PART F.   MOON      JUPITER   MARS      JUPITER   MERCURY   Strength  =  8");
}

// ---------------------------------------------------------------------------------------------
// Peregrine, detriment, fall and receptions

TEST(HoraryBasicsLines, DetrimentAndFallAreWrittenEvenWhenEmpty) {
  const auto quiet = Basics(QuietChart().Build());
  // The Fall line is written with nothing after the dash when no planet is in its fall.
  EXPECT_EQ(LineStartingWith(quiet, "  Fall - "), "  Fall - ");
  // Every planet in its fall, in the order Sun, Moon, Mercury ...
  const auto lines = Basics(QuietChart()
                                .Body(kSun, 200, 0.99)
                                .Body(kMoon, 215, 13)
                                .Body(kMercury, 345, 1.2)
                                .Body(kVenus, 165, 1.1)
                                .Body(kMars, 100, 0.6)
                                .Body(kJupiter, 290, 0.1)
                                .Body(kSaturn, 15, 0.05)
                                .Build());
  // The list follows the fixed order Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, not the
  // order of the Body calls.
  EXPECT_EQ(LineStartingWith(lines, "  Fall - "), "  Fall - SUN MOON MERCURY VENUS MARS JUPITER SATURN ");
  // Of these placements only Mercury in Pisces is also in detriment.
  EXPECT_EQ(LineStartingWith(lines, "  Detriment - "), "  Detriment - MERCURY ");
  // Each debility's range includes its lower bound and excludes its upper bound.
  const auto bounds =
      Basics(QuietChart().Body(kSun, 300, 0.99).Body(kSaturn, 150, 0.05).Body(kMars, 210, 0.6).Build());
  EXPECT_EQ(LineStartingWith(bounds, "  Detriment - "), "  Detriment - SUN ");
  EXPECT_EQ(LineStartingWith(bounds, "  Fall - "), "  Fall - ");
}

TEST(HoraryBasicsLines, MutualReceptions) {
  // Sun in Capricorn and Mars in Aries: mutual reception by exaltation, +4 each.
  const auto exaltation = Basics(QuietChart().Body(kSun, 280, 0.99).Body(kMars, 10, 0.6).Build());
  EXPECT_EQ(LineStartingWith(exaltation, "  Mutual Reception (by exaltation) - "),
            "  Mutual Reception (by exaltation) - SUN-MARS   ");
  // Mars in Scorpio and Pluto in Aries: by sign with the outer ruler, on a line of its own.
  const auto outer = Basics(QuietChart().Body(kMars, 215, 0.6).Body(kPluto, 5, 0.01).Build());
  EXPECT_EQ(LineStartingWith(outer, "  Mutual Reception (by sign) - "),
            "  Mutual Reception (by sign) - MARS-PLUTO   ");
  // The pair with the outer ruler must be written once only, not again on a second by-sign line.
  EXPECT_EQ(std::count(outer.begin(), outer.end(), "  Mutual Reception (by sign) - MARS-PLUTO   "), 1);
  // Venus in Aries and Mars in Libra, Moon in Capricorn and Saturn in Cancer.
  const auto by_sign = Basics(QuietChart()
                                  .Body(kVenus, 20, 1.1)
                                  .Body(kMars, 190, 0.6)
                                  .Body(kMoon, 300, 13)
                                  .Body(kSaturn, 100, 0.05)
                                  .Build());
  // Two pairs found in one chart share a line, each followed by three spaces.
  EXPECT_EQ(LineStartingWith(by_sign, "  Mutual Reception (by sign) - "),
            "  Mutual Reception (by sign) - VENUS-MARS   SATURN-MOON   ");
  // No reception at all: no reception lines.
  const auto quiet = Basics(QuietChart().Build());
  // With no reception in the chart, no Mutual or Mixed line is written at all.
  EXPECT_EQ(LineStartingWith(quiet, "  Mutual"), "(none)");
  EXPECT_EQ(LineStartingWith(quiet, "  Mixed"), "(none)");
}

TEST(HoraryBasicsLines, MutualReceptionScores) {
  // Venus stays at 20 (Aries, Mars's sign); only Mars moves, from 250 (Sagittarius) to 190 (Libra,
  // Venus's sign), so Venus's own dignities are unchanged.
  const int alone =
      StrengthOf(Basics(QuietChart().Body(kVenus, 20, 1.1).Body(kMars, 250, 0.6).Build()), "VENUS");
  const int received =
      StrengthOf(Basics(QuietChart().Body(kVenus, 20, 1.1).Body(kMars, 190, 0.6).Build()), "VENUS");
  // The 5 points come from the reception alone.
  EXPECT_EQ(received - alone, 5);
}

// ---------------------------------------------------------------------------------------------
// The lists about the Sun

struct SunCase {
  const char* what;
  double sun;
  double venus;
  // Written to option kSunBeamsAcrossSigns; 0 keeps the beams within the Sun's sign.
  float across_signs;
  std::vector<std::string> lines;  // the Cazimi, Combust and Under Sun's Beam lines written
};

class SunListsTest : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunListsTest, ListsVenus) {
  const SunCase& c = GetParam();
  // The other planets 40 degrees and more from the Sun.
  PlantedChart chart = QuietChart();
  chart.Body(kSun, c.sun, 0.99)
      .Body(kVenus, c.venus, 1.1)
      .Body(kMercury, NormalizeDegrees(c.sun + 40), 1.2)
      .Body(kMars, NormalizeDegrees(c.sun + 70), 0.6)
      .Body(kJupiter, NormalizeDegrees(c.sun + 100), 0.1)
      .Body(kSaturn, NormalizeDegrees(c.sun + 130), 0.05)
      .Body(kMoon, NormalizeDegrees(c.sun + 160), 13);
  OptionValues options = HoraryOptions();
  options.Set(option::kSunBeamsAcrossSigns, c.across_signs);
  std::vector<std::string> written;
  // Only the Cazimi, Combust and Under Sun's Beam lines are kept, in the order written; none
  // written gives an empty list.
  for (const std::string& line : Basics(chart.Build(), options)) {
    if (line.starts_with("  Cazimi") || line.starts_with("  Combust") ||
        line.starts_with("  Under Sun's Beam")) {
      written.push_back(line);
    }
  }
  EXPECT_EQ(written, c.lines) << c.what;
}

// Cazimi holds within 0.25 degrees, also across 0 Aries; combust from there up to 8.5 inclusive;
// beams up to 17 inclusive. The Sun at 85 (25 Gemini) and Venus at 92 or 97 (Cancer) are in
// different signs, so Venus is listed only when beams reach across signs.
INSTANTIATE_TEST_SUITE_P(
    Cases, SunListsTest,
    ::testing::Values(SunCase{"cazimi", 100, 100.25, 0, {"  Cazimi - VENUS "}},
                      SunCase{"cazimi across 0 Aries", 359.9, 0.1, 0, {"  Cazimi - VENUS "}},
                      SunCase{"combust just past cazimi", 100, 100.3, 0, {"  Combust - VENUS "}},
                      SunCase{"combust at the combustion orb", 100, 108.5, 0, {"  Combust - VENUS "}},
                      SunCase{
                          "beams past the combustion orb", 100, 108.6, 0, {"  Under Sun's Beam - VENUS "}},
                      SunCase{"beams up to 17", 100, 117, 0, {"  Under Sun's Beam - VENUS "}},
                      SunCase{"free beyond 17", 100, 117.25, 0, {}},
                      SunCase{"within the combustion orb in another sign", 85, 92, 0, {}},
                      SunCase{"same, beams reach across signs", 85, 92, 1, {"  Under Sun's Beam - VENUS "}},
                      SunCase{"beams distance in another sign", 85, 97, 0, {}},
                      SunCase{"same, beams reach across signs", 85, 97, 1, {"  Under Sun's Beam - VENUS "}}));

TEST(HoraryBasicsLines, CazimiCombustAndBeamsScore) {
  // Venus in Cancer at the same place in its sign and house each time; only the Sun moves.
  struct Case {
    double sun;
    int points;
  };
  // Equal houses from 15 keep Venus at 100 in the 3rd house each time; Mercury moves to 200.
  auto venus_with_sun = [](double sun) {
    return StrengthOf(Basics(QuietChart()
                                 .EqualHousesFrom(15)
                                 .Body(kSun, sun, 0.99)
                                 .Body(kVenus, 100, 1.1)
                                 .Body(kMercury, 200, 1.2)
                                 .Build()),
                      "VENUS");
  };
  // The Sun stays in the 3rd or 4th house, so the chart stays a night chart.
  const int free = venus_with_sun(118);  // 18 away: +5
  // Each expected value is the Sun-distance score minus the +5 the free baseline already has:
  // cazimi +5, combust -5, beams -4.
  for (const Case c : {Case{100.25, 5 - 5}, Case{104, -5 - 5}, Case{110, -4 - 5}, Case{117, -4 - 5}}) {
    EXPECT_EQ(venus_with_sun(c.sun) - free, c.points) << "Sun at " << c.sun;
  }
}

TEST(HoraryBasicsLines, ViaCombustaListsPlanetsFrom195UpTo225) {
  const auto lines =
      Basics(QuietChart().Body(kSun, 195, 0.99).Body(kSaturn, 224.99, 0.05).Body(kMoon, 225, 13).Build());
  EXPECT_EQ(LineStartingWith(lines, "  Via Combusta - "), "  Via Combusta - SUN SATURN ");
  // The quiet chart has nothing in the range, so the line is not written at all.
  EXPECT_EQ(LineStartingWith(Basics(QuietChart().Build()), "  Via Combusta - "), "(none)");
}

TEST(HoraryBasicsLines, FatefulDegreeSkipsEmptyAsteroidSlots) {
  // The node at 0 degrees of Leo: the empty asteroid slots (at longitude 0) are not listed, the
  // nodes never are, a listed asteroid at 0 degrees is.
  AsteroidList asteroids;
  // Slot 1 holds an asteroid named Eros, listed under that name; the other slots stay empty.
  asteroids.Set(1, Asteroid{433, "Eros"});
  const BodyNames names(asteroids);
  // The north node sits at 0 Leo; Mars at 180.9 and Eros at 60.2 are in the same whole degree of
  // their own signs, and only they are listed.
  const Chart chart = QuietChart()
                          .Body(kNorthNode, 120.5)
                          .Body(kSouthNode, 300.5)
                          .Body(kMars, 180.9, 0.6)
                          .Body(kFirstAsteroid, 60.2)
                          .Build();
  const auto lines = Basics(chart, HoraryOptions(), EnabledBodies(), names);
  EXPECT_EQ(LineStartingWith(lines, "  Fateful Degree - "), "  Fateful Degree - MARS EROS ");
  // Disabled bodies are listed all the same.
  EnabledBodies enabled;
  // Unlike fixed stars, the fateful-degree list ignores EnabledBodies.
  enabled.Set(kMars, false);
  EXPECT_EQ(LineStartingWith(Basics(chart, HoraryOptions(), enabled, names), "  Fateful Degree - "),
            "  Fateful Degree - MARS EROS ");
}

TEST(HoraryBasicsLines, HouseOfJoy) {
  // Equal houses from 165: the 1st house runs 165..195, the 12th 135..165.
  struct Case {
    const char* what;
    double ascendant;
    BodyId planet;
    double longitude;
    float rule;
    bool in_joy;
  };
  // The planets tested here have their joy in the 1st (Mercury), 11th (Jupiter) and 12th (Saturn).
  // With the rule the house edges move back 5 degrees, so Mercury at 192, 3 before the 2nd cusp at
  // 195, leaves the 1st.
  for (const Case c : {
           Case{"Mercury in the 1st", 165, kMercury, 192, 0, true},
           Case{"Mercury 5 degrees before the 1st with the rule", 165, kMercury, 162, 1, true},
           Case{"the rule moves the end back too", 165, kMercury, 192, 1, false},
           Case{"Mercury before the 1st without the rule", 165, kMercury, 162, 0, false},
           Case{"any non-zero option 46 moves the houses, as for the house score", 165, kMercury, 162, 2, true},
           Case{"Saturn in a 12th house across 0 Aries", 15, kSaturn, 5, 0, true},
           Case{"Saturn at the start of that 12th house", 15, kSaturn, 345, 0, true},
           Case{"Saturn past that 12th house", 15, kSaturn, 15, 0, false},
           Case{"Jupiter in the 11th", 165, kJupiter, 110, 0, true},
       }) {
    OptionValues options = HoraryOptions();
    options.Set(option::kPlanetFiveDegreeRule, c.rule);
    const auto lines =
        Basics(QuietChart().EqualHousesFrom(c.ascendant).Body(c.planet, c.longitude, 0.5).Build(), options);
    // The whole line must equal a list holding only this planet, so the quiet chart must have no
    // other planet in its joy.
    const std::string expected = "  House of Joy - " + BodyNames().Plain(c.planet) + " ";
    // Compares the match with in_joy, so one loop checks both listed and unlisted cases.
    EXPECT_EQ(LineStartingWith(lines, "  House of Joy - ") == expected, c.in_joy) << c.what;
  }
}

TEST(HoraryBasicsLines, BesiegedBetweenMarsAndSaturnInOneSign) {
  // Mars at 280 and Saturn at 288 are both in Capricorn; the bodies between them are listed, ends
  // included, while Mercury at 289 is outside.
  const auto lines = Basics(QuietChart()
                                .Body(kMars, 280, 0.6)
                                .Body(kSaturn, 288, 0.05)
                                .Body(kSun, 280, 0.99)
                                .Body(kMoon, 284, 13)
                                .Body(kPartOfFortune, 288)
                                .Body(kMercury, 289, 1.2)
                                .Build());
  EXPECT_EQ(LineStartingWith(lines, "  Besieged Planets - "), "  Besieged Planets - SUN MOON PART F. ");
  // Mars and Saturn in different signs, however close: nobody is besieged.
  const auto apart =
      Basics(QuietChart().Body(kMars, 299, 0.6).Body(kSaturn, 301, 0.05).Body(kVenus, 300, 1.1).Build());
  EXPECT_EQ(LineStartingWith(apart, "  Besieged Planets - "), "(none)");
}

// ---------------------------------------------------------------------------------------------
// Fixed stars and partile aspects

TEST(HoraryBasicsLines, FixedStarsWithinOneDegreeEndsIncluded) {
  AsteroidList asteroids;
  asteroids.Set(1, Asteroid{433, "Eros"});
  const BodyNames names(asteroids);
  const Chart chart = QuietChart()
                          .Body(kSun, 359.5, 0.99)      // Scheat, below 360
                          .Body(kMoon, 0.2, 13)         // Scheat, past 0 Aries
                          .Body(kJupiter, 0.25, 0.1)    // beyond Scheat
                          .Body(kMercury, 59.5, 1.2)    // Alcyone
                          .Body(kVenus, 58, 1.1)        // Algol with option 44 = 2
                          .Body(kChiron, 109.5)         // Castor
                          .Body(kNorthNode, 150)        // nodes are never listed
                          .Body(kFirstAsteroid, 127.9)  // N. Aselli and S. Aselli
                          .Body(kPholus, 232)           // Unuk, but disabled
                          .Build();
  // Pholus is disabled, so its star is not listed, unlike the fateful-degree list.
  EnabledBodies enabled;
  enabled.Set(kPholus, false);
  const auto lines = Basics(chart, HoraryOptions(), enabled, names);
  // The Part of Fortune stays on Antares. The empty asteroid slots (longitude 0, inside
  // Scheat's range) are not listed.
  EXPECT_EQ(LineStartingWith(lines, "  Fixed Stars - "),
            "  Fixed Stars - SUN - SCHEAT   MERCURY - ALCYONE   VENUS - ALGOL   MOON - SCHEAT   "
            "PART F. - ANTARES   CHIRON  - CASTOR   EROS - N. ASELLI   EROS - S. ASELLI   ");
  // Moving the Part of Fortune off Antares leaves no body near a star, so no line is written.
  EXPECT_EQ(LineStartingWith(Basics(QuietChart().Body(kPartOfFortune, 240).Build()), "  Fixed Stars - "),
            "(none)");
}

TEST(HoraryBasicsLines, FixedStarPoints) {
  struct Case {
    const char* what;
    double jupiter;
    int points;
  };
  // Jupiter moves within Leo's last term (Mars 145..150) and face (Saturn 140..150).
  const int base = StrengthOf(Basics(QuietChart().Body(kJupiter, 146, 0.1).Build()), "JUPITER");
  for (const Case c :
       {Case{"Regulus strictly within a degree", 149, 6}, Case{"Regulus at one degree", 148.7, 0}}) {
    EXPECT_EQ(StrengthOf(Basics(QuietChart().Body(kJupiter, c.jupiter, 0.1).Build()), "JUPITER") - base,
              c.points)
        << c.what;
  }
  // Spica: Libra's term Mercury 199..204, face Jupiter 200..210.
  const int libra = StrengthOf(Basics(QuietChart().Body(kSaturn, 201, 0.05).Build()), "SATURN");
  EXPECT_EQ(StrengthOf(Basics(QuietChart().Body(kSaturn, 203, 0.05).Build()), "SATURN") - libra, 5);
  // Algol within option 44: -5. Taurus term Saturn 52..56, face Moon 50..60.
  const int taurus = StrengthOf(Basics(QuietChart().Body(kMars, 52, 0.6).Build()), "MARS");
  EXPECT_EQ(StrengthOf(Basics(QuietChart().Body(kMars, 54.5, 0.6).Build()), "MARS") - taurus, -5);
}

TEST(HoraryBasicsLines, PartileAspectsScoreTheFirstBody) {
  struct Case {
    const char* what;
    BodyId other;
    double other_at;
    int moon_points;
  };
  // The Moon at 75.5 (15 Gemini); the other body at the same whole degree of its sign.
  for (const Case c :
       {Case{"conjunct Venus", kVenus, 75.9, 5}, Case{"conjunct Jupiter", kJupiter, 75.1, 5},
        Case{"conjunct the north node", kNorthNode, 75.2, 4},
        Case{"conjunct the south node", kSouthNode, 75.2, -4}, Case{"conjunct Mars", kMars, 75.7, -5},
        Case{"sextile Venus", kVenus, 135.1, 3}, Case{"trine Jupiter", kJupiter, 195.3, 4},
        Case{"square Saturn", kSaturn, 165.5, -3}, Case{"opposite Mars", kMars, 255.5, -4},
        Case{"sextile Saturn: nothing", kSaturn, 15.5, 0},
        Case{"the node only by conjunction", kNorthNode, 135.5, 0},
        Case{"conjunct Venus in another degree", kVenus, 76.1, 0}}) {
    // Against the same body a little further on, out of the Moon's whole degree.
    const int strength =
        StrengthOf(Basics(QuietChart().Body(kMoon, 75.5, 13).Body(c.other, c.other_at, 0.5).Build()), "MOON");
    const int before = StrengthOf(Basics(QuietChart()
                                             .Body(kMoon, 75.5, 13)
                                             .Body(c.other, c.other_at + (c.other_at < 100 ? 3 : 1.5), 0.5)
                                             .Build()),
                                  "MOON");
    // Examples: Venus at 75.9 and 135.1 gives +5 and +3; Venus at 76.1 is in the next degree and
    // gives 0, as do a sextile to Saturn and a node at anything but conjunction.
    EXPECT_EQ(strength - before, c.moon_points) << c.what;
  }
}

}  // namespace
}  // namespace quorvane::core
