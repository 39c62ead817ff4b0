// The home city written into the options text: options 18 to 24 and line 131 change, every other
// line stays byte for byte, and the text reads back as the city.

#include "settings/home_place_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "settings/option_values.h"
#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

Place Seattle() {
  Place place;
  place.name = "Seattle";
  place.latitude = 47.60621;
  place.longitude = -122.33207;
  place.zone = "America/Los_Angeles";
  return place;
}

// Sydney tests the other two sides. Its longitude 151.20732 is east, giving 151 degrees and
// 0.20732 × 60 = 12.44 minutes. Its latitude -33.86785 is south, giving 33 degrees and 0.86785 ×
// 60 = 52.07 minutes.
Place Sydney() {
  Place place;
  place.name = "Sydney";
  place.latitude = -33.86785;
  place.longitude = 151.20732;
  place.zone = "Australia/Sydney";
  return place;
}

// The lines of a text, each with its line end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A last line without a line end still counts, so "a\nb" gives "a\n" and "b". An empty text
  // gives no lines, and a CR stays inside its line.
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::string ShippedOptions() {
  // Reads the shipped options file from the source data folder, so the tests start from the file
  // exactly as it is stored.
  return testing_support::ReadWholeFile(std::filesystem::path(QUORVANE_SOURCE_DATA_DIR) / "OPTIONS.OPT");
}

// The shipped file as the options editor holds it (LF line ends) and as it is stored (CR LF).
std::vector<std::string> ShippedTexts() {
  const std::string stored = ShippedOptions();
  std::string edited;
  // Dropping every CR turns each CR LF into LF. The LF form comes first in the returned pair and
  // the stored form second.
  for (char c : stored) {
    if (c != '\r') edited += c;
  }
  return {edited, stored};
}

TEST(HomePlaceLines, A130LineTextGetsLine131AndKeepsEveryOtherLine) {
  for (const std::string& text : ShippedTexts()) {
    const std::vector<std::string> before = LinesOf(text);
    ASSERT_EQ(before.size(), 130u);
    const HomePlaceLines edited = WithHomePlace(text, Seattle(), 8.0);
    ASSERT_TRUE(edited.text) << edited.problem;
    const std::vector<std::string> after = LinesOf(*edited.text);
    ASSERT_EQ(after.size(), 131u);
    // Lines here count from 1, so line n is after[n - 1]. Options 18 to 24 are skipped because the
    // edit rewrites them.
    for (std::size_t line = 1; line <= 130; ++line) {
      if (line >= 18 && line <= 24) continue;
      EXPECT_EQ(after[line - 1], before[line - 1]) << "line " << line;
    }
    // The rewritten and added lines follow the text's own line end: the stored copy gets CR LF and
    // the LF copy gets LF.
    const std::string end = text.find('\r') != std::string::npos ? "\r\n" : "\n";
    EXPECT_EQ(after[17], "8      home time zone, hours (west positive, -13..12)" + end);
    EXPECT_EQ(after[18], "122    home longitude, degrees (0..180)" + end);
    // The 19.92 minutes are written as 20, so they are rounded to the nearest minute rather than
    // cut.
    EXPECT_EQ(after[19], "20     home longitude, minutes (0..59)" + end);
    EXPECT_EQ(after[20], "0      home longitude side: 0 west, other east" + end);
    EXPECT_EQ(after[21], "47     home latitude, degrees" + end);
    EXPECT_EQ(after[22], "36     home latitude, minutes (0..59)" + end);
    EXPECT_EQ(after[23], "0      home latitude side: 0 north, other south" + end);
    EXPECT_EQ(after[130], "America/Los_Angeles  home time zone by name (- for none)" + end);
  }
}

TEST(HomePlaceLines, TheTextReadsBackAsTheCity) {
  // The offset given is written as it is: here it is negative, the form this west-positive option
  // takes for a zone east of Greenwich.
  const HomePlaceLines edited = WithHomePlace(ShippedOptions(), Sydney(), -11.0);
  ASSERT_TRUE(edited.text) << edited.problem;
  OptionValues options;
  const OptionsReading reading = ParseOptions(*edited.text, options);
  EXPECT_EQ(reading.options_read, 130);
  EXPECT_EQ(options[option::kHomeTimeZone], -11.0f);
  EXPECT_EQ(options[option::kHomeLongitudeDegrees], 151.0f);
  EXPECT_EQ(options[option::kHomeLongitudeMinutes], 12.0f);
  // The side options need only be nonzero for east and south, so the test does not fix their exact
  // value.
  EXPECT_NE(options[option::kHomeLongitudeEast], 0.0f);
  EXPECT_EQ(options[option::kHomeLatitudeDegrees], 33.0f);
  EXPECT_EQ(options[option::kHomeLatitudeMinutes], 52.0f);
  EXPECT_NE(options[option::kHomeLatitudeSouth], 0.0f);
  EXPECT_EQ(options.HomeZoneName(), "Australia/Sydney");
  // Only the value columns of the home options changed, so every other option reads as before.
  OptionValues shipped;
  ParseOptions(ShippedOptions(), shipped);
  // The seven edited options run from kHomeTimeZone to kHomeLatitudeSouth. Every option outside
  // that span must read as it does in the unedited file.
  for (int option = 1; option <= OptionValues::kCount; ++option) {
    if (option < option::kHomeTimeZone || option > option::kHomeLatitudeSouth) {
      EXPECT_EQ(options[option], shipped[option]) << option;
    }
  }
}

