#pragma once

#include <string_view>

namespace quorvane::core {

// The eight house systems, numbered as option 27 numbers them.
enum class HouseSystem {
  kPlacidus = 1,
  kRegiomontanus = 2,
  kKoch = 3,
  kCampanus = 4,
  kPorphyry = 5,
  kEqual = 6,
  kMeridian = 7,
  kMorinus = 8,
};

// "Placidus", "Regiomontanus", ... as reports print it.
std::string_view HouseSystemName(HouseSystem system);

// The ephemeris library's code of the system ('P', 'R', 'K', 'C', 'O', 'E', 'X', 'M').
char HouseSystemLetter(HouseSystem system);

// The system of option 27: 2..8 as numbered above, anything else Placidus.
HouseSystem HouseSystemFromOption(int option27);

// Meridian and Morinus houses exist at every latitude; the others fail near the poles.
inline bool WorksAtAnyLatitude(HouseSystem system) {
  return system == HouseSystem::kMeridian || system == HouseSystem::kMorinus;
}

}  // namespace quorvane::core
