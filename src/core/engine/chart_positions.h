#pragma once

#include <array>
#include <string>

#include "base/body.h"

namespace quorvane::core {

// Twelve house cusps (degrees) indexed 1..12 in one of two orders; index 0 is unused. The order is
// part of the type, so code that mixes the two orders does not compile.
template <typename Order>
class Cusps {
 public:
  Cusps() = default;
  explicit Cusps(const std::array<double, 13>& values) : values_(values) {}

  double& operator[](std::size_t index) { return values_[index]; }
  double operator[](std::size_t index) const { return values_[index]; }
  friend bool operator==(const Cusps&, const Cusps&) = default;

 private:
  std::array<double, 13> values_{};
};

// Display order: index 1 = 10th house (MC), 2 = 11th, 3 = 12th, 4 = 1st (Ascendant), 5 = 2nd,
// ... 12 = 9th.
struct DisplayOrder;
using DisplayCusps = Cusps<DisplayOrder>;

// House order: index 1 = 1st house (Ascendant) .. 12 = 12th.
struct HouseOrder;
using NaturalCusps = Cusps<HouseOrder>;

// Display index (1 = 10th house) to house number and back.
constexpr int HouseAtDisplayIndex(int display_index) { return (display_index + 8) % 12 + 1; }
constexpr int DisplayIndexOfHouse(int house) { return (house + 2) % 12 + 1; }

NaturalCusps NaturalFromDisplay(const DisplayCusps& display);
DisplayCusps DisplayFromNatural(const NaturalCusps& natural);

// The election chart as the reports and the day scan read it, whatever the wheel displays.
// Angles are degrees; longitudes 0 <= x < 360.
struct ChartPositions {
  BodyArray<double> longitude{};        // geocentric ecliptic longitude
  BodyArray<double> speed{};            // daily motion in longitude, degrees/day; < 0 retrograde
  BodyArray<double> declination{};      // positive north
  BodyArray<double> helio_longitude{};  // heliocentric longitude; body 1 holds the Earth's
  // True for every body that has values: the 21 standard bodies the ephemeris could compute
  // and the listed asteroids it could compute. A body without values takes part in nothing.
  BodyArray<bool> computed{};
  // Character b - 1 is "R" when body b is retrograde, else a blank (32 characters).
  std::string retro_flags = std::string(kBodyCount, ' ');
  // The program's own cusps of the chosen house system.
  DisplayCusps house_cusps{};
  // House 1..12 of each computed body, by `longitude` against `house_cusps`; 0 when none.
  BodyArray<int> house_of_body{};

  bool IsRetrograde(BodyId body) const { return retro_flags[body - 1] == 'R'; }
  int HouseOf(BodyId body) const { return house_of_body[body]; }
  double Cusp(int house) const { return house_cusps[DisplayIndexOfHouse(house)]; }
};

}  // namespace quorvane::core
