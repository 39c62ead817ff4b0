#include "analysis/cosmodynes/cosmodynes_rules.h"

#include <utility>

namespace quorvane::core {
namespace {

constexpr std::array<CosmoSlotValues, kHouseClassCount> kOrdinaryOrbs = {
    {{1, 3, 5, 6, 8}, {2, 4, 6, 8, 10}, {3, 5, 7, 10, 12}}};
constexpr std::array<CosmoSlotValues, kHouseClassCount> kLuminaryOrbs = {
    {{2, 4, 6, 8, 11}, {3, 5, 7, 10, 13}, {4, 6, 8, 12, 15}}};
// Mercury acts as strongly as a luminary though its orbs stay those of an ordinary body.
constexpr CosmoSlotValues kMercuryStrengthBonus = {1, 1, 1, 2, 3};
constexpr std::array<double, kHouseClassCount> kOrdinaryParallel = {8, 10, 12};
constexpr std::array<double, kHouseClassCount> kSwiftParallel = {11, 13, 15};  // Sun, Mercury, Moon

}  // namespace

CosmoAspectClass CosmoAspectClassOf(BodyId body, HouseClass house_class) {
  const bool is_angle = body == body::kAscendant || body == body::kMidheaven;
  if (is_angle) house_class = kAngular;
  const bool is_luminary = body == body::kSun || body == body::kMoon;
  CosmoAspectClass result;
  result.orb = is_luminary ? kLuminaryOrbs[house_class] : kOrdinaryOrbs[house_class];
  result.strength = result.orb;
  if (body == body::kMercury) {
    for (int slot = 0; slot < kCosmoSlotCount; ++slot) result.strength[slot] += kMercuryStrengthBonus[slot];
  }
  const bool is_swift = is_luminary || body == body::kMercury;
  result.parallel = is_swift ? kSwiftParallel[house_class] : kOrdinaryParallel[house_class];
  return result;
}

CosmoAspectClass CosmoAspectClassInHouse(BodyId body, int house) {
  return CosmoAspectClassOf(body, ClassOfHouse(house));
}

namespace {

// Whether window I holds the separation d; unrolled at compile time, since the day scan asks this
// for every pair of bodies every minute.
template <std::size_t I>
bool WindowHolds(double d, const CosmoSlotValues& orb) {
  constexpr CosmoAspectWindow w = kCosmoAspectWindows[I];
  if constexpr (w.up_to < 180.0) {
    if (!(d <= w.up_to)) return false;
  }
  if constexpr (w.beyond >= 0.0) {
    if (!(d > w.beyond)) return false;
  }
  const double slot_orb = orb[w.slot];
  return w.angle - slot_orb <= d && d <= w.angle + slot_orb;
}

template <std::size_t... I>
std::optional<FoundCosmoAspect> FirstHoldingWindow(double d, const CosmoSlotValues& orb,
                                                   std::index_sequence<I...>) {
  std::size_t first = kCosmoAspectWindows.size();
  (void)((WindowHolds<I>(d, orb) ? (first = I, true) : false) || ...);
  if (first == kCosmoAspectWindows.size()) return std::nullopt;
  const CosmoAspectWindow& w = kCosmoAspectWindows[first];
  return FoundCosmoAspect{&w, d - w.angle};
}

}  // namespace

std::optional<FoundCosmoAspect> FindCosmoAspect(double d, const CosmoSlotValues& orb) {
  return FirstHoldingWindow(d, orb, std::make_index_sequence<kCosmoAspectWindows.size()>());
}

int AspectHarmonySign(AspectCode code) {
  using namespace aspect;
  if (code == kSextile || code == kTrine || code == kSemiSextile) return 1;
  if (code == kSquare || code == kSemiSquare || code == kSesquiquadrate || code == kOpposition) return -1;
  return 0;
}

double PlanetToneShare(BodyId a, BodyId b) {
  double share = 0.0;
  for (const CosmoPlanetTone& tone : kCosmoPlanetTones) {
    if (a == tone.planet || b == tone.planet) share += (tone.harmony ? 1.0 : -1.0) / tone.divisor;
  }
  return share;
}

bool IsCosmoHomeSign(BodyId body, int sign) {
  static constexpr std::array<std::array<int, 3>, 11> kHomes = {{
      {0, 0, 0},
      {1, 5, 0},    // Sun: Aries, Leo
      {3, 6, 11},   // Mercury: Gemini, Virgo, Aquarius
      {2, 7, 12},   // Venus: Taurus, Libra, Pisces
      {1, 8, 10},   // Mars: Aries, Scorpio, Capricorn
      {4, 9, 12},   // Jupiter: Cancer, Sagittarius, Pisces
      {7, 10, 11},  // Saturn: Libra, Capricorn, Aquarius
      {3, 11, 0},   // Uranus: Gemini, Aquarius
      {9, 12, 0},   // Neptune: Sagittarius, Pisces
      {5, 8, 0},    // Pluto: Leo, Scorpio
      {2, 4, 0},    // Moon: Taurus, Cancer
  }};
  for (int home : kHomes[body]) {
    if (home != 0 && home == sign) return true;
  }
  return false;
}

CosmoDignity CosmoSignDignity(BodyId body, int sign) {
  struct DignityRow {
    std::array<int, 2> harmony2, discord2;
    int harmony3, discord3, harmony1, discord1;
  };
  static constexpr std::array<DignityRow, 11> kRows = {{
      {{0, 0}, {0, 0}, 0, 0, 0, 0},
      {{5, 0}, {11, 0}, 1, 7, 9, 3},    // Sun
      {{3, 6}, {9, 12}, 11, 5, 8, 2},   // Mercury
      {{2, 7}, {1, 8}, 12, 6, 11, 5},   // Venus
      {{1, 8}, {2, 7}, 10, 4, 5, 11},   // Mars
      {{9, 12}, {3, 6}, 4, 10, 2, 8},   // Jupiter
      {{10, 11}, {4, 5}, 7, 1, 6, 12},  // Saturn
      {{11, 0}, {5, 0}, 3, 9, 7, 1},    // Uranus
      {{12, 0}, {6, 0}, 9, 3, 4, 10},   // Neptune
      {{8, 0}, {2, 0}, 5, 11, 1, 7},    // Pluto
      {{4, 0}, {10, 0}, 2, 8, 12, 6},   // Moon
  }};
  const DignityRow& row = kRows[body];
  CosmoDignity dignity;
  for (int s : row.harmony2) {
    if (s == sign) dignity.harmony += 2;
  }
  for (int s : row.discord2) {
    if (s == sign) dignity.discord += 2;
  }
  if (row.harmony3 == sign) dignity.harmony += 3;
  if (row.discord3 == sign) dignity.discord += 3;
  if (row.harmony1 == sign) dignity.harmony += 1;
  if (row.discord1 == sign) dignity.discord += 1;
  return dignity;
}

}  // namespace quorvane::core
