/*
 * Tests turning the report buffer into a saved file. SavedReportText ends each slot with CRLF,
 * adds the empty last slot, and writes a form-feed line at each page break and at the end.
 * SavedPageLength turns option 50 into a page length, and ProposedReportFileName proposes a name.
 * SaveReportBuffer writes the file or posts a notice saying why not.
 */
#include "report/saved_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// Slots after which a form-feed line follows, the final one reported as -1.
std::vector<int> FormFeedSlots(const std::string& text) {
  std::vector<int> slots;
  std::istringstream in(text);
  std::string line;
  int slot = -1;
  while (std::getline(in, line)) {
    if (line == "\f\r") {
      slots.push_back(slot);
    } else {
      ++slot;
    }
  }
  return slots;
}

TEST(SavedReportText, BreaksPagesAfterEveryPageLengthSlots) {
  const std::string text = SavedReportText(NumberedLines(130), SavedPageLength(61.0f));
  EXPECT_EQ(FormFeedSlots(text), (std::vector<int>{60, 120, 130}))
      << "breaks after slots 60 and 120 and one at the end (after the empty slot 130)";
  // The expected tail is 15 characters (8 + 2 + 2 + 3), so finding it at size() - 15 proves it
  // ends the text.
  EXPECT_EQ(text.rfind("line 129\r\n\r\n\f\r\n"), text.size() - 15)
      << "the empty last slot, then the final break";
}

TEST(SavedReportText, APageLengthBelowOneMeansNoPageBreaks) {
  // Option values of 1.4, 1 and below all give length 0, which leaves only the closing break; 2
  // gives a length of 1.
  for (float option50 : {1.0f, 1.4f, 0.0f, -7.0f}) {
    EXPECT_EQ(SavedPageLength(option50), 0) << option50;
    EXPECT_EQ(FormFeedSlots(SavedReportText(NumberedLines(5), SavedPageLength(option50))),
              (std::vector<int>{5}))
        << "only the final break with option 50 = " << option50;
  }
  EXPECT_EQ(SavedPageLength(2.0f), 1);
}

TEST(ProposedReportFileName, TakesTheTitlesFirstWordOrEightCharacters) {
  EXPECT_EQ(ProposedReportFileName("Graduation - election chart"), "Graduati.DOC");
  EXPECT_EQ(ProposedReportFileName("Now"), "Now.DOC");
  EXPECT_EQ(ProposedReportFileName("Now - election chart"), "Now.DOC");
  EXPECT_EQ(ProposedReportFileName("Wedding - election chart"), "Wedding.DOC");
}

// Separators, dots, backslashes and tabs are dropped from the first word before the cut, so
// "../../etc/passwd" becomes "etcpasswd" and then "etcpassw". A word left empty, as "///" is,
// falls back to "Quorvane report.DOC". The cut counts characters, so "Müllerstraße" keeps
// "Müllerst" with the ü whole.
TEST(ProposedReportFileName, StaysInTheFolderAndVisible) {
  struct Case {
    const char* title;
    const char* expected;
  };
  for (const Case c :
       {Case{" - election chart", "Quorvane report.DOC"},
        Case{"../../etc/passwd - election chart", "etcpassw.DOC"}, Case{"a/b - election chart", "ab.DOC"},
        Case{"\\\\server x", "server.DOC"}, Case{"Tab\tbed - election chart", "Tabbed.DOC"},
        Case{".hidden - election chart", "hidden.DOC"}, Case{"/// - x", "Quorvane report.DOC"},
        Case{"Hochzeit M\xc3\xbcller", "Hochzeit.DOC"},
        Case{"M\xc3\xbcllerstra\xc3\x9f"
             "e - x",
             "M\xc3\xbcllerst.DOC"}}) {
    EXPECT_EQ(ProposedReportFileName(c.title), c.expected) << c.title;
  }
}

// An empty buffer gives a plain notice and creates no file. A saved buffer gets the empty last
// slot and the closing form feed. An unwritable folder gives a warning and false.
TEST(SaveReportBuffer, WritesTheBufferOrSaysWhyNot) {
  RecordingNotifier notifier;
  ReportLines lines(notifier);
  const testing_support::TempFolder folder;
  const std::filesystem::path file = folder / "QUORVANE_SAVE_TEST.DOC";
  EXPECT_FALSE(SaveReportBuffer(lines, file, 61.0f, notifier));
  ASSERT_EQ(notifier.notices.size(), 1u);
  EXPECT_EQ(notifier.notices[0], (core::PlainInformationNotice("No data to write to file.")));
  EXPECT_FALSE(std::filesystem::exists(file));

  lines.BeginReport();
  lines.AppendLine("first");
  lines.AppendLine("second");
  ASSERT_TRUE(SaveReportBuffer(lines, file, 61.0f, notifier));
  EXPECT_EQ(testing_support::ReadWholeFile(file), "first\r\nsecond\r\n\r\n\f\r\n");

  notifier.notices.clear();
  EXPECT_FALSE(SaveReportBuffer(lines, "/nonexistent/folder/REPORT.DOC", 61.0f, notifier));
  ASSERT_EQ(notifier.notices.size(), 1u);
  EXPECT_EQ(notifier.notices[0].title, "Warning!");
}

}  // namespace
}  // namespace quorvane::core
