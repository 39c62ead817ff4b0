// Reading the scan file back for the angles graph, its vertical scale and its labels.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "scan/angles_graph_file.h"
#include "scan/angles_graph_labels.h"
#include "scan/angles_graph_scale.h"
#include "scan/day_scan.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

std::string Heading(const std::string& hour, const std::string& minute, const std::string& pm,
                    const std::string& length, const std::string& step) {
  return "Election\r\n12/13/2026\r\n" + hour + "\r\n" + minute + "\r\n" + pm + "\r\n" + length + "\r\n" +
         step + "\r\n";
}

// Values are written with ScanValueText, the scan's own number format, stepping by 0.25 from
// first.
std::string Values(int count, float first = 0.0f) {
  std::string text;
  for (int i = 0; i < count; ++i) text += ScanValueText(first + static_cast<float>(i) * 0.25f) + "\r\n";
  return text;
}

// Only warnings count, and the words need only appear somewhere in the text.
bool Mentions(const RecordingNotifier& notifier, const std::string& words) {
  for (const Notice& notice : notifier.notices) {
    if (notice.title == kWarningTitle && notice.text.find(words) != std::string::npos) return true;
  }
  return false;
}

struct HeadingCase {
  const char* name;
  std::string text;
  const char* message;  // nullptr: the heading is accepted
  int point_count = 0;
};

// Accepted headings give length / step + 1 points: 1440 / 1 gives 1441, 360 / 7 gives 51 + 1 = 52,
// and length 0 gives a single point. Blanks around items, bare LF line ends and commas in place of
// line ends are all accepted; the one-line case has length 2, so 3 points. Each rejected heading
// yields no graph and exactly one warning.
TEST(AnglesGraphFile, HeadingsOutsideTheirRangesGiveAMessageAndNoGraph) {
  const HeadingCase cases[] = {
      {"whole day", Heading("12", "0", "0", "1440", "1") + Values(1441), nullptr, 1441},
      {"quarter day", Heading("6", "0", "1", "360", "1") + Values(361), nullptr, 361},
      {"blanks and LF only", "Election\n12/13/2026\n 6 \n0\n1\n 360\n1 \n" + Values(361), nullptr, 361},
      {"items on one line", "Election,12/13/2026,12,0,0,2,1,5,6,7", nullptr, 3},
      {"length 0 is one point", Heading("12", "0", "0", "0", "1") + "4\r\n", nullptr, 1},
      {"step that does not divide", Heading("12", "0", "0", "360", "7") + Values(52), nullptr, 52},
      {"step 0", Heading("12", "0", "0", "1440", "0"), "step in minutes", 0},
      {"negative step", Heading("12", "0", "0", "1440", "-1"), "step in minutes", 0},
      {"fractional step", Heading("12", "0", "0", "1440", "0.5"), "step in minutes", 0},
      {"negative length", Heading("12", "0", "0", "-60", "1"), "length in minutes", 0},
      {"length beyond a day", Heading("12", "0", "0", "1441", "1"), "length in minutes", 0},
      {"huge length", Heading("12", "0", "0", "99999999999", "1"), "length in minutes", 0},
      {"length not a number", Heading("12", "0", "0", "all", "1"), "length in minutes", 0},
      {"hour 0", Heading("0", "0", "0", "1440", "1"), "start hour", 0},
      {"hour 13", Heading("13", "0", "0", "1440", "1"), "start hour", 0},
      {"minute 60", Heading("12", "60", "0", "1440", "1"), "start minute", 0},
      {"P.M. flag 2", Heading("12", "0", "2", "1440", "1"), "P.M. flag", 0},
      {"heading cut short", "Election\r\n12/13/2026\r\n12\r\n0\r\n0\r\n1440\r\n", "incomplete", 0},
      {"another file", "Name,Value\r\n1,2\r\n", "not a day scan file", 0},
      {"empty file", "", "not a day scan file", 0},
  };
  for (const HeadingCase& test : cases) {
    RecordingNotifier notifier;
    const auto graph = ParseAnglesGraph(test.text, notifier);
    if (test.message == nullptr) {
      ASSERT_TRUE(graph.has_value()) << test.name;
      EXPECT_EQ(graph->point_count, test.point_count) << test.name;
      // The text after << is built only when the expectation fails, so front() is read only when a
      // notice exists.
      EXPECT_TRUE(notifier.notices.empty()) << test.name << ": " << notifier.notices.front().text;
    } else {
      EXPECT_FALSE(graph.has_value()) << test.name;
      ASSERT_EQ(notifier.notices.size(), 1u) << test.name;
      EXPECT_TRUE(Mentions(notifier, test.message)) << test.name << ": " << notifier.notices.front().text;
    }
  }
}

