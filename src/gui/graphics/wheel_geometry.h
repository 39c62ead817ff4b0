#pragma once

// The wheel is laid out in wheel units: its centre at 0, 0, y upwards, angles in degrees
// counter-clockwise from the right-hand side (where the Descendant of a European wheel
// stands). A window shows at least kScreenChartScale units from its middle to its nearer
// edges, so the whole drawing, text included, keeps its proportions at any size.

#include <numbers>

namespace quorvane::gui {

// Degrees in radians, with the full-precision pi (the drawing is not bound to the reports' pi).
inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Half the shorter side of the window in wheel units (the chart scale of a square window).
inline constexpr double kScreenChartScale = 225.0;
// The wider or taller window's horizontal half-width: 225 scaled by the width-to-height ratio
// for wide windows, this for windows taller than wide.
inline constexpr double kTallWindowChartScale = 244.0;
// On the printed page the wheel's half-width is this many units instead (`WheelRadius`).
inline constexpr int kPrintedAmericanRadius = 265;
inline constexpr int kPrintedEuropeanRadius = 272;

// One point of an option's font size is this many wheel units.
inline constexpr double kUnitsPerPoint = 96.0 / 72.0;

// The zodiac ring: the band between these radii.
inline constexpr double kOuterRingRadius = 186.0;
inline constexpr double kInnerRingRadius = 164.0;
// The aspect circle inside the bodies' columns is kept within these radii.
inline constexpr double kLargestInnerCircle = 100.0;
inline constexpr double kSmallestInnerCircle = 30.0;
// Aspect lines end at this fraction of the inner circle's radius.
inline constexpr double kAspectLineFraction = 0.96;

// Clearances: between the ring and a body's glyph, between the ring and a cusp label,
// between two items of a body's column or of a cusp label, and between any two boxes that
// must not touch.
inline constexpr double kGlyphGap = 2.5;
inline constexpr double kLabelGap = 3.0;
inline constexpr double kItemGap = 1.5;
inline constexpr double kBoxClearance = 1.5;

// Space kept free along the edges of the drawing surface.
inline constexpr double kSurfaceMargin = 4.0;

// The glyph and cusp-digit boxes the shipped RADIUS.DAT and HCDATA.DAT were made for
// (14-point glyphs, 8-point digits, in wheel units). The drawing corrects each table radius
// by the difference between these and the boxes it measures.
inline constexpr double kNominalGlyphWidth = 13.0 * kUnitsPerPoint;
inline constexpr double kNominalGlyphHeight = 13.0 * kUnitsPerPoint;
inline constexpr double kNominalDigitsWidth = 8.0 * kUnitsPerPoint;
inline constexpr double kNominalDigitsHeight = 5.8 * kUnitsPerPoint;

}  // namespace quorvane::gui
