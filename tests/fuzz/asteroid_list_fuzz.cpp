// asteroids.txt: the list, the body names it gives and the empty slots it hides.

#include "engine/body_names.h"
#include "engine/enabled_bodies.h"
#include "fuzz_input.h"
#include "settings/asteroid_list.h"

using namespace quorvane;

// Each input is parsed as a whole asteroid list, and the list then feeds both the body names and
// the enabled-body flags.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::Notices notices;
  const core::AsteroidList list = core::ParseAsteroidList(fuzz::TextOf(data, size), notices);
  // Whatever the text holds, the parser must never give more entries than there are asteroid
  // slots.
  fuzz::Require(list.size() >= 0 && list.size() <= core::kAsteroidSlotCount);
  const core::BodyNames names(list);
  core::EnabledBodies enabled;
  enabled.DisableEmptyAsteroidSlots(list);
  for (int slot = 1; slot <= core::kAsteroidSlotCount; ++slot) {
    const core::Asteroid* asteroid = list.InSlot(slot);
    fuzz::Require(!asteroid || (asteroid->number >= 1 && asteroid->number <= core::kLargestAsteroidNumber));
    // Every asteroid body's name is exactly ten characters long, whether or not its slot holds an
    // asteroid.
    fuzz::Require(names.TenCharacter(core::AsteroidBody(slot)).size() == 10);
    // An empty slot must come out disabled after DisableEmptyAsteroidSlots.
    if (!asteroid) fuzz::Require(!enabled.IsEnabled(core::AsteroidBody(slot)));
  }
  return 0;
}
