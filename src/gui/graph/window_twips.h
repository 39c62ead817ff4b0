#pragma once

#include <QMetaType>
#include <QRect>
#include <QSize>

namespace quorvane::gui {

// A window's place and size as the INI file keeps them: twips (1/1440 inch), 32-bit, so large
// screens and windows left of or above the primary screen fit.
struct WindowTwips {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  friend bool operator==(const WindowTwips&, const WindowTwips&) = default;
};

// The pixel rectangle of `twips` on a screen of `dpi_x` by `dpi_y` logical dots per inch.
QRect PixelsOfTwips(const WindowTwips& twips, double dpi_x, double dpi_y);

// The twips of a pixel rectangle on a screen of `dpi_x` by `dpi_y` logical dots per inch.
WindowTwips TwipsOfPixels(const QRect& pixels, double dpi_x, double dpi_y);

// `wanted` made to fit `available` (the screen's free area): no larger than it and no smaller
// than `smallest`, moved inside it, so a window stored on a vanished screen comes back in view.
QRect ClampedToScreen(const QRect& wanted, const QRect& available, const QSize& smallest);

}  // namespace quorvane::gui

Q_DECLARE_METATYPE(quorvane::gui::WindowTwips)
