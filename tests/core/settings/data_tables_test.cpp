/*
 * Checks the six numeric data files: ParseDataTable splits text at commas, blanks and line breaks
 * into signed 16-bit values up to a maximum count and stops at the first bad item with a message,
 * and DataTableProblem then checks a table's length and, for the four almuten tables, its range.
 * LoadDataTables, LoadAlmutenTables and LoadWheelTables read the files into DataTables and warn by
 * file name, while AlmutensUsable tells whether the day or the night pair can be used. The last
 * group compares the shipped almuten files with tools::GenerateAlmutenFiles and checks hand-worked
 * almutens of single degrees.
 */
#include "settings/data_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "almuten_generator.h"
#include "base/body.h"
#include "support/table_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;
using namespace body;

// Folder of shipped data files; tests read it directly or start a ScratchTableFolder from it
// before rewriting one file.
const fs::path kShippedData = QUORVANE_SOURCE_DATA_DIR;

using testing_support::ReadWholeFile;
using testing_support::RepeatedItems;
using testing_support::ScratchTableFolder;

// --- Reading the numbers ---------------------------------------------------------------------

struct ParseCase {
  const char* name;
  std::string text;
  // Largest number of items read; text after that many items is not examined.
  int max_entries;
  // Values read before the first bad item, if any.
  std::vector<std::int16_t> values;
  const char* problem_part;  // nullptr when no problem is expected
};

class ParseDataTableTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDataTableTest, ReadsItemsUpToTheTableEnd) {
  const ParseCase& c = GetParam();
  const ParsedDataTable table = ParseDataTable(c.text, c.max_entries);
  EXPECT_EQ(table.values, c.values);
  if (c.problem_part == nullptr) {
    EXPECT_EQ(table.problem, "");
  } else {
    // Only part of the message is checked, so its wording around the quoted item may change.
    EXPECT_NE(table.problem.find(c.problem_part), std::string::npos) << table.problem;
  }
}