TEST(HomePlaceLines, AnExistingLine131KeepsWhatFollowsItsName) {
  std::string text = ShippedOptions() + "-   my zone, or - for none\r\nline 132 stays\r\n";
  const HomePlaceLines edited = WithHomePlace(text, Seattle(), 7.0);
  ASSERT_TRUE(edited.text);
  const std::vector<std::string> after = LinesOf(*edited.text);
  ASSERT_EQ(after.size(), 132u);
  EXPECT_EQ(after[130], "America/Los_Angeles   my zone, or - for none\r\n");
  EXPECT_EQ(after[131], "line 132 stays\r\n");
  // The seven-character value column of option 18 now holds the zone 7.
  EXPECT_EQ(after[17].substr(0, 7), "7      ");
}

TEST(HomePlaceLines, ValuesOfOtherWidthsKeepTheDescriptionsApart) {
  std::string text;
  for (int line = 1; line <= 130; ++line) {
    // Line 18 holds a wide value with its description right after it; line 19 a bare value; line 20
    // a description that touches the value column's end.
    if (line == 18) {
      text += "-10.25 zone\n";
    } else if (line == 19) {
      text += "5\n";
    } else if (line == 20) {
      text += "1234567word\n";
    } else {
      text += "0      line " + std::to_string(line) + "\n";
    }
  }
  // Only the longitude differs from Seattle. 85.3206 gives 85 degrees and 0.3206 × 60 = 19.24, so
  // 19 minutes.
  Place kathmandu = Seattle();
  kathmandu.longitude = 85.3206;
  const HomePlaceLines edited = WithHomePlace(text, kathmandu, -5.75);
  ASSERT_TRUE(edited.text);
  const std::vector<std::string> after = LinesOf(*edited.text);
  // -5.75 fills five of the seven columns and two blanks pad it, so "zone" stays at the eighth
  // character even though the old "-10.25" was wider.
  EXPECT_EQ(after[17], "-5.75  zone\n");
  // A line with no description gets only the value, with no padding after it.
  EXPECT_EQ(after[18], "85\n");
  // "1234567" filled the whole value column, so "word", from the eighth character on, is kept as
  // the description.
  EXPECT_EQ(after[19], "19     word\n");
  OptionValues options;
  ParseOptions(*edited.text, options);
  // Reading back shows that value and description stayed apart: "19     word" still reads as 19.
  EXPECT_EQ(options[option::kHomeLongitudeMinutes], 19.0f);
}

TEST(HomePlaceLines, AShortTextIsRefusedAndLeftAlone) {
  // Three lines are far short of 130, so the edit hands back no text, only the problem.
  const std::string text = "1\n2\n3\n";
  const HomePlaceLines edited = WithHomePlace(text, Seattle(), 8.0);
  EXPECT_FALSE(edited.text);
  EXPECT_EQ(edited.problem,
            "The options text has 3 lines, not the 130 the home city needs (its zone name goes on line 131). "
            "Restore the default settings, or complete the text, and choose the city again.");
}

// The offset written is the one the city's zone has at the moment given: summer time in July.
TEST(HomeCityLines, TheZoneIsTheOffsetOfTheCityNow) {
  // In summer Seattle's zone is seven hours behind Greenwich, which this west-positive option
  // writes as 7. The text must equal a plain WithHomePlace with 7.
  const HomeCityLines summer = WithHomeCity(ShippedOptions(), Seattle(), LocalDateTime{2027, 7, 1, 12, 0, 0});
  ASSERT_TRUE(summer.lines.text) << summer.lines.problem;
  EXPECT_EQ(summer.zone_hours, 7.0);
  EXPECT_EQ(*summer.lines.text, *WithHomePlace(ShippedOptions(), Seattle(), 7.0).text);
  // The winter moment falls in standard time, eight hours behind, which gives 8.
  EXPECT_EQ(WithHomeCity(ShippedOptions(), Seattle(), LocalDateTime{2027, 1, 1, 12, 0, 0}).zone_hours, 8.0);
}

TEST(HomeCityLines, AZoneTheDatabaseLacksOrAChartCannotTakeIsRefused) {
  Place unknown = Seattle();
  // This zone name is absent from the system's time-zone database, so no offset can be found for
  // it.
  unknown.zone = "Mars/Olympus_Mons";
  Place kiritimati = Seattle();
  kiritimati.name = "Kiritimati";
  kiritimati.zone = "Pacific/Kiritimati";  // 14 hours east
  // Each case must be refused with its own message and no text. The -14 shows the west-positive
  // sign given to a zone east of Greenwich.
  const struct {
    Place place;
    std::string problem;
  } cases[] = {
      {unknown,
       "The time zone Mars/Olympus_Mons of Seattle is not in the system's time-zone database. "
       "The options text is unchanged."},
      {kiritimati,
       "The zone of Kiritimati is -14 hours now, beyond the -13 to 12 that option 18 takes. "
       "The options text is unchanged."},
  };
  for (const auto& c : cases) {
    const HomeCityLines refused =
        WithHomeCity(ShippedOptions(), c.place, LocalDateTime{2027, 1, 1, 12, 0, 0});
    EXPECT_FALSE(refused.lines.text);
    EXPECT_EQ(refused.lines.problem, c.problem);
  }
}

}  // namespace
}  // namespace quorvane::core
