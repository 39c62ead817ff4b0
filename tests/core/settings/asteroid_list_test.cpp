/*
 * Checks how asteroids.txt text becomes an AsteroidList of up to eleven numbered slots:
 * ParseAsteroidList takes lines of a number, a blank and a name, and a bad number leaves its slot
 * empty with one warning. LoadAsteroidList reads the file from disk and returns a LoadReport
 * telling whether it loaded and what notices arose; a missing file is silent, while anything that
 * is not a regular file is reported. EnabledBodies then switches off the flags of empty asteroid
 * slots.
 */
#include "settings/asteroid_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/enabled_bodies.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

// Reads asteroids.txt text, expecting no warnings.
AsteroidList Parse(const std::string& text) {
  Notices notices;
  AsteroidList list = ParseAsteroidList(text, notices);
  // The message after << runs only when the check fails, that is when notices is not empty, so
  // front() has an element to read.
  EXPECT_TRUE(notices.empty()) << notices.front().text;
  return list;
}

TEST(ParseAsteroidList, TakesLinesWithABlankUpToElevenEntries) {
  // Slot 1 is Eros; the line without a blank is skipped without taking a slot; 0 takes slot 2 but
  // leaves it empty; Amor takes slot 3; twelve Hygiea lines follow.
  std::string text = "433 Eros\r\nno-blank-line\n0 Empty slot\n1221 Amor the god\n";
  for (int i = 0; i < 12; ++i) text += "10 Hygiea\n";
  Notices notices;
  const AsteroidList list = ParseAsteroidList(text, notices);
  ASSERT_EQ(notices.size(), 1u) << "number 0 is no asteroid";
  EXPECT_NE(notices[0].text.find("Line 3 "), std::string::npos) << notices[0].text;
  ASSERT_NE(list.InSlot(1), nullptr);
  EXPECT_EQ(list.InSlot(1)->number, 433);
  EXPECT_EQ(list.InSlot(1)->name, "Eros") << "the carriage return is not part of the name";
  EXPECT_EQ(list.InSlot(2), nullptr) << "number 0 leaves the slot empty";
  ASSERT_NE(list.InSlot(3), nullptr);
  EXPECT_EQ(list.InSlot(3)->name, "Amor the god");
  // Eight Hygiea lines fill slots 4 to 11; the other four are dropped.
  EXPECT_EQ(list.size(), 11);
  EXPECT_EQ(list.InSlot(12), nullptr);
}

// Both numbers exceed 65535, the largest unsigned 16-bit value.
TEST(ParseAsteroidList, KeepsCatalogueNumbersBeyondSixteenBits) {
  const AsteroidList list = Parse("90377 Sedna\n136199 Eris\n");
  ASSERT_NE(list.InSlot(1), nullptr);
  EXPECT_EQ(list.InSlot(1)->number, 90377);
  ASSERT_NE(list.InSlot(2), nullptr);
  EXPECT_EQ(list.InSlot(2)->number, 136199);
}

TEST(ParseAsteroidList, AnUnreadableNumberLeavesItsSlotEmptyWithOneWarning) {
  // Negative, zero, non-numeric, fractional and too-large numbers, and the largest 32-bit int as
  // well, each leave slot 1 empty.
  for (const char* entry :
       {"-5 Minus", "0 Zero", "abc Word", "12.5 Fraction", "99999999999 Huge", "2147483647 Max"}) {
    Notices notices;
    // The bad entry still uses up slot 1, so Eros on the next line lands in slot 2.
    const AsteroidList list = ParseAsteroidList(std::string(entry) + "\n433 Eros\n", notices);
    EXPECT_EQ(list.InSlot(1), nullptr) << entry;
    ASSERT_NE(list.InSlot(2), nullptr) << entry << ": the next slot keeps its asteroid";
    EXPECT_EQ(list.InSlot(2)->number, 433);
    ASSERT_EQ(notices.size(), 1u) << entry;
    EXPECT_EQ(notices[0].severity, Severity::kWarning);
    EXPECT_NE(notices[0].text.find("slot 1 stays empty"), std::string::npos) << notices[0].text;
  }
}

TEST(LoadAsteroidList, AMissingFileGivesNoAsteroidsAndNoMessage) {
  AsteroidList list;
  // A missing file is an ordinary case: nothing loaded and no notice.
  const LoadReport report = LoadAsteroidList("/nonexistent/asteroids.txt", list);
  EXPECT_FALSE(report.loaded);
  EXPECT_TRUE(report.notices.empty());
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.InSlot(1), nullptr);
}

TEST(LoadAsteroidList, APipeOrAnEndlessDeviceIsReportedAndTreatedAsMissing) {
  testing_support::TempFolder folder;
  // A named pipe with no writer; opening it to read would wait for a writer, so the loader must
  // spot it before reading.
  ASSERT_EQ(::mkfifo((folder / "asteroids.txt").c_str(), 0600), 0);
  // A link to an endless device, which never ends when read.
  std::filesystem::create_symlink("/dev/zero", folder / "zero.txt");
  for (const std::filesystem::path& file : {folder / "asteroids.txt", folder / "zero.txt"}) {
    AsteroidList list;
    const LoadReport report = LoadAsteroidList(file, list);
    EXPECT_FALSE(report.loaded);
    ASSERT_EQ(report.notices.size(), 1u);
    EXPECT_EQ(report.notices[0].text,
              "The asteroid list " + file.string() + " is not a regular file; no asteroids are computed.");
    EXPECT_EQ(list.size(), 0);
  }
}

// 32 flags start on; with three asteroids, slots 4 to 11 are empty, so the last eight flags go off
// and 24 stay on.
TEST(EnabledBodies, EmptyAsteroidSlotsNeverTakePart) {
  EnabledBodies enabled("11111111111111111111111111111111");
  enabled.DisableEmptyAsteroidSlots(Parse("433 Eros\n10 Hygiea\n7 Iris\n"));
  EXPECT_EQ(enabled.Text(), "11111111111111111111111100000000");
}

}  // namespace
}  // namespace quorvane::core
