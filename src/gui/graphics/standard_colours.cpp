/*
 * Maps option colour numbers to the sixteen standard RGB colours, checks option values for such
 * numbers, and colours signs by element.
 */
#include "standard_colours.h"

#include <array>
#include <cmath>

namespace quorvane::gui {

QColor StandardColour(int number) {
  static constexpr std::array<std::array<int, 3>, 16> kColours = {{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  // Checking before indexing keeps any number outside 0..15 from reading past the sixteen entries.
  if (number < 0 || number > 15) return QColor(0, 0, 0);
  const auto& rgb = kColours[static_cast<std::size_t>(number)];
  return QColor(rgb[0], rgb[1], rgb[2]);
}

bool IsStandardColourNumber(float value) {
  // NaN and infinities fail isfinite, and fractions fail the floor test: 7.0 passes, while 7.5 and
  // 16.0 do not.
  return std::isfinite(value) && value >= 0.0f && value <= 15.0f && std::floor(value) == value;
}

QColor ElementColour(int sign) {
  // Adding 4 before the second modulo keeps the case in 0..3 for negative signs too. Sign 5 gives
  // 1 (fire), sign 12 gives 0 (water), and sign -3 gives 1.
  switch (((sign % 4) + 4) % 4) {
    case 1:
      return QColor(255, 0, 0);  // fire: Aries, Leo, Sagittarius
    case 2:
      return QColor(0, 224, 0);  // earth: Taurus, Virgo, Capricorn
    case 3:
      return QColor(255, 128, 64);  // air: Gemini, Libra, Aquarius
    default:
      return QColor(0, 0, 255);  // water: Cancer, Scorpio, Pisces
  }
}

}  // namespace quorvane::gui
