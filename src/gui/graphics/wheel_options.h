#pragma once

#include <QColor>
#include <string>
#include <vector>

#include "notifier.h"
#include "settings/option_values.h"

namespace quorvane::gui {

// Where a wheel goes: the screen (and images of it) or the printed page, which has its own
// colour and offset options and no background fill.
enum class WheelSurface { kScreen, kPrinter };

// American: the houses as twelve equal sectors with the bodies laid out in their house.
// European: the zodiac drawn to scale with the Ascendant on the left.
enum class WheelStyle { kAmerican, kEuropean };

// The option numbers the wheel reads.
namespace wheel_option {
inline constexpr int kConjunctionOrb = 1;
inline constexpr int kSextileOrb = 2;
inline constexpr int kSquareOrb = 3;
inline constexpr int kTrineOrb = 4;
inline constexpr int kOppositionOrb = 5;
inline constexpr int kContraParallelOrb = 6;  // degrees of declination
inline constexpr int kSemiSextileOrb = 9;
inline constexpr int kQuincunxOrb = 10;
inline constexpr int kDrawAspectLines = 47;  // 1 = draw
inline constexpr int kAsteroidNameLength = 57;
inline constexpr int kScreenGlyphWidth = 60;  // 60..63 screen, 64..67 printer
inline constexpr int kScreenDigitWidth = 61;
inline constexpr int kScreenGlyphHeight = 62;
inline constexpr int kScreenDigitHeight = 63;
inline constexpr int kPrinterOffsetShift = 4;
inline constexpr int kCaptionSize = 68;
inline constexpr int kCuspNumberSize = 69;
inline constexpr int kRingSignSize = 70;
inline constexpr int kBodyGlyphSize = 72;
inline constexpr int kScreenCaptionColour = 88;
inline constexpr int kCuspDegreeColour = 89;
inline constexpr int kScreenRingColour = 90;
inline constexpr int kCuspMinuteColour = 91;
inline constexpr int kDeclinationLabelColour = 93;
inline constexpr int kScreenSquareLineColour = 98;
inline constexpr int kBackgroundColour = 100;
inline constexpr int kFrameColour = 101;
inline constexpr int kPrinterCaptionColour = 103;
inline constexpr int kPrinterRingColour = 105;
inline constexpr int kPrinterSextileLineColour = 112;
inline constexpr int kPrinterSquareLineColour = 113;
inline constexpr int kPrinterSemiSextileLineColour = 114;
inline constexpr int kVoidMoonSize = 117;
inline constexpr int kVoidMoonColour = 118;
inline constexpr int kPrintedAspectOffset = 121;
inline constexpr int kPrintAspects = 122;
// 124..130: the colours of the printed aspect families.
inline constexpr int kPrintedConjunctionColour = 124;
inline constexpr int kPrintedSextileColour = 125;      // and trine
inline constexpr int kPrintedSquareColour = 126;       // and opposition
inline constexpr int kPrintedSemiSextileColour = 127;  // and quincunx
inline constexpr int kPrintedSemiSquareColour = 128;   // and sesquiquadrate
inline constexpr int kPrintedQuintileColour = 129;     // and biquintile
inline constexpr int kPrintedOtherColour = 130;
}  // namespace wheel_option

// Font sizes in points of the wheel's reference size (see wheel_geometry.h).
struct WheelTextSizes {
  double caption = 8;
  double cusp_numbers = 8;
  double ring_signs = 14;
  double body_glyphs = 14;
  double void_moon = 16;
};

// Added to the measured glyph and digit boxes, in points: options 60..63 on the screen,
// 64..67 on the printer.
struct WheelBoxOffsets {
  double glyph_width = 0;
  double digit_width = 0;
  double glyph_height = 0;
  double digit_height = 0;
};

struct WheelColours {
  QColor background;  // the screen's fill; the printer leaves the page white
  QColor frame;       // circles, cusp lines and the declination frame
  QColor caption;
  QColor cusp_degrees;
  QColor cusp_minutes;
  QColor ring_scale;  // the sign ring's degree scale and sign boundaries
  QColor declination_labels;
  QColor drawing;  // bodies, their positions and conjunction lines
  QColor sextile_trine;
  QColor square_opposition;
  QColor semi_sextile_quincunx;
  QColor void_moon;
};

// Orbs of the wheel's aspect lines, degrees; these come from the options, not the orb file.
struct WheelLineOrbs {
  double conjunction = 0;
  double sextile = 0;
  double square = 0;
  double trine = 0;
  double opposition = 0;
  double contra_parallel = 0;  // degrees of declination
  double semi_sextile = 0;
  double quincunx = 0;
};

// Everything the wheel reads from the options, for one surface, with bad colours and sizes
// already replaced by their shipped values.
struct WheelOptions {
  WheelSurface surface = WheelSurface::kScreen;
  WheelTextSizes sizes;
  WheelBoxOffsets offsets;
  WheelColours colours;
  WheelLineOrbs orbs;
  bool draw_aspect_lines = true;
  int asteroid_name_length = 4;
  bool print_aspects = false;
  double printed_aspect_offset = 0;  // wheel units the printed aspect block moves left
  // Printed aspect colours by code 2..17; index 0 and 1 unused.
  std::vector<QColor> printed_aspect_colours;
};

WheelOptions ResolveWheelOptions(const core::OptionValues& options, WheelSurface surface);

// One sentence per colour option outside 0..15 and per font size that is not above 0 (or is
// absurdly large), naming the option and the value used instead.
std::vector<std::string> WheelOptionProblems(const core::OptionValues& options);

// Tells the user about every bad wheel option in one message (title "Warning!"); nothing when
// all are good. Call it when the options are read, not on every drawing.
void NotifyWheelOptionProblems(const core::OptionValues& options, core::Notifier& notifier);

}  // namespace quorvane::gui
