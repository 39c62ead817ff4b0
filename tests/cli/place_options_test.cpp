// --place and --tz over a small place database, and the places command.

#include "cli/place_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "cli/place_listing.h"
#include "cli/places_command.h"

namespace quorvane::cli {
namespace {

// Two places named Paris test ambiguity, and the accented Île-de-France and Zürich test matching
// and column widths. Each entry gives name, region, country, country code, latitude, longitude
// (west negative), zone name and a final number.
core::PlaceDatabase SmallDatabase() {
  return core::PlaceDatabase({
      {"Berlin", "Berlin", "Germany", "DE", 52.52437, 13.41053, "Europe/Berlin", 3426354},
      {"Seattle", "Washington", "United States of America", "US", 47.60621, -122.33207, "America/Los_Angeles",
       737015},
      {"Paris", "Île-de-France Region", "France", "FR", 48.85341, 2.3488, "Europe/Paris", 2138551},
      {"Paris", "Texas", "United States of America", "US", 33.66094, -95.55551, "America/Chicago", 24782},
      {"Sydney", "New South Wales", "Australia", "AU", -33.86785, 151.20732, "Australia/Sydney", 4627345},
      {"Zürich", "Canton of Zurich", "Switzerland", "CH", 47.36667, 8.55, "Europe/Zurich", 341730},
  });
}

class PlaceOptionsTest : public testing::Test {
 protected:
  // The clock reads 1 July 2027, so zone rules without a date use summer offsets. The home zone is
  // 5 and the home latitude is 51.
  PlaceOptionsTest() : clock_(core::LocalDateTime{2027, 7, 1, 14, 5, 0}) {
    options_.Set(core::option::kHomeTimeZone, 5.0f);
    options_.Set(core::option::kHomeLatitudeDegrees, 51.0f);
  }

  // The loader counts its calls in loads_, so a test can see whether resolving needed the place
  // database.
  ChartRequest Resolve(const std::vector<std::string>& arguments) {
    return ResolveChartRequest(ParseCommandLine(arguments).moment, options_, clock_,
                               core::DateOrder::kMonthDayYear, [this] {
                                 ++loads_;
                                 return SmallDatabase();
                               });
  }

  // The message of the UsageError the arguments give; empty when there is none.
  std::string UsageMessage(const std::vector<std::string>& arguments) {
    try {
      Resolve(arguments);
    } catch (const UsageError& error) {
      return error.what();
    }
    return {};
  }

