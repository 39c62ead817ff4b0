#include "engine/own_astronomy.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/angles.h"
#include "engine/house_system.h"

namespace quorvane::core {
namespace {

constexpr HouseSystem kAllSystems[] = {
    HouseSystem::kPlacidus, HouseSystem::kRegiomontanus, HouseSystem::kKoch,     HouseSystem::kCampanus,
    HouseSystem::kPorphyry, HouseSystem::kEqual,         HouseSystem::kMeridian, HouseSystem::kMorinus};

// Agreement with the Swiss Ephemeris. The library takes a modern sidereal time with the
// equation of the equinoxes and the true obliquity; the own computation the mean values after
// Newcomb. Up to 60 degrees of latitude that moves a cusp by at most about 0.026 degree, the
// sidereal time by about 0.005 degree.
constexpr double kCuspTolerance = 0.03;
constexpr double kArmcTolerance = 0.007;

double Gap(double a, double b) { return Separation(NormalizeDegrees(a), NormalizeDegrees(b)); }

void UseLibraryEphemerisFolder() { swe_set_ephe_path(QUORVANE_SYSTEM_EPHE_DIR); }

// A moment as the chart input gives it: 12-hour clock with 12 counted as 0.
struct Moment {
  int year, month, day;
  double clock_hours;
  bool is_pm;
  double time_zone;  // added to local time to give universal time

