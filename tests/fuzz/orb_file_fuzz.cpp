// Orb files (NATAL.ORB and the user's own).

#include <cmath>

#include "fuzz_input.h"
#include "settings/orb_file.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::OrbTable orbs;
  // ParseOrbTable returns how many orbs it read, which must lie between zero and kCount.
  const int read = core::ParseOrbTable(fuzz::TextOf(data, size), orbs);
  fuzz::Require(read >= 0 && read <= core::OrbTable::kCount);
  // Indexes run from 1 to kCount, and every orb, read or not, must be finite.
  for (int index = 1; index <= core::OrbTable::kCount; ++index) fuzz::Require(std::isfinite(orbs[index]));
  return 0;
}