// Hour 6 with the P.M. flag starts at minute 1080, and 1080 + 360 = 1440 wraps to 12:00 am. Hour
// 12 with the flag set is noon.
TEST(AnglesGraphFile, TheHeadingGivesTheDateAndTheMinuteOfEveryPoint) {
  RecordingNotifier notifier;
  const auto graph = ParseAnglesGraph(Heading("6", "0", "1", "360", "1") + Values(361), notifier);
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->date_text, "12/13/2026");
  EXPECT_EQ(graph->start_minute_of_day, 18 * 60);
  EXPECT_EQ(TimeLabel(graph->MinuteOfDay(0)), "06:00 pm");
  EXPECT_EQ(TimeLabel(graph->MinuteOfDay(360)), "12:00 am") << "the quarter ends at midnight";

  const auto noon = ParseAnglesGraph(Heading("12", "0", "1", "360", "1") + Values(361), notifier);
  ASSERT_TRUE(noon);
  EXPECT_EQ(TimeLabel(noon->MinuteOfDay(0)), "12:00 pm");
}

// The point count comes from the heading whatever the file holds. Extra values are read only up to
// it, and a short or long file gives one warning with both counts.
TEST(AnglesGraphFile, ShortAndLongFilesAreSaidAndReadUpToThePointCount) {
  struct Case {
    const char* name;
    int values_in_file;
    int values_read;
    const char* message;
  };
  const Case cases[] = {
      {"exact", 1441, 1441, nullptr},
      {"short", 100, 100, "is short: it holds 100 of the 1441 values"},
      {"no values", 0, 0, "is short: it holds 0 of the 1441 values"},
      {"long", 1500, 1441, "more than the 1441 values"},
  };
  for (const Case& test : cases) {
    RecordingNotifier notifier;
    const auto graph =
        ParseAnglesGraph(Heading("12", "0", "0", "1440", "1") + Values(test.values_in_file), notifier);
    ASSERT_TRUE(graph) << test.name;
    EXPECT_EQ(graph->point_count, 1441) << test.name;
    EXPECT_EQ(static_cast<int>(graph->values.size()), test.values_read) << test.name;
    if (test.message == nullptr) {
      EXPECT_TRUE(notifier.notices.empty()) << test.name;
    } else {
      ASSERT_EQ(notifier.notices.size(), 1u) << test.name;
      EXPECT_TRUE(Mentions(notifier, test.message)) << test.name << ": " << notifier.notices.front().text;
    }
  }
}

TEST(AnglesGraphFile, NumbersAreReadWithAPointAndBadValuesAreSaidOnceAndLeftOut) {
  RecordingNotifier notifier;
  const std::string text =
      Heading("12", "0", "0", "6", "1") + " 4.25 \r\n+3\r\nabc\r\n-1.5\r\n12.5.3\r\n1e999\r\nnan\r\n";
  const auto graph = ParseAnglesGraph(text, notifier);
  ASSERT_TRUE(graph);
  ASSERT_EQ(graph->values.size(), 7u);
  EXPECT_FLOAT_EQ(graph->values[0], 4.25f);
  EXPECT_FLOAT_EQ(graph->values[1], 3.0f);
  EXPECT_TRUE(std::isnan(graph->values[2]));
  EXPECT_FLOAT_EQ(graph->values[3], -1.5f) << "a bad value does not stop the reading";
  EXPECT_TRUE(std::isnan(graph->values[4]));
  EXPECT_TRUE(std::isnan(graph->values[5]));
  EXPECT_TRUE(std::isnan(graph->values[6]));
  ASSERT_EQ(notifier.notices.size(), 1u);
  EXPECT_TRUE(Mentions(notifier, "4 values that are not numbers (the first on line 10: \"abc\")"))
      << notifier.notices.front().text;
  EXPECT_TRUE(graph->HasValues());
}

// With one bad value the message uses the singular wording, and with no number at all there is
// nothing to draw.
TEST(AnglesGraphFile, OnlyBadValuesLeaveNothingToDraw) {
  RecordingNotifier notifier;
  const auto graph = ParseAnglesGraph(Heading("12", "0", "0", "0", "1") + "x\r\n", notifier);
  ASSERT_TRUE(graph);
  EXPECT_FALSE(graph->HasValues());
  EXPECT_TRUE(Mentions(notifier, "a value that is not a number (line 8: \"x\")"));
}