// Separators may mix, trailing commas and blank lines add nothing, values span the whole signed
// 16-bit range, and a bad item ends reading with a message giving its 1-based position and text;
// the three leading bytes in the byte order mark case are not read as part of the first item.
INSTANTIATE_TEST_SUITE_P(
    Items, ParseDataTableTest,
    ::testing::Values(
        ParseCase{"Commas", "1,2,3", 361, {1, 2, 3}, nullptr},
        ParseCase{"LineBreaks", "1\n2\r\n3\n", 361, {1, 2, 3}, nullptr},
        ParseCase{"MixedWithBlanksAndTrailingComma", " 1, 2 ,3,\n4\n\n", 361, {1, 2, 3, 4}, nullptr},
        ParseCase{"SignsAndSixteenBitLimits", "-5,+7,32767,-32768", 361, {-5, 7, 32767, -32768}, nullptr},
        ParseCase{"EmptyFile", "", 121, {}, nullptr},
        ParseCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "7,8",
                  121,
                  {7, 8},
                  nullptr},
        ParseCase{"StopsAtTheTableEnd", "1,2,3,4,5", 3, {1, 2, 3}, nullptr},
        ParseCase{"ItemsAfterTheEndAreNotRead", "1,2,junk", 2, {1, 2}, nullptr},
        ParseCase{"Word", "1,2,x,4", 361, {1, 2}, "item 3 (\"x\") is not a whole number"},
        ParseCase{"Fraction", "4,1.5", 361, {4}, "item 2 (\"1.5\")"},
        ParseCase{"TooLargeForSixteenBits", "1,40000", 361, {1}, "item 2 (\"40000\")"},
        ParseCase{"LoneSign", "-", 361, {}, "item 1 (\"-\")"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(DataTableProblem, AlmutenTablesNeedDegreesZeroTo359WithBodyNumbers) {
  // Almuten tables need 360 entries, each a body number from 0 to 10.
  std::vector<std::int16_t> table(360, 1);
  EXPECT_EQ(DataTableProblem(kAlmutenDay1File, table), "");
  // Index 17 is reported as degree 17, and 11 is one past the highest body number.
  table[17] = 11;
  EXPECT_EQ(DataTableProblem(kAlmutenDay1File, table),
            "the entry of degree 17 is 11, not a body number from 0 to 10");
  table[17] = -1;
  EXPECT_NE(DataTableProblem(kAlmutenNight2File, table), "");
  // 0 is accepted, so an entry of 0 counts as a body number.
  table[17] = 0;
  EXPECT_EQ(DataTableProblem(kAlmutenNight2File, table), "");
  table.pop_back();
  // One entry short gives a count message instead of a range message.
  EXPECT_EQ(DataTableProblem(kAlmutenNight1File, table), "it holds 359 numbers where 360 are needed");
}

TEST(DataTableProblem, DrawingTablesMustBeFull) {
  // The drawing tables are checked only for length: HCDATA needs 121 entries and RADIUS 361,
  // whatever their values.
  EXPECT_EQ(DataTableProblem(kHcDataFile, std::vector<std::int16_t>(121, 500)), "");
  EXPECT_EQ(DataTableProblem(kHcDataFile, std::vector<std::int16_t>(120, 0)),
            "it holds 120 numbers where 121 are needed");
  EXPECT_EQ(DataTableProblem(kRadiusDataFile, std::vector<std::int16_t>(361, 0)), "");
  EXPECT_NE(DataTableProblem(kRadiusDataFile, std::vector<std::int16_t>(360, 0)), "");
}

TEST(DataTable, EntriesBeyondTheCountReadAreZero) {
  // Three values read from ALMUTD1.DAT with no problem text.
  DataTable table{"ALMUTD1.DAT", {4, 5, 6}, ""};
  EXPECT_EQ(table.At(0), 4);
  EXPECT_EQ(table.At(2), 6);
  // An index past the values read, or a negative one, reads as 0 instead of failing.
  EXPECT_EQ(table.At(3), 0);
  EXPECT_EQ(table.At(-1), 0);
}

// --- Loading at start-up ---------------------------------------------------------------------

TEST(LoadDataTables, ShippedFilesLoadWithoutMessages) {
  DataTables tables;
  // Both folders point at the shipped data.
  const LoadReport report = LoadDataTables({kShippedData, kShippedData}, tables);
  EXPECT_TRUE(report.notices.empty());
  EXPECT_EQ(tables.hc_data.Count(), 121);
  EXPECT_EQ(tables.radius_data.Count(), 361);
  for (const DataTable* table :
       {&tables.almuten_day1, &tables.almuten_day2, &tables.almuten_night1, &tables.almuten_night2}) {
    // Each almuten file holds 361 values: degrees 0 to 359 plus index 360, which repeats degree 0.
    EXPECT_EQ(table->Count(), 361) << table->file_name;
    EXPECT_TRUE(table->IsUsable()) << table->file_name;
  }
  // true asks about the day tables, false about the night tables.
  EXPECT_TRUE(tables.AlmutensUsable(true));
  EXPECT_TRUE(tables.AlmutensUsable(false));
}

TEST(LoadDataTables, EmptyFolderNamesEveryFileOnce) {
  const testing_support::TempFolder empty;
  DataTables tables;
  const Notices notices = LoadDataTables({empty.path(), empty.path()}, tables).notices;
  const std::vector<std::string> names = {"HCDATA.DAT",  "RADIUS.DAT",  "ALMUTD1.DAT",
                                          "ALMUTD2.DAT", "ALMUTN1.DAT", "ALMUTN2.DAT"};
  // One warning per file, in the order HCDATA, RADIUS, then the four almuten files.
  ASSERT_EQ(notices.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(notices[i].severity, Severity::kWarning);
    EXPECT_EQ(notices[i].title, "Warning!");
    EXPECT_NE(notices[i].text.find("The data file " + names[i] + " was not found"), std::string::npos)
        << notices[i].text;
  }
  EXPECT_FALSE(tables.AlmutensUsable(true));
  EXPECT_FALSE(tables.AlmutensUsable(false));
  // A missing file leaves its table empty.
  EXPECT_EQ(tables.radius_data.Count(), 0);
}

struct DamagedFileCase {
  const char* name;
  std::string_view file;
  std::string text;
  const char* message_part;
  // Expected AlmutensUsable(true) after loading.
  bool day_usable;
  // Expected AlmutensUsable(false) after loading.
  bool night_usable;
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedFileTest, OneWarningNamingTheFile) {
  const DamagedFileCase& c = GetParam();
  // Starts from the shipped files, so only the rewritten file is damaged and only one warning
  // arises.
  const ScratchTableFolder folder(kShippedData);
  folder.Write(c.file, c.text);
  DataTables tables;
  const Notices notices = LoadDataTables({folder.path(), folder.path()}, tables).notices;
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].title, "Warning!");
  EXPECT_NE(notices[0].text.find(std::string(c.file)), std::string::npos) << notices[0].text;
  EXPECT_NE(notices[0].text.find(c.message_part), std::string::npos) << notices[0].text;
  EXPECT_EQ(tables.AlmutensUsable(true), c.day_usable);
  EXPECT_EQ(tables.AlmutensUsable(false), c.night_usable);
}

