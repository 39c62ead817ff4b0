#pragma once

#include <string>

#include "settings/orb_table.h"

namespace quorvane::core {

// Aspects are numbered by code; code 1 means that no aspect was found.
using AspectCode = int;

namespace aspect {
inline constexpr AspectCode kNone = 1;
inline constexpr AspectCode kConjunction = 2;      // 0 degrees
inline constexpr AspectCode kSextile = 3;          // 60
inline constexpr AspectCode kSquare = 4;           // 90
inline constexpr AspectCode kTrine = 5;            // 120
inline constexpr AspectCode kOpposition = 6;       // 180
inline constexpr AspectCode kParallel = 7;         // equal declination, either hemisphere
inline constexpr AspectCode kSemiSextile = 8;      // 30
inline constexpr AspectCode kSemiSquare = 9;       // 45
inline constexpr AspectCode kSesquiquadrate = 10;  // 135
inline constexpr AspectCode kQuincunx = 11;        // 150
inline constexpr AspectCode kSemiQuintile = 12;    // 36
inline constexpr AspectCode kNonagen = 13;         // 40
inline constexpr AspectCode kQuintile = 14;        // 72
inline constexpr AspectCode kTredecile = 15;       // 108
inline constexpr AspectCode kBiquintile = 16;      // 144
inline constexpr AspectCode kSeptile = 17;         // 360 / 7
}  // namespace aspect

// The 12-character name of an aspect as reports print it ("Conjunct    ", "Ses.Square  ").
// Code 1 (no aspect), the septile (which has no name) and codes outside 1..17 give 12 blanks.
std::string AspectName(AspectCode code);

// The orb index of an aspect code 2..17 (code - 1).
constexpr int OrbIndexOf(AspectCode code) { return code - 1; }

// The aspect code (1..17) of two longitudes in degrees. Their separation, folded onto the
// shorter arc, is tested against every aspect angle with its orb, ends included, in single
// precision; the tests run in a fixed order and the last one that holds wins, so of two
// overlapping orbs the later aspect is reported. The conjunction is tested last. Never returns
// the parallel (7), which compares declinations (see IsParallel).
AspectCode FindAspect(double longitude1, double longitude2, const OrbTable& orbs);

// True when two declinations (degrees, north positive) lie within the parallel orb (index 6)
// of each other by absolute value: parallel and contra-parallel are not told apart.
bool IsParallel(double declination1, double declination2, const OrbTable& orbs);

}  // namespace quorvane::core