// The values i % 37 × 1.25 - 20 are multiples of 0.25 and exact in a float, so the write and read
// round trip can be checked with exact equality. The date text comes back as written, not
// reinterpreted.
TEST(AnglesGraphFile, TheFileTheScanWritesReadsBackValueForValue) {
  const testing_support::TempFolder folder;
  DayScan scan;
  scan.date_text = "13/12/2026";
  scan.start_hour = 6;
  scan.start_pm = true;
  scan.length_minutes = 360;
  for (int i = 0; i <= 360; ++i) scan.values.push_back(static_cast<float>(i % 37) * 1.25f - 20.0f);
  RecordingNotifier notifier;
  ASSERT_TRUE(WriteDayScanFile(folder.path(), scan, notifier));

  const auto graph = ReadAnglesGraphFile(DayScanFilePath(folder.path()), notifier);
  ASSERT_TRUE(graph);
  EXPECT_TRUE(notifier.notices.empty());
  EXPECT_EQ(graph->date_text, "13/12/2026");
  EXPECT_EQ(graph->values, scan.values);
}

TEST(AnglesGraphFile, AMissingFileIsSaid) {
  RecordingNotifier notifier;
  EXPECT_FALSE(ReadAnglesGraphFile("/nonexistent/angles/temp.csv", notifier));
  EXPECT_TRUE(Mentions(notifier, "/nonexistent/angles/temp.csv cannot be read"));
}

// A fifth of the axis range picks the tick step: 100 from 100 up, then 50, 20, 10, 5, 3 and 2 at
// those thresholds, and 1 below 2, zero included.
TEST(AnglesGraphScale, TheTickTable) {
  const std::pair<double, double> cases[] = {{500, 100}, {100, 100}, {99.9, 50}, {50, 50}, {49, 20}, {20, 20},
                                             {19.9, 10}, {10, 10},   {9, 5},     {5, 5},   {4.9, 3}, {3, 3},
                                             {2.5, 2},   {2, 2},     {1.99, 1},  {0.4, 1}, {0, 1}};
  for (const auto& [fifth, step] : cases) EXPECT_EQ(TickStepForFifth(fifth), step) << fifth;
}

TEST(AnglesGraphScale, AxisRounding) {
  struct Case {
    const char* name;
    std::vector<float> values;
    double top;
    double bottom;
    double tick_step;
    std::vector<double> ticks;
  };
  // For the last case a fifth of 10006 is about 2001, whose table step of 100 would mean about a
  // hundred ticks, beyond the 50 the name allows, so 1000 is expected.
  const Case cases[] = {
      {"all equal", {4.2f, 4.2f, 4.2f}, 5, 3, 1, {3, 4, 5}},
      {"either side of zero", {-37.4f, 12.0f, 52.3f}, 55, -38, 10, {-30, -20, -10, 0, 10, 20, 30, 40, 50}},
      {"halves round to even", {2.5f, -2.5f}, 5, -3, 1, {-3, -2, -1, 0, 1, 2, 3, 4, 5}},
      {"top already a multiple of 5", {-6.0f, 9.0f}, 10, -7, 3, {-6, -3, 0, 3, 6, 9}},
      {"entirely above 200", {300.0f, 350.0f}, 355, 199, 20, {200, 220, 240, 260, 280, 300, 320, 340}},
      {"entirely below -200", {-300.0f, -250.0f}, -195, -301, 20, {-300, -280, -260, -240, -220, -200}},
      {"bad values left out", {NAN, 1.0f, NAN}, 5, 0, 1, {0, 1, 2, 3, 4, 5}},
      {"a range too wide for 50 ticks",
       {0.0f, 10000.0f},
       10005,
       -1,
       1000,
       {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}},
  };
  for (const Case& test : cases) {
    const auto scale = ScaleFor(test.values);
    ASSERT_TRUE(scale) << test.name;
    EXPECT_EQ(scale->top, test.top) << test.name;
    EXPECT_EQ(scale->bottom, test.bottom) << test.name;
    EXPECT_EQ(scale->tick_step, test.tick_step) << test.name;
    EXPECT_EQ(scale->ticks, test.ticks) << test.name;
  }
}

// No finite value, whether the list is empty or all NaN, means no scale at all.
TEST(AnglesGraphScale, NoValuesGiveNoAxis) {
  EXPECT_FALSE(ScaleFor({}));
  EXPECT_FALSE(ScaleFor({NAN, NAN}));
}

// Heights run downward: the top value sits at 0 and the bottom at kPlotHeight. 8.5 is midway
// between -38 and 55, so height 240 is the expected middle of the plot, and ValueAt undoes
// HeightOf.
TEST(AnglesGraphScale, HeightsAndValuesMapBothWays) {
  const GraphScale scale = *ScaleFor({-37.4f, 52.3f});  // -38 .. 55
  EXPECT_DOUBLE_EQ(scale.HeightOf(55), 0.0);
  EXPECT_DOUBLE_EQ(scale.HeightOf(-38), kPlotHeight);
  EXPECT_DOUBLE_EQ(scale.ValueAt(240), 8.5);
  EXPECT_DOUBLE_EQ(scale.ValueAt(scale.HeightOf(12.25)), 12.25);
}

