#pragma once

#include <array>

namespace quorvane::core {

// Body numbers run from 1; arrays indexed by them have an unused slot 0.
using BodyId = int;

inline constexpr int kBodyCount = 32;
inline constexpr int kStandardBodyCount = 21;
inline constexpr int kAsteroidSlotCount = kBodyCount - kStandardBodyCount;

template <typename T>
using BodyArray = std::array<T, kBodyCount + 1>;

namespace body {
inline constexpr BodyId kSun = 1;
inline constexpr BodyId kMercury = 2;
inline constexpr BodyId kVenus = 3;
inline constexpr BodyId kMars = 4;
inline constexpr BodyId kJupiter = 5;
inline constexpr BodyId kSaturn = 6;
inline constexpr BodyId kUranus = 7;
inline constexpr BodyId kNeptune = 8;
inline constexpr BodyId kPluto = 9;
inline constexpr BodyId kMoon = 10;
inline constexpr BodyId kNorthNode = 11;
inline constexpr BodyId kSouthNode = 12;
inline constexpr BodyId kPartOfFortune = 13;
inline constexpr BodyId kAscendant = 14;
inline constexpr BodyId kMidheaven = 15;
inline constexpr BodyId kChiron = 16;
inline constexpr BodyId kPholus = 17;
inline constexpr BodyId kCeres = 18;
inline constexpr BodyId kPallas = 19;
inline constexpr BodyId kJuno = 20;
inline constexpr BodyId kVesta = 21;
inline constexpr BodyId kFirstAsteroid = 22;
}  // namespace body

// Asteroid slot k (1..11) of the asteroid list is body 21 + k.
constexpr BodyId AsteroidBody(int slot) { return kStandardBodyCount + slot; }

}  // namespace quorvane::core
