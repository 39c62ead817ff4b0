/*
 * Checks the place database's prefix search and whole-name lookup, and the helpers that turn
 * decimal degrees into the degrees, minutes and hemisphere flags of a chart's input. Each test
 * builds its own database from SmallDatabase, whose repeated names (two Paris, two Springfield,
 * two identical Jinzhou) drive the ambiguity cases. Results are compared through their PlaceLabel
 * text, and every expected list puts the larger population first.
 */
#include "places/place_database.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/zoned_moment.h"

namespace quorvane::core {
namespace {

// The values are passed in brace order, so this argument order must match the order Place takes
// them in. A swapped pair such as latitude and longitude would still compile.
Place City(const char* name, const char* region, const char* country, const char* code, double latitude,
           double longitude, const char* zone, std::int64_t population) {
  return {name, region, country, code, latitude, longitude, zone, population};
}

// A handful of real cities, deliberately not in population order.
PlaceDatabase SmallDatabase() {
  // Eleven entries, a count the size check in the first test relies on, so adding one means
  // updating that check.
  return PlaceDatabase({
      City("Paris", "Texas", "United States of America", "US", 33.66, -95.55, "America/Chicago", 24782),
      City("Seaside", "California", "United States of America", "US", 36.61, -121.85, "America/Los_Angeles",
           33000),
      City("Seattle", "Washington", "United States of America", "US", 47.60621, -122.33207,
           "America/Los_Angeles", 737015),
      City("Paris", "Île-de-France Region", "France", "FR", 48.85341, 2.3488, "Europe/Paris", 2138551),
      City("São Paulo", "São Paulo", "Brazil", "BR", -23.5475, -46.63611, "America/Sao_Paulo", 10021295),
      City("Zurich", "Canton of Zurich", "Switzerland", "CH", 47.36667, 8.55, "Europe/Zurich", 341730),
      City("Springfield", "Illinois", "United States of America", "US", 39.8, -89.64, "America/Chicago",
           116565),
      City("Springfield", "Missouri", "United States of America", "US", 37.22, -93.3, "America/Chicago",
           166810),
      City("Jinzhou", "Liaoning Province", "China", "CN", 41.1, 121.1, "Asia/Shanghai", 800000),
      City("Jinzhou", "Liaoning Province", "China", "CN", 39.1, 121.7, "Asia/Shanghai", 200000),
      City("Sao Tome", "Sao Tome Island", "Sao Tome and Principe", "ST", 0.34, 6.73, "Africa/Sao_Tome",
           53300),
  });
}

// The expected labels drop the region when it repeats the name, so São Paulo in São Paulo, Brazil
// becomes "São Paulo, BR". They give the country as its code.
std::vector<std::string> Labels(const std::vector<Place>& places) {
  std::vector<std::string> labels;
  for (const Place& place : places) labels.push_back(PlaceLabel(place));
  return labels;
}

using LabelList = std::vector<std::string>;

// Search matches only the start of the folded name: "eattle" finds nothing, while case, accents
// and doubled blanks are ignored. Text after a comma narrows by the start of the region, the
// country name or the code, so "Paris, ile-de", "Paris, United" and "Paris, fr" each keep one
// Paris. An empty name part, as in "  , US", finds nothing rather than everything.
TEST(PlaceDatabase, SearchFindsNamesByTheirBeginningLargestFirst) {
  const PlaceDatabase places = SmallDatabase();
  EXPECT_EQ(places.size(), 11u);
  struct Case {
    const char* query;
    LabelList expected;
  };
  const Case cases[] = {
      {"Sea", {"Seattle, Washington, US", "Seaside, California, US"}},
      {"seattle", {"Seattle, Washington, US"}},
      {"SAO", {"São Paulo, BR", "Sao Tome, Sao Tome Island, ST"}},
      {"são", {"São Paulo, BR", "Sao Tome, Sao Tome Island, ST"}},
      {"Zürich", {"Zurich, Canton of Zurich, CH"}},
      {"sao  paulo", {"São Paulo, BR"}},
      {"Paris", {"Paris, Île-de-France Region, FR", "Paris, Texas, US"}},
      {"Paris, US", {"Paris, Texas, US"}},
      {"Paris, fr", {"Paris, Île-de-France Region, FR"}},
      {"Paris, ile-de", {"Paris, Île-de-France Region, FR"}},
      {"Paris, United", {"Paris, Texas, US"}},
      {"Spring, Missouri, US", {"Springfield, Missouri, US"}},
      {"eattle", {}},
      {"Seattle, FR", {}},
      {"Qqq", {}},
      {"", {}},
      {"  , US", {}},
  };
  // Every case shares this one assertion, so the streamed query is what names a failing case.
  for (const Case& c : cases) EXPECT_EQ(Labels(places.Search(c.query)), c.expected) << c.query;
  // With a limit of 2 the cut keeps the two largest S places, São Paulo at 10021295 and Seattle at
  // 737015.
  EXPECT_EQ(places.Search("S", 2).size(), 2u);
  EXPECT_EQ(Labels(places.Search("S", 2)), (LabelList{"São Paulo, BR", "Seattle, Washington, US"}));
}

TEST(PlaceDatabase, SearchReturnsEverythingAUserPicksFrom) {
  const std::vector<Place> found = SmallDatabase().Search("Seattle");
  ASSERT_EQ(found.size(), 1u);
  const Place& seattle = found.front();
  EXPECT_EQ(seattle.name, "Seattle");
  EXPECT_EQ(seattle.region, "Washington");
  EXPECT_EQ(seattle.country, "United States of America");
  EXPECT_EQ(seattle.country_code, "US");
  EXPECT_DOUBLE_EQ(seattle.latitude, 47.60621);
  EXPECT_DOUBLE_EQ(seattle.longitude, -122.33207);
  EXPECT_EQ(seattle.zone, "America/Los_Angeles");
}

// Find needs the whole name: "Seatt" is kUnknown yet still lists Seattle, so an unknown outcome
// can carry near matches. "Springfield, US" stays kAmbiguous because both entries share the code,
// and Missouri (166810) comes before Illinois (116565).
TEST(PlaceDatabase, FindTakesWholeNamesAndTellsAmbiguousFromUnknown) {
  const PlaceDatabase places = SmallDatabase();
  struct Case {
    const char* query;
    PlaceLookup::Outcome outcome;
    LabelList places;
  };
  using enum PlaceLookup::Outcome;
  const Case cases[] = {
      {"Seattle", kFound, {"Seattle, Washington, US"}},
      {"sao paulo", kFound, {"São Paulo, BR"}},
      {"Paris", kAmbiguous, {"Paris, Île-de-France Region, FR", "Paris, Texas, US"}},
      {"Paris, FR", kFound, {"Paris, Île-de-France Region, FR"}},
      {"Springfield", kAmbiguous, {"Springfield, Missouri, US", "Springfield, Illinois, US"}},
      {"Springfield, US", kAmbiguous, {"Springfield, Missouri, US", "Springfield, Illinois, US"}},
      {"Springfield, Illinois, US", kFound, {"Springfield, Illinois, US"}},
      // Two places with one label: no query can separate them, so the larger stands for both.
      {"Jinzhou", kFound, {"Jinzhou, Liaoning Province, CN"}},
      {"Seatt", kUnknown, {"Seattle, Washington, US"}},
      {"Berlin", kUnknown, {}},
      {"Paris, DE", kUnknown, {}},
      {"", kUnknown, {}},
  };
  for (const Case& c : cases) {
    const PlaceLookup lookup = places.Find(c.query);
    EXPECT_EQ(lookup.outcome, c.outcome) << c.query;
    EXPECT_EQ(Labels(lookup.places), c.places) << c.query;
  }
  // Of the two Jinzhou entries, the one at latitude 41.1 has 800000 people against 200000, so it
  // is the one returned.
  EXPECT_DOUBLE_EQ(places.Find("Jinzhou").places.front().latitude, 41.1) << "the larger one";
}

// Each label Search returns for "S" is fed back to Find and must give kFound and the same Place.
// This keeps the label format and Find's parsing in step.
TEST(PlaceDatabase, EveryListedLabelFindsItsPlace) {
  const PlaceDatabase places = SmallDatabase();
  for (const Place& place : places.Search("S")) {
    const PlaceLookup lookup = places.Find(PlaceLabel(place));
    ASSERT_EQ(lookup.outcome, PlaceLookup::Outcome::kFound) << PlaceLabel(place);
    EXPECT_EQ(lookup.places.front(), place) << PlaceLabel(place);
  }
}

TEST(PlaceDatabase, AnEmptyDatabaseFindsNothing) {
  const PlaceDatabase none;
  EXPECT_TRUE(none.Search("Seattle").empty());
  EXPECT_EQ(none.Find("Seattle").outcome, PlaceLookup::Outcome::kUnknown);
}

// Worked cases: 47.60621 gives .60621 × 60 = 36.37 minutes, so 36. 13.99999 gives 59.9994, which
// rounds to 60 and carries into 14°00'. -0.004 rounds to 0°00' and is then not negative, while
// -0.01 gives 0.6, rounds to 1 minute and keeps its sign.
TEST(ToDegreesAndMinutes, RoundsToTheNearestMinuteWithCarry) {
  struct Case {
    double degrees;
    int whole, minutes;
    bool negative;
  };
  for (const Case c : {Case{47.60621, 47, 36, false}, Case{-122.33207, 122, 20, true},
                       Case{13.99999, 14, 0, false}, Case{-0.004, 0, 0, false}, Case{-0.01, 0, 1, true},
                       Case{-33.86785, 33, 52, true}, Case{180.0, 180, 0, false}}) {
    const DegreesAndMinutes angle = ToDegreesAndMinutes(c.degrees);
    EXPECT_EQ(angle.degrees, c.whole) << c.degrees;
    EXPECT_EQ(angle.minutes, c.minutes) << c.degrees;
    EXPECT_EQ(angle.negative, c.negative) << c.degrees;
  }
}

TEST(SetCoordinates, FillsTheHemispheresOfTheElectionData) {
  ChartInput input;
  input.time_zone = 3.0f;
  const Place sao_paulo = SmallDatabase().Search("São Paulo").front();
  SetCoordinates(sao_paulo.longitude, sao_paulo.latitude, input);
  EXPECT_EQ(input.long_deg, 46);
  EXPECT_EQ(input.long_min, 38);
  EXPECT_TRUE(input.is_west);
  EXPECT_EQ(input.lat_deg, 23);
  EXPECT_EQ(input.lat_min, 33);
  EXPECT_TRUE(input.is_south);
  EXPECT_EQ(input.time_zone, 3.0f) << "the zone is not the place's business";

  // The same input is reused, so Zurich's positive coordinates must clear both flags, not merely
  // leave them as they were.
  const Place zurich = SmallDatabase().Search("Zurich").front();
  SetCoordinates(zurich.longitude, zurich.latitude, input);
  EXPECT_FALSE(input.is_west);
  EXPECT_FALSE(input.is_south);
}

}  // namespace
}  // namespace quorvane::core
