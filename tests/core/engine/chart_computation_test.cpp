#include "engine/chart_computation.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <chrono>
#include <cmath>
#include <type_traits>

#include "engine/angles.h"
#include "engine/house_placement.h"
#include "engine/own_astronomy.h"
#include "support/places.h"

namespace quorvane::core {
namespace {

constexpr double kLibraryTolerance = 1e-7;  // degrees: the chart must carry the library's values

// Julian day of a local moment by plain calendar arithmetic, independent of the library.
double ReferenceJulianDay(int year, int month, int day, int hour24, int minute, double zone) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / month / day};
  const double days_since_1970 = date.time_since_epoch().count();
  return 2440587.5 + days_since_1970 + (hour24 + zone + minute / 60.0) / 24.0;
}

class ChartComputationTest : public testing::Test {
 protected:
  ChartComputationTest() : ephemeris_(QUORVANE_PROGRAM_DIR), clock_(LocalDateTime{2026, 12, 13, 14, 5, 0}) {
    options_.Set(option::kPartOfFortuneFormula, 2.0f);
  }

  std::optional<Chart> Compute(const ChartInput& input, ChartSettings settings = {}) {
    const ChartEnvironment environment{ephemeris_, options_, asteroids_, clock_, notifier_};
    return ComputeChart(input, settings, environment);
  }

  static ChartInput Moment(int year, int month, int day, int hour24, int minute, float zone, int long_deg,
                           int long_min, bool west, int lat_deg, int lat_min, bool south) {
    const ChartInput place = testing_support::PlaceAt(long_deg, long_min, west, lat_deg, lat_min, south);
    return testing_support::MomentAt(place, year, month, day, hour24, minute, zone);
  }

  Ephemeris ephemeris_;
  OptionValues options_;
  AsteroidList asteroids_;
  FixedClock clock_;
  RecordingNotifier notifier_;
};

// Moments spread over 1900..2099 by a fixed pseudo-random sequence, so failures repeat.
std::vector<ChartInput> SpreadMoments(int count) {
  std::vector<ChartInput> moments;
  unsigned state = 12345;
  auto next = [&state](int range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < count; ++i) {
    ChartInput input;
    input.year = 1900 + next(200);
    input.month = 1 + next(12);
    input.day = 1 + next(28);
    SetHour24(input, next(24));
    input.minute = next(60);
    input.time_zone = static_cast<float>(next(25) - 12) * (next(4) == 0 ? 0.5f : 1.0f);
    input.long_deg = next(180);
    input.long_min = next(60);
    input.is_west = next(2) == 0;
    input.lat_deg = next(61);
    input.lat_min = input.lat_deg == 60 ? 0 : next(60);
    input.is_south = next(2) == 0;
    input.event_name = "Spread";
    moments.push_back(input);
  }
  return moments;
}

TEST_F(ChartComputationTest, BodiesCarryTheLibrarysValuesForTheirUniversalTime) {
  constexpr struct {
    int library_number;
    BodyId body;
  } kBodies[] = {{0, 1}, {1, 10},  {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},  {8, 8},
                 {9, 9}, {11, 11}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20}, {20, 21}};
  for (const ChartInput& input : SpreadMoments(40)) {
    const auto chart = Compute(input);
    ASSERT_TRUE(chart.has_value());
    const double expected_jd =
        ReferenceJulianDay(input.year, input.month, input.day, Hour24(input), input.minute, input.time_zone);
    ASSERT_NEAR(chart->julian_day_ut, expected_jd, 1e-8)
        << input.year << "-" << input.month << "-" << input.day;
    for (const auto& [library_number, b] : kBodies) {
      double ecliptic[6], equatorial[6], helio[6];
      char error[256];
      ASSERT_GE(
          swe_calc_ut(chart->julian_day_ut, library_number, SEFLG_SWIEPH | SEFLG_SPEED, ecliptic, error), 0);
      swe_calc_ut(chart->julian_day_ut, library_number, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL,
                  equatorial, error);
      swe_calc_ut(chart->julian_day_ut, library_number, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, helio,
                  error);
      const ChartPositions& p = chart->positions;
      ASSERT_TRUE(p.computed[b]) << "body " << b;
      EXPECT_NEAR(p.longitude[b], ecliptic[0], kLibraryTolerance)
          << "body " << b << " jd " << chart->julian_day_ut;
      EXPECT_NEAR(p.speed[b], ecliptic[3], kLibraryTolerance) << "body " << b;
      EXPECT_NEAR(p.declination[b], equatorial[1], kLibraryTolerance) << "body " << b;
      if (b != body::kSun) {
        EXPECT_NEAR(p.helio_longitude[b], helio[0], kLibraryTolerance) << "body " << b;
      }
    }
    double earth[6];
    char error[256];
    swe_calc_ut(chart->julian_day_ut, SE_EARTH, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, earth, error);
    EXPECT_NEAR(chart->positions.helio_longitude[body::kSun], earth[0], kLibraryTolerance)
        << "the heliocentric chart shows the Earth in the Sun's place";
  }
}

