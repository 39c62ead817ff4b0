// The place database as Debian's libgeonames0 ships it, and what happens when it is missing.

#include "places/geonames_places.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

// Read once per test program: the whole table takes a moment.
const std::optional<PlaceDatabase>& SystemPlaces(std::string& error) {
  // Function-local statics load the table on the first call only. Every later call copies out the
  // same stored error, so each test reports the same failure text.
  static std::string load_error;
  static const std::optional<PlaceDatabase> places = LoadGeonamesPlaces(load_error);
  error = load_error;
  return places;
}

TEST(GeonamesPlaces, HoldsTheCitiesWithTheirZones) {
  std::string error;
  const std::optional<PlaceDatabase>& loaded = SystemPlaces(error);
  ASSERT_TRUE(loaded.has_value()) << error;
  const PlaceDatabase& places = *loaded;
  // A lower bound keeps the check from depending on the exact number of entries in the table.
  EXPECT_GT(places.size(), 20000u);

  const PlaceLookup seattle = places.Find("Seattle");
  ASSERT_EQ(seattle.outcome, PlaceLookup::Outcome::kFound);
  EXPECT_EQ(seattle.places[0].region, "Washington");
  EXPECT_EQ(seattle.places[0].country_code, "US");
  EXPECT_EQ(seattle.places[0].zone, "America/Los_Angeles");
  EXPECT_NEAR(seattle.places[0].latitude, 47.606, 0.01);
  EXPECT_NEAR(seattle.places[0].longitude, -122.332, 0.01);

  // Lookups ignore case and accents: "berlin", "Sao Paulo" and "zürich" all find their cities. The
  // stored name keeps its accent.
  const PlaceLookup berlin = places.Find("berlin");
  ASSERT_EQ(berlin.outcome, PlaceLookup::Outcome::kFound);
  EXPECT_EQ(berlin.places[0].zone, "Europe/Berlin");
  EXPECT_EQ(places.Find("Sao Paulo").places[0].name, "São Paulo");
  EXPECT_EQ(places.Find("zürich").places[0].zone, "Europe/Zurich");
}

TEST(GeonamesPlaces, NamesOfSeveralCitiesAreAmbiguousUntilQualified) {
  std::string error;
  const std::optional<PlaceDatabase>& loaded = SystemPlaces(error);
  ASSERT_TRUE(loaded.has_value()) << error;
  const PlaceDatabase& places = *loaded;
  // A name several cities share is ambiguous but still returns its matches, largest first. A
  // country code after a comma narrows the search.
  const PlaceLookup london = places.Find("London");
  ASSERT_EQ(london.outcome, PlaceLookup::Outcome::kAmbiguous);
  EXPECT_EQ(london.places[0].country_code, "GB") << "largest first";
  EXPECT_EQ(places.Find("London, CA").places[0].region, "Ontario");
  EXPECT_EQ(places.Find("Seattle, US").outcome, PlaceLookup::Outcome::kFound);
}

TEST(LoadGeonamesPlaces, AMissingLibraryIsAClearMessage) {
  std::string error;
  // A library name that cannot be found gives a message naming the package to install and the
  // choice of entering places by hand.
  EXPECT_FALSE(LoadGeonamesPlaces(error, "libgeonames-not-installed.so.0").has_value());
  EXPECT_NE(error.find("libgeonames0"), std::string::npos) << error;
  EXPECT_NE(error.find("by hand"), std::string::npos) << error;
}

TEST(LoadGeonamesPlaces, ACorruptedLibraryFileIsAClearMessage) {
  const testing_support::TempFolder folder;
  // The file starts like a library but holds nothing after that start. Loading it must give a
  // message, not a place table.
  const std::filesystem::path file = folder.Write("libgeonames.so.0",
                                                  "\x7f"
                                                  "ELF but nothing else");
  std::string error;
  EXPECT_FALSE(LoadGeonamesPlaces(error, file.string()).has_value());
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

TEST(LoadGeonamesPlaces, ALibraryWithoutTheCityTableIsAClearMessage) {
  std::string error;
  // libm loads as a real library but lacks the city-count function, so the error names that
  // missing symbol.
  EXPECT_FALSE(LoadGeonamesPlaces(error, "libm.so.6").has_value());
  EXPECT_NE(error.find("geonames_get_n_cities"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorvane::core
