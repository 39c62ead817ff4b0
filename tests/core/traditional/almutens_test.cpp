#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/traditional/almutens_report.h"
#include "support/planted_chart.h"
#include "support/report_run.h"

namespace quorvane::core {
namespace {

using namespace body;
using testing_support::OnlyEnabled;
using testing_support::PlantedChart;
using testing_support::WriteReport;

const std::string kTail(10, ' ');  // every almuten line ends with ten blanks

DataTables ShippedTables() {
  DataTables tables;
  EXPECT_TRUE(LoadDataTables({QUORVANE_SOURCE_DATA_DIR, QUORVANE_SOURCE_DATA_DIR}, tables).notices.empty());
  return tables;
}

DataTable Filled(const char* name, int value) {
  return DataTable{name, std::vector<std::int16_t>(361, static_cast<std::int16_t>(value)), ""};
}

// By day every degree's almuten is the Sun, by night the Moon; no second almutens.
DataTables SunByDayMoonByNight() {
  DataTables tables;
  tables.almuten_day1 = Filled("ALMUTD1.DAT", kSun);
  tables.almuten_day2 = Filled("ALMUTD2.DAT", 0);
  tables.almuten_night1 = Filled("ALMUTN1.DAT", kMoon);
  tables.almuten_night2 = Filled("ALMUTN2.DAT", 0);
  return tables;
}

std::vector<std::string> Report(const Chart& chart, const EnabledBodies& enabled, const DataTables& tables) {
  return WriteReport(
             chart,
             [&tables](const ReportContext& context, ReportLines& lines, Notifier&) {
               AppendAlmutensAndAntiscia(context, tables, lines);
             },
             enabled)
      .lines;
}

// The lines after the antiscia table's closing empty line.
std::vector<std::string> ConjunctionLines(const std::vector<std::string>& report) {
  const auto heading = std::find_if(report.begin(), report.end(), [](const std::string& line) {
    return line.rfind("  Planet name", 0) == 0;
  });
  auto after_table = std::find(heading + 2, report.end(), "");
  return std::vector<std::string>(after_table + 1, report.end());
}

// A night chart (the Sun in the 4th house of equal houses from 10 Cancer 30) with six bodies
// enabled; Chiron is enabled but has no values.
TEST(AlmutensReport, GoldenNightChart) {
  const Chart chart = PlantedChart()
                          .EqualHousesFrom(100.5)
                          .Body(kSun, 205.0)
                          .Body(kMercury, 199.75)
                          .Body(kVenus, 80.0)
                          .Body(kMars, 159.5)
                          .Body(kMoon, 90.0)
                          .Missing(kChiron)
                          .Build();
  const EnabledBodies enabled = OnlyEnabled({kSun, kMercury, kVenus, kMars, kMoon, kAscendant, kChiron});

  const std::vector<std::string> expected = {
      "",
      "                                ALMUTENS",
      "",
      "  10TH HOUSE =  10 ARI 30   MARS     SUN      " + kTail,
      "  11TH HOUSE =  10 TAU 30   MOON     " + kTail,
      "  12TH HOUSE =  10 GEM 30   MERCURY  " + kTail,
      "   1ST HOUSE =  10 CAN 30   JUPITER  " + kTail,
      "   2ND HOUSE =  10 LEO 30   SUN      " + kTail,
      "   3RD HOUSE =  10 VIR 30   MERCURY  " + kTail,
      "   4TH HOUSE =  10 LIB 30   VENUS    " + kTail,
      "   5TH HOUSE =  10 SCO 30   MARS     " + kTail,
      "   6TH HOUSE =  10 SAG 30   JUPITER  " + kTail,
      "   7TH HOUSE =  10 CPR 30   SATURN   MARS     " + kTail,
      "   8TH HOUSE =  10 AQU 30   MERCURY  " + kTail,
      "   9TH HOUSE =  10 PIS 30   JUPITER  " + kTail,
      "",
      "        MAIN DISPOSITORS",
      "",
      "  SUN        25 LIB 00   VENUS    " + kTail,
      "  MERCURY    19 LIB 45   VENUS    MERCURY  SATURN" + kTail,
      "  VENUS      20 GEM 00   MERCURY  " + kTail,
      "  MARS       09 VIR 30   MERCURY  " + kTail,
      "  MOON       00 CAN 00   MOON     MARS     " + kTail,
      "  ASC        10 CAN 30   JUPITER  " + kTail,
      "",
      "",
      "  Planet name     Degree            Antiscion        Contrantiscion",
      "",
      "  SUN            25 LIB 00          05 PIS 00          05 VIR 00",
      "  MERCURY        19 LIB 45          10 PIS 15          10 VIR 15",
      "  VENUS          20 GEM 00          10 CAN 00          10 CPR 00",
      "  MARS           09 VIR 30          20 ARI 30          20 LIB 30",
      "  MOON           00 CAN 00          00 CAN 00          00 CPR 00",
      "  ASC            10 CAN 30          19 GEM 30          19 SAG 30",
      "",
      "  VENUS      conjunct antiscion of ASC       ",
      "  MOON       conjunct antiscion of MOON      ",
      "  ASC        conjunct antiscion of VENUS     ",
      "  MERCURY    conjunct contrantiscion of MARS      ",
      "  MARS       conjunct contrantiscion of MERCURY   ",
  };
  const std::vector<std::string> report = Report(chart, enabled, ShippedTables());
  ASSERT_EQ(report.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report[i], expected[i]) << "line " << i;
}

struct NamesCase {
  double longitude;
  bool day;
  std::string names;
};

class AlmutenNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(AlmutenNamesTest, ShippedTables) {
  const NamesCase& c = GetParam();
  EXPECT_EQ(AlmutenNames(c.longitude, c.day, ShippedTables()), c.names);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, AlmutenNamesTest,
                         ::testing::Values(
                             // The three-way tie at 199 by night: two from the tables, Saturn appended.
                             NamesCase{199.4, false, "VENUS    MERCURY  SATURN"},
                             NamesCase{199.999, false, "VENUS    MERCURY  SATURN"},
                             NamesCase{199.4, true, "SATURN   "},
                             NamesCase{198.99, false, "VENUS    SATURN   "},
                             NamesCase{200.0, false, "VENUS    MERCURY  "}, NamesCase{0.0, true, "SUN      "},
                             NamesCase{359.99, true, "JUPITER  "}));

TEST(AlmutensReport, CuspAt199Point4InANightChartAppendsSaturn) {
  // Equal houses from 19 Cancer 24: the 4th cusp is 19 Libra 24; the Sun in the 1st house.
  const Chart chart = PlantedChart().EqualHousesFrom(109.4).Body(kSun, 120.0).Build();
  const std::vector<std::string> report = Report(chart, OnlyEnabled({kSun}), ShippedTables());
  EXPECT_EQ(report[9], "   4TH HOUSE =  19 LIB 24   VENUS    MERCURY  SATURN" + kTail);
}

struct DayNightCase {
  double sun;
  const char* cusp_line;  // the 10th cusp line; the MC stands at 10 Aries 30
};

class DayNightTest : public ::testing::TestWithParam<DayNightCase> {};

// The Sun in houses 7..12 makes a day chart, in houses 1..6 a night chart.
TEST_P(DayNightTest, SunsHouseChoosesTheTables) {
  const Chart chart = PlantedChart().EqualHousesFrom(100.5).Body(kSun, GetParam().sun).Build();
  const std::vector<std::string> report = Report(chart, OnlyEnabled({}), SunByDayMoonByNight());
  EXPECT_EQ(report[3], GetParam().cusp_line + kTail);
}

INSTANTIATE_TEST_SUITE_P(
    Houses, DayNightTest,
    ::testing::Values(DayNightCase{280.5, "  10TH HOUSE =  10 ARI 30   SUN      "},    // 7th
                      DayNightCase{100.0, "  10TH HOUSE =  10 ARI 30   SUN      "},    // 12th
                      DayNightCase{280.4, "  10TH HOUSE =  10 ARI 30   MOON     "},    // 6th
                      DayNightCase{100.5, "  10TH HOUSE =  10 ARI 30   MOON     "}));  // 1st

TEST(AlmutensReport, SaturnIsAppendedAt199OnlyByNight) {
  const DataTables tables = SunByDayMoonByNight();
  EXPECT_EQ(AlmutenNames(199.5, false, tables), "MOON     SATURN");
  EXPECT_EQ(AlmutenNames(199.5, true, tables), "SUN      ");
  EXPECT_EQ(AlmutenNames(200.0, false, tables), "MOON     ");
}

TEST(AlmutensReport, FirstTableEntryZeroPrintsNoName) {
  DataTables tables = SunByDayMoonByNight();
  tables.almuten_night1 = Filled("ALMUTN1.DAT", 0);
  tables.almuten_night2 = Filled("ALMUTN2.DAT", kMars);
  EXPECT_EQ(AlmutenNames(15.0, false, tables), "MARS     ");
  tables.almuten_night2 = Filled("ALMUTN2.DAT", 0);
  EXPECT_EQ(AlmutenNames(15.0, false, tables), "");
}

TEST(AlmutensReport, UnreadableTablesAreNamedInsteadOfAlmutens) {
  DataTables tables = SunByDayMoonByNight();
  tables.almuten_night1.problem = "The data file ALMUTN1.DAT was not found in the program folder /x.";
  tables.almuten_night1.values.clear();
  PlantedChart planted = PlantedChart().EqualHousesFrom(100.5).Body(kMoon, 45.0);
  const EnabledBodies enabled = OnlyEnabled({kMoon});

  // Night chart: the almutens give way to one line; the antiscia follow as usual.
  const std::vector<std::string> night = Report(planted.Body(kSun, 130.0).Build(), enabled, tables);
  const std::vector<std::string> expected_start = {
      "",
      "                                ALMUTENS",
      "",
      "  No almutens: the data file ALMUTN1.DAT is missing or damaged.",
      "",
      "",
      "  Planet name     Degree            Antiscion        Contrantiscion",
      "",
      "  MOON           15 TAU 00          15 LEO 00          15 AQU 00",
  };
  ASSERT_GE(night.size(), expected_start.size());
  EXPECT_EQ(std::vector<std::string>(night.begin(), night.begin() + expected_start.size()), expected_start);

  tables.almuten_night2.problem = "damaged";
  EXPECT_EQ(Report(planted.Body(kSun, 130.0).Build(), enabled, tables)[3],
            "  No almutens: the data files ALMUTN1.DAT and ALMUTN2.DAT are missing or damaged.");

  // Day chart: the day tables are fine, so the almutens are given.
  const std::vector<std::string> day = Report(planted.Body(kSun, 300.0).Build(), enabled, tables);
  EXPECT_EQ(day[3], "  10TH HOUSE =  10 ARI 30   SUN      " + kTail);
}

struct MirrorCase {
  double longitude;
  double antiscion;
  double contra_antiscion;
};

class MirrorPointTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorPointTest, AntiscionAndContraAntiscion) {
  const MirrorCase& c = GetParam();
  EXPECT_NEAR(Antiscion(c.longitude), c.antiscion, 1e-9);
  EXPECT_NEAR(ContraAntiscion(c.longitude), c.contra_antiscion, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, MirrorPointTest,
                         ::testing::Values(MirrorCase{0.0, 180.0, 0.0}, MirrorCase{90.0, 90.0, 270.0},
                                           MirrorCase{270.0, 270.0, 90.0},
                                           // Exactly 180 mirrors to 360, not 0.
                                           MirrorCase{180.0, 360.0, 180.0}, MirrorCase{45.0, 135.0, 315.0},
                                           MirrorCase{359.5, 180.5, 0.5},
                                           MirrorCase{200.25, 339.75, 159.75}));

TEST(AntisciaReport, AntiscionOf360PrintsAsZeroAries) {
  const Chart chart = PlantedChart().Body(kSun, 180.0).Build();
  const std::vector<std::string> report = Report(chart, OnlyEnabled({kSun}), SunByDayMoonByNight());
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "  SUN            00 LIB 00          00 ARI 00          00 LIB 00"),
            report.end());
  EXPECT_EQ(ConjunctionLines(report),
            std::vector<std::string>{"  SUN        conjunct contrantiscion of SUN       "});
}