// How close the program's own cusps come to the library's is the own astronomy's table; here
// the chart must carry the own cusps of its system unchanged.
TEST_F(ChartComputationTest, TheChartCarriesTheOwnCuspsOfItsHouseSystem) {
  const ChartInput input = SpreadMoments(1).front();
  for (int system_number = 1; system_number <= 8; ++system_number) {
    const auto system = static_cast<HouseSystem>(system_number);
    const auto chart = Compute(input, ChartSettings{system});
    ASSERT_TRUE(chart.has_value());
    EXPECT_EQ(chart->positions.house_cusps, ComputeOwnAstronomy(OwnAstronomyInputOf(input, system)).cusps)
        << HouseSystemName(system);
  }
}

TEST_F(ChartComputationTest, UniversalTimePastMidnightIsTheNextDay) {
  // 10 P.M. on 31 December in zone 5 is 3 A.M. on 1 January in universal time.
  const auto late = Compute(Moment(2025, 12, 31, 22, 0, 5.0f, 75, 0, true, 40, 0, false));
  const auto rolled = Compute(Moment(2026, 1, 1, 3, 0, 0.0f, 75, 0, true, 40, 0, false));
  ASSERT_TRUE(late && rolled);
  EXPECT_DOUBLE_EQ(late->julian_day_ut, rolled->julian_day_ut);
  // 1 A.M. in zone -5.5 is 19:30 of the previous day.
  const auto early = Compute(Moment(2026, 3, 1, 1, 0, -5.5f, 77, 0, false, 28, 0, false));
  ASSERT_TRUE(early);
  EXPECT_NEAR(early->julian_day_ut, ReferenceJulianDay(2026, 2, 28, 19, 30, 0.0), 1e-9);
}

TEST_F(ChartComputationTest, TwelveAmIsMidnightAndTwelvePmIsNoon) {
  ChartInput midnight = Moment(2026, 6, 1, 0, 0, 0.0f, 0, 0, true, 51, 29, false);
  ChartInput noon = Moment(2026, 6, 1, 12, 0, 0.0f, 0, 0, true, 51, 29, false);
  ASSERT_EQ(midnight.hour, 12);
  ASSERT_EQ(noon.hour, 12);
  const auto a = Compute(midnight);
  const auto b = Compute(noon);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->julian_day_ut, 2461192.5, 1e-9);
  EXPECT_NEAR(b->julian_day_ut, 2461193.0, 1e-9);
}

TEST_F(ChartComputationTest, DerivedPointsFollowTheirRules) {
  const auto chart = Compute(Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false));
  ASSERT_TRUE(chart);
  const ChartPositions& p = chart->positions;
  EXPECT_DOUBLE_EQ(p.longitude[body::kSouthNode], NormalizeDegrees(p.longitude[body::kNorthNode] + 180.0));
  EXPECT_DOUBLE_EQ(p.longitude[body::kAscendant], chart->library_cusps[1]);
  EXPECT_DOUBLE_EQ(p.longitude[body::kMidheaven], chart->library_cusps[10]);
  EXPECT_NEAR(
      p.declination[body::kAscendant],
      std::asin(std::sin(DegreesToRadians(p.longitude[body::kAscendant])) * std::sin(chart->obliquity)) *
          180.0 / kPi,
      1e-12);
  for (BodyId b = 1; b <= kBodyCount; ++b) {
    EXPECT_EQ(p.IsRetrograde(b), p.computed[b] && p.speed[b] < 0.0) << "body " << b;
    if (p.computed[b]) {
      EXPECT_GE(p.house_of_body[b], 1) << "body " << b;
    }
  }
  EXPECT_FALSE(p.IsRetrograde(body::kSun));
  EXPECT_FALSE(p.IsRetrograde(body::kMoon));
  EXPECT_EQ(chart->header.sidereal_time_text, SiderealTimeText(chart->armc));
}

