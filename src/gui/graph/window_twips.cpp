/*
 * Converts stored window rectangles between twips and screen pixels at given dots per inch,
 * rounding each field to the nearest int, and fits a restored rectangle into the screen's free
 * area.
 */
#include "graph/window_twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane::gui {
namespace {

constexpr double kTwipsPerInch = 1440.0;

int Rounded(double value) {
  // Clamping to the int range before lround keeps very large results, such as pixels divided by a
  // tiny dpi, within what an int can hold.
  const double limit = std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

}  // namespace

QRect PixelsOfTwips(const WindowTwips& twips, double dpi_x, double dpi_y) {
  // Example: left 2880 twips at 96 dpi is 2880 * 96 / 1440 = 192 pixels, and TwipsOfPixels turns
  // 192 back into 2880.
  return {Rounded(twips.left * dpi_x / kTwipsPerInch), Rounded(twips.top * dpi_y / kTwipsPerInch),
          Rounded(twips.width * dpi_x / kTwipsPerInch), Rounded(twips.height * dpi_y / kTwipsPerInch)};
}

WindowTwips TwipsOfPixels(const QRect& pixels, double dpi_x, double dpi_y) {
  return {Rounded(pixels.y() * kTwipsPerInch / dpi_y), Rounded(pixels.x() * kTwipsPerInch / dpi_x),
          Rounded(pixels.height() * kTwipsPerInch / dpi_y), Rounded(pixels.width() * kTwipsPerInch / dpi_x)};
}

QRect ClampedToScreen(const QRect& wanted, const QRect& available, const QSize& smallest) {
  const int width =
      std::clamp(wanted.width(), std::min(smallest.width(), available.width()), available.width());
  const int height =
      std::clamp(wanted.height(), std::min(smallest.height(), available.height()), available.height());
  const int left = std::clamp(wanted.x(), available.left(), available.left() + available.width() - width);
  const int top = std::clamp(wanted.y(), available.top(), available.top() + available.height() - height);
  return {left, top, width, height};
}

}  // namespace quorvane::gui
