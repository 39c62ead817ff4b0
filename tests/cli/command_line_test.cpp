/*
 * Tests how command-line words become a CommandLine and how its moment options resolve into a
 * ChartRequest. ParseCommandLine keeps the option values as the strings that were written, and
 * checks only the option names, which command may take them, and whether a value is present.
 * ResolveChartRequest then reads those strings against option values, a fixed clock and a date
 * order, and fills the chart input and settings. Any bad word or value becomes a UsageError, and
 * several tests compare its exact message.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace quorvane::cli {
namespace {

class ResolveChartRequestTest : public testing::Test {
 protected:
  // The clock is pinned to 2026-12-13 14:05, so clock-driven charts are repeatable. House-system
  // option value 3 is expected to resolve to Koch, and the home latitude is 51°29'.
  ResolveChartRequestTest() : clock_(core::LocalDateTime{2026, 12, 13, 14, 5, 0}) {
    options_.Set(core::option::kHouseSystem, 3.0f);
    options_.Set(core::option::kHomeLatitudeDegrees, 51.0f);
    options_.Set(core::option::kHomeLatitudeMinutes, 29.0f);
  }

  // Only the moment part of the parsed line is resolved, with dates read month-day-year.
  ChartRequest Resolve(const std::vector<std::string>& arguments) {
    return ResolveChartRequest(ParseCommandLine(arguments).moment, options_, clock_,
                               core::DateOrder::kMonthDayYear);
  }

  core::OptionValues options_;
  core::FixedClock clock_;
};

// With no date, time or place given, the chart runs on the clock, is named "Now" and takes the
// latitude from the home options.
TEST_F(ResolveChartRequestTest, WithoutMomentOptionsTheChartFollowsTheClockAtHome) {
  const ChartRequest request = Resolve({"chart"});
  EXPECT_TRUE(request.settings.clock_running);
  EXPECT_EQ(request.settings.house_system, core::HouseSystem::kKoch) << "option 27";
  EXPECT_EQ(request.input.event_name, "Now");
  EXPECT_EQ(request.input.lat_deg, 51);
}

TEST_F(ResolveChartRequestTest, MomentOptionsGiveAnEnteredChart) {
  // Each option is written once as "--name value" and once as "--name=value" (--time) to show that
  // both spellings parse.
  const ChartRequest request =
      Resolve({"chart", "--date", "2027-03-20", "--time=21:15", "--zone", "-5.5", "--lon", "77e13", "--lat",
               "28s36", "--house", "Regiomontanus", "--mode", "helio", "--event", "Opening"});
  EXPECT_FALSE(request.settings.clock_running);
  EXPECT_EQ(request.settings.house_system, core::HouseSystem::kRegiomontanus);
  EXPECT_EQ(request.settings.display_mode, core::DisplayMode::kHeliocentric);
  const core::ChartInput& input = request.input;
  EXPECT_EQ(input.year, 2027);
  EXPECT_EQ(input.month, 3);
  EXPECT_EQ(input.day, 20);
  // 21:15 is stored on a 12-hour clock: hour 9 with is_pm set.
  EXPECT_EQ(input.hour, 9);
  EXPECT_EQ(input.minute, 15);
  EXPECT_TRUE(input.is_pm);
  EXPECT_FLOAT_EQ(input.time_zone, -5.5f);
  // "77e13" splits into 77 degrees and 13 minutes, and the letter e clears is_west; "28s36" sets
  // is_south in the same way.
  EXPECT_EQ(input.long_deg, 77);
  EXPECT_EQ(input.long_min, 13);
  EXPECT_FALSE(input.is_west);
  EXPECT_EQ(input.lat_deg, 28);
  EXPECT_EQ(input.lat_min, 36);
  EXPECT_TRUE(input.is_south);
  EXPECT_EQ(input.event_name, "Opening");
}

// The cases cover a month of 13, February 30, the year 2100, a two-digit year, hour 24, minute 60
// and a date without a time. For places they cover latitude 95, an unknown hemisphere letter,
// longitude 181 and minute 60, then a zone of 13 or a word, and an unknown house system or mode.
TEST_F(ResolveChartRequestTest, BadValuesAreUsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"chart", "--date", "2026-13-01", "--time", "10:00"},
      {"chart", "--date", "2026-02-30", "--time", "10:00"},
      {"chart", "--date", "2100-01-01", "--time", "10:00"},
      {"chart", "--date", "26-1-1", "--time", "10:00"},
      {"chart", "--date", "2026-01-01", "--time", "24:00"},
      {"chart", "--date", "2026-01-01", "--time", "10:60"},
      {"chart", "--date", "2026-01-01"},
      {"chart", "--lat", "95n00"},
      {"chart", "--lat", "47x36"},
      {"chart", "--lat", "70n00"},
      {"chart", "--lon", "181w00"},
      {"chart", "--lon", "12w60"},
      {"chart", "--zone", "13"},
      {"chart", "--zone", "five"},
      {"chart", "--house", "whole-sign"},
      {"chart", "--mode", "sidereal"},
  };
  for (const auto& arguments : bad) {
    // The joined words label whichever case fails to throw.
    std::string joined;
    for (const std::string& argument : arguments) joined += argument + " ";
    EXPECT_THROW(Resolve(arguments), UsageError) << joined;
  }
  // Latitude 70 is refused with the fixture's Koch houses but accepted with Morinus, so the
  // latitude limit depends on the house system.
  EXPECT_NO_THROW(Resolve({"chart", "--lat", "70n00", "--house", "morinus"}));
}

// An unknown option, an option missing its value, and a value given to a flag with "=" are all
// refused while parsing. An empty argument list falls back to the help command.
TEST(ParseCommandLine, RejectsUnknownOptionsAndMissingValues) {
  EXPECT_THROW(ParseCommandLine({"chart", "--colour", "red"}), UsageError);
  EXPECT_THROW(ParseCommandLine({"chart", "--date"}), UsageError);
  EXPECT_THROW(ParseCommandLine({"chart", "--json=yes"}), UsageError);
  const CommandLine line = ParseCommandLine({"scan", "--span", "6-12", "--no-angles", "--out", "day.csv"});
  EXPECT_EQ(line.command, "scan");
  EXPECT_EQ(line.span, "6-12");
  EXPECT_TRUE(line.no_angles);
  EXPECT_EQ(line.out, std::filesystem::path("day.csv"));
  EXPECT_EQ(ParseCommandLine({}).command, "help");
  const CommandLine wheel =
      ParseCommandLine({"wheel", "--out", "w.svg", "--size=800", "--style", "european"});
  EXPECT_EQ(wheel.command, "wheel");
  EXPECT_EQ(wheel.size, "800");
  EXPECT_EQ(wheel.style, "european");
  EXPECT_THROW(ParseCommandLine({"wheel", "--size"}), UsageError);
}

// The format comes from the last extension, compared without regard to case. So "day.png.txt" and
// a bare "png" are refused, while "week/day.Pdf" keeps its directory.
TEST(ParseCommandLine, PlotFilesAreNamedByTheirFormat) {
  for (const char* file : {"day.png", "day.SVG", "week/day.Pdf"}) {
    EXPECT_EQ(ParseCommandLine({"scan", "--plot", file}).plot, std::filesystem::path(file)) << file;
  }
  for (const char* file : {"day.jpg", "day", "png", "day.png.txt"}) {
    EXPECT_THROW(ParseCommandLine({"scan", "--plot", file}), UsageError) << file;
  }
}

// The find options stay unchecked strings here; ranges such as "22:00-02:00" are only read later.
TEST(ParseCommandLine, KeepsTheFindOptionsAsWritten) {
  const CommandLine line = ParseCommandLine(
      {"find", "--from", "2027-01-01", "--days=30", "--between", "22:00-02:00", "--weekdays", "fri,sat",
       "--exclude", "voc,combust", "--top", "5", "--gap", "45", "--no-angles", "--csv"});
  EXPECT_EQ(line.command, "find");
  EXPECT_EQ(line.find.from, "2027-01-01");
  EXPECT_EQ(line.find.days, "30");
  EXPECT_EQ(line.find.between, "22:00-02:00");
  EXPECT_EQ(line.find.weekdays, "fri,sat");
  EXPECT_EQ(line.find.exclude, "voc,combust");
  EXPECT_EQ(line.find.top, "5");
  EXPECT_EQ(line.find.gap, "45");
  EXPECT_TRUE(line.no_angles);
  EXPECT_TRUE(line.csv);
  EXPECT_FALSE(line.json);
  EXPECT_THROW(ParseCommandLine({"find", "--csv=yes"}), UsageError);
}

// The message of the UsageError the arguments give when resolved; empty when there is none.
std::string ResolveMessage(const std::vector<std::string>& arguments) {
  // Empty option values, with a loader that returns an empty place database, so no case here needs
  // a place.
  core::OptionValues options;
  const core::FixedClock clock(core::LocalDateTime{2026, 12, 13, 14, 5, 0});
  try {
    ResolveChartRequest(ParseCommandLine(arguments).moment, options, clock, core::DateOrder::kMonthDayYear,
                        [] { return core::PlaceDatabase(); });
  } catch (const UsageError& error) {
    return error.what();
  }
  return {};
}

// A zone is an optional sign, one or two whole digits and an optional fraction with at least one
// digit. Anything else gives the "expected hours" message. A zone that has this form but lies
// outside -13..12 gives a separate range message.
TEST(ResolveChartRequest, ZonesAreReadWithoutBacktrackingAndWithALengthBound) {
  struct Case {
    std::string zone;
    std::string message;  // empty: accepted
  };
  const std::string expected = ": expected hours from -13 to 12, such as 8 or -5.5";
  // A value of 30002 characters must be refused quickly and must not crash.
  const std::string ones = "0." + std::string(30000, '1');  // overflowed the stack of a regular expression
  // This value of 63 characters is near zero, but it is refused by its length, not its size.
  const std::string tiny = "0." + std::string(60, '0') + "1";
  const Case cases[] = {
      {"8", ""},
      {"-5.5", ""},
      {"+3.75", ""},
      {"-13", ""},
      {"12", ""},
      {"5.333333333", ""},
      {ones, "--zone \"0." + std::string(58, '1') + "...\"" + expected},
      {tiny, "--zone \"0." + std::string(58, '0') + "...\"" + expected},
      {"12.5", "--zone 12.5: the zone must lie in -13..12"},
      {"-13.01", "--zone -13.01: the zone must lie in -13..12"},
      {"123", "--zone 123" + expected},
      {"5.", "--zone 5." + expected},
      {".5", "--zone .5" + expected},
      {"1e1", "--zone 1e1" + expected},
      {"--5", "--zone --5" + expected},
      {" 5", "--zone  5" + expected},
      {"five", "--zone five" + expected},
      {"", "--zone \"\"" + expected},
  };
  for (const Case& c : cases) {
    // The fixed date, time and longitude keep any other error from hiding the zone's.
    EXPECT_EQ(ResolveMessage(
                  {"chart", "--date", "2026-12-04", "--time", "21:30", "--lon", "10e00", "--zone", c.zone}),
              c.message)
        << c.zone.substr(0, 20);
  }
}

// Month, day and hour take one or two digits, minutes exactly two, and coordinate degrees at most
// three. A sign, a trailing character or an extra digit gives the format message. The hemisphere
// letter is read without regard to case ("12W30").
TEST(ResolveChartRequest, DatesTimesAndCoordinatesAreReadDigitByDigit) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--date", "2026-1-5", "--time", "9:05"}, ""},
      {{"--date", "2026-01-05x", "--time", "09:05"}, "--date 2026-01-05x: expected YYYY-MM-DD"},
      {{"--date", "2026-001-05", "--time", "09:05"}, "--date 2026-001-05: expected YYYY-MM-DD"},
      {{"--date", "+2026-01-05", "--time", "09:05"}, "--date +2026-01-05: expected YYYY-MM-DD"},
      {{"--date", "2026-01-05", "--time", "09:5"}, "--time 09:5: expected HH:MM"},
      {{"--date", "2026-01-05", "--time", "123:05"}, "--time 123:05: expected HH:MM"},
      {{"--lon", "12W30"}, ""},
      {{"--lon", "1234w30"}, "--lon 1234w30: expected degrees, e or w, minutes (such as 12e30)"},
      {{"--lat", "47n"}, "--lat 47n: expected degrees, n or s, minutes (such as 12n30)"},
      {{"--lat", "47n360"}, "--lat 47n360: expected degrees, n or s, minutes (such as 12n30)"},
      {{"--lat", "-47n36"}, "--lat -47n36: expected degrees, n or s, minutes (such as 12n30)"},
  };
  for (const auto& [arguments, message] : cases) {
    std::vector<std::string> line = {"chart"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // arguments[1] is the value under test, which labels the failing case.
    EXPECT_EQ(ResolveMessage(line), message) << arguments[1];
  }
}

// A known option given to the wrong command is named along with every command that takes it,
// joined as "a and b" or "a, b, ... and c". This also happens when it is written as "--out=value".
TEST(ParseCommandLine, RefusesOptionsOfAnotherCommandNamingIt) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"chart", "--span", "all"}, "chart does not take --span: it is an option of scan"},
      {{"chart", "--out=day.csv"}, "chart does not take --out: it is an option of scan and wheel"},
      {{"report", "basics", "--no-angles"},
       "report does not take --no-angles: it is an option of scan and find"},
      {{"report", "basics", "--plot", "day.png"}, "report does not take --plot: it is an option of scan"},
      {{"scan", "--json"}, "scan does not take --json: it is an option of chart and find"},
      {{"places", "Sea", "--home", "/tmp"},
       "places does not take --home: it is an option of chart, report, scan, wheel and find"},
  };
  for (const auto& [arguments, message] : cases) {
    try {
      ParseCommandLine(arguments);
      // Reaching here means the option was accepted, which these cases must not allow.
      ADD_FAILURE() << arguments[1] << " was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // scan takes --home, --date and --time as well as its own options, so the rejection is per
  // command rather than per option group.
  EXPECT_NO_THROW(ParseCommandLine({"scan", "--span", "all", "--no-angles", "--out", "x.csv", "--plot",
                                    "x.png", "--home", "/tmp", "--date", "2026-01-01", "--time", "10:00"}));
  EXPECT_NO_THROW(ParseCommandLine({"help", "--json"})) << "help takes anything";
}

}  // namespace
}  // namespace quorvane::cli
