/*
 * Turns screen measurements into start-up choices: the nominal drawing width, the font step
 * factor, twips per pixel, and the wheel's scale for a drawing surface.
 */
#include "app/screen_choices.h"

#include <cmath>

namespace quorvane::gui {

ScreenChoices ChooseForScreen(int screen_width_pixels, int twips_per_pixel) {
  if (screen_width_pixels == 640) return {640.0, 1.5};
  if (screen_width_pixels == 800) return {800.0, twips_per_pixel == 12 ? 1.2 : 1.5};
  return {1024.0, twips_per_pixel == 15 ? 1.5 : 1.2};
}

int TwipsPerPixel(double dots_per_inch) {
  // An inch has 1440 twips, so 96 dpi gives 15 and 120 gives 12; a resolution of zero or less
  // falls back to 15.
  return dots_per_inch > 0.0 ? static_cast<int>(std::nearbyint(1440.0 / dots_per_inch)) : 15;
}

int ChartScaleFor(double width, double height) {
  constexpr int kTallSurfaceScale = 244;
  if (std::fabs(width) < std::fabs(height) || height == 0.0 || width == 0.0) return kTallSurfaceScale;
  // Example: an 800 by 600 surface gives 225 / 0.75 = 300.
  return static_cast<int>(std::nearbyint(225.0 / std::fabs(height / width)));
}

}  // namespace quorvane::gui
