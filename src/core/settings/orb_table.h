#pragma once

#include <array>

namespace quorvane::core {

// The orbs of the current orb file, in degrees. Orb index k (1..17) belongs to the aspect whose
// code is k + 1; index 17 is read and kept but no aspect uses it. Single precision, as the
// orb file's values are compared in single precision.
class OrbTable {
 public:
  static constexpr int kCount = 17;

  // The orb at index 1..17; 0 outside that range.
  float operator[](int index) const { return index >= 1 && index <= kCount ? orbs_[index] : 0.0f; }
  // Sets the orb at index 1..17; other indices are ignored.
  void Set(int index, float orb) {
    if (index >= 1 && index <= kCount) orbs_[index] = orb;
  }

 private:
  std::array<float, kCount + 1> orbs_{};
};

}  // namespace quorvane::core