TEST_F(ChartComputationTest, PartOfFortuneFollowsOption31) {
  const ChartInput input = Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false);
  for (float option31 : {0.0f, 1.0f, 2.0f}) {
    options_.Set(option::kPartOfFortuneFormula, option31);
    const auto chart = Compute(input);
    ASSERT_TRUE(chart);
    const ChartPositions& p = chart->positions;
    const double sun = p.longitude[body::kSun];
    const double moon = p.longitude[body::kMoon];
    const double day = NormalizeDegrees(chart->own_ascendant + moon - sun);
    const double night = NormalizeDegrees(chart->own_ascendant + sun - moon);
    const bool night_formula = option31 == 1.0f || (option31 == 2.0f && chart->is_night_chart);
    EXPECT_DOUBLE_EQ(p.longitude[body::kPartOfFortune], night_formula ? night : day)
        << "option 31 = " << option31;
  }
}

TEST_F(ChartComputationTest, DayAndNightFollowTheSunsHouse) {
  // At 9:15 A.M. in Seattle the Sun stands above the horizon (houses 7..12): a day chart.
  const auto morning = Compute(Moment(2026, 3, 20, 9, 15, 7.0f, 122, 20, true, 47, 36, false));
  const auto night = Compute(Moment(2026, 3, 20, 23, 0, 7.0f, 122, 20, true, 47, 36, false));
  ASSERT_TRUE(morning && night);
  EXPECT_FALSE(morning->is_night_chart);
  EXPECT_GE(morning->positions.house_of_body[body::kSun], 7);
  EXPECT_TRUE(night->is_night_chart);
  EXPECT_LE(night->positions.house_of_body[body::kSun], 6);
}

TEST_F(ChartComputationTest, DisplaysLeaveTheReportPositionsAlone) {
  const ChartInput input = Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false);
  const auto normal = Compute(input);
  const auto declination = Compute(input, ChartSettings{HouseSystem::kPlacidus, DisplayMode::kDeclination});
  const auto helio = Compute(input, ChartSettings{HouseSystem::kPlacidus, DisplayMode::kHeliocentric});
  ASSERT_TRUE(normal && declination && helio);
  for (const Chart* chart : {&*declination, &*helio}) {
    EXPECT_EQ(chart->positions.house_cusps, normal->positions.house_cusps);
    EXPECT_EQ(chart->positions.house_of_body, normal->positions.house_of_body);
    EXPECT_EQ(chart->positions.longitude, normal->positions.longitude);
    EXPECT_EQ(chart->display.house_cusps[4], 0.0) << "0 Aries on the Ascendant";
    EXPECT_EQ(chart->display.house_cusps[1], 270.0);
  }
  EXPECT_EQ(normal->display.house_cusps, normal->positions.house_cusps);
  EXPECT_EQ(declination->display.caption[1], "Test - election chart - declinations");
  EXPECT_EQ(helio->display.caption[1], "Test - election chart - heliocentric");
  EXPECT_EQ(declination->display.retro_flags, std::string(kBodyCount, ' '));
  EXPECT_EQ(helio->display.longitude[body::kMars], helio->positions.helio_longitude[body::kMars]);
  EXPECT_EQ(normal->display.caption[7], "Placidus");
}

TEST_F(ChartComputationTest, DeclinationsSpanSixDegreesOfTheWheelEach) {
  const auto chart = Compute(Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false),
                             ChartSettings{HouseSystem::kPlacidus, DisplayMode::kDeclination});
  ASSERT_TRUE(chart);
  for (BodyId b = 1; b <= 10; ++b) {
    const double d = chart->positions.declination[b];
    const double expected = d < 0.0 ? -d * 6.0 : NormalizeDegrees(d * 6.0 + 180.0);
    EXPECT_DOUBLE_EQ(chart->display.longitude[b], expected) << "body " << b;
  }
}

