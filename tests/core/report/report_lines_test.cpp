/*
 * Tests ReportLines, which keeps the current report and a longer-lived text buffer and posts its
 * messages through a notifier that the tests record. BeginReport restarts only the report, and
 * each appended line goes into both lists. ShowReport adds a blank line to the buffer and returns
 * the report with an extra empty last slot. A full buffer is cleared after a warning.
 */
#include "report/report_lines.h"

#include <gtest/gtest.h>

namespace quorvane::core {
namespace {

// Three lines give four in the buffer (the added blank) and five shown slots. DataWindowText ends
// every slot with CRLF, the empty ones too.
TEST(ShowReport, AddsABlankLineAndTheEmptyLastSlot) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  lines.AppendLine("one");
  lines.AppendLine("two");
  lines.AppendLine("three");
  const std::vector<std::string> shown = ShowReport(lines);
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "", ""}));
  EXPECT_EQ(DataWindowText(shown), "one\r\ntwo\r\nthree\r\n\r\n\r\n");
  EXPECT_EQ(lines.BufferCount(), 4) << "the blank line is part of the buffer too";
}

// With nothing buffered no blank line is added, so the count stays at 0.
TEST(ShowReport, ShowsNothingWhenTheBufferIsEmpty) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  EXPECT_TRUE(ShowReport(lines).empty());
  EXPECT_EQ(lines.BufferCount(), 0);
}

TEST(ReportLines, BeginReportRestartsTheReportButKeepsTheBuffer) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  lines.AppendLine("first report");
  lines.BeginReport();
  lines.AppendBlankLine();
  EXPECT_EQ(lines.CurrentReport(), (std::vector<std::string>{""}));
  EXPECT_EQ(lines.TextBuffer(), (std::vector<std::string>{"first report", ""}));
}

TEST(ReportLines, ClearAllDataEmptiesOnlyTheBuffer) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  lines.AppendLine("kept on screen");
  // Clearing leaves the report alone, so what is on screen still counts one line, and the user
  // gets one information notice.
  lines.ClearAllData();
  EXPECT_EQ(lines.BufferCount(), 0);
  EXPECT_EQ(lines.ReportCount(), 1);
  ASSERT_EQ(notifier.notices.size(), 1u);
  EXPECT_EQ(notifier.notices[0], (core::InformationNotice("All data cleared from buffer.")));
}

// Four reports of 10000 lines each. The buffer is emptied once, giving two notices rather than
// four, and the line that triggered the clear is kept. That leaves 40000 - kMaxLines lines.
TEST(ReportLines, AFullBufferIsClearedWithTwoMessagesAndTheLineKept) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  for (int report = 0; report < 4; ++report) {
    lines.BeginReport();
    for (int i = 0; i < 10000; ++i) lines.AppendLine("x");
  }
  ASSERT_EQ(notifier.notices.size(), 2u);
  EXPECT_EQ(notifier.notices[0].title, "Warning!");
  EXPECT_EQ(notifier.notices[0].text,
            "Buffer cannot hold any more data. I will clear the buffer once you click OK.");
  EXPECT_EQ(notifier.notices[1], (core::InformationNotice("All data cleared from buffer.")));
  EXPECT_EQ(lines.BufferCount(), 40000 - ReportLines::kMaxLines);
  EXPECT_EQ(lines.ReportCount(), 10000);
}

// A single report longer than kMaxLines stops at the limit and sets ReportCutShort, and the 50
// extra lines bring no further warning.
TEST(ReportLines, AReportLongerThanTheLimitStopsInsteadOfLooping) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  lines.BeginReport();
  for (int i = 0; i < ReportLines::kMaxLines + 50; ++i) lines.AppendLine("y");
  EXPECT_EQ(lines.ReportCount(), ReportLines::kMaxLines);
  EXPECT_TRUE(lines.ReportCutShort());
  int warnings = 0;
  for (const Notice& notice : notifier.notices) warnings += notice.title == "Warning!";
  EXPECT_EQ(warnings, 1) << "the user is told once";
}

}  // namespace
}  // namespace quorvane::core
