/*
 * Holds the one table of glyphs and maps bodies, signs, aspect codes and the design fonts'
 * character numbers onto GlyphIds. Every lookup ends in GlyphOf, which indexes the table by the
 * enum's value, so table and enum must list ids in the same order. Offset also relies on signs and
 * aspects being consecutive in the enum.
 */
#include "glyphs.h"

#include <algorithm>

namespace quorvane::gui {
namespace {

using core::BodyId;

// Symbol makes a one-code-point string in the symbol face; Label takes Latin-1 text in the text
// face.
Glyph Symbol(char32_t code_point) { return {QString::fromUcs4(&code_point, 1), GlyphFace::kSymbol}; }
Glyph Label(const char* text) { return {QString::fromLatin1(text), GlyphFace::kText}; }

// Entries must stay in GlyphId order, one per id, since GlyphOf indexes by position and never
// reads the id field.
std::vector<GlyphTableEntry> BuildTable() {
  return {
      {GlyphId::kSun, Symbol(U'\u2609')},
      {GlyphId::kMoon, Symbol(U'\u263D')},
      {GlyphId::kMercury, Symbol(U'\u263F')},
      {GlyphId::kVenus, Symbol(U'\u2640')},
      {GlyphId::kMars, Symbol(U'\u2642')},
      {GlyphId::kJupiter, Symbol(U'\u2643')},
      {GlyphId::kSaturn, Symbol(U'\u2644')},
      {GlyphId::kUranus, Symbol(U'\u2645')},
      {GlyphId::kNeptune, Symbol(U'\u2646')},
      {GlyphId::kPluto, Symbol(U'\u2647')},
      {GlyphId::kNorthNode, Symbol(U'\u260A')},
      {GlyphId::kSouthNode, Symbol(U'\u260B')},
      // The design drew the Part of Fortune and the Earth with one character: the circled cross.
      {GlyphId::kPartOfFortune, Symbol(U'\u2295')},
      {GlyphId::kEarth, Symbol(U'\u2295')},
      {GlyphId::kAscendant, Label("AC")},
      {GlyphId::kMidheaven, Label("MC")},
      {GlyphId::kChiron, Symbol(U'\u26B7')},
      {GlyphId::kPholus, Label("Pho")},
      {GlyphId::kCeres, Symbol(U'\u26B3')},
      {GlyphId::kPallas, Symbol(U'\u26B4')},
      {GlyphId::kJuno, Symbol(U'\u26B5')},
      {GlyphId::kVesta, Symbol(U'\u26B6')},
      {GlyphId::kAries, Symbol(U'\u2648')},
      {GlyphId::kTaurus, Symbol(U'\u2649')},
      {GlyphId::kGemini, Symbol(U'\u264A')},
      {GlyphId::kCancer, Symbol(U'\u264B')},
      {GlyphId::kLeo, Symbol(U'\u264C')},
      {GlyphId::kVirgo, Symbol(U'\u264D')},
      {GlyphId::kLibra, Symbol(U'\u264E')},
      {GlyphId::kScorpio, Symbol(U'\u264F')},
      {GlyphId::kSagittarius, Symbol(U'\u2650')},
      {GlyphId::kCapricorn, Symbol(U'\u2651')},
      {GlyphId::kAquarius, Symbol(U'\u2652')},
      {GlyphId::kPisces, Symbol(U'\u2653')},
      {GlyphId::kConjunction, Symbol(U'\u260C')},
      {GlyphId::kSextile, Symbol(U'\u26B9')},
      {GlyphId::kSquare, Symbol(U'\u25A1')},
      {GlyphId::kTrine, Symbol(U'\u25B3')},
      {GlyphId::kOpposition, Symbol(U'\u260D')},
      {GlyphId::kParallel, Symbol(U'\u2225')},
      {GlyphId::kSemiSextile, Symbol(U'\u26BA')},
      {GlyphId::kSemiSquare, Symbol(U'\u2220')},
      {GlyphId::kSesquiquadrate, Symbol(U'\u26BC')},
      {GlyphId::kQuincunx, Symbol(U'\u26BB')},
      {GlyphId::kSemiQuintile, Label("sQ")},
      {GlyphId::kNonagen, Label("N")},
      {GlyphId::kQuintile, Label("Q")},
      {GlyphId::kTredecile, Label("Td")},
      {GlyphId::kBiquintile, Label("bQ")},
      {GlyphId::kSeptile, Label("S7")},
      {GlyphId::kContraParallel, Label("CP")},
      {GlyphId::kRetrograde, Symbol(U'\u211E')},
  };
}

// Bodies 1..21 in body-number order.
constexpr GlyphId kBodyGlyphs[] = {GlyphId::kSun,           GlyphId::kMercury,   GlyphId::kVenus,
                                   GlyphId::kMars,          GlyphId::kJupiter,   GlyphId::kSaturn,
                                   GlyphId::kUranus,        GlyphId::kNeptune,   GlyphId::kPluto,
                                   GlyphId::kMoon,          GlyphId::kNorthNode, GlyphId::kSouthNode,
                                   GlyphId::kPartOfFortune, GlyphId::kAscendant, GlyphId::kMidheaven,
                                   GlyphId::kChiron,        GlyphId::kPholus,    GlyphId::kCeres,
                                   GlyphId::kPallas,        GlyphId::kJuno,      GlyphId::kVesta};

// Maps body 1..kStandardBodyCount onto kBodyGlyphs at body - 1, e.g. body 10 to the Moon; other
// numbers give nullopt.
std::optional<GlyphId> StandardBodyGlyph(BodyId body) {
  if (body < 1 || body > core::kStandardBodyCount) return std::nullopt;
  return kBodyGlyphs[body - 1];
}

// Counts forward through the enum, e.g. kAries plus 4 is kLeo.
GlyphId Offset(GlyphId first, int steps) { return static_cast<GlyphId>(static_cast<int>(first) + steps); }

}  // namespace

const std::vector<GlyphTableEntry>& GlyphTable() {
  // Built once on first use and kept for the rest of the program.
  static const std::vector<GlyphTableEntry> table = BuildTable();
  return table;
}

Glyph GlyphOf(GlyphId id) { return GlyphTable()[static_cast<std::size_t>(id)].glyph; }

std::optional<GlyphId> GlyphOfDesignCode(DesignFace face, int code) {
  if (face == DesignFace::kAstroCourier) {
    // Astro Courier numbers the Sun and Moon first; 194..201 then become bodies 2..9, so 196 gives
    // body 4, the fourth entry of kBodyGlyphs, Mars.
    if (code == 192) return GlyphId::kSun;
    if (code == 193) return GlyphId::kMoon;
    if (code >= 194 && code <= 201) return StandardBodyGlyph(code - 192);  // Mercury .. Pluto
    if (code == 202) return GlyphId::kMidheaven;
    if (code == 203) return GlyphId::kAscendant;
    if (code == 233) return GlyphId::kMoon;
    if (code == 236) return GlyphId::kEarth;
    return std::nullopt;
  }
  // Any face other than Astro Courier is read as Zodorn. Codes 161..176 minus 159 give aspect
  // codes, so 161 gives 2, kConjunction. Codes 224..244 minus 223 give bodies 1..21, so 233 gives
  // body 10, the Moon.
  if (code >= 161 && code <= 176) return AspectGlyphId(code - 159);
  if (code == 177) return GlyphId::kContraParallel;
  if (code >= 224 && code <= 244) return StandardBodyGlyph(code - 223);
  return std::nullopt;
}

std::optional<GlyphId> SignGlyphId(int sign) {
  if (sign < 1 || sign > 12) return std::nullopt;
  // Sign 3 gives kAries + 2, kGemini.
  return Offset(GlyphId::kAries, sign - 1);
}

std::optional<GlyphId> AspectGlyphId(core::AspectCode code) {
  // The range check keeps Offset inside the enum's aspect block; each code above kConjunction
  // moves one id further, so kConjunction + 5 lands on kParallel.
  if (code < core::aspect::kConjunction || code > core::aspect::kSeptile) return std::nullopt;
  return Offset(GlyphId::kConjunction, code - core::aspect::kConjunction);
}

std::optional<GlyphId> WheelBodyGlyphId(BodyId body, bool heliocentric) {
  // Only the Sun's slot changes in the heliocentric display, where it is drawn as the Earth.
  if (body == core::body::kSun && heliocentric) return GlyphId::kEarth;
  return StandardBodyGlyph(body);
}

QString AsteroidNameCut(const std::string& name, int length) {
  // Blanks are trimmed before cutting, so they do not use up the length. '  Hygiea ' cut to 3
  // gives 'Hyg', to -2 gives empty, and to 20 gives 'Hygiea'.
  const QString text = QString::fromStdString(name).trimmed();
  return text.left(std::clamp(length, 0, static_cast<int>(text.size())));
}

Glyph WheelBodyGlyph(BodyId body, bool heliocentric, const std::string& name, int name_length) {
  // Bodies without a standard glyph get the cut name in the text face; a zero length gives empty
  // text.
  if (const auto id = WheelBodyGlyphId(body, heliocentric)) return GlyphOf(*id);
  return {AsteroidNameCut(name, name_length), GlyphFace::kText};
}

}  // namespace quorvane::gui