TEST_F(ChartComputationTest, TheSortedViewOrdersTheFirstSixteenBodies) {
  const auto chart = Compute(Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false));
  ASSERT_TRUE(chart);
  const ChartDisplay& display = chart->display;
  for (int i = 1; i < 16; ++i) EXPECT_LE(display.sorted_longitude[i], display.sorted_longitude[i + 1]);
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(display.sorted_longitude[i], chart->positions.longitude[display.sorted_body_id[i]]);
  }
}

TEST_F(ChartComputationTest, AnAsteroidWithoutItsFileIsLeftOut) {
  Notices notices;
  asteroids_ = ParseAsteroidList("433 Eros\n", notices);
  const auto chart = Compute(Moment(2026, 3, 20, 9, 15, 8.0f, 122, 25, true, 47, 36, false));
  ASSERT_TRUE(chart);
  EXPECT_FALSE(chart->positions.computed[22]);
  EXPECT_EQ(chart->positions.house_of_body[22], 0);
  ASSERT_EQ(chart->failed_bodies.size(), 1u);
  EXPECT_EQ(chart->failed_bodies[0].first, 22);
  EXPECT_NE(chart->failed_bodies[0].second.find("se00433"), std::string::npos)
      << chart->failed_bodies[0].second;
  for (BodyId b = 23; b <= kBodyCount; ++b) EXPECT_FALSE(chart->positions.computed[b]) << "empty slot " << b;
}

TEST_F(ChartComputationTest, TheClockGivesTheMomentAtTheHomePlace) {
  options_.Set(option::kHomeTimeZone, 5.0f);
  options_.Set(option::kHomeLongitudeDegrees, 73.0f);
  options_.Set(option::kHomeLongitudeMinutes, 59.6f);
  options_.Set(option::kHomeLatitudeDegrees, 40.0f);
  options_.Set(option::kHomeLatitudeMinutes, 45.0f);
  const ChartInput input = TakeMomentFromClock(clock_, options_);
  EXPECT_EQ(input.event_name, "Now");
  EXPECT_EQ(input.hour, 2);
  EXPECT_EQ(input.minute, 5);
  EXPECT_TRUE(input.is_pm);
  EXPECT_EQ(input.long_min, 60) << "rounded as the option says (the home-data check then refuses it)";
  EXPECT_TRUE(input.is_west);
  EXPECT_FALSE(input.is_south);

  clock_.Set({2026, 12, 13, 0, 30, 0});
  const ChartInput midnight = TakeMomentFromClock(clock_, options_);
  EXPECT_EQ(midnight.hour, 12);
  EXPECT_FALSE(midnight.is_pm);
}

TEST_F(ChartComputationTest, ANamedHomeZoneGivesTheClockChartTheOffsetOfTheDay) {
  options_.Set(option::kHomeTimeZone, 5.0f);
  options_.SetHomeZoneName("Europe/Berlin");
  struct Case {
    LocalDateTime now;
    float zone;
  };
  for (const Case c : {Case{{2027, 7, 1, 12, 0, 0}, -2.0f}, Case{{2027, 1, 15, 12, 0, 0}, -1.0f},
                       Case{{2027, 3, 28, 2, 30, 0}, -1.0f}, Case{{2027, 10, 31, 2, 30, 0}, -2.0f}}) {
    clock_.Set(c.now);
    EXPECT_EQ(TakeMomentFromClock(clock_, options_).time_zone, c.zone) << c.now.month << "/" << c.now.day;
    const auto chart =
        Compute(ChartInput{}, ChartSettings{HouseSystem::kPlacidus, DisplayMode::kNormal, true});
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->input.time_zone, c.zone);
    EXPECT_EQ(chart->header.time_zone, c.zone);
  }
  options_.SetHomeZoneName("");
  EXPECT_EQ(TakeMomentFromClock(clock_, options_).time_zone, 5.0f) << "without a name, option 18";
}

TEST_F(ChartComputationTest, AnUnknownHomeZoneNameStopsTheClockChart) {
  options_.SetHomeZoneName("Europe/Berlim");
  EXPECT_FALSE(Compute(ChartInput{}, ChartSettings{HouseSystem::kPlacidus, DisplayMode::kNormal, true}));
  ASSERT_EQ(notifier_.notices.size(), 1u);
  EXPECT_EQ(notifier_.notices[0].title, "Warning!");
  EXPECT_NE(notifier_.notices[0].text.find("Europe/Berlim"), std::string::npos) << notifier_.notices[0].text;
}

