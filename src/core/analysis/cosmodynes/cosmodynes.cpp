#include "analysis/cosmodynes/cosmodynes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "analysis/cosmodynes/cosmodynes_rules.h"
#include "base/exchange_sort.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/aspects.h"

namespace quorvane::core {
namespace {

// A body this close before a cusp is placed in the house beginning there (the house placement's
// margin); it counts as standing on that cusp.
constexpr double kPlacementMargin = 1.0 / 36000.0;
constexpr double kMarginSlack = 1e-9;  // rounding of the placement's own sum

// House power at the cusp and its drop across the house; single precision as the technique's
// tables give them (10.9, 11.9 and 9.3 are the nearest floats).
constexpr std::array<float, 13> kPowerAtCusp = {0.0f,  15.0f, 8.5f,  8.0f,  14.0f, 7.5f, 7.0f,
                                                14.5f, 10.9f, 10.0f, 15.0f, 11.9f, 9.3f};
constexpr std::array<float, 13> kPowerDrop = {0.0f, 2.0f, 0.5f, 0.5f, 2.0f, 0.5f, 0.5f,
                                              2.0f, 0.9f, 0.7f, 2.0f, 1.0f, 0.7f};

void AddToGrid(float& cell, double amount) { cell = static_cast<float>(cell + amount); }

// Jupiter and Venus sweeten every contact they take part in, Saturn and Mars sour it. The grid
// cell (a > b holds harmony) is kept only when asked for.
// `tones` has bit i set when tone i of the table applies to the pair.
template <bool kWithGrid>
void AddPlanetTones(BodyId a, BodyId b, unsigned tones, double s, CosmodynesScores& scores) {
  for (std::size_t i = 0; tones >> i != 0; ++i) {
    if ((tones >> i & 1u) == 0) continue;
    const CosmoPlanetTone& tone = kCosmoPlanetTones[i];
    const double share = s / tone.divisor;
    (tone.harmony ? scores.harmony : scores.discord)[a] += share;
    if (kWithGrid && a > b) AddToGrid(scores.grid[a][b], tone.harmony ? share : -share);
  }
}

// The scores of a sign's ruler, or the mean of its two rulers' scores.
CosmoTotals RulerValue(int sign, const CosmodynesScores& scores) {
  static constexpr std::array<std::pair<BodyId, BodyId>, 13> kRulers = {{
      {0, 0},
      {body::kMars, 0},
      {body::kVenus, 0},
      {body::kMercury, 0},
      {body::kMoon, 0},
      {body::kSun, 0},
      {body::kMercury, 0},
      {body::kVenus, 0},
      {body::kPluto, body::kMars},
      {body::kJupiter, 0},
      {body::kSaturn, 0},
      {body::kSaturn, body::kUranus},
      {body::kNeptune, body::kJupiter},
  }};
  const auto [first, second] = kRulers[sign];
  if (second == 0) return {scores.total_power[first], scores.harmony[first], scores.discord[first]};
  return {(scores.total_power[first] + scores.total_power[second]) / 2,
          (scores.harmony[first] + scores.harmony[second]) / 2,
          (scores.discord[first] + scores.discord[second]) / 2};
}

CosmoTotals Scaled(const CosmoTotals& totals, double factor) {
  return {totals.power * factor, totals.harmony * factor, totals.discord * factor};
}

void AddBodyScores(BodyId body, const CosmodynesScores& scores, CosmoTotals& totals) {
  totals.power += scores.total_power[body];
  totals.harmony += scores.harmony[body];
  totals.discord += scores.discord[body];
}

bool IsAngle(BodyId body) { return body == body::kAscendant || body == body::kMidheaven; }

// Cusp offsets, house sizes and the power of each planet from its place in its house.
void ScoreHousePositions(const ChartPositions& positions, CosmodynesScores& scores) {
  for (int house = 1; house <= 12; ++house) {
    const double next = scores.cusps[house == 12 ? 1 : house + 1];
    double size = next - scores.cusps[house];
    if (size < 0) size += 360;
    scores.house_size[house] = size;
  }
  for (int i = 0; i < scores.body_count; ++i) {
    const BodyId b = scores.bodies[i];
    if (IsAngle(b)) continue;
    const int house = positions.house_of_body[b];
    double offset = positions.longitude[b] - scores.cusps[house];
    if (offset < 0) offset += 360;
    if (360 - offset <= kPlacementMargin + kMarginSlack) offset = 0;
    scores.cusp_offset[b] = offset;
    scores.house_power[b] = static_cast<double>(kPowerAtCusp[house]) -
                            static_cast<double>(kPowerDrop[house]) * offset / scores.house_size[house];
  }
}

// The planet tones a body brings to its contacts, as bits in table order.
unsigned PlanetTonesOf(BodyId body) {
  unsigned tones = 0;
  for (std::size_t i = 0; i < kCosmoPlanetTones.size(); ++i) {
    if (body == kCosmoPlanetTones[i].planet) tones |= 1u << i;
  }
  return tones;
}

// What one pair of bodies gives each of them: the score of their aspect and of their parallel.
struct PairContact {
  unsigned tones = 0;
  AspectCode aspect = aspect::kNone;
  double aspect_score = 0.0;
  bool parallel = false;
  double parallel_score = 0.0;
};

// What ScoreAspects reads of one body, gathered once per chart.
struct ContactBody {
  BodyId id = 0;
  const CosmoAspectClass* pair_row = nullptr;  // its variant's row of the pair table
  int variant = 0;
  unsigned tones = 0;
  double longitude = 0.0;
  double absolute_declination = 0.0;
};

// The contact of two bodies; the same whichever of them comes first.
[[gnu::always_inline]] inline PairContact ContactOf(const ContactBody& a, const ContactBody& b) {
  const CosmoAspectClass& pair = a.pair_row[b.variant];
  PairContact contact;
  contact.tones = a.tones | b.tones;
  const auto found = FindCosmoAspect(Separation(a.longitude, b.longitude), pair.orb);
  if (found) {
    contact.aspect = found->window->code;
    contact.aspect_score = pair.strength[found->window->slot] - std::fabs(found->deviation);
  }
  const double p = std::fabs(a.absolute_declination - b.absolute_declination);
  if (p < 1) {
    contact.parallel = true;
    contact.parallel_score = (1 - p) * pair.parallel;
  }
  return contact;
}

// Adds what the contact with b gives a: its power, harmony or discord and planet tones.
template <bool kWithGrid>
[[gnu::always_inline]] inline void ScoreContact(BodyId a, BodyId b, const PairContact& contact,
                                                CosmodynesScores& scores) {
  if (contact.aspect != aspect::kNone) {
    const double s = contact.aspect_score;
    scores.aspect_power[a] += s;
    if (kWithGrid && a < b) AddToGrid(scores.grid[a][b], s);
    const int sign = AspectHarmonySign(contact.aspect);
    if (sign != 0) {
      (sign > 0 ? scores.harmony : scores.discord)[a] += s;
      if (kWithGrid && a > b) AddToGrid(scores.grid[a][b], sign > 0 ? s : -s);
    }
    AddPlanetTones<kWithGrid>(a, b, contact.tones, s, scores);
  }
  if (contact.parallel) {
    const double s = contact.parallel_score;
    scores.aspect_power[a] += s;
    if (kWithGrid && a < b) AddToGrid(scores.grid[a][b], s);
    AddPlanetTones<kWithGrid>(a, b, contact.tones, s, scores);
  }
}

// Aspects and parallels. Each body collects what its contacts give it in the order of its
// partners; a pair's contact is the same both ways, so it is worked out once and given to both
// bodies, which keeps every body's sums in that order.
template <bool kWithGrid>
void ScoreAspects(const ChartPositions& positions, CosmodynesScores& scores) {
  if (scores.with_angles) {
    for (BodyId angle : {body::kAscendant, body::kMidheaven}) scores.aspect_power[angle] = kAngleBasePower;
  }
  const CosmoPairTable& pair_classes = CosmoPairClasses();
  std::array<ContactBody, 12> bodies;
  for (int i = 0; i < scores.body_count; ++i) {
    ContactBody& body = bodies[i];
    body.id = scores.bodies[i];
    body.variant = CosmoVariantOf(body.id, positions.house_of_body[body.id]);
    body.pair_row = pair_classes[body.variant].data();
    body.tones = PlanetTonesOf(body.id);
    body.longitude = positions.longitude[body.id];
    body.absolute_declination = std::fabs(positions.declination[body.id]);
  }
  for (int i = 0; i < scores.body_count; ++i) {
    for (int j = i + 1; j < scores.body_count; ++j) {
      const PairContact contact = ContactOf(bodies[i], bodies[j]);
      ScoreContact<kWithGrid>(bodies[i].id, bodies[j].id, contact, scores);
      ScoreContact<kWithGrid>(bodies[j].id, bodies[i].id, contact, scores);
    }
  }
}

// Which bodies take part, by body number.
CosmoBodyArray<bool> Participants(const CosmodynesScores& scores) {
  CosmoBodyArray<bool> takes_part{};
  for (int i = 0; i < scores.body_count; ++i) takes_part[scores.bodies[i]] = true;
  return takes_part;
}

void ScoreReceptionsAndDignities(const ChartPositions& positions, CosmodynesScores& scores) {
  static constexpr std::array<BodyId, 10> kReceptionOrder = {
      body::kSun,     body::kMoon,   body::kMercury, body::kVenus,   body::kMars,
      body::kJupiter, body::kSaturn, body::kUranus,  body::kNeptune, body::kPluto};
  std::array<int, body::kMoon + 1> sign{};
  for (BodyId b = 1; b <= body::kMoon; ++b) sign[b] = SignOf(positions.longitude[b]);
  const CosmoBodyArray<bool> takes_part = Participants(scores);
  for (std::size_t i = 0; i < kReceptionOrder.size(); ++i) {
    const BodyId a = kReceptionOrder[i];
    if (!takes_part[a]) continue;
    for (std::size_t j = i + 1; j < kReceptionOrder.size(); ++j) {
      const BodyId b = kReceptionOrder[j];
      if (!takes_part[b]) continue;
      if (IsCosmoHomeSign(b, sign[a]) && IsCosmoHomeSign(a, sign[b])) {
        scores.harmony[a] += kMutualReceptionHarmony;
        scores.harmony[b] += kMutualReceptionHarmony;
      }
    }
  }
  for (BodyId b = 1; b <= body::kMoon; ++b) {
    if (!takes_part[b]) continue;
    const CosmoDignity dignity = CosmoSignDignity(b, sign[b]);
    scores.harmony[b] += dignity.harmony;
    scores.discord[b] += dignity.discord;
  }
}

void RankByPower(CosmodynesScores& scores) {
  // Sort every slot up to the last one used (the nodes and Part of Fortune hold 0 and sink).
  const int last = scores.with_angles ? kLastCosmoBody : body::kMoon;
  std::array<double, kLastCosmoBody> values{};
  std::array<int, kLastCosmoBody> ids{};
  const CosmoBodyArray<bool> takes_part = Participants(scores);
  for (BodyId b = 1; b <= last; ++b) {
    values[b - 1] = takes_part[b] ? scores.total_power[b] : 0.0;
    ids[b - 1] = b;
  }
  ExchangeSortDescending(std::span(values).first(last), std::span(ids).first(last));
  scores.ranking_count = 0;
  for (int i = 0; i < last; ++i) {
    if (takes_part[ids[i]]) scores.ranking[scores.ranking_count++] = ids[i];
  }
}

void TotalBySign(const ChartPositions& positions, CosmodynesScores& scores) {
  for (int house = 1; house <= 12; ++house) ++scores.cusps_in_sign[SignOf(scores.cusps[house])];
  for (int sign = 1; sign <= 12; ++sign) {
    static constexpr std::array<double, 4> kFactorByCusps = {0.25, 0.5, 1.0, 2.0};
    const int count = scores.cusps_in_sign[sign];
    const double factor = count < 4 ? kFactorByCusps[count] : 0.0;
    scores.sign_totals[sign] = factor == 0.0 ? CosmoTotals{} : Scaled(RulerValue(sign, scores), factor);
  }
  for (int i = 0; i < scores.body_count; ++i) {
    const BodyId b = scores.bodies[i];
    AddBodyScores(b, scores, scores.sign_totals[SignOf(positions.longitude[b])]);
  }
}

void TotalByHouse(const ChartPositions& positions, CosmodynesScores& scores) {
  for (int house = 1; house <= 12; ++house) {
    const int s = SignOf(scores.cusps[house]);
    const int t = SignOf(scores.cusps[house == 12 ? 1 : house + 1]);
    int span = t - s;
    if (span < 0) span += 12;
    CosmoTotals& totals = scores.house_totals[house];
    totals = Scaled(RulerValue(s, scores), 0.5);
    // Signs wholly inside the house (intercepted) add a quarter of their ruler's scores.
    for (int k = 1; k < span; ++k) {
      const CosmoTotals quarter = Scaled(RulerValue((s + k - 1) % 12 + 1, scores), 0.25);
      totals.power += quarter.power;
      totals.harmony += quarter.harmony;
      totals.discord += quarter.discord;
    }
  }
  for (int i = 0; i < scores.body_count; ++i) {
    const BodyId b = scores.bodies[i];
    const int house = b == body::kAscendant ? 1 : (b == body::kMidheaven ? 10 : positions.house_of_body[b]);
    AddBodyScores(b, scores, scores.house_totals[house]);
  }
}

}  // namespace

void ExchangeSortDescending(std::span<double> values, std::span<int> ids) {
  ExchangeSortByIndex(
      std::min(values.size(), ids.size()),
      [&](std::size_t j, std::size_t i) { return values[j] > values[i]; },
      [&](std::size_t i, std::size_t j) {
        std::swap(values[i], values[j]);
        std::swap(ids[i], ids[j]);
      });
}

namespace {

// Fills `scores` for the chart; the grid and the sign and house totals only when asked, since the
// day scan's score does not read them. Returns the failure when the scores cannot be computed.
std::optional<CosmodynesFailure> ScoreChart(const ChartPositions& positions, bool with_angles,
                                            bool with_report_tables, CosmodynesScores& scores) {
  scores.with_angles = with_angles;
  scores.cusps = NaturalFromDisplay(positions.house_cusps);
  for (int house = 1; house <= 12; ++house) {
    if (scores.cusps[house] == scores.cusps[house == 12 ? 1 : house + 1]) {
      return CosmodynesFailure{.house_without_size = house};
    }
  }
  for (BodyId b = 1; b <= body::kMoon; ++b) {
    if (!positions.computed[b]) continue;
    const int house = positions.house_of_body[b];
    if (house < 1 || house > 12) return CosmodynesFailure{.body_without_house = b};
    scores.bodies[scores.body_count++] = b;
  }
  if (with_angles) {
    for (BodyId angle : {body::kAscendant, body::kMidheaven}) {
      if (positions.computed[angle]) scores.bodies[scores.body_count++] = angle;
    }
  }

  ScoreHousePositions(positions, scores);
  if (with_report_tables) {
    ScoreAspects<true>(positions, scores);
  } else {
    ScoreAspects<false>(positions, scores);
  }
  for (BodyId b = 1; b <= kLastCosmoBody; ++b) {
    scores.total_power[b] = scores.house_power[b] + scores.aspect_power[b];
  }
  ScoreReceptionsAndDignities(positions, scores);
  if (with_angles && with_report_tables) {
    TotalBySign(positions, scores);
    TotalByHouse(positions, scores);
  }
  RankByPower(scores);
  return std::nullopt;
}

}  // namespace

std::variant<CosmodynesScores, CosmodynesFailure> ComputeCosmodynes(const ChartPositions& positions,
                                                                    bool with_angles) {
  CosmodynesScores scores;
  if (const auto failure = ScoreChart(positions, with_angles, true, scores)) return *failure;
  return scores;
}

double NetHarmonyTotal(const CosmodynesScores& scores) {
  double total = 0.0;
  for (int i = 0; i < scores.ranking_count; ++i) total += scores.Net(scores.ranking[i]);
  return total;
}

std::optional<float> CosmodynesScore(const ChartPositions& positions, bool with_angles) {
  CosmodynesScores scores;
  if (ScoreChart(positions, with_angles, false, scores)) return std::nullopt;
  return static_cast<float>(RoundToHundredths(NetHarmonyTotal(scores)));
}

}  // namespace quorvane::core