  double UniversalHours() const { return clock_hours + (is_pm ? 12.0 : 0.0) + time_zone; }
};

OwnAstronomyInput InputFor(const Moment& m, double east_longitude, double latitude, HouseSystem system) {
  OwnAstronomyInput input;
  input.year = m.year;
  input.month = m.month;
  input.day = m.day;
  input.clock_hours = m.clock_hours;
  input.is_pm = m.is_pm;
  input.time_zone = m.time_zone;
  input.east_longitude = east_longitude;
  input.latitude = latitude;
  input.house_system = system;
  return input;
}

struct LibraryHouses {
  double julian_day;
  double cusps[13];  // house order, 1 = Ascendant
  double angles[10];
};

LibraryHouses LibraryHousesFor(const Moment& m, double east_longitude, double latitude, HouseSystem system) {
  LibraryHouses houses{};
  houses.julian_day = swe_julday(m.year, m.month, m.day, m.UniversalHours(), SE_GREG_CAL);
  swe_houses(houses.julian_day, latitude, east_longitude, HouseSystemLetter(system), houses.cusps,
             houses.angles);
  return houses;
}

// Moments spread over 1900..2099 and over the day, with time zones east and west and across
// midnight, so that the sweep meets every right ascension of the meridian.
std::vector<Moment> SweepMoments() {
  const Moment dates[] = {{1900, 1, 1, 0, false, 0},    {1923, 6, 15, 0, false, 5},
                          {1957, 10, 4, 0, false, -3},  {1969, 7, 20, 0, false, 8},
                          {2000, 1, 1, 0, false, 0},    {2024, 3, 20, 0, false, -5.5},
                          {2050, 12, 31, 0, false, 10}, {2099, 12, 31, 0, false, -10}};
  std::vector<Moment> moments;
  int n = 0;
  for (const Moment& date : dates) {
    for (int step = 0; step < 11; ++step, ++n) {
      Moment m = date;
      const double hour24 = std::fmod(step * 2.2 + n * 0.37, 24.0);
      m.is_pm = hour24 >= 12.0;
      m.clock_hours = m.is_pm ? hour24 - 12.0 : hour24;
      moments.push_back(m);
    }
  }
  return moments;
}

constexpr double kSweepLongitudes[] = {-122.42, -46.63, 0.0, 13.4, 151.21};

std::string Describe(const Moment& m, double east_longitude, double latitude) {
  std::ostringstream text;
  text << m.year << "-" << m.month << "-" << m.day << " " << m.clock_hours << (m.is_pm ? " PM" : " AM")
       << " zone " << m.time_zone << ", longitude " << east_longitude << ", latitude " << latitude;
  return text.str();
}

class OwnCuspsAgainstLibrary : public testing::TestWithParam<HouseSystem> {
 protected:
  void SetUp() override { UseLibraryEphemerisFolder(); }
};

TEST_P(OwnCuspsAgainstLibrary, AgreeWithinThreeHundredthsUpToSixtyDegrees) {
  const HouseSystem system = GetParam();
  double worst = 0.0;
  std::string worst_case = "none";
  for (const Moment& m : SweepMoments()) {
    for (double latitude = -60.0; latitude <= 60.0; latitude += 10.0) {
      for (const double longitude : kSweepLongitudes) {
        const OwnAstronomy own = ComputeOwnAstronomy(InputFor(m, longitude, latitude, system));
        const LibraryHouses library = LibraryHousesFor(m, longitude, latitude, system);
        const NaturalCusps own_natural = NaturalFromDisplay(own.cusps);
        for (int house = 1; house <= 12; ++house) {
          const double difference = Gap(own_natural[house], library.cusps[house]);
          if (difference > worst) {
            worst = difference;
            std::ostringstream text;
            text << std::fixed << std::setprecision(4) << Describe(m, longitude, latitude) << ", house "
                 << house << ": library " << library.cusps[house] << ", own " << own_natural[house];
            worst_case = text.str();
          }
        }
      }
    }
  }
  EXPECT_LE(worst, kCuspTolerance) << HouseSystemName(system) << " worst at " << worst_case;
  std::cout << "[ worst    ] " << HouseSystemName(system) << " " << worst << " degree at " << worst_case
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(AllSystems, OwnCuspsAgainstLibrary, testing::ValuesIn(kAllSystems),
                         [](const testing::TestParamInfo<HouseSystem>& info) {
                           return std::string(HouseSystemName(info.param));
                         });

TEST(OwnAstronomy, JulianDayArmcAndAnglesAgreeWithTheLibrary) {
  UseLibraryEphemerisFolder();
  double worst_armc = 0.0, worst_ascendant = 0.0, worst_midheaven = 0.0;
  for (const Moment& m : SweepMoments()) {
    for (double latitude = -60.0; latitude <= 60.0; latitude += 15.0) {
      for (const double longitude : kSweepLongitudes) {
        const OwnAstronomy own =
            ComputeOwnAstronomy(InputFor(m, longitude, latitude, HouseSystem::kPlacidus));
        const LibraryHouses library = LibraryHousesFor(m, longitude, latitude, HouseSystem::kPlacidus);
        const std::string where = Describe(m, longitude, latitude);
        ASSERT_NEAR(own.julian_day, library.julian_day, 1e-9) << where;
        EXPECT_NEAR(own.centuries, (library.julian_day - 2415020.0) / 36525.0, 1e-12) << where;
        EXPECT_LE(Gap(own.armc, library.angles[SE_ARMC]), kArmcTolerance)
            << where << ": library ARMC " << library.angles[SE_ARMC] << ", own " << own.armc;
        EXPECT_LE(Gap(own.ascendant, library.angles[SE_ASC]), kCuspTolerance)
            << where << ": library Ascendant " << library.angles[SE_ASC] << ", own " << own.ascendant;
        EXPECT_LE(Gap(own.midheaven, library.angles[SE_MC]), kArmcTolerance)
            << where << ": library MC " << library.angles[SE_MC] << ", own " << own.midheaven;
        worst_armc = std::max(worst_armc, Gap(own.armc, library.angles[SE_ARMC]));
        worst_ascendant = std::max(worst_ascendant, Gap(own.ascendant, library.angles[SE_ASC]));
        worst_midheaven = std::max(worst_midheaven, Gap(own.midheaven, library.angles[SE_MC]));
      }
    }
  }
  std::cout << "[ worst    ] ARMC " << worst_armc << ", Ascendant " << worst_ascendant << ", MC "
            << worst_midheaven << " degree\n";
}

TEST(JulianDayNumber, KnownDates) {
  // Values as swe_julday gives them at noon in the Gregorian calendar, which the chart uses for
  // every date: before 1582 too, so that the own cusps and the planets belong to the same day.
  struct Case {
    int year, month, day;
    long expected;
  };
  for (const Case c : {Case{2000, 1, 1, 2451545}, Case{1900, 1, 1, 2415021}, Case{1582, 10, 15, 2299161},
                       Case{1582, 10, 4, 2299150},  // ten days before, not the day before
                       Case{1600, 2, 29, 2305507},  // leap day of a century divisible by 400
                       Case{1700, 3, 1, 2342032}, Case{1000, 3, 1, 2086362}, Case{2099, 12, 31, 2488069},
                       Case{-4712, 1, 1, 38}, Case{-5001, 3, 1, -105458}}) {
    EXPECT_EQ(JulianDayNumber(c.year, c.month, c.day), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(swe_julday(c.year, c.month, c.day, 12.0, SE_GREG_CAL), static_cast<double>(c.expected))
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(OwnAstronomy, ClockHoursPmAndTimeZoneMakeUniversalTime) {
  struct Case {
    Moment moment;
    double expected_julian_day;
  };
  for (const Case c : {
           Case{{2000, 1, 1, 0.0, false, 0.0}, 2451544.5},  // 12:00 A.M. is midnight
           Case{{2000, 1, 1, 0.0, true, 0.0}, 2451545.0},   // 12:00 P.M. is noon
           Case{{2000, 1, 1, 6.5, true, 5.5}, 2451545.5},   // 6:30 P.M. in zone 5.5 is 0:00 UT next day
           Case{{2000, 1, 1, 1.0, false, -3.0}, 2451544.5 - 2.0 / 24.0},  // 1 A.M. in zone -3 is 22 UT before
       }) {
    const OwnAstronomy own = ComputeOwnAstronomy(InputFor(c.moment, 0.0, 0.0, HouseSystem::kPlacidus));
    EXPECT_NEAR(own.julian_day, c.expected_julian_day, 1e-9) << c.moment.clock_hours;
  }
}

TEST(OwnAstronomy, MeanSiderealTimeAndObliquityAtJ2000) {
  // 2000 January 1, 12h UT at Greenwich: mean sidereal time 18.697375 h = 280.46062 degree, mean
  // obliquity 23.439291 degree (IAU values); Newcomb's series agree to a few 1e-5 degree.
  const OwnAstronomy own =
      ComputeOwnAstronomy(InputFor({2000, 1, 1, 0.0, true, 0.0}, 0.0, 0.0, HouseSystem::kEqual));
  EXPECT_NEAR(own.centuries, 1.0, 1e-12);
  EXPECT_NEAR(own.armc, 280.46062, 0.0005);
  EXPECT_NEAR(own.obliquity * 180.0 / kPi, 23.439291, 0.00005);
  // 90 degrees east is a quarter of a day of sidereal time later.
  const OwnAstronomy east =
      ComputeOwnAstronomy(InputFor({2000, 1, 1, 0.0, true, 0.0}, 90.0, 0.0, HouseSystem::kEqual));
  EXPECT_NEAR(east.armc, 10.46062, 0.0005);
}

TEST(OwnAstronomy, FillsEveryFieldFromOneComputation) {
  const OwnAstronomy own =
      ComputeOwnAstronomy(InputFor({1987, 5, 23, 3.25, true, -2.0}, 24.95, 60.17, HouseSystem::kKoch));
  EXPECT_GT(own.julian_day, 2446938.0);
  EXPECT_GE(own.armc, 0.0);
  EXPECT_LT(own.armc, 360.0);
  EXPECT_DOUBLE_EQ(own.midheaven, OwnMidheaven(own.armc, own.obliquity));
  EXPECT_DOUBLE_EQ(own.ascendant, OwnAscendant(own.armc, own.obliquity, 60.17));
  const DisplayCusps koch = OwnHouseCusps(HouseSystem::kKoch, own.armc, own.obliquity, 60.17);
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(own.cusps[i], koch[i]) << "display index " << i;
  EXPECT_NEAR(own.cusps[1], own.midheaven, 1e-9);
  EXPECT_NEAR(own.cusps[4], own.ascendant, 1e-9);
}

// Obliquity 23.439281 degree (T = 1) in radians.
const double kObliquity = DegreesToRadians(23.439280764);

TEST(OwnAngles, CardinalRightAscensionsAtTheEquator) {
  // ARMC exactly on a cardinal point and latitude 0: the quotients of the rotation meet zeros.
  struct Case {
    double armc, midheaven, ascendant;
  };
  for (const Case c : {Case{0, 0, 90}, Case{90, 90, 180}, Case{180, 180, 270}, Case{270, 270, 0}}) {
    EXPECT_LE(Gap(OwnMidheaven(c.armc, kObliquity), c.midheaven), 1e-6) << "ARMC " << c.armc;
    EXPECT_LE(Gap(OwnAscendant(c.armc, kObliquity, 0.0), c.ascendant), 1e-6) << "ARMC " << c.armc;
  }
}

TEST(OwnHouseCusps, AtTheEquatorTheQuadrantSystemsMeetTheMeridianHouses) {
  // With latitude 0 every semi-arc is 90 degrees and the house circles are hour circles, so
  // Placidus, Koch, Regiomontanus and Campanus give the ecliptic points of RA 0, 30, 60...:
  // tan(longitude) = tan(RA) / cos(obliquity), worked out by hand for ARMC 0.
  const double expected[13] = {0,   0,          32.181257,  62.089448, 90,         117.910552, 147.818743,
                               180, 212.181257, 242.089448, 270,       297.910552, 327.818743};
  for (const HouseSystem system : {HouseSystem::kPlacidus, HouseSystem::kKoch, HouseSystem::kRegiomontanus,
                                   HouseSystem::kCampanus, HouseSystem::kMeridian}) {
    const DisplayCusps cusps = OwnHouseCusps(system, 0.0, kObliquity, 0.0);
    for (int i = 1; i <= 12; ++i) {
      ASSERT_TRUE(std::isfinite(cusps[i])) << HouseSystemName(system) << " display index " << i;
      EXPECT_LE(Gap(cusps[i], expected[i]), 1e-5) << HouseSystemName(system) << " display index " << i
                                                  << ": expected " << expected[i] << ", got " << cusps[i];
    }
  }
}

TEST(OwnHouseCusps, EveryCardinalArmcAtTheEquatorGivesFiniteOrderedCusps) {
  for (const HouseSystem system : kAllSystems) {
    for (const double armc : {0.0, 90.0, 180.0, 270.0}) {
      const DisplayCusps cusps = OwnHouseCusps(system, armc, kObliquity, 0.0);
      for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(std::isfinite(cusps[i])) << HouseSystemName(system) << " ARMC " << armc;
        const double house_size = NormalizeDegrees(cusps[i % 12 + 1] - cusps[i]);
        EXPECT_GT(house_size, 25.0) << HouseSystemName(system) << " ARMC " << armc << " index " << i;
        EXPECT_LT(house_size, 35.0) << HouseSystemName(system) << " ARMC " << armc << " index " << i;
      }
    }
  }
}

TEST(OwnHouseCusps, EqualHousesCountFromTheAscendantNotTheMidheaven) {
  const double armc = 123.4, latitude = 51.5;
  const double ascendant = OwnAscendant(armc, kObliquity, latitude);
  const DisplayCusps cusps = OwnHouseCusps(HouseSystem::kEqual, armc, kObliquity, latitude);
  EXPECT_NEAR(Gap(cusps[1], ascendant + 270.0), 0.0, 1e-9);
  EXPECT_GT(Gap(cusps[1], OwnMidheaven(armc, kObliquity)), 1.0) << "this moment's MC is far from Asc + 270";
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(Gap(cusps[i], ascendant + 30.0 * (i - 4)), 0.0, 1e-9) << "display index " << i;
  }
}

TEST(OwnHouseCusps, PorphyryTrisectsTheQuadrants) {
  // ARMC 0 at the equator: MC 0, Ascendant 90, so every house is 30 degrees.
  const DisplayCusps even = OwnHouseCusps(HouseSystem::kPorphyry, 0.0, kObliquity, 0.0);
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(Gap(even[i], 30.0 * (i - 1)), 0.0, 1e-6) << "display index " << i;

  // A quadrant across 0 Aries: MC in Aquarius, Ascendant in Taurus/Gemini at 50 north.
  const double armc = 320.0, latitude = 50.0;
  const double mc = OwnMidheaven(armc, kObliquity);
  const double ascendant = OwnAscendant(armc, kObliquity, latitude);
  ASSERT_GT(mc, 300.0);
  ASSERT_LT(ascendant, 90.0);
  const double upper = ascendant + 360.0 - mc;                    // MC to Ascendant
  const double lower = NormalizeDegrees(mc + 180.0 - ascendant);  // Ascendant to IC
  const DisplayCusps cusps = OwnHouseCusps(HouseSystem::kPorphyry, armc, kObliquity, latitude);
  const double expected[7] = {
      0, mc, mc + upper / 3, mc + 2 * upper / 3, ascendant, ascendant + lower / 3, ascendant + 2 * lower / 3};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(Gap(cusps[i], expected[i]), 0.0, 1e-9) << "display index " << i;
    EXPECT_NEAR(Gap(cusps[i + 6], expected[i] + 180.0), 0.0, 1e-9) << "display index " << i + 6;
  }
}

TEST(OwnHouseCusps, PlacidusCuspsLieOnTheirSemiArcFractions) {
  // Independent of the iteration: from each cusp's longitude take its right ascension and
  // declination, and check the hour angle is the promised part of its semi-arc. Up to the
  // polar circle, where the iteration converges most slowly.
  const double e = kObliquity;
  for (const double latitude : {-66.0, -60.0, -35.0, 0.0, 35.0, 60.0, 66.0}) {
    for (double armc = 0.0; armc < 360.0; armc += 7.5) {
      const DisplayCusps cusps = OwnHouseCusps(HouseSystem::kPlacidus, armc, e, latitude);
      const double phi = DegreesToRadians(latitude);
      struct Check {
        int display_index;
        bool above_horizon;
        double part;
      };
      for (const Check c : {Check{2, true, 1.0 / 3}, Check{3, true, 2.0 / 3}, Check{5, false, 2.0 / 3},
                            Check{6, false, 1.0 / 3}}) {
        const double lambda = DegreesToRadians(cusps[c.display_index]);
        const double ra = std::atan2(std::sin(lambda) * std::cos(e), std::cos(lambda)) * 180.0 / kPi;
        const double declination = std::asin(std::sin(e) * std::sin(lambda));
        const double diurnal = std::acos(-std::tan(phi) * std::tan(declination)) * 180.0 / kPi;
        const double expected_ra =
            c.above_horizon ? armc + c.part * diurnal : armc + 180.0 - c.part * (180.0 - diurnal);
        EXPECT_LE(Gap(ra, expected_ra), 1e-4)
            << "latitude " << latitude << ", ARMC " << armc << ", display index " << c.display_index;
      }
    }
  }
}

TEST(OwnHouseCusps, AlwaysReducedAndInCyclicOrder) {
  for (const HouseSystem system : kAllSystems) {
    for (double latitude = -66.0; latitude <= 66.0; latitude += 6.0) {
      for (double armc = 0.0; armc < 360.0; armc += 7.5) {
        const DisplayCusps cusps = OwnHouseCusps(system, armc, kObliquity, latitude);
        double turn = 0.0;
        for (int i = 1; i <= 12; ++i) {
          ASSERT_GE(cusps[i], 0.0) << HouseSystemName(system);
          ASSERT_LT(cusps[i], 360.0) << HouseSystemName(system);
          const double house_size = NormalizeDegrees(cusps[i % 12 + 1] - cusps[i]);
          EXPECT_GT(house_size, 0.0) << HouseSystemName(system) << " latitude " << latitude << " ARMC "
                                     << armc;
          turn += house_size;
        }
        EXPECT_NEAR(turn, 360.0, 1e-6)
            << HouseSystemName(system) << " latitude " << latitude << " ARMC " << armc;
      }
    }
  }
}

TEST(OwnHouseCusps, BeyondThePolarCirclesStayFinite) {
  // The chart refuses these latitudes for the quadrant systems, but nothing may turn into NaN.
  for (const HouseSystem system : kAllSystems) {
    for (const double latitude : {-89.0, -75.0, 70.0, 89.0}) {
      for (double armc = 0.0; armc < 360.0; armc += 15.0) {
        const DisplayCusps cusps = OwnHouseCusps(system, armc, kObliquity, latitude);
        for (int i = 1; i <= 12; ++i) {
          ASSERT_TRUE(std::isfinite(cusps[i])) << HouseSystemName(system) << " latitude " << latitude;
          ASSERT_GE(cusps[i], 0.0);
          ASSERT_LT(cusps[i], 360.0);
        }
      }
    }
  }
}

// The nudged angles of the input dialog: the Midheaven found again from its right ascension, and
// the Ascendant for a Midheaven equal to the chart's own, in every quadrant and both hemispheres;
// to a millionth of a degree, as the program converts angles with its shortened pi.
TEST(AscendantForMidheaven, AgreesWithTheAnglesOfTheSameMeridian) {
  const double obliquity = DegreesToRadians(23.44);
  for (double armc = 5.0; armc < 360.0; armc += 37.0) {
    const double midheaven = OwnMidheaven(armc, obliquity);
    EXPECT_NEAR(Gap(ArmcOfMidheaven(midheaven, obliquity), armc), 0.0, 1e-6) << "armc " << armc;
    for (const double latitude : {51.5, -33.9, 0.0, 65.0}) {
      EXPECT_NEAR(
          Gap(AscendantForMidheaven(midheaven, obliquity, latitude), OwnAscendant(armc, obliquity, latitude)),
          0.0, 1e-6)
          << "armc " << armc << " latitude " << latitude;
    }
  }
}

TEST(AscendantForMidheaven, AQuarterDegreeOfMidheavenMovesTheAscendantForward) {
  const double obliquity = DegreesToRadians(23.44);
  const double midheaven = 100.0;
  const double ascendant = AscendantForMidheaven(midheaven, obliquity, 47.6);
  const double nudged = AscendantForMidheaven(midheaven + 0.25, obliquity, 47.6);
  const double moved = NormalizeDegrees(nudged - ascendant);
  EXPECT_GT(moved, 0.05);
  EXPECT_LT(moved, 1.0);
  EXPECT_NEAR(AscendantForMidheaven(midheaven + 360.0, obliquity, 47.6), ascendant, 1e-9)
      << "a Midheaven beyond 360 degrees is reduced first";
}

}  // namespace
}  // namespace quorvane::core
