#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "settings/leading_number.h"
#include "settings/option_values.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

using testing_support::ReadWholeFile;

TEST(LineValue, ReadsTheLeadingNumberOfTheFirstSevenCharacters) {
  struct Case {
    const char* line;
    double expected;
  };
  // Only the first seven characters count, so "123456789" reads 1234567. Leading blanks are
  // skipped and a sign may lead. The number ends where a character cannot extend it, as at the
  // second dot of "1.2.3". A line with no leading number, an empty line or a lone minus gives 0.
  for (const Case c : {Case{"  12.5  degrees", 12.5}, Case{"orb 8", 0.0}, Case{"123456789", 1234567.0},
                       Case{"-5     zone", -5.0}, Case{"8.5", 8.5}, Case{"", 0.0}, Case{"   .5x", 0.5},
                       Case{"1.2.3", 1.2}, Case{"+3", 3.0}, Case{"-", 0.0}}) {
    EXPECT_DOUBLE_EQ(LineValue(c.line), c.expected) << "line \"" << c.line << "\"";
  }
}

TEST(ParseOptions, StopsAtTheFirstEmptyLineAndKeepsEarlierValues) {
  OptionValues options;
  options.Set(3, 7.0f);
  options.Set(130, 9.0f);
  // The third line is only CR LF, which counts as empty, so options from 3 on are not read. Option
  // 3 keeps 7, option 130 keeps 9, and the line after the gap never reaches option 4.
  ParseOptions("1      first\r\n2      second\r\n\r\n4      never read\r\n", options);
  EXPECT_EQ(options[1], 1.0f);
  EXPECT_EQ(options[2], 2.0f);
  EXPECT_EQ(options[3], 7.0f) << "an empty third line leaves option 3 as it was";
  EXPECT_EQ(options[4], 0.0f);
  EXPECT_EQ(options[130], 9.0f);
}

TEST(ParseOptions, TakesAtMost130Values) {
  std::string text;
  // The text has 140 numbered lines, ten more than the 130 options taken.
  for (int i = 1; i <= 140; ++i) text += std::to_string(i) + "\n";
  OptionValues options;
  ParseOptions(text, options);
  EXPECT_EQ(options[130], 130.0f);
  EXPECT_EQ(options[131], 0.0f) << "there is no option 131";
}

// 130 option lines, then `rest` (the home zone line and anything after it).
std::string OptionsText(const std::string& rest) {
  std::string text;
  // Each line's value is its own number, so option i reads as i.
  for (int i = 1; i <= 130; ++i) text += std::to_string(i) + "      option\r\n";
  return text + rest;
}

TEST(ParseOptions, Line131NamesTheHomeZone) {
  struct Case {
    std::string text;
    const char* zone;
  };
  const Case cases[] = {
      {OptionsText("Europe/Berlin  home time zone\r\n"), "Europe/Berlin"},
      {OptionsText("  America/Los_Angeles\n"), "America/Los_Angeles"},
      {OptionsText("Europe/Berlin"), "Europe/Berlin"},
      {OptionsText("-      home time zone (none)\r\n"), ""},
      {OptionsText("\r\nEurope/Berlin\r\n"), ""},
      {OptionsText(""), ""},
      {"1      option\r\n\r\n" + OptionsText("Europe/Berlin\r\n"), ""},
      {OptionsText("  Europe/Berlin\rold Mac line end\r\n"), "Europe/Berlin"},  // found by options_fuzz
      {OptionsText("\fAsia/Tokyo\v\r\n"), "Asia/Tokyo"},
  };
  for (const Case& c : cases) {
    OptionValues options;
    // Each case starts from a name already set, so a case expecting "" shows that reading clears a
    // name the text does not give.
    options.SetHomeZoneName("Asia/Tokyo");
    ParseOptions(c.text, options);
    EXPECT_EQ(options.HomeZoneName(), c.zone) << c.text.substr(c.text.size() > 40 ? c.text.size() - 40 : 0);
  }
  OptionValues options;
  ParseOptions(OptionsText("Europe/Berlin\r\n"), options);
  EXPECT_EQ(options[130], 130.0f) << "the zone line leaves the numbers alone";
  EXPECT_EQ(options[131], 0.0f);
}

