#pragma once

namespace quorvane::gui {

// What start-up chooses from the screen: the nominal drawing width of the wheel and the factor of
// the data window's font steps.
struct ScreenChoices {
  double nominal_drawing_width = 1024.0;
  double font_step_factor = 1.5;
};

// From the screen's width in pixels and its twips per pixel (15 at 96 dots per inch, 12 at 120):
// 640 pixels give 640 and 1.5; 800 give 800 and 1.2 at 12 twips per pixel, else 1.5; other widths
// give 1024 and 1.5 at 15 twips per pixel, else 1.2.
ScreenChoices ChooseForScreen(int screen_width_pixels, int twips_per_pixel);

// Twips per pixel at a logical resolution, rounded: 15 at 96 dots per inch.
int TwipsPerPixel(double dots_per_inch);

// The wheel's scale for a drawing surface: 225 / |height / width| rounded (halves to even) when
// the surface is at least as wide as it is high, so 225 for a square and more for a wider one;
// 244 when it is taller than wide.
int ChartScaleFor(double width, double height);

}  // namespace quorvane::gui
