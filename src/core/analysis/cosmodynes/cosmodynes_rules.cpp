#include "analysis/cosmodynes/cosmodynes_rules.h"

#include <algorithm>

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

// The class of a body (1..10, or the Ascendant and MC, which always count as angular) in a house
// of the given class.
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

enum CosmoKind { kOrdinaryKind = 0, kLuminaryKind = 1, kMercuryKind = 2 };
constexpr BodyId kKindExample[] = {body::kMars, body::kSun, body::kMercury};

CosmoPairTable MakePairTable() {
  CosmoPairTable table;
  for (int a = 0; a < kCosmoVariantCount; ++a) {
    const CosmoAspectClass class_a = CosmoAspectClassOf(kKindExample[a / 3], HouseClass(a % 3));
    for (int b = 0; b < kCosmoVariantCount; ++b) {
      const CosmoAspectClass class_b = CosmoAspectClassOf(kKindExample[b / 3], HouseClass(b % 3));
      CosmoAspectClass& pair = table[a][b];
      for (int slot = 0; slot < kCosmoSlotCount; ++slot) {
        pair.orb[slot] = std::max(class_a.orb[slot], class_b.orb[slot]);
        pair.strength[slot] = std::max(class_a.strength[slot], class_b.strength[slot]);
      }
      pair.parallel = std::max(class_a.parallel, class_b.parallel);
    }
  }
  return table;
}

}  // namespace

int CosmoVariantOf(BodyId body, int house) { return CosmoVariantOfClass(body, ClassOfHouse(house)); }

int CosmoVariantOfClass(BodyId body, HouseClass house_class) {
  const bool is_angle = body == body::kAscendant || body == body::kMidheaven;
  if (is_angle) house_class = kAngular;
  CosmoKind kind = kOrdinaryKind;
  if (body == body::kSun || body == body::kMoon) kind = kLuminaryKind;
  if (body == body::kMercury) kind = kMercuryKind;
  return kind * kHouseClassCount + house_class;
}

const CosmoPairTable& CosmoPairClasses() {
  static const CosmoPairTable table = MakePairTable();
  return table;
}

double PlanetToneShare(BodyId a, BodyId b) {
  double share = 0.0;
  for (const CosmoPlanetTone& tone : kCosmoPlanetTones) {
    if (a == tone.planet || b == tone.planet) share += (tone.harmony ? 1.0 : -1.0) / tone.divisor;
  }
  return share;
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