TEST_F(ChartComputationTest, AnyNonZeroSideOptionMeansEastOrSouth) {
  options_.Set(option::kHomeLongitudeDegrees, 2.0f);
  options_.Set(option::kHomeLongitudeMinutes, 21.0f);
  options_.Set(option::kHomeLatitudeDegrees, 33.0f);
  options_.Set(option::kHomeLatitudeMinutes, 52.0f);
  for (float side : {1.0f, -1.0f, 2.0f}) {
    options_.Set(option::kHomeLongitudeEast, side);
    options_.Set(option::kHomeLatitudeSouth, side);
    const auto chart =
        Compute(ChartInput{}, ChartSettings{HouseSystem::kPlacidus, DisplayMode::kNormal, true});
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->header.title, "Now");
    EXPECT_TRUE(chart->header.is_east) << "option 21 = " << side;
    EXPECT_TRUE(chart->header.is_south) << "option 24 = " << side;
    EXPECT_DOUBLE_EQ(chart->header.packed_longitude, -2.21);
    EXPECT_DOUBLE_EQ(chart->header.packed_latitude, -33.52);
  }
}

TEST_F(ChartComputationTest, TheClockChartChecksTheHomePlace) {
  struct Case {
    float zone, long_deg, long_min, lat_deg, lat_min;
    HouseSystem system;
    std::vector<std::string_view> messages;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 66, 0, HouseSystem::kPlacidus, {}},
      {0, 0, 0, 66, 1, HouseSystem::kPlacidus, {kHighLatitudeMessage}},
      {0, 0, 0, 70, 0, HouseSystem::kKoch, {kHighLatitudeMessage}},
      {0, 0, 0, 70, 0, HouseSystem::kMorinus, {}},
      {0, 0, 0, 70, 0, HouseSystem::kMeridian, {}},
      {-13, 180, 59, 0, 59, HouseSystem::kPlacidus, {}},
      {-13.5f, 0, 0, 10, 0, HouseSystem::kPlacidus, {kHomeDataMessage}},
      {12.5f,
       181,
       60,
       10,
       60,
       HouseSystem::kPlacidus,
       {kHomeDataMessage, kHomeDataMessage, kHomeDataMessage, kHomeDataMessage}},
      {0, 0, 0, 95, 0, HouseSystem::kMorinus, {kHomeDataMessage}},
      // The place is checked as the chart takes it, rounded: 89.6 and 24 would be 90n24.
      {0, 0, 0, 89.6f, 24, HouseSystem::kMorinus, {kHomeDataMessage}},
      {0, 0, 0, 65.5f, 20, HouseSystem::kPlacidus, {kHighLatitudeMessage}},
      {0, 10, 59.6f, 10, 0, HouseSystem::kPlacidus, {kHomeDataMessage}},
      {0, 180.4f, 0, 10, 59.4f, HouseSystem::kPlacidus, {}},
  };
  for (const Case& c : cases) {
    options_.Set(option::kHomeTimeZone, c.zone);
    options_.Set(option::kHomeLongitudeDegrees, c.long_deg);
    options_.Set(option::kHomeLongitudeMinutes, c.long_min);
    options_.Set(option::kHomeLatitudeDegrees, c.lat_deg);
    options_.Set(option::kHomeLatitudeMinutes, c.lat_min);
    notifier_.notices.clear();
    const auto chart = Compute(ChartInput{}, ChartSettings{c.system, DisplayMode::kNormal, true});
    std::vector<std::string_view> messages;
    for (const Notice& notice : notifier_.notices) {
      EXPECT_EQ(notice.title, "Warning!");
      messages.push_back(std::string_view(notice.text) == kHighLatitudeMessage ? kHighLatitudeMessage
                                                                               : kHomeDataMessage);
    }
    EXPECT_EQ(messages, c.messages) << "zone " << c.zone << " lat " << c.lat_deg << " " << c.lat_min;
    EXPECT_EQ(chart.has_value(), c.messages.empty());
  }
}