// Reading stops at the first empty line, as it always did; the user is now told where, once.
TEST(LoadOptions, OptionsThatEndEarlyAreReadAndWarnedAboutOnceNamingTheLine) {
  struct Case {
    std::string text;
    std::string warning;  // empty: none
    float option3;
  };
  const std::string start = "1      first\r\n2      second\r\n";
  std::string fifty;
  for (int i = 1; i <= 50; ++i) fifty += std::to_string(i) + "      option\r\n";
  const Case cases[] = {
      {start + "\r\n4      never read\r\n",
       "Line 3 of the options file @ is empty, so reading stopped there: "
       "options 3 to 130 were not read and keep their earlier values (0 at "
       "start-up).",
       7.0f},
      {"",
       "The options file @ is empty: options 1 to 130 were not read and keep their earlier values (0 at "
       "start-up).",
       7.0f},
      {fifty,
       "The options file @ ends after line 50: options 51 to 130 were not read and keep their earlier "
       "values (0 at start-up).",
       3.0f},
      {OptionsText(""), "", 3.0f},
      {OptionsText("Europe/Berlin\r\n"), "", 3.0f},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    // Each case writes a fresh file in its own folder, so LoadOptions reads it from disk.
    const std::filesystem::path file = folder.Write("OPTIONS.OPT", c.text);
    OptionValues options;
    options.Set(3, 7.0f);
    const LoadReport report = LoadOptions(file, options);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(options[3], c.option3);
    if (c.warning.empty()) {
      EXPECT_TRUE(report.notices.empty()) << report.notices.front().text;
      continue;
    }
    std::string expected = c.warning;
    // The path of the file written for this case is put in place of the @ before comparing.
    expected.replace(expected.find('@'), 1, file.string());
    ASSERT_EQ(report.notices.size(), 1u);
    // A short file still loads: report.loaded stays true and the notice is a warning, not an
    // error.
    EXPECT_EQ(report.notices[0].severity, Severity::kWarning);
    EXPECT_EQ(report.notices[0].text, expected);
  }
}

TEST(LoadOptions, AFolderOrAPipeInPlaceOfTheFileIsNotReadAndSaysSo) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // A folder, a named pipe and /dev/zero are each refused with an error that names the path, and
  // option 18 keeps 5.
  for (const std::filesystem::path& file :
       {folder / "folder", folder / "pipe", std::filesystem::path("/dev/zero")}) {
    OptionValues options;
    options.Set(18, 5.0f);
    const LoadReport report = LoadOptions(file, options);
    EXPECT_FALSE(report.loaded) << file;
    ASSERT_EQ(report.notices.size(), 1u) << file;
    EXPECT_EQ(report.notices[0].severity, Severity::kError);
    EXPECT_EQ(report.notices[0].text,
              "Cannot read the options file " + file.string() + ": it is not a regular file.");
    EXPECT_EQ(options[18], 5.0f);
  }
}

TEST(OptionValues, RoundsHalvesToEven) {
  OptionValues options;
  options.Set(13, 2.5f);
  options.Set(14, 3.5f);
  options.Set(15, -0.5f);
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
  EXPECT_EQ(options.Rounded(13), 2);
  EXPECT_EQ(options.Rounded(14), 4);
  EXPECT_EQ(options.Rounded(15), 0);
}

TEST(LoadOptions, AMissingFileIsReportedAndChangesNothing) {
  OptionValues options;
  options.Set(18, 5.0f);
  const LoadReport report = LoadOptions("/nonexistent/OPTIONS.OPT", options);
  EXPECT_FALSE(report.loaded);
  ASSERT_EQ(report.notices.size(), 1u);
  EXPECT_EQ(report.notices[0].severity, Severity::kError);
  // Only the file's name is looked for in the message, and option 18 keeps 5.
  EXPECT_NE(report.notices[0].text.find("OPTIONS.OPT"), std::string::npos) << report.notices[0].text;
  EXPECT_EQ(options[18], 5.0f);
}

TEST(ShippedOptions, EveryLineHasAValueAndADescription) {
  const std::filesystem::path data = QUORVANE_SOURCE_DATA_DIR;
  const std::string options_text = ReadWholeFile(data / "OPTIONS.OPT");
  // The shipped options file must equal the master copy byte for byte.
  EXPECT_EQ(options_text, ReadWholeFile(data / "OPTIONS.MST"))
      << "the master copy holds the shipped defaults";
  std::istringstream lines(options_text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // A CR before the LF is dropped, so the length check sees only the line's text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Each line needs more than seven characters: the value column, then at least one non-blank
    // description character after it.
    ASSERT_GT(line.size(), 7u) << "line " << count;
    EXPECT_NE(line.substr(7).find_first_not_of(' '), std::string::npos)
        << "line " << count << " has no description";
  }
  EXPECT_EQ(count, OptionValues::kCount);

  OptionValues options;
  ASSERT_TRUE(LoadOptions(data / "OPTIONS.OPT", options).loaded);
  EXPECT_EQ(options.Rounded(option::kHouseSystem), 1);
  EXPECT_EQ(options[option::kHomeTimeZone], 0.0f) << "home is Greenwich";
  EXPECT_EQ(options.HomeZoneName(), "") << "the shipped files name no zone";
  EXPECT_GT(options[option::kCombustionOrb], 0.0f);
  EXPECT_GT(options[option::kSavedPageLength], 1.0f);
}

}  // namespace
}  // namespace quorvane::core
