/*
 * Turns a table of raw option values into resolved wheel settings for a screen or printer surface,
 * and reports the values it had to replace. Colours and font sizes go through helpers that fall
 * back to a per-option shipped value when the stored number is not a standard colour number or not
 * a finite size in (0, 200]. Offsets, orbs and the printed-aspect offset only have non-finite
 * values turned into 0. ResolveWheelOptions and WheelOptionProblems use the same shipped tables
 * and the same tests, and NotifyWheelOptionProblems joins the problems into one warning.
 */
#include "wheel_options.h"

#include <cmath>

#include "base/picture_format.h"
#include "engine/aspects.h"
#include "standard_colours.h"

namespace quorvane::gui {
namespace {

namespace wo = wheel_option;

// A font this large cannot belong on a wheel; it is treated like a size of 0.
constexpr double kLargestFontSize = 200.0;

// Pairs an option index with the value used when the stored one is rejected: a standard colour
// number in the colour table, a font size in the size table.
struct ShippedValue {
  int option;
  float value;
};

// The values OPTIONS.MST ships with, used in place of a bad colour or size.
constexpr ShippedValue kShippedColours[] = {
    {wo::kScreenCaptionColour, 0},
    {wo::kCuspDegreeColour, 0},
    {wo::kScreenRingColour, 0},
    {wo::kCuspMinuteColour, 8},
    {wo::kDeclinationLabelColour, 1},
    {wo::kScreenSquareLineColour, 12},
    {wo::kBackgroundColour, 15},
    {wo::kFrameColour, 0},
    {wo::kPrinterCaptionColour, 0},
    {wo::kPrinterRingColour, 0},
    {wo::kPrinterSextileLineColour, 2},
    {wo::kPrinterSquareLineColour, 4},
    {wo::kPrinterSemiSextileLineColour, 1},
    {wo::kVoidMoonColour, 5},
    {wo::kPrintedConjunctionColour, 0},
    {wo::kPrintedSextileColour, 2},
    {wo::kPrintedSquareColour, 4},
    {wo::kPrintedSemiSextileColour, 1},
    {wo::kPrintedSemiSquareColour, 5},
    {wo::kPrintedQuintileColour, 3},
    {wo::kPrintedOtherColour, 8},
};
// ResolveWheelOptions reads these entries by position 0..4, so reordering the array would give a
// size the wrong fallback.
constexpr ShippedValue kShippedSizes[] = {
    {wo::kCaptionSize, 8},    {wo::kCuspNumberSize, 8}, {wo::kRingSignSize, 14},
    {wo::kBodyGlyphSize, 14}, {wo::kVoidMoonSize, 16},
};

// A linear search; an option missing from kShippedColours falls back to colour number 0.
float ShippedColour(int option) {
  for (const ShippedValue& shipped : kShippedColours) {
    if (shipped.option == option) return shipped.value;
  }
  return 0.0f;
}

// NaN and infinities fail the finiteness test, and 0 and negatives fail the sign test; 200 passes,
// while 200.5 is rejected.
bool IsGoodSize(float value) {
  return std::isfinite(value) && value > 0.0f && static_cast<double>(value) <= kLargestFontSize;
}

// The stored value is kept only when IsStandardColourNumber accepts it; otherwise the shipped
// number for the same option goes to StandardColour instead.
QColor Colour(const core::OptionValues& options, int option) {
  const float value = options[option];
  return StandardColour(static_cast<int>(IsStandardColourNumber(value) ? value : ShippedColour(option)));
}

double Size(const core::OptionValues& options, const ShippedValue& shipped) {
  const float value = options[shipped.option];
  return IsGoodSize(value) ? value : shipped.value;
}

// Only NaN and infinities become 0; negative or very large values pass through unchanged.
double Finite(float value) { return std::isfinite(value) ? value : 0.0; }

// The option of the printed colour of an aspect code 2..17.
int PrintedColourOption(core::AspectCode code) {
  switch (code) {
    case core::aspect::kConjunction:
      return wo::kPrintedConjunctionColour;
    case core::aspect::kSextile:
    case core::aspect::kTrine:
      return wo::kPrintedSextileColour;
    case core::aspect::kSquare:
    case core::aspect::kOpposition:
      return wo::kPrintedSquareColour;
    case core::aspect::kSemiSextile:
    case core::aspect::kQuincunx:
      return wo::kPrintedSemiSextileColour;
    case core::aspect::kSemiSquare:
    case core::aspect::kSesquiquadrate:
      return wo::kPrintedSemiSquareColour;
    case core::aspect::kQuintile:
    case core::aspect::kBiquintile:
      return wo::kPrintedQuintileColour;
    // Codes without a case of their own share the "other" colour; kSeptile, reached by the loop in
    // ResolveWheelOptions, is one of them.
    default:
      return wo::kPrintedOtherColour;
  }
}

}  // namespace

WheelOptions ResolveWheelOptions(const core::OptionValues& options, WheelSurface surface) {
  // On the printer, the offsets, the caption, ring and aspect-line colours come from printer
  // options, and the background is forced to white.
  const bool printer = surface == WheelSurface::kPrinter;
  WheelOptions resolved;
  resolved.surface = surface;

  resolved.sizes.caption = Size(options, kShippedSizes[0]);
  resolved.sizes.cusp_numbers = Size(options, kShippedSizes[1]);
  resolved.sizes.ring_signs = Size(options, kShippedSizes[2]);
  resolved.sizes.body_glyphs = Size(options, kShippedSizes[3]);
  resolved.sizes.void_moon = Size(options, kShippedSizes[4]);

  // The printer's four offsets sit kPrinterOffsetShift options after the screen ones, in the same
  // order, so one shift selects either set.
  const int shift = printer ? wo::kPrinterOffsetShift : 0;
  resolved.offsets.glyph_width = Finite(options[wo::kScreenGlyphWidth + shift]);
  resolved.offsets.digit_width = Finite(options[wo::kScreenDigitWidth + shift]);
  resolved.offsets.glyph_height = Finite(options[wo::kScreenGlyphHeight + shift]);
  resolved.offsets.digit_height = Finite(options[wo::kScreenDigitHeight + shift]);

  WheelColours& colours = resolved.colours;
  colours.background = printer ? QColor(Qt::white) : Colour(options, wo::kBackgroundColour);
  colours.frame = Colour(options, wo::kFrameColour);
  colours.caption = Colour(options, printer ? wo::kPrinterCaptionColour : wo::kScreenCaptionColour);
  colours.cusp_degrees = Colour(options, wo::kCuspDegreeColour);
  colours.cusp_minutes = Colour(options, wo::kCuspMinuteColour);
  colours.ring_scale = Colour(options, printer ? wo::kPrinterRingColour : wo::kScreenRingColour);
  colours.declination_labels = Colour(options, wo::kDeclinationLabelColour);
  colours.drawing = QColor(Qt::black);
  // On screen, the sextile/trine and semi-sextile/quincunx lines use fixed RGB colours rather than
  // options, while square/opposition still reads a screen option.
  colours.sextile_trine = printer ? Colour(options, wo::kPrinterSextileLineColour) : QColor(0, 224, 0);
  colours.square_opposition =
      Colour(options, printer ? wo::kPrinterSquareLineColour : wo::kScreenSquareLineColour);
  colours.semi_sextile_quincunx =
      printer ? Colour(options, wo::kPrinterSemiSextileLineColour) : QColor(0, 0, 255);
  colours.void_moon = Colour(options, wo::kVoidMoonColour);

  WheelLineOrbs& orbs = resolved.orbs;
  orbs.conjunction = Finite(options[wo::kConjunctionOrb]);
  orbs.sextile = Finite(options[wo::kSextileOrb]);
  orbs.square = Finite(options[wo::kSquareOrb]);
  orbs.trine = Finite(options[wo::kTrineOrb]);
  orbs.opposition = Finite(options[wo::kOppositionOrb]);
  orbs.contra_parallel = Finite(options[wo::kContraParallelOrb]);
  orbs.semi_sextile = Finite(options[wo::kSemiSextileOrb]);
  orbs.quincunx = Finite(options[wo::kQuincunxOrb]);

  // Only an exact 1 turns the lines on; values such as 2 or 0.5 leave them off.
  resolved.draw_aspect_lines = options[wo::kDrawAspectLines] == 1.0f;
  resolved.asteroid_name_length = options.Rounded(wo::kAsteroidNameLength);
  resolved.print_aspects = options.IsSet(wo::kPrintAspects);
  resolved.printed_aspect_offset = Finite(options[wo::kPrintedAspectOffset]);
  // Sized kSeptile + 1 so the vector can be indexed by aspect code directly; entries below
  // kConjunction are never set by the loop and stay black.
  resolved.printed_aspect_colours.assign(core::aspect::kSeptile + 1, QColor(Qt::black));
  for (core::AspectCode code = core::aspect::kConjunction; code <= core::aspect::kSeptile; ++code)
    resolved.printed_aspect_colours[code] = Colour(options, PrintedColourOption(code));
  return resolved;
}

// Checks every colour and size in the shipped tables whatever the surface, so a bad printer-only
// colour is reported even for a screen wheel. Each message names the option index, its stored
// value and the fallback used.
std::vector<std::string> WheelOptionProblems(const core::OptionValues& options) {
  std::vector<std::string> problems;
  for (const ShippedValue& shipped : kShippedColours) {
    const float value = options[shipped.option];
    if (IsStandardColourNumber(value)) continue;
    problems.push_back("Option " + std::to_string(shipped.option) + " (" + core::FormatGeneral(value) +
                       ") is not a colour number from 0 to 15; colour " + core::FormatGeneral(shipped.value) +
                       " is used.");
  }
  for (const ShippedValue& shipped : kShippedSizes) {
    const float value = options[shipped.option];
    if (IsGoodSize(value)) continue;
    problems.push_back("Option " + std::to_string(shipped.option) + " (" + core::FormatGeneral(value) +
                       ") is not a font size above 0 and up to " + core::FormatGeneral(kLargestFontSize) +
                       "; size " + core::FormatGeneral(shipped.value) + " is used.");
  }
  return problems;
}

void NotifyWheelOptionProblems(const core::OptionValues& options, core::Notifier& notifier) {
  const std::vector<std::string> problems = WheelOptionProblems(options);
  // With nothing wrong no notice is sent; otherwise a single warning holds a heading followed by
  // one line per problem.
  if (problems.empty()) return;
  std::string text = "The chart wheel cannot use every drawing option:";
  for (const std::string& problem : problems) text += "\n" + problem;
  notifier.Notify(core::WarningNotice(text));
}

}  // namespace quorvane::gui