// 100 ones put the 11 at index 100, so the message names degree 100; a bad day table leaves the
// night tables usable and the reverse, and a bad drawing table leaves both almuten pairs usable.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedFileCase{"AlmutenOutOfRange", kAlmutenDay1File,
                                      RepeatedItems("1", 100) + "11," + RepeatedItems("1", 260),
                                      "the entry of degree 100 is 11", false, true},
                      DamagedFileCase{"AlmutenWord", kAlmutenNight2File, "0,0,abc," + RepeatedItems("0", 358),
                                      "item 3 (\"abc\") is not a whole number", true, false},
                      DamagedFileCase{"AlmutenShort", kAlmutenNight1File, RepeatedItems("3", 200),
                                      "it holds 200 numbers where 360", true, false},
                      DamagedFileCase{"HcDataShort", kHcDataFile, RepeatedItems("0", 100),
                                      "it holds 100 numbers where 121", true, true},
                      DamagedFileCase{"RadiusWord", kRadiusDataFile, "200,x", "item 2", true, true}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return std::string(info.param.name); });

TEST(LoadDataTables, LongerFileStopsAtTheTableEnd) {
  const ScratchTableFolder folder(kShippedData);
  // 400 items, of which only the first 121 are read, with no warning.
  folder.Write("HCDATA.DAT", RepeatedItems("7", 400));
  // The text after the 361 numbers lies beyond the table end, so it is never parsed.
  folder.Write("ALMUTD1.DAT", RepeatedItems("5", 361) + "not,read,99\n");
  DataTables tables;
  EXPECT_TRUE(LoadDataTables({folder.path(), folder.path()}, tables).notices.empty());
  EXPECT_EQ(tables.hc_data.Count(), 121);
  EXPECT_EQ(tables.almuten_day1.Count(), 361);
  EXPECT_EQ(tables.almuten_day1.At(360), 5);
}

TEST(LoadDataTables, AlmutenTableOf360EntriesIsEnough) {
  const ScratchTableFolder folder(kShippedData);
  // 360 entries, without the repeated index 360, still pass.
  folder.Write("ALMUTN1.DAT", RepeatedItems("10", 360));
  DataTables tables;
  EXPECT_TRUE(LoadDataTables({folder.path(), folder.path()}, tables).notices.empty());
  EXPECT_EQ(tables.almuten_night1.Count(), 360);
  EXPECT_TRUE(tables.AlmutensUsable(false));
}

// --- The shipped almuten files and their generator -------------------------------------------

TEST(AlmutenFiles, ShippedFilesEqualTheGeneratorsOutput) {
  // Four name and text pairs; each shipped file must equal its text byte for byte, and a failing
  // check names the tool that writes them again.
  const std::vector<tools::GeneratedFile> files = tools::GenerateAlmutenFiles();
  ASSERT_EQ(files.size(), 4u);
  for (const tools::GeneratedFile& file : files) {
    EXPECT_EQ(ReadWholeFile(kShippedData / file.name), file.text)
        << file.name << " differs from the generator: run almuten_tables " << kShippedData.string();
  }
}

TEST(AlmutenFiles, DrawingTablesShipWithTheirFullCount) {
  // A cap of 1000 exceeds both sizes, so the counts show what the files contain.
  EXPECT_EQ(ParseDataTable(ReadWholeFile(kShippedData / "HCDATA.DAT"), 1000).values.size(), 121u);
  EXPECT_EQ(ParseDataTable(ReadWholeFile(kShippedData / "RADIUS.DAT"), 1000).values.size(), 361u);
}

// Almutens worked out by hand from the rulers: domicile 5, exaltation 4, triplicity 3, term 2,
// face 1; ties put the domicile ruler first and the rest in body-number order.
struct AlmutenCase {
  int degree;
  bool day;
  // Highest score first; a single entry means the second table holds 0 for that degree.
  std::vector<BodyId> almutens;
};

class AlmutenDegreeTest : public ::testing::TestWithParam<AlmutenCase> {};