// Uses the same point-count rule as the heading; integer division drops a partial step, so 360 / 7
// gives 52 points.
AnglesGraph GraphOf(int length, int step) {
  AnglesGraph graph;
  graph.length_minutes = length;
  graph.step_minutes = step;
  graph.point_count = length / step + 1;
  return graph;
}

// PointIndexAt takes the nearest point, so 0.49 of a spacing stays at 0 and 0.51 moves to 1.
// Positions outside the plot clamp to the first or last point. Points are placed by minute over
// the length, so with a 7-minute step point 51 is minute 357, short of the right edge, and 350/360
// of the width (minute 350) picks point 50.
TEST(AnglesGraphScale, ThePointUnderThePointer) {
  struct Case {
    double x;
    AnglesGraph graph;
    int index;
  };
  const AnglesGraph day = GraphOf(1440, 1);
  const double spacing = kPlotWidth / 1440;
  const Case cases[] = {{0, day, 0},
                        {spacing * 0.49, day, 0},
                        {spacing * 0.51, day, 1},
                        {spacing * 390, day, 390},
                        {kPlotWidth, day, 1440},
                        {-10, day, 0},
                        {kPlotWidth + 10, day, 1440},
                        {320, GraphOf(2, 1), 1},
                        {500, GraphOf(0, 1), 0},
                        // 360 / 7: the last point (51) is minute 357, short of the axis' end.
                        {kPlotWidth, GraphOf(360, 7), 51},
                        {kPlotWidth * 350 / 360, GraphOf(360, 7), 50}};
  for (const Case& test : cases) EXPECT_EQ(PointIndexAt(test.graph, test.x), test.index) << test.x;
  EXPECT_DOUBLE_EQ(PointX(day, 1440), kPlotWidth);
  EXPECT_DOUBLE_EQ(PointX(GraphOf(360, 7), 51), kPlotWidth * 357 / 360);
  // A zero-length graph has its one point at x 0.
  EXPECT_DOUBLE_EQ(PointX(GraphOf(0, 1), 0), 0.0);
}

// Minutes map to a zero-padded 12-hour clock: 0 is 12:00 am and 720 is 12:00 pm. Minutes from 1440
// wrap around, so 1500 gives 01:00 am.
TEST(AnglesGraphLabels, TimeLabelsComeFromWholeMinutes) {
  const std::pair<int, const char*> cases[] = {{0, "12:00 am"},    {1, "12:01 am"},    {59, "12:59 am"},
                                               {60, "01:00 am"},   {390, "06:30 am"},  {719, "11:59 am"},
                                               {720, "12:00 pm"},  {1110, "06:30 pm"}, {1439, "11:59 pm"},
                                               {1440, "12:00 am"}, {1500, "01:00 am"}};
  for (const auto& [minute, label] : cases) EXPECT_EQ(TimeLabel(minute), label) << minute;
  // The whole-day scan: point 1110 is 06:30 pm, never 06:29 pm.
  AnglesGraph graph;
  graph.start_minute_of_day = 0;
  // MinuteOfDay gives whole minutes, so from a midnight start point i labels exactly like minute
  // i.
  for (int i = 0; i <= 1440; ++i) EXPECT_EQ(TimeLabel(graph.MinuteOfDay(i)), TimeLabel(i)) << i;
}

// Two decimals, then the given time; -0.004 rounds to 0.00 without a minus sign.
TEST(AnglesGraphLabels, ReadOutFormatting) {
  const std::pair<double, const char*> cases[] = {
      {12.345, "12.35 dynes at 06:30 pm"},   {-3.5, "-3.50 dynes at 06:30 pm"},
      {0.5, "0.50 dynes at 06:30 pm"},       {0, "0.00 dynes at 06:30 pm"},
      {1234.5, "1234.50 dynes at 06:30 pm"}, {-0.004, "0.00 dynes at 06:30 pm"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ReadOutText(value, "06:30 pm"), text) << value;
}

TEST(AnglesGraphLabels, CaptionsNameTheDateAndTheHouseSystem) {
  EXPECT_EQ(GraphDateCaption("12/13/2026"), "Reduzuzi Dizuvuzada on 12/13/2026");
  EXPECT_EQ(GraphWindowCaption("4.4", "Koch"), "Reduzuzi Dizuvuzada - v4.4 - Koch houses");
}

}  // namespace
}  // namespace quorvane::core
