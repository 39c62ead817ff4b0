/*
 * Converts window rectangles between twips and pixels and keeps restored windows on a screen.
 * PlaceWindow turns a stored placement into pixels at the primary screen's logical resolution. It
 * then finds the screen under the rectangle's centre and clamps the rectangle to that screen's
 * available area. PlacementOf goes the other way, using the window's own screen. ClampedInt keeps
 * every conversion within int.
 */
#include "output/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane::gui {
namespace {

const QScreen* ScreenFor(const QRect& rect) {
  // A centre that lies on no screen falls back to the primary screen.
  if (const QScreen* screen = QGuiApplication::screenAt(rect.center())) return screen;
  return QGuiApplication::primaryScreen();
}

}  // namespace

int ClampedInt(double value) {
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded)) return 0;
  return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int TwipsToPixels(double twips, double dots_per_inch) {
  // At 96 dots per inch, 1440 twips give 96 pixels and 15 twips give one pixel.
  return ClampedInt(twips * dots_per_inch / kTwipsPerInch);
}

int PixelsToTwips(int pixels, double dots_per_inch) {
  // A resolution of zero or less gives 0 instead of dividing by it.
  return dots_per_inch > 0.0 ? ClampedInt(pixels * kTwipsPerInch / dots_per_inch) : 0;
}

QRect PixelRect(const core::WindowPlacement& placement, double dpi_x, double dpi_y) {
  return QRect(TwipsToPixels(placement.left, dpi_x), TwipsToPixels(placement.top, dpi_y),
               TwipsToPixels(placement.width, dpi_x), TwipsToPixels(placement.height, dpi_y));
}

core::WindowPlacement TwipsPlacement(const QRect& rect, double dpi_x, double dpi_y) {
  // The braced order is top, left, height, width, and it must match the field order of
  // WindowPlacement.
  return {PixelsToTwips(rect.top(), dpi_y), PixelsToTwips(rect.left(), dpi_x),
          PixelsToTwips(rect.height(), dpi_y), PixelsToTwips(rect.width(), dpi_x)};
}

QRect ClampToArea(const QRect& wanted, const QRect& available, const QSize& smallest) {
  const int most_width = std::max(1, available.width());
  const int most_height = std::max(1, available.height());
  // The smallest size is first clamped into 1..most, so an area narrower than the minimum wins.
  // For example, a wanted width of 2000 with a minimum of 400 on an area 1280 wide gives 1280.
  const int width = std::clamp(wanted.width(), std::clamp(smallest.width(), 1, most_width), most_width);
  const int height = std::clamp(wanted.height(), std::clamp(smallest.height(), 1, most_height), most_height);
  // The left edge moves so that the right edge stays inside. A wanted left of 1500 with width 800
  // on an area spanning 0..1920 gives 1120.
  const int left = std::clamp(wanted.left(), available.left(), available.left() + available.width() - width);
  const int top = std::clamp(wanted.top(), available.top(), available.top() + available.height() - height);
  return QRect(left, top, width, height);
}

void PlaceWindow(QWidget& window, const core::WindowPlacement& placement) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // With no primary screen, the window is left where it is.
  if (!primary) return;
  // Twips are converted at the primary screen's resolution, since the target screen is known only
  // from the resulting rectangle.
  QRect rect = PixelRect(placement, primary->logicalDotsPerInchX(), primary->logicalDotsPerInchY());
  const QScreen* screen = ScreenFor(rect);
  rect = ClampToArea(rect, screen->availableGeometry(), window.minimumSize());
  window.move(rect.topLeft());
  window.resize(rect.size());
}

core::WindowPlacement PlacementOf(const QWidget& window) {
  QRect rect(window.pos(), window.size());
  if (window.isMinimized() || window.isMaximized()) {
    // The normal geometry is the inner one; the frame starts where the window's frame starts.
    const QPoint frame_offset = window.geometry().topLeft() - window.pos();
    rect = window.normalGeometry().translated(-frame_offset);
  }
  // A window with no screen uses the primary one, and 96 dots per inch when there is no screen at
  // all.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const double dpi_x = screen ? screen->logicalDotsPerInchX() : 96.0;
  const double dpi_y = screen ? screen->logicalDotsPerInchY() : 96.0;
  return TwipsPlacement(rect, dpi_x, dpi_y);
}

}  // namespace quorvane::gui