TEST_P(AlmutenDegreeTest, HighestScoreWithTiesInOrder) {
  const AlmutenCase& c = GetParam();
  EXPECT_EQ(tools::AlmutensOfDegree(c.degree, c.day), c.almutens);
  // false gives the table of first almutens, true the table of second ones.
  const std::vector<std::int16_t> first = tools::AlmutenTable(c.day, false);
  const std::vector<std::int16_t> second = tools::AlmutenTable(c.day, true);
  EXPECT_EQ(first[c.degree], c.almutens[0]);
  // Only the first two almutens fit the tables; a third, as in degree 199 by night, is dropped.
  EXPECT_EQ(second[c.degree], c.almutens.size() > 1 ? c.almutens[1] : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, AlmutenDegreeTest,
    ::testing::Values(
        // 0 Aries by day: Sun exaltation 4 + triplicity 3 = 7 over Mars domicile 5 + face 1.
        AlmutenCase{0, true, {kSun}},
        // 21 Aries by day: Mars 5 + term 2 ties the Sun's 4 + 3; the domicile ruler goes first.
        AlmutenCase{21, true, {kMars, kSun}},
        // 40 Taurus by night: the Moon by exaltation, triplicity and face (8).
        AlmutenCase{40, false, {kMoon}},
        // 90 Cancer: Moon 5 ties Mars triplicity 3 + term 2.
        AlmutenCase{90, false, {kMoon, kMars}},
        // 199 Libra by day: Saturn exaltation, triplicity and face (8).
        AlmutenCase{199, true, {kSaturn}},
        // 199 by night: Venus 5, Saturn 4 + 1, Mercury 3 + 2; Saturn does not fit the tables.
        AlmutenCase{199, false, {kVenus, kMercury, kSaturn}}, AlmutenCase{198, false, {kVenus, kSaturn}},
        AlmutenCase{200, false, {kVenus, kMercury}},
        // 280 Capricorn: Saturn 5 ties Mars exaltation 4 + face 1.
        AlmutenCase{280, false, {kSaturn, kMars}},
        // 359 Pisces by day: Jupiter 5 over Venus 4 and Mars triplicity 3 + face 1.
        AlmutenCase{359, true, {kJupiter}}));

TEST(AlmutenFiles, Index360RepeatsDegreeZero) {
  for (bool day : {true, false}) {
    for (bool second : {false, true}) {
      const std::vector<std::int16_t> table = tools::AlmutenTable(day, second);
      // 361 entries, index 360 reading the same as index 0, for day and night and for both tables.
      ASSERT_EQ(table.size(), 361u);
      EXPECT_EQ(table[360], table[0]);
    }
  }
}

TEST(LoadDataTables, APipeOrAFolderInPlaceOfATableIsReportedNotRead) {
  const ScratchTableFolder folder(kShippedData);
  fs::remove(folder.path() / "ALMUTD1.DAT");
  // Replaced by a named pipe, which the loader must refuse without waiting on it.
  ASSERT_EQ(::mkfifo((folder.path() / "ALMUTD1.DAT").c_str(), 0600), 0);
  fs::remove(folder.path() / "RADIUS.DAT");
  // Replaced by a folder of the same name.
  fs::create_directory(folder.path() / "RADIUS.DAT");
  DataTables tables;
  const Notices notices = LoadDataTables({folder.path(), folder.path()}, tables).notices;
  // RADIUS is reported before ALMUTD1, following the load order of the wheel files and then the
  // almuten files.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(
      notices[0].text,
      "The data file RADIUS.DAT could not be read: it is not a regular file. The chart wheel places its "
      "glyphs by its sector radii instead.");
  EXPECT_EQ(notices[1].text,
            "The data file ALMUTD1.DAT could not be read: it is not a regular file. Almutens cannot be given "
            "without it.");
  EXPECT_FALSE(tables.AlmutensUsable(true));
  // Only the day tables lose ALMUTD1; the night pair stays usable.
  EXPECT_TRUE(tables.AlmutensUsable(false));
}

TEST(LoadDataTables, TheAlmutenTablesAndTheWheelTablesLoadApart) {
  const testing_support::TempFolder empty;
  DataTables tables;
  // The two loaders run on their own, each warning only about its own files.
  const Notices almutens = LoadAlmutenTables({empty.path(), empty.path()}, tables).notices;
  const Notices wheel = LoadWheelTables({empty.path(), empty.path()}, tables).notices;
  ASSERT_EQ(almutens.size(), 4u);
  for (const Notice& notice : almutens) EXPECT_EQ(notice.text.find("The data file ALMUT"), 0u) << notice.text;
  ASSERT_EQ(wheel.size(), 2u);
  EXPECT_EQ(wheel[0].text.find("The data file HCDATA.DAT"), 0u);
  EXPECT_EQ(wheel[1].text.find("The data file RADIUS.DAT"), 0u);
}

TEST(ParseDataTable, ControlCharactersOfABadItemAreShownAsEscapes) {
  // Control bytes in a bad item appear as \x escapes in the message instead of raw.
  const ParsedDataTable parsed = ParseDataTable("1,2,\x1b[2J\x7f", 361);
  EXPECT_EQ(parsed.problem, "item 3 (\"\\x1b[2J\\x7f\") is not a whole number from -32768 to 32767");
  // A 40-digit item is cut short in the message and ends in three dots.
  const ParsedDataTable long_item = ParseDataTable(std::string(40, '9'), 361);
  EXPECT_EQ(long_item.problem,
            "item 1 (\"999999999999999999999999...\") is not a whole number from -32768 to 32767");
}

}  // namespace
}  // namespace quorvane::core
