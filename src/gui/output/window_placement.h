#pragma once

#include <QMetaType>
#include <QRect>

#include "settings/ini_file.h"

class QWidget;

namespace quorvane::gui {

inline constexpr double kTwipsPerInch = 1440.0;

// `value` rounded to the nearest int (halves to even) and clamped to the range of int; 0 when it
// is not a finite number. Window sizes come from files and arithmetic that may overflow.
int ClampedInt(double value);

// Twips (1/1440 inch) and pixels at a logical resolution in dots per inch; halves round to even.
int TwipsToPixels(double twips, double dots_per_inch);
int PixelsToTwips(int pixels, double dots_per_inch);

// A placement in twips as a rectangle in pixels, and back; horizontal values go through the
// horizontal resolution, vertical ones through the vertical.
QRect PixelRect(const core::WindowPlacement& placement, double dpi_x, double dpi_y);
core::WindowPlacement TwipsPlacement(const QRect& rect, double dpi_x, double dpi_y);

// The rectangle moved and, if need be, shrunk so that it lies wholly on the available area of a
// screen: a window restored from another, larger set-up (or a vanished screen) stays reachable.
// It is never made smaller than `smallest` unless the area itself is smaller.
QRect ClampToArea(const QRect& wanted, const QRect& available, const QSize& smallest = QSize(1, 1));

// Places a window at a rectangle given in twips, clamped to the available area of the screen it
// would appear on (the primary screen when it would appear on none) and never below the window's
// minimum size.
void PlaceWindow(QWidget& window, const core::WindowPlacement& placement);

// Where a window is, in twips: its frame position and inner size, or, while it is minimised or
// maximised, those of its normal state.
core::WindowPlacement PlacementOf(const QWidget& window);

}  // namespace quorvane::gui

// Placements travel in signals (a window telling where it went).
Q_DECLARE_METATYPE(quorvane::core::WindowPlacement)
