/*
 * Checks how a chart header becomes report text: the title line and the date line written by
 * WriteReportHeader, and the helpers for coordinates, dates and titles. Numbers are kept packed,
 * with whole units before the point and two digits after, and the tests show each becoming text
 * with its direction letter or A.M./P.M. mark.
 */
#include "engine/chart_header.h"

#include <gtest/gtest.h>

#include "report/report_header.h"

namespace quorvane::core {
namespace {

// Packed values print with the point replaced: 122.25 west becomes "122w25", 47.05 north "47n05",
// and clock 9.30 with is_pm becomes "9.30 P.M.".
ChartHeader SeattleHeader() {
  ChartHeader header;
  header.title = "Opening - election chart";
  header.day = 4;
  header.month = 12;
  header.year = 2026;
  header.clock_time = 9.30;
  header.is_pm = true;
  header.time_zone = 8.0f;
  header.packed_longitude = 122.25;
  header.is_east = false;
  header.packed_latitude = 47.05;
  header.is_south = false;
  return header;
}

TEST(WriteReportHeader, WritesTitleAndDateLine) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  WriteReportHeader(SeattleHeader(), lines);
  EXPECT_EQ(lines.CurrentReport(),
            (std::vector<std::string>{"  Opening - election chart",
                                      "04 Dec 2026      TZ = 8.0      9.30 P.M.   122w25    47n05"}));
}

// A negative packed value loses its sign and takes its hemisphere from the flag: -33.52 with
// is_south gives "33s52". Clock 12.0 without is_pm prints as "12.00 A.M.".
TEST(ReportHeaderDateLine, ZonesAndHemispheres) {
  ChartHeader header = SeattleHeader();
  header.time_zone = -5.0f;
  header.clock_time = 12.0;
  header.is_pm = false;
  header.packed_longitude = -0.0;
  header.is_east = true;
  header.packed_latitude = -33.52;
  header.is_south = true;
  EXPECT_EQ(ReportHeaderDateLine(header), "04 Dec 2026      TZ = -5.0      12.00 A.M.   0e00    33s52");
  header.time_zone = 5.5f;
  // A half-hour zone keeps its one decimal; searching for "TZ = 5.5 " checks the value without
  // fixing the padding after it.
  EXPECT_NE(ReportHeaderDateLine(header).find("TZ = 5.5 "), std::string::npos);
}

TEST(CoordinateText, ReplacesThePointByTheDirection) {
  EXPECT_EQ(CoordinateText(122.25, "WEST"), "122w25");
  EXPECT_EQ(CoordinateText(47.05, "NORTH"), "47n05");
  EXPECT_EQ(CoordinateText(0.0, "EAST"), "0e00") << "0 degrees East stays East";
  // The sign is dropped and the direction comes only from the argument, so -2.21 east gives
  // "2e21".
  EXPECT_EQ(CoordinateText(-2.21, "EAST"), "2e21");
  EXPECT_EQ(CoordinateText(-33.52, "SOUTH"), "33s52");
}

TEST(DateText, FollowsTheRegionalOrder) {
  EXPECT_EQ(DateText(13, 12, 2026, DateOrder::kMonthDayYear), "12/13/2026");
  EXPECT_EQ(DateText(13, 12, 2026, DateOrder::kDayMonthYear), "13/12/2026");
  // Year-first order pads neither month nor day: "2026/1/3".
  EXPECT_EQ(DateText(3, 1, 2026, DateOrder::kYearMonthDay), "2026/1/3");
}

TEST(ChartTitle, NamesTheEventOrNow) {
  EXPECT_EQ(ChartTitle("Wedding", false), "Wedding - election chart");
  EXPECT_EQ(ChartTitle("Now", false), "Now - election chart");
  // When the second argument is true the event name is ignored and the title is just "Now".
  EXPECT_EQ(ChartTitle("Wedding", true), "Now");
}

}  // namespace
}  // namespace quorvane::core