struct ConjunctionCase {
  const char* name;
  std::vector<std::pair<BodyId, double>> bodies;  // the only bodies enabled
  std::vector<std::string> lines;
};

class ConjunctionTest : public ::testing::TestWithParam<ConjunctionCase> {};

TEST_P(ConjunctionTest, ListedWithinOneDegreeAcrossZeroAries) {
  const ConjunctionCase& c = GetParam();
  PlantedChart planted;
  EnabledBodies enabled = OnlyEnabled({});
  for (const auto& [body, longitude] : c.bodies) {
    planted.Body(body, longitude);
    enabled.Set(body, true);
  }
  EXPECT_EQ(ConjunctionLines(Report(planted.Build(), enabled, SunByDayMoonByNight())), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ConjunctionTest,
    ::testing::Values(
        // 90 and 270 are their own antiscia and each other's contra-antiscia.
        ConjunctionCase{
            "OwnAntiscion",
            {{kSun, 270.0}, {kMoon, 90.0}},
            {"  SUN        conjunct antiscion of SUN       ", "  MOON       conjunct antiscion of MOON      ",
             "  SUN        conjunct contrantiscion of MOON      ",
             "  MOON       conjunct contrantiscion of SUN       "}},
        // 0.3 against the Moon's antiscion 359.8 is 359.5 apart: a conjunction across 0 Aries.
        ConjunctionCase{
            "AcrossZeroAries",
            {{kSun, 0.3}, {kMoon, 180.2}},
            {"  SUN        conjunct antiscion of MOON      ", "  MOON       conjunct antiscion of SUN       ",
             "  SUN        conjunct contrantiscion of SUN       ",
             "  MOON       conjunct contrantiscion of MOON      "}},
        // Just beyond one degree on either side.
        ConjunctionCase{"BeyondOneDegree", {{kSun, 10.0}, {kMoon, 171.01}}, {}},
        // The south node is left out of the table but not out of the conjunctions.
        ConjunctionCase{
            "SouthNode",
            {{kNorthNode, 90.4}, {kSouthNode, 270.4}},
            {"  N. NODE    conjunct antiscion of N. NODE   ", "  S. NODE    conjunct antiscion of S. NODE   ",
             "  N. NODE    conjunct contrantiscion of S. NODE   ",
             "  S. NODE    conjunct contrantiscion of N. NODE   "}}),
    [](const ::testing::TestParamInfo<ConjunctionCase>& info) { return std::string(info.param.name); });

TEST(AntisciaReport, SouthNodeHasNoTableRow) {
  const Chart chart = PlantedChart().Body(kNorthNode, 90.4).Body(kSouthNode, 270.4).Build();
  const std::vector<std::string> report =
      Report(chart, OnlyEnabled({kNorthNode, kSouthNode}), SunByDayMoonByNight());
  const auto heading = std::find(report.begin(), report.end(),
                                 "  Planet name     Degree            Antiscion        Contrantiscion");
  ASSERT_NE(heading, report.end());
  EXPECT_EQ(*(heading + 2), "  N. NODE        00 CAN 24          29 GEM 36          29 SAG 36");
  EXPECT_EQ(*(heading + 3), "");
  // Both nodes have main dispositor lines (the planted Sun in the 10th house makes a day chart).
  EXPECT_NE(std::find(report.begin(), report.end(), "  S. NODE    00 CPR 24   SUN      " + kTail),
            report.end());
}

}  // namespace
}  // namespace quorvane::core
