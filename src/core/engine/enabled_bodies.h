#pragma once

#include <string>
#include <string_view>

#include "base/body.h"
#include "settings/asteroid_list.h"

namespace quorvane::core {

// Which bodies take part in drawings and reports: one character "1" or "0" per body.
class EnabledBodies {
 public:
  EnabledBodies() : flags_(kBodyCount, '1') {}
  // From the stored text; characters other than "0" count as "1", missing ones as "1".
  explicit EnabledBodies(std::string_view flags);

  bool IsEnabled(BodyId body) const { return body >= 1 && body <= kBodyCount && flags_[body - 1] != '0'; }
  void Set(BodyId body, bool enabled);
  const std::string& Text() const { return flags_; }

  // Asteroid slots without an asteroid never take part.
  void DisableEmptyAsteroidSlots(const AsteroidList& asteroids);

 private:
  std::string flags_;
};

}  // namespace quorvane::core
