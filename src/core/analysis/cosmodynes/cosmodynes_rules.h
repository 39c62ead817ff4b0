#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/body.h"
#include "engine/aspects.h"

namespace quorvane::core {

// The fixed rules of Cosmodynes that both the scores and the election finder's bounds on them
// read: orbs and strengths by house class, the aspects and their order, what each aspect and
// each planet adds to harmony or discord, home signs and sign dignities.

// The five orb and strength slots of a body.
enum CosmoSlot { kSemiSextileSlot = 0, kSemiSquareSlot, kSextileSlot, kSquareSlot, kConjunctionSlot };
inline constexpr int kCosmoSlotCount = 5;
using CosmoSlotValues = std::array<double, kCosmoSlotCount>;

// House classes: cadent (3, 6, 9, 12), succedent (2, 5, 8, 11), angular (1, 4, 7, 10). Each class
// gives every orb and strength at least as large as the class before it.
enum HouseClass { kCadent = 0, kSuccedent = 1, kAngular = 2 };
inline constexpr int kHouseClassCount = 3;
constexpr HouseClass ClassOfHouse(int house) {
  return house % 3 == 1 ? kAngular : (house % 3 == 2 ? kSuccedent : kCadent);
}

// A body's orbs, aspect strengths and parallel strength, in degrees and points.
struct CosmoAspectClass {
  CosmoSlotValues orb{};
  CosmoSlotValues strength{};
  double parallel = 0.0;
};

// Bodies of the same kind in houses of the same class share their orbs and strengths; the kinds
// are the luminaries, Mercury and the others. A variant names one kind in one house class
// (0 .. kCosmoVariantCount - 1).
inline constexpr int kCosmoVariantCount = 9;
int CosmoVariantOf(BodyId body, int house);
// The same for a house of the given class (the Ascendant and MC ignore it).
int CosmoVariantOfClass(BodyId body, HouseClass house_class);

// What a pair of bodies uses, by the variants of the two bodies: each orb, strength and the
// parallel strength the larger of the two bodies' values.
using CosmoPairTable = std::array<std::array<CosmoAspectClass, kCosmoVariantCount>, kCosmoVariantCount>;
const CosmoPairTable& CosmoPairClasses();

// One aspect as Cosmodynes looks for it: within the slot's orb of `angle`, and only where
// beyond < d <= up_to (the trine and the sesquiquadrate divide their overlap at 130 degrees).
struct CosmoAspectWindow {
  AspectCode code;
  double angle;
  CosmoSlot slot;
  double up_to = 180.0;
  double beyond = -1.0;
};

// The aspects in the order they are tested; the first whose window holds the separation wins.
inline constexpr std::array<CosmoAspectWindow, 9> kCosmoAspectWindows = {{
    {aspect::kConjunction, 0.0, kConjunctionSlot},
    {aspect::kSemiSextile, 30.0, kSemiSextileSlot},
    {aspect::kSemiSquare, 45.0, kSemiSquareSlot},
    {aspect::kSextile, 60.0, kSextileSlot},
    {aspect::kSquare, 90.0, kSquareSlot},
    {aspect::kTrine, 120.0, kSquareSlot, 130.0},
    {aspect::kSesquiquadrate, 135.0, kSemiSquareSlot, 180.0, 130.0},
    {aspect::kQuincunx, 150.0, kSemiSextileSlot},
    {aspect::kOpposition, 180.0, kConjunctionSlot},
}};

struct FoundCosmoAspect {
  const CosmoAspectWindow* window;
  double deviation;  // separation - angle
};

namespace cosmo_detail {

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

}  // namespace cosmo_detail

// The first aspect whose window holds the separation d (0..180, the shorter arc), bounds
// included, with the pair's orbs.
inline std::optional<FoundCosmoAspect> FindCosmoAspect(double d, const CosmoSlotValues& orb) {
  return cosmo_detail::FirstHoldingWindow(d, orb, std::make_index_sequence<kCosmoAspectWindows.size()>());
}

// +1 for the sextile, trine and semi-sextile (harmony), -1 for the square, semi-square,
// sesquiquadrate and opposition (discord), 0 for the conjunction and quincunx.
constexpr int AspectHarmonySign(AspectCode code) {
  using namespace aspect;
  if (code == kSextile || code == kTrine || code == kSemiSextile) return 1;
  if (code == kSquare || code == kSemiSquare || code == kSesquiquadrate || code == kOpposition) return -1;
  return 0;
}

// Every contact with Jupiter or Venus adds to harmony, every one with Saturn or Mars to discord:
// the contact's score divided by `divisor`, in this order.
struct CosmoPlanetTone {
  BodyId planet;
  double divisor;
  bool harmony;
};
inline constexpr std::array<CosmoPlanetTone, 4> kCosmoPlanetTones = {{
    {body::kJupiter, 2.0, true},
    {body::kVenus, 4.0, true},
    {body::kSaturn, 2.0, false},
    {body::kMars, 4.0, false},
}};

// The net share (harmony minus discord per point of score) the planet tones give a contact
// between a and b: from -3/4 to +3/4.
double PlanetToneShare(BodyId a, BodyId b);

// The signs 1..12 listed, as bits (bit s for sign s).
constexpr unsigned SignBits(std::initializer_list<int> signs) {
  unsigned bits = 0;
  for (int sign : signs) bits |= 1u << sign;
  return bits;
}

// The home signs of bodies 1..10, for mutual reception.
inline constexpr std::array<unsigned, 11> kCosmoHomeSigns = {
    0,
    SignBits({1, 5}),       // Sun: Aries, Leo
    SignBits({3, 6, 11}),   // Mercury: Gemini, Virgo, Aquarius
    SignBits({2, 7, 12}),   // Venus: Taurus, Libra, Pisces
    SignBits({1, 8, 10}),   // Mars: Aries, Scorpio, Capricorn
    SignBits({4, 9, 12}),   // Jupiter: Cancer, Sagittarius, Pisces
    SignBits({7, 10, 11}),  // Saturn: Libra, Capricorn, Aquarius
    SignBits({3, 11}),      // Uranus: Gemini, Aquarius
    SignBits({9, 12}),      // Neptune: Sagittarius, Pisces
    SignBits({5, 8}),       // Pluto: Leo, Scorpio
    SignBits({2, 4}),       // Moon: Taurus, Cancer
};

// Whether sign 1..12 is a home sign of body 1..10 (mutual reception).
constexpr bool IsCosmoHomeSign(BodyId body, int sign) { return (kCosmoHomeSigns[body] >> sign & 1u) != 0; }

// Harmony and discord a body 1..10 gains from the sign 1..12 it occupies.
struct CosmoDignity {
  int harmony = 0;
  int discord = 0;
};
CosmoDignity CosmoSignDignity(BodyId body, int sign);

// Harmony each of two bodies gains from a mutual reception.
inline constexpr double kMutualReceptionHarmony = 5.0;

// The Ascendant's and the MC's aspect power before their aspects are added.
inline constexpr double kAngleBasePower = 15.0;

}  // namespace quorvane::core