// The library's angles and the program's own cusps differ by a few thousandths of a degree: the
// library's sidereal time holds the nutation, the program's does not. In 2000 and 2020 the angles
// fall just before their cusps, in 2010 and 2028 just after.
TEST_F(ChartComputationTest, TheAnglesStandInTheHousesTheyBegin) {
  struct Case {
    int year;
    bool angles_before_cusps;
  };
  const Case cases[] = {{2000, true}, {2020, true}, {2010, false}, {2028, false}};
  const HouseSystem systems[] = {HouseSystem::kPlacidus, HouseSystem::kRegiomontanus, HouseSystem::kKoch,
                                 HouseSystem::kCampanus, HouseSystem::kPorphyry,      HouseSystem::kEqual,
                                 HouseSystem::kMeridian, HouseSystem::kMorinus};
  for (const Case& c : cases) {
    for (const HouseSystem system : systems) {
      const auto chart = Compute(Moment(c.year, 6, 1, 12, 0, 0.0f, 0, 0, true, 45, 0, false),
                                 ChartSettings{system, DisplayMode::kNormal, false});
      ASSERT_TRUE(chart);
      const ChartPositions& p = chart->positions;
      const double asc = p.longitude[body::kAscendant];
      const double mc = p.longitude[body::kMidheaven];
      const std::string label = std::to_string(c.year) + " " + std::string(HouseSystemName(system));
      if (system == HouseSystem::kPlacidus) {
        const double asc_offset = NormalizeDegrees(asc - p.Cusp(1) + 180.0) - 180.0;
        const double mc_offset = NormalizeDegrees(mc - p.Cusp(10) + 180.0) - 180.0;
        EXPECT_EQ(asc_offset < 0.0, c.angles_before_cusps)
            << label << ": the case is meant for " << asc_offset;
        EXPECT_EQ(mc_offset < 0.0, c.angles_before_cusps) << label << ": the case is meant for " << mc_offset;
      }
      const BodyArray<int> by_longitude = PlaceBodiesInHouses(p.longitude, p.house_cusps, p.computed);
      const bool asc_is_cusp = system != HouseSystem::kMeridian && system != HouseSystem::kMorinus;
      const bool mc_is_cusp = system != HouseSystem::kEqual && system != HouseSystem::kMorinus;
      EXPECT_EQ(p.HouseOf(body::kAscendant), asc_is_cusp ? 1 : by_longitude[body::kAscendant]) << label;
      EXPECT_EQ(p.HouseOf(body::kMidheaven), mc_is_cusp ? 10 : by_longitude[body::kMidheaven]) << label;
      EXPECT_EQ(chart->display.house_of_body[body::kAscendant], p.HouseOf(body::kAscendant)) << label;
      EXPECT_EQ(p.longitude[body::kAscendant], chart->library_cusps[1]) << "positions stay the library's";
    }
  }
}

