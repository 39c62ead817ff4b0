#include "engine/house_system.h"

#include <array>

namespace quorvane::core {
namespace {

struct HouseSystemEntry {
  HouseSystem system;
  std::string_view name;
  char letter;
};

constexpr std::array<HouseSystemEntry, 8> kSystems = {{
    {HouseSystem::kPlacidus, "Placidus", 'P'},
    {HouseSystem::kRegiomontanus, "Regiomontanus", 'R'},
    {HouseSystem::kKoch, "Koch", 'K'},
    {HouseSystem::kCampanus, "Campanus", 'C'},
    {HouseSystem::kPorphyry, "Porphyry", 'O'},
    {HouseSystem::kEqual, "Equal", 'E'},
    {HouseSystem::kMeridian, "Meridian", 'X'},  // the library's axial-rotation code
    {HouseSystem::kMorinus, "Morinus", 'M'},
}};

const HouseSystemEntry& EntryOf(HouseSystem system) { return kSystems[static_cast<int>(system) - 1]; }

}  // namespace

std::string_view HouseSystemName(HouseSystem system) { return EntryOf(system).name; }

char HouseSystemLetter(HouseSystem system) { return EntryOf(system).letter; }

HouseSystem HouseSystemFromOption(int option27) {
  if (option27 >= 2 && option27 <= 8) return static_cast<HouseSystem>(option27);
  return HouseSystem::kPlacidus;
}

}  // namespace quorvane::core