  core::OptionValues options_;
  core::FixedClock clock_;
  int loads_ = 0;
};

// Zones count hours behind universal time, so Berlin's summer -2 gives 12 + -2 = 10 UT, and -1 in
// January gives 11.
TEST_F(PlaceOptionsTest, BerlinAtNoonIsTenUniversalTimeInSummerAndElevenInWinter) {
  struct Case {
    const char* date;
    float zone;
  };
  for (const Case c : {Case{"2027-07-01", -2.0f}, Case{"2027-01-15", -1.0f}}) {
    const ChartRequest request = Resolve({"chart", "--date", c.date, "--time", "12:00", "--place", "Berlin"});
    const core::ChartInput& input = request.input;
    EXPECT_FALSE(request.settings.clock_running);
    EXPECT_EQ(input.time_zone, c.zone) << c.date;
    EXPECT_EQ(core::Hour24(input) + input.time_zone, 12.0f + c.zone) << "universal time " << c.date;
    // The coordinates are rounded to whole minutes: 13.41053° is 13°24.6', so 25; 52.52437° is
    // 52°31.5', so 31.
    EXPECT_EQ(input.long_deg, 13);
    EXPECT_EQ(input.long_min, 25);
    EXPECT_FALSE(input.is_west);
    EXPECT_EQ(input.lat_deg, 52);
    EXPECT_EQ(input.lat_min, 31);
    EXPECT_FALSE(input.is_south);
    // A place also fixes a named zone for the request, besides the numeric offset of its date.
    EXPECT_EQ(request.zone.name(), "Europe/Berlin") << "a scan follows the place's zone";
  }
}

// Names match without regard to case or accents ("zurich" finds Zürich), and a trailing country
// code narrows the match.
TEST_F(PlaceOptionsTest, PlacesAndZonesTakeTheOffsetOfTheirDate) {
  struct Case {
    std::vector<std::string> arguments;
    float zone;
    const char* zone_name;
  };
  const std::vector<Case> cases = {
      {{"--place", "Seattle, US"}, 7.0f, "America/Los_Angeles"},
      {{"--place", "seattle", "--date", "2027-12-01", "--time", "09:00"}, 8.0f, "America/Los_Angeles"},
      {{"--place", "Sydney", "--date", "2027-12-01", "--time", "09:00"}, -11.0f, "Australia/Sydney"},
      {{"--place", "Sydney", "--date", "2027-07-01", "--time", "09:00"}, -10.0f, "Australia/Sydney"},
      {{"--place", "zurich", "--date", "1970-07-01", "--time", "09:00"}, -1.0f, "Europe/Zurich"},
      {{"--tz", "America/Los_Angeles", "--lon", "122w20", "--lat", "47n36"}, 7.0f, "America/Los_Angeles"},
      {{"--tz", "America/Los_Angeles", "--date", "2090-01-10", "--time", "09:00"},
       8.0f,
       "America/Los_Angeles"},
      {{"--place", "Berlin", "--tz", "Asia/Kolkata"}, -5.5f, "Asia/Kolkata"},
      {{"--place", "Berlin", "--zone", "3"}, 3.0f, ""},
      {{"--date", "2027-07-01", "--time", "09:00"}, 5.0f, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"chart"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ChartRequest request = Resolve(arguments);
    EXPECT_EQ(request.input.time_zone, c.zone) << arguments[1] << " " << arguments[2];
    EXPECT_EQ(request.zone.name(), c.zone_name) << arguments[1] << " " << arguments[2];
  }
  // --zone replaces only the zone; the place still supplies Berlin's 13 degrees of longitude.
  EXPECT_EQ(Resolve({"chart", "--place", "Berlin", "--zone", "3"}).input.long_deg, 13);
}

// A zone name or a plain date never calls the loader; only --place reads the database, and it
// reads it once.
TEST_F(PlaceOptionsTest, TheDatabaseIsReadOnlyForPlaceNames) {
  Resolve({"chart", "--tz", "Europe/Berlin"});
  Resolve({"chart", "--date", "2027-07-01", "--time", "09:00"});
  EXPECT_EQ(loads_, 0);
  Resolve({"chart", "--place", "Berlin"});
  EXPECT_EQ(loads_, 1);
}

// Each candidate shows its coordinates and zone, and the region or the country code is enough to
// pick one.
TEST_F(PlaceOptionsTest, AnAmbiguousNameListsTheCandidates) {
  const std::string message = UsageMessage({"chart", "--place", "Paris"});
  EXPECT_EQ(
      message,
      "--place Paris: 2 places have that name; give one of these (or its name with the region or country "
      "code):\n"
      "  Paris, Île-de-France Region, FR    2e21  48n51  Europe/Paris\n"
      "  Paris, Texas, US                  95w33  33n40  America/Chicago");
  EXPECT_EQ(Resolve({"chart", "--place", "Paris, Texas, US"}).input.long_deg, 95);
  EXPECT_EQ(Resolve({"chart", "--place", "Paris, FR"}).zone.name(), "Europe/Paris");
}

// "Seatt" has no exact match, but the names that begin so are offered. A bad zone or clock change
// is reported with the date that caused it. An impossible day is reported before any zone lookup.
TEST_F(PlaceOptionsTest, BadPlaceAndZoneOptionsAreUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--place", "Atlantis"}, "--place Atlantis: no place of that name in the place database"},
      {{"--place", "Seatt"},
       "--place Seatt: no place of that name in the place database; names that begin so:\n"
       "  Seattle, Washington, US  122w20  47n36  America/Los_Angeles"},
      {{"--place", "Paris, DE"}, "--place Paris, DE: no place of that name in the place database"},
      {{"--place", " , "}, "--place needs a name"},
      {{"--place", "Berlin", "--lon", "13e25"},
       "--place gives longitude and latitude: leave out --lon and --lat"},
      {{"--place", "Berlin", "--lat", "52n31"},
       "--place gives longitude and latitude: leave out --lon and --lat"},
      {{"--tz", "Pacific/Kiritimati", "--date", "2027-01-15", "--time", "12:00"},
       "--tz Pacific/Kiritimati: on 2027-01-15 its zone is -14, outside the zones a chart takes (-13 to 12)"},
      {{"--tz", "Europe/Berlin", "--zone", "-1"}, "--tz and --zone both give the zone: use one of them"},
      {{"--tz", "Europe/Berlim"},
       "--tz Europe/Berlim: Europe/Berlim is not a zone of the time-zone database (such as Europe/Berlin or "
       "America/Los_Angeles)"},
      {{"--tz", "/etc/localtime"},
       "--tz /etc/localtime: /etc/localtime is not a zone of the time-zone database (such as Europe/Berlin "
       "or "
       "America/Los_Angeles)"},
      {{"--place", "Berlin", "--date", "2027-03-28", "--time", "02:30"},
       "2027-03-28 02:30 does not exist in Europe/Berlin (the clocks go forward from zone -1 to -2); give "
       "the "
       "zone yourself: --zone -1 or --zone -2"},
      {{"--tz", "America/Los_Angeles", "--date", "2027-11-07", "--time", "01:30"},
       "2027-11-07 01:30 occurs twice in America/Los_Angeles (the clocks go back from zone 7 to 8); choose "
       "one: --zone 7 (the first) or --zone 8 (the second)"},
      {{"--place", "Berlin", "--date", "2027-02-30", "--time", "02:30"},
       "day 30 does not exist in that month"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"chart"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(UsageMessage(arguments), c.message) << arguments[1] << " " << arguments[2];
  }
}

// A loader failure passes through as a runtime error, not a usage message. Without --place the
// broken loader is never called, so manual coordinates still resolve.
TEST_F(PlaceOptionsTest, AnUnreadableDatabaseIsNotAUsageError) {
  const auto broken = []() -> core::PlaceDatabase {
    throw std::runtime_error("The place database cannot be opened");
  };
  EXPECT_THROW(ResolveChartRequest(ParseCommandLine({"chart", "--place", "Berlin"}).moment, options_, clock_,
                                   core::DateOrder::kMonthDayYear, broken),
               std::runtime_error);
  EXPECT_NO_THROW(ResolveChartRequest(ParseCommandLine({"chart", "--lon", "13e25", "--lat", "52n31"}).moment,
                                      options_, clock_, core::DateOrder::kMonthDayYear, broken))
      << "the manual fields keep working";
}

// A home zone name is resolved at each chart's own date: -2 in July and -1 in January. --zone or a
// --place of another zone replaces it.
TEST_F(PlaceOptionsTest, AHomeZoneNameGivesTheZoneOfTheEnteredDate) {
  options_.SetHomeZoneName("Europe/Berlin");
  EXPECT_EQ(Resolve({"chart", "--date", "2027-07-01", "--time", "12:00"}).input.time_zone, -2.0f);
  EXPECT_EQ(Resolve({"chart", "--date", "2027-01-15", "--time", "12:00"}).input.time_zone, -1.0f);
  EXPECT_EQ(Resolve({"chart", "--date", "2027-01-15", "--time", "12:00", "--zone", "4"}).input.time_zone,
            4.0f);
  EXPECT_EQ(
      Resolve({"chart", "--place", "Seattle", "--date", "2027-01-15", "--time", "12:00"}).input.time_zone,
      8.0f);

  // Clock mode resolves the home zone at the clock's date and keeps its name for scans.
  const ChartRequest clock = Resolve({"chart"});
  EXPECT_TRUE(clock.settings.clock_running);
  EXPECT_EQ(clock.input.time_zone, -2.0f) << "the clock reads 1 July";
  EXPECT_EQ(clock.zone.name(), "Europe/Berlin") << "a scan of today follows the home zone";

  // A misspelt home zone is still a usage error, and its message points to where the home zone
  // option is set.
  options_.SetHomeZoneName("Europe/Berlim");
  EXPECT_NE(UsageMessage({"chart", "--date", "2027-07-01", "--time", "12:00"}).find("OPTIONS.OPT line 131"),
            std::string::npos);
}

// The labels are padded to the longest label, counting "ü" as one column. Longitudes are
// right-aligned in at least six columns, as 8e33 shows. Minutes are rounded, so 151.20732° lists
// as 151e12.
TEST(PlaceListing, LinesUpLabelsWithAccentsAndCoordinates) {
  const std::vector<core::Place> places = SmallDatabase().Search("s");
  EXPECT_EQ(PlaceListing(places), (std::vector<std::string>{
                                      "Sydney, New South Wales, AU  151e12  33s52  Australia/Sydney",
                                      "Seattle, Washington, US      122w20  47n36  America/Los_Angeles",
                                  }));
  const std::vector<std::string> accented = PlaceListing(SmallDatabase().Search("z"));
  EXPECT_EQ(accented,
            (std::vector<std::string>{"Zürich, Canton of Zurich, CH    8e33  47n22  Europe/Zurich"}));
}

// The places command prints one aligned line per match to out and returns 0. With no match it
// writes a prefixed message to errors and returns 1, and with no name it throws a UsageError.
TEST(PlacesCommand, ListsTheMatchesOrSaysThereAreNone) {
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(RunPlacesCommand(ParseCommandLine({"places", "par"}), SmallDatabase, out, errors), 0);
  EXPECT_EQ(out.str(),
            "Paris, Île-de-France Region, FR    2e21  48n51  Europe/Paris\n"
            "Paris, Texas, US                  95w33  33n40  America/Chicago\n");
  EXPECT_TRUE(errors.str().empty());

  // out is emptied between runs; errors is never reset, so it stays empty until the Xanadu run.
  out.str("");
  // The words "Paris," and "US" join into one name, "Paris, US". A single result is padded only to
  // its own label.
  EXPECT_EQ(RunPlacesCommand(ParseCommandLine({"places", "Paris,", "US"}), SmallDatabase, out, errors), 0)
      << "the words after the command make one name";
  EXPECT_EQ(out.str(), "Paris, Texas, US   95w33  33n40  America/Chicago\n");

  out.str("");
  EXPECT_EQ(RunPlacesCommand(ParseCommandLine({"places", "Xanadu"}), SmallDatabase, out, errors), 1);
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(errors.str(), "quorvane-cli: no place name begins with Xanadu\n");

  EXPECT_THROW(RunPlacesCommand(ParseCommandLine({"places"}), SmallDatabase, out, errors), UsageError);
}

}  // namespace
}  // namespace quorvane::cli
