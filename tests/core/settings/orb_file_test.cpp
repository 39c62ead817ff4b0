/*
 * Checks how an orb file becomes an OrbTable. ParseOrbTable reads the leading number from the
 * first seven characters of each line. It stops at the first empty line or after the seventeenth
 * line, returns how many lines it read, and leaves every other orb as it was. LoadOrbTable reads a
 * file from disk and, when the file is missing or unreadable, keeps the previous orbs and adds a
 * warning. Nines fills the table first, so a test can see which orbs a file changed.
 */
#include "settings/orb_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;

std::vector<float> AllOrbs(const OrbTable& orbs) {
  // Gathers the orbs in order; they are indexed from 1 to kCount.
  std::vector<float> values;
  for (int i = 1; i <= OrbTable::kCount; ++i) values.push_back(orbs[i]);
  return values;
}

// Every orb set to 9, so a test sees which ones a file changed.
OrbTable Nines() {
  OrbTable orbs;
  for (int i = 1; i <= OrbTable::kCount; ++i) orbs.Set(i, 9.0f);
  return orbs;
}

TEST(ParseOrbTable, ReadsOneOrbPerLineFromTheFirstSevenCharacters) {
  OrbTable orbs;
  // The fourth line has no number and the fifth's 12 starts after the seventh character, so both
  // give 0, and -1.25 is read as it stands. The count is 6 because every non-empty line counts,
  // with or without a number.
  const int count = ParseOrbTable(
      "8      conjunction\r\n6.5    sextile\r\n  7    square\r\ntrine\r\n        12\r\n-1.25  odd but "
      "read\r\n",
      orbs);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(orbs[1], 8.0f);
  EXPECT_EQ(orbs[2], 6.5f);
  EXPECT_EQ(orbs[3], 7.0f);
  EXPECT_EQ(orbs[4], 0.0f) << "a line without a number gives 0";
  EXPECT_EQ(orbs[5], 0.0f) << "a number after the seventh character is not read";
  EXPECT_EQ(orbs[6], -1.25f);
}

TEST(ParseOrbTable, StopsAtTheFirstEmptyLineAndKeepsTheOtherOrbs) {
  OrbTable orbs = Nines();
  EXPECT_EQ(ParseOrbTable("1\n2\n\n4\n5\n", orbs), 2);
  std::vector<float> expected(OrbTable::kCount, 9.0f);
  expected[0] = 1.0f;
  expected[1] = 2.0f;
  EXPECT_EQ(AllOrbs(orbs), expected);
  // The same with CR LF line ends: a line holding only CR is empty.
  orbs = Nines();
  EXPECT_EQ(ParseOrbTable("1\r\n2\r\n\r\n4\r\n", orbs), 2);
  EXPECT_EQ(AllOrbs(orbs), expected);
}

TEST(ParseOrbTable, ShortFilesLeaveTheLaterOrbsAlone) {
  OrbTable orbs = Nines();
  EXPECT_EQ(ParseOrbTable("3\n4", orbs), 2) << "the last line needs no line end";
  EXPECT_EQ(orbs[1], 3.0f);
  EXPECT_EQ(orbs[2], 4.0f);
  EXPECT_EQ(orbs[3], 9.0f);
  // An empty text reads no line, returns 0 and leaves the orbs set by the call before.
  EXPECT_EQ(ParseOrbTable("", orbs), 0);
  EXPECT_EQ(orbs[1], 3.0f);
}

TEST(ParseOrbTable, ReadsAtMostSeventeenLines) {
  std::string text;
  // The text has twenty numbered lines; the count stops at 17 and orb 18 stays unset.
  for (int line = 1; line <= 20; ++line) text += std::to_string(line) + "\n";
  OrbTable orbs;
  EXPECT_EQ(ParseOrbTable(text, orbs), 17);
  EXPECT_EQ(orbs[17], 17.0f);
  EXPECT_EQ(orbs[18], 0.0f);
}

class LoadOrbTableTest : public ::testing::Test {
 protected:
  // Writes a file into the fixture's temporary folder and returns its path.
  fs::path Write(const std::string& name, const std::string& text) { return folder_.Write(name, text); }

  testing_support::TempFolder folder_;
};

TEST_F(LoadOrbTableTest, ReadsTheShippedNatalOrbs) {
  OrbTable orbs;
  const LoadReport report = LoadOrbTable(fs::path(QUORVANE_SOURCE_DATA_DIR) / kDefaultOrbFileName, orbs);
  ASSERT_TRUE(report.loaded);
  EXPECT_TRUE(report.notices.empty());
  // These are the shipped natal orbs in file order; the seventeenth is 0.
  const std::vector<float> expected = {8, 6, 7, 7, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1, 0};
  EXPECT_EQ(AllOrbs(orbs), expected);
}

TEST_F(LoadOrbTableTest, ReadsAChosenFile) {
  const fs::path path = Write("WIDE.ORB", "10     conjunction\r\n7.5    sextile\r\n");
  // Two lines set orbs 1 and 2, and orb 3 keeps its 9. A short file brings no notice.
  OrbTable orbs = Nines();
  const LoadReport report = LoadOrbTable(path, orbs);
  ASSERT_TRUE(report.loaded);
  EXPECT_EQ(orbs[1], 10.0f);
  EXPECT_EQ(orbs[2], 7.5f);
  EXPECT_EQ(orbs[3], 9.0f);
  EXPECT_TRUE(report.notices.empty());
}

TEST_F(LoadOrbTableTest, AMissingOrUnreadableFileKeepsThePreviousOrbsAndSaysSo) {
  ASSERT_EQ(::mkfifo((folder_ / "PIPE.ORB").c_str(), 0600), 0);
  // A missing file, a folder and a named pipe are each refused with one notice titled "Warning!"
  // that names the path.
  for (const fs::path& path : {folder_ / "MISSING.ORB", folder_.path(), folder_ / "PIPE.ORB"}) {
    OrbTable orbs = Nines();
    const LoadReport report = LoadOrbTable(path, orbs);
    EXPECT_FALSE(report.loaded) << path;
    EXPECT_EQ(AllOrbs(orbs), AllOrbs(Nines())) << path;
    ASSERT_EQ(report.notices.size(), 1u) << path;
    EXPECT_EQ(report.notices[0].title, "Warning!");
    EXPECT_NE(report.notices[0].text.find(path.string()), std::string::npos)
        << "the message names the file: " << report.notices[0].text;
  }
}

}  // namespace
}  // namespace quorvane::core
