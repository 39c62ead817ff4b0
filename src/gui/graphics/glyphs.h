#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "base/body.h"
#include "engine/aspects.h"

namespace quorvane::gui {

// Every symbol the wheel, the aspect window and the printed aspect list draw.
enum class GlyphId {
  kSun,
  kMoon,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
  kNorthNode,
  kSouthNode,
  kPartOfFortune,
  kEarth,
  kAscendant,
  kMidheaven,
  kChiron,
  kPholus,
  kCeres,
  kPallas,
  kJuno,
  kVesta,
  kAries,  // the twelve signs follow in order
  kTaurus,
  kGemini,
  kCancer,
  kLeo,
  kVirgo,
  kLibra,
  kScorpio,
  kSagittarius,
  kCapricorn,
  kAquarius,
  kPisces,
  kConjunction,
  kSextile,
  kSquare,
  kTrine,
  kOpposition,
  kParallel,
  kSemiSextile,
  kSemiSquare,
  kSesquiquadrate,
  kQuincunx,
  kSemiQuintile,
  kNonagen,
  kQuintile,
  kTredecile,
  kBiquintile,
  kSeptile,
  kContraParallel,
  kRetrograde,
};

// How a glyph is drawn: an astrological symbol from the symbol font (Symbola), or a short
// text label in the text font where Unicode has no common symbol.
enum class GlyphFace { kSymbol, kText };

struct Glyph {
  QString text;
  GlyphFace face = GlyphFace::kSymbol;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

struct GlyphTableEntry {
  GlyphId id;
  Glyph glyph;
};

// The one table of glyphs, in GlyphId order.
const std::vector<GlyphTableEntry>& GlyphTable();

Glyph GlyphOf(GlyphId id);

// The design's glyph fonts numbered their characters; these are the faces those numbers
// belong to. "Astro Courier" drew the wheel's planets, "Zodorn" the other bodies, the aspect
// window's bodies and the aspect symbols.
enum class DesignFace { kAstroCourier, kZodorn };

// The glyph of a design character code: Astro Courier 192..203 (Sun .. Ascendant), 233 (the
// Moon void of course), 236 (the Earth); Zodorn 161..177 (aspect code + 159), 224..244 (body +
// 223). Nullopt for any other code.
std::optional<GlyphId> GlyphOfDesignCode(DesignFace face, int code);

// Sign 1 (Aries) .. 12 (Pisces); nullopt outside.
std::optional<GlyphId> SignGlyphId(int sign);

// Aspect codes 2..17 (7 is the parallel); nullopt for code 1 and outside.
std::optional<GlyphId> AspectGlyphId(core::AspectCode code);

// The wheel's glyph of a standard body 1..21: the Earth in slot 1 of the heliocentric
// display. Nullopt for asteroids, which are drawn by name.
std::optional<GlyphId> WheelBodyGlyphId(core::BodyId body, bool heliocentric);

// The first `length` characters of an asteroid's name (option 57), with the length held to
// 0 .. the name's own length so a bad option never reads past the name.
QString AsteroidNameCut(const std::string& name, int length);

// The glyph of any body 1..32 as the wheel draws it: the table's symbol for bodies 1..21, the
// cut asteroid name in the text font for 22..32.
Glyph WheelBodyGlyph(core::BodyId body, bool heliocentric, const std::string& name, int name_length);

}  // namespace quorvane::gui
