#include "analysis/traditional/degrees_dwads_report.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/angles.h"
#include "engine/body_names.h"
#include "base/picture_format.h"

namespace quorvane::core {
namespace {

using namespace body;

// Every range is in degrees within the sign and includes its lower bound, excludes its upper.

// A table that covers every degree: each segment runs from the previous one's end to `end`.
struct Segment {
  int end = 0;  // 0 marks an unused slot
  char letter = ' ';
};
using SegmentsBySign = std::array<std::array<Segment, 7>, 12>;

// A table of scattered ranges: degrees outside them print "-".
struct Range {
  int low = 0;
  int high = 0;  // low == high marks an unused slot
};
using RangesBySign = std::array<std::array<Range, 6>, 12>;

constexpr SegmentsBySign kMasculineFeminine = {{
    {{{8, 'M'}, {9, 'F'}, {15, 'M'}, {22, 'F'}, {30, 'M'}}},                        // Aries
    {{{5, 'F'}, {11, 'M'}, {17, 'F'}, {21, 'M'}, {24, 'F'}, {30, 'M'}}},            // Taurus
    {{{5, 'F'}, {16, 'M'}, {22, 'F'}, {26, 'M'}, {30, 'F'}}},                       // Gemini
    {{{2, 'M'}, {8, 'F'}, {10, 'M'}, {12, 'F'}, {23, 'M'}, {27, 'F'}, {30, 'M'}}},  // Cancer
    {{{5, 'M'}, {8, 'F'}, {15, 'M'}, {23, 'F'}, {30, 'M'}}},                        // Leo
    {{{8, 'F'}, {12, 'M'}, {20, 'F'}, {30, 'M'}}},                                  // Virgo
    {{{5, 'M'}, {15, 'F'}, {20, 'M'}, {27, 'F'}, {30, 'M'}}},                       // Libra
    {{{4, 'M'}, {14, 'F'}, {17, 'M'}, {25, 'F'}, {30, 'M'}}},                       // Scorpio
    {{{2, 'M'}, {5, 'F'}, {12, 'M'}, {24, 'F'}, {30, 'M'}}},                        // Sagittarius
    {{{11, 'M'}, {19, 'F'}, {30, 'M'}}},                                            // Capricorn
    {{{5, 'M'}, {15, 'F'}, {21, 'M'}, {25, 'F'}, {27, 'M'}, {30, 'F'}}},            // Aquarius
    {{{10, 'M'}, {20, 'F'}, {23, 'M'}, {28, 'F'}, {30, 'M'}}},                      // Pisces
}};

constexpr SegmentsBySign kLightDarkSmokyVoid = {{
    {{{3, 'D'}, {8, 'L'}, {16, 'D'}, {20, 'L'}, {24, 'V'}, {29, 'L'}, {30, 'V'}}},  // Aries
    {{{3, 'D'}, {7, 'L'}, {12, 'V'}, {15, 'L'}, {20, 'V'}, {28, 'L'}, {30, 'D'}}},  // Taurus
    {{{4, 'L'}, {7, 'D'}, {12, 'L'}, {16, 'V'}, {22, 'L'}, {27, 'D'}, {30, 'V'}}},  // Gemini
    {{{12, 'L'}, {14, 'D'}, {18, 'V'}, {20, 'S'}, {28, 'L'}, {30, 'V'}}},           // Cancer
    {{{10, 'D'}, {20, 'S'}, {25, 'V'}, {30, 'L'}}},                                 // Leo
    {{{5, 'D'}, {8, 'L'}, {10, 'V'}, {16, 'L'}, {22, 'S'}, {30, 'V'}}},             // Virgo
    {{{5, 'L'}, {10, 'D'}, {18, 'L'}, {21, 'D'}, {27, 'L'}, {30, 'V'}}},            // Libra
    {{{3, 'D'}, {8, 'L'}, {14, 'V'}, {22, 'L'}, {24, 'S'}, {29, 'V'}, {30, 'D'}}},  // Scorpio
    {{{9, 'L'}, {12, 'D'}, {19, 'L'}, {23, 'S'}, {30, 'L'}}},                       // Sagittarius
    {{{7, 'D'}, {10, 'L'}, {15, 'S'}, {22, 'D'}, {25, 'V'}, {30, 'D'}}},            // Capricorn
    {{{4, 'S'}, {9, 'L'}, {13, 'D'}, {21, 'L'}, {25, 'V'}, {30, 'L'}}},             // Aquarius
    {{{6, 'D'}, {12, 'L'}, {22, 'D'}, {25, 'V'}, {28, 'L'}, {30, 'D'}}},            // Pisces
}};

constexpr RangesBySign kPitted = {{
    {{{5, 6}, {10, 11}, {15, 16}, {22, 23}, {28, 29}}},            // Aries
    {{{4, 5}, {11, 12}, {23, 25}}},                                // Taurus
    {{{1, 2}, {11, 12}, {16, 17}, {25, 26}, {29, 30}}},            // Gemini
    {{{11, 12}, {16, 17}, {22, 23}, {25, 26}, {29, 30}}},          // Cancer
    {{{5, 6}, {12, 13}, {14, 15}, {21, 23}, {27, 28}}},            // Leo
    {{{7, 8}, {12, 13}, {15, 16}, {20, 22}}},                      // Virgo
    {{{0, 1}, {6, 7}, {19, 20}, {29, 30}}},                        // Libra
    {{{8, 10}, {21, 23}, {26, 27}}},                               // Scorpio
    {{{6, 7}, {11, 12}, {14, 15}, {23, 24}, {26, 27}, {29, 30}}},  // Sagittarius
    {{{6, 7}, {16, 17}, {21, 22}, {23, 24}, {28, 29}}},            // Capricorn
    {{{0, 1}, {11, 12}, {16, 17}, {21, 22}, {23, 24}, {28, 29}}},  // Aquarius
    {{{3, 4}, {8, 9}, {23, 24}, {26, 28}}},                        // Pisces
}};

// Lame (azimene) degrees; Aries, Gemini, Virgo, Libra and Pisces have none.
constexpr RangesBySign kLame = {{
    {{}},                          // Aries
    {{{5, 10}}},                   // Taurus
    {{}},                          // Gemini
    {{{8, 15}}},                   // Cancer
    {{{17, 18}, {26, 28}}},        // Leo
    {{}},                          // Virgo
    {{}},                          // Libra
    {{{18, 19}, {27, 28}}},        // Scorpio
    {{{0, 1}, {6, 8}, {17, 19}}},  // Sagittarius
    {{{25, 29}}},                  // Capricorn
    {{{17, 19}}},                  // Aquarius
    {{}},                          // Pisces
}};

constexpr RangesBySign kIncreasingFortune = {{
    {{{18, 19}}},                          // Aries
    {{{2, 3}, {14, 15}, {26, 27}}},        // Taurus
    {{{10, 11}}},                          // Gemini
    {{{0, 4}, {14, 15}}},                  // Cancer
    {{{1, 2}, {4, 5}, {6, 7}, {18, 19}}},  // Leo
    {{{2, 3}, {13, 14}, {19, 20}}},        // Virgo
    {{{2, 3}, {14, 15}, {20, 21}}},        // Libra
    {{{6, 7}, {17, 18}, {19, 20}}},        // Scorpio
    {{{11, 12}, {19, 20}}},                // Sagittarius
    {{{11, 14}, {19, 20}}},                // Capricorn
    {{{6, 7}, {15, 17}, {19, 20}}},        // Aquarius
    {{{12, 13}, {19, 20}}},                // Pisces
}};

// Sign 1..12 and place 0 <= g < 30 within it.
struct SignPlace {
  int sign = 1;
  double degree = 0.0;
};

SignPlace PlaceInSign(double longitude) {
  const double x = NormalizeDegrees(longitude);
  const double whole_signs = std::floor(x / 30.0);
  SignPlace place;
  place.sign = static_cast<int>(whole_signs) + 1;
  place.degree = x - 30.0 * whole_signs;
  // Just below a sign's end the division can round up to it: that is the next sign's start.
  if (place.degree < 0.0) place.degree = 0.0;
  if (place.sign > 12) place.sign -= 12;
  return place;
}

char SegmentLetter(const SegmentsBySign& table, const SignPlace& place) {
  for (const Segment& segment : table[place.sign - 1]) {
    if (segment.end != 0 && place.degree < segment.end) return segment.letter;
  }
  return '-';
}

char RangeLetter(const RangesBySign& table, const SignPlace& place, char letter) {
  for (const Range& range : table[place.sign - 1]) {
    if (range.low < range.high && place.degree >= range.low && place.degree < range.high) return letter;
  }
  return '-';
}

int WrapSign(int sign) { return sign > 12 ? sign - 12 : sign; }

// The first ten degrees belong to the sign itself, the next ten to the following sign of its
// element, the last ten to the third.
int DecanateSign(const SignPlace& place) {
  return WrapSign(place.sign + 4 * static_cast<int>(std::floor(place.degree / 10.0)));
}

// Twelve parts of 2.5 degrees, the first belonging to the sign itself.
int DwadSign(const SignPlace& place) {
  return WrapSign(place.sign + static_cast<int>(std::floor(place.degree / 2.5)));
}

}  // namespace

std::string DegreeQualities(double longitude) {
  const SignPlace place = PlaceInSign(longitude);
  std::string text;
  text += SegmentLetter(kMasculineFeminine, place);
  text += Blanks(8);
  text += SegmentLetter(kLightDarkSmokyVoid, place);
  text += Blanks(8);
  text += RangeLetter(kPitted, place, 'P');
  text += Blanks(8);
  text += RangeLetter(kLame, place, 'L');
  text += Blanks(8);
  text += RangeLetter(kIncreasingFortune, place, 'I');
  text += Blanks(8);
  text += SignAbbreviation(DecanateSign(place));
  text += Blanks(6);
  text += SignAbbreviation(DwadSign(place));
  return text;
}

void AppendOtherDegreesAndDwads(const ReportContext& context, ReportLines& lines) {
  const ChartPositions& positions = context.positions();
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(53) + "Increasing");
  lines.AppendLine("  Object            M/F    L/D/S/V   Pitted   Lame    Fortune   Decanate   Dwad");
  // The Sun to the Moon whether enabled or not; only a body without values is left out.
  for (BodyId k = kSun; k <= kMoon; ++k) {
    if (!positions.computed[k]) continue;
    lines.AppendLine(Blanks(2) + context.names.TenCharacter(k).substr(0, 7) + Blanks(2) + Blanks(10) +
                     DegreeQualities(positions.longitude[k]));
  }
  for (int k = 1; k <= 12; ++k) {
    lines.AppendLine(Blanks(2) + std::string(HouseLabelAtDisplayIndex(k)) + " house cusp" + Blanks(4) +
                     DegreeQualities(positions.house_cusps[k]));
  }
  lines.AppendBlankLine();
  lines.AppendLine("  M/F = masculine/feminine");
  lines.AppendLine("  L/D/S/V = light/dark/smoky/void");
}

}  // namespace quorvane::core
