#pragma once

#include <string>
#include <string_view>

#include "base/body.h"
#include "settings/asteroid_list.h"

namespace quorvane::core {

// The fixed name tables through which reports and drawings print bodies, signs and houses.
// Asteroid slots 22..32 take the names of the asteroid list.
class BodyNames {
 public:
  BodyNames();
  explicit BodyNames(const AsteroidList& asteroids);

  // The plain name: "SUN", "MC " (one trailing blank), "CERES  " (two), or the asteroid's
  // upper-cased name. Empty for an asteroid slot without an asteroid.
  const std::string& Plain(BodyId body) const;

  // The plain name without the blanks some names end in ("MC", "CERES"), for lists and files.
  std::string Trimmed(BodyId body) const;

  // The 10-character name ("SUN       ", "P. OF F.  "); an asteroid's upper-cased name is cut
  // or padded to 10 characters.
  std::string TenCharacter(BodyId body) const;

 private:
  BodyArray<std::string> plain_;
  BodyArray<std::string> ten_character_;
};

// The 9-character names: "SUN      ", "NN       ", "PART F.  ", "ASCENDANT"; empty for
// bodies 12, 15 and 16..32.
std::string_view NineCharacterName(BodyId body);

// "ARI" .. "PIS" for sign 1..12.
std::string_view SignAbbreviation(int sign);

// "Aries" .. "Pisces" for sign 1..12; empty for other numbers.
std::string_view SignName(int sign);

// "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS": the sign table as one string.
inline constexpr std::string_view kSignAbbreviations = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS";

// The 4-character label of the house at display index 1..12 ("10TH", "11TH", "12TH", " 1ST" ..
// " 9TH"); display index 13 is the blank field after them.
std::string_view HouseLabelAtDisplayIndex(int display_index);

// The same label for a house numbered 1..12 in house order (1 = " 1ST").
std::string_view HouseLabel(int house);

}  // namespace quorvane::core