TEST(ElectionDataProblems, RejectsWhatCannotBeCharted) {
  auto valid = [] {
    ChartInput input;
    input.year = 2026;
    input.month = 2;
    input.day = 28;
    input.hour = 10;
    input.minute = 30;
    input.time_zone = 5.0f;
    input.long_deg = 73;
    input.lat_deg = 40;
    return input;
  };
  EXPECT_TRUE(ElectionDataProblems(valid(), HouseSystem::kPlacidus).empty());
  struct Case {
    const char* label;
    void (*change)(ChartInput&);
    HouseSystem system;
    bool accepted;
  };
  const Case cases[] = {
      {"year 2100", [](ChartInput& i) { i.year = 2100; }, HouseSystem::kPlacidus, false},
      {"day 32",
       [](ChartInput& i) {
         i.month = 1;
         i.day = 32;
       },
       HouseSystem::kPlacidus, false},
      {"30 February", [](ChartInput& i) { i.day = 30; }, HouseSystem::kPlacidus, false},
      {"29 February of a leap year",
       [](ChartInput& i) {
         i.year = 2024;
         i.day = 29;
       },
       HouseSystem::kPlacidus, true},
      {"month 13", [](ChartInput& i) { i.month = 13; }, HouseSystem::kPlacidus, false},
      {"month 0", [](ChartInput& i) { i.month = 0; }, HouseSystem::kPlacidus, false},
      {"minute 60", [](ChartInput& i) { i.minute = 60; }, HouseSystem::kPlacidus, false},
      {"zone -3 west", [](ChartInput& i) { i.time_zone = -3.0f; }, HouseSystem::kPlacidus, false},
      {"zone -2 west", [](ChartInput& i) { i.time_zone = -2.0f; }, HouseSystem::kPlacidus, true},
      {"zone -3 east",
       [](ChartInput& i) {
         i.time_zone = -3.0f;
         i.is_west = false;
       },
       HouseSystem::kPlacidus, true},
      {"zone 13", [](ChartInput& i) { i.time_zone = 13.0f; }, HouseSystem::kPlacidus, false},
      {"longitude 181", [](ChartInput& i) { i.long_deg = 181; }, HouseSystem::kPlacidus, false},
      {"longitude 180 01",
       [](ChartInput& i) {
         i.long_deg = 180;
         i.long_min = 1;
       },
       HouseSystem::kPlacidus, false},
      {"latitude 66 01",
       [](ChartInput& i) {
         i.lat_deg = 66;
         i.lat_min = 1;
       },
       HouseSystem::kPlacidus, false},
      {"latitude 66 01 Morinus",
       [](ChartInput& i) {
         i.lat_deg = 66;
         i.lat_min = 1;
       },
       HouseSystem::kMorinus, true},
      {"latitude 95 Morinus", [](ChartInput& i) { i.lat_deg = 95; }, HouseSystem::kMorinus, false},
      {"latitude minutes 60", [](ChartInput& i) { i.lat_min = 60; }, HouseSystem::kPlacidus, false},
  };
  for (const Case& c : cases) {
    ChartInput input = valid();
    c.change(input);
    EXPECT_EQ(ElectionDataProblems(input, c.system).empty(), c.accepted) << c.label;
  }
  ChartInput high = valid();
  high.lat_deg = 70;
  const auto problems = ElectionDataProblems(high, HouseSystem::kPlacidus);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].text, kHighLatitudeMessage);
}

// The two cusp orders are told apart by the compiler.
static_assert(!std::is_convertible_v<DisplayCusps, NaturalCusps>);
static_assert(!std::is_convertible_v<NaturalCusps, DisplayCusps>);
static_assert(!std::is_assignable_v<DisplayCusps&, NaturalCusps>);

TEST(CuspOrders, DisplayAndHouseOrderConvertBothWays) {
  NaturalCusps natural;
  for (int house = 1; house <= 12; ++house) natural[house] = house * 10.0;
  const DisplayCusps display = DisplayFromNatural(natural);
  EXPECT_EQ(display[1], 100.0) << "display order starts at the 10th house";
  EXPECT_EQ(display[4], 10.0) << "the Ascendant is fourth";
  EXPECT_EQ(NaturalFromDisplay(display), natural);
}

TEST(PlaceBodiesInHouses, ABodyOnACuspBelongsToTheHouseItBegins) {
  DisplayCusps cusps{};
  for (int i = 1; i <= 12; ++i) cusps[i] = NormalizeDegrees(270.0 + 30.0 * (i - 1));  // Ascendant at 0
  BodyArray<double> longitudes{};
  BodyArray<bool> computed{};
  longitudes[1] = 0.0;       // on the Ascendant
  longitudes[2] = 29.99999;  // within 1/36000 degree before the 2nd cusp
  longitudes[3] = 359.9;     // in the 12th, which spans 0 Aries
  longitudes[4] = 275.0;     // in the 10th
  for (BodyId b = 1; b <= 4; ++b) computed[b] = true;
  const BodyArray<int> houses = PlaceBodiesInHouses(longitudes, cusps, computed);
  EXPECT_EQ(houses[1], 1);
  EXPECT_EQ(houses[2], 2);
  EXPECT_EQ(houses[3], 12);
  EXPECT_EQ(houses[4], 10);
  EXPECT_EQ(houses[5], 0) << "a body without values is in no house";
}

TEST(SiderealTimeText, TruncatesEachPart) {
  EXPECT_EQ(SiderealTimeText(0.0), "00h 00m 00s");
  EXPECT_EQ(SiderealTimeText(225.79), "15h 03m 09s");
  EXPECT_EQ(SiderealTimeText(359.9999), "23h 59m 59s");
}

}  // namespace
}  // namespace quorvane::core
