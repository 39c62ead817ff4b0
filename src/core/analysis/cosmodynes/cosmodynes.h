#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "base/body.h"
#include "engine/chart_positions.h"

namespace quorvane::core {

// Cosmodynes: every planet (and, with angles, the Ascendant and MC) scored for power, harmony
// and discord from its house position, its aspects and parallels, receptions and sign dignity,
// then summed by sign and by house. Bodies 1..10 always take part, 14 and 15 only with angles;
// a body without values takes part in nothing. Everything here works on fixed-size arrays, so
// the day scan can score every minute without touching the heap.

// Highest body number the scores use: the MC.
inline constexpr BodyId kLastCosmoBody = body::kMidheaven;

template <typename T>
using CosmoBodyArray = std::array<T, kLastCosmoBody + 1>;  // index = body 1..15, 0 unused

// Power between two bodies above the diagonal (row < column), harmony minus discord below it.
using CosmoGrid = std::array<std::array<float, kLastCosmoBody + 1>, kLastCosmoBody + 1>;

// The three scores of one sign or one house.
struct CosmoTotals {
  double power = 0.0;
  double harmony = 0.0;
  double discord = 0.0;
  double Net() const { return harmony - discord; }
};

// The working state of one computation: indexed by body 1..15, house 1..12 or sign 1..12.
struct CosmodynesScores {
  bool with_angles = false;
  // Bodies that take part, in body order (1..10, then 14 and 15 with angles).
  std::array<BodyId, 12> bodies{};
  int body_count = 0;
  NaturalCusps cusps{};                  // house order, 1 = Ascendant
  std::array<double, 13> house_size{};   // degrees from each cusp to the next
  CosmoBodyArray<double> cusp_offset{};  // degrees from the cusp of the body's house to the body
  CosmoBodyArray<double> house_power{};
  CosmoBodyArray<double> aspect_power{};  // aspects and parallels; the angles start at 15
  CosmoBodyArray<double> harmony{};
  CosmoBodyArray<double> discord{};
  CosmoBodyArray<double> total_power{};
  CosmoGrid grid{};
  // The bodies that take part, by total power, highest first.
  std::array<BodyId, 12> ranking{};
  int ranking_count = 0;
  // With angles only: cusps per sign and the totals by sign and by house.
  std::array<int, 13> cusps_in_sign{};
  std::array<CosmoTotals, 13> sign_totals{};
  std::array<CosmoTotals, 13> house_totals{};

  double Net(BodyId body) const { return harmony[body] - discord[body]; }
};

// Why the scores cannot be computed for a chart.
struct CosmodynesFailure {
  int house_without_size = 0;     // a house whose cusp equals the next cusp (power divides by size)
  BodyId body_without_house = 0;  // a body that the cusps place in no house
};

// Computes the scores of the chart's normal positions (longitudes, declinations, cusps and houses
// of `positions`). With angles the sign and house totals are filled in too.
std::variant<CosmodynesScores, CosmodynesFailure> ComputeCosmodynes(const ChartPositions& positions,
                                                                    bool with_angles);

// The sum of harmony minus discord over the ranking, added in ranking order.
double NetHarmonyTotal(const CosmodynesScores& scores);

// The day-scan value of a chart: the net harmony total rounded to hundredths as printing it with
// "0.00" and reading it back would give. Nullopt when the scores cannot be computed.
std::optional<float> CosmodynesScore(const ChartPositions& positions, bool with_angles);

// Sorts `values` descending, carrying `ids` along, by the exchange sort the rankings are defined
// by: for each i, each later j swaps with i when its value is greater. Ties may change order.
void ExchangeSortDescending(std::span<double> values, std::span<int> ids);

}  // namespace quorvane::core
