#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "base/body.h"
#include "settings/load_report.h"

namespace quorvane::core {

struct Asteroid {
  int number = 0;  // catalogue number; the ephemeris knows it as 10000 + number
  std::string name;
};

// The user's asteroids, slots 1..11 (bodies 22..32). A slot whose number is not above 0
// holds no asteroid.
class AsteroidList {
 public:
  void Set(int slot, Asteroid asteroid);
  // The asteroid of slot 1..11, or nullptr when the slot is empty.
  const Asteroid* InSlot(int slot) const;
  int size() const;  // slots read from the file, empty ones included

 private:
  std::array<std::optional<Asteroid>, kAsteroidSlotCount + 1> slots_;
  int size_ = 0;
};

// The largest catalogue number the ephemeris can be asked for (it adds 10000 to it).
inline constexpr int kLargestAsteroidNumber = 2147483647 - 10000;

// Reads asteroids.txt text: each line with a blank is an entry "<catalogue number> <name>";
// lines without a blank are skipped; at most 11 entries. An entry whose number is not a whole
// number from 1 to kLargestAsteroidNumber takes its slot but leaves it empty, with a warning.
AsteroidList ParseAsteroidList(const std::string& text, Notices& notices);

// Reads asteroids.txt into `asteroids`. A missing file leaves the list empty without a word; one
// that is not a regular file or is too large to be a list leaves it empty with a warning.
LoadReport LoadAsteroidList(const std::filesystem::path& file, AsteroidList& asteroids);

}  // namespace quorvane::core
