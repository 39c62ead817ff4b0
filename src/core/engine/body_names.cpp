/*
 * Fills per-body name arrays once, at construction: fixed names for the standard bodies, and for
 * asteroid slots names taken from the asteroid list. The free functions slice fixed tables by
 * index and return an empty view for any number outside their range.
 */
#include "engine/body_names.h"

#include <algorithm>
#include <cctype>

namespace quorvane::core {
namespace {

// Field b - 1 of this table of 10-character fields names standard body b.
constexpr std::string_view kBodyNames10 =
    "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
    "PLUTO     MOON      N. NODE   S. NODE   P. OF F.  ASC       MC        CHIRON    "
    "PHOLUS    CERES     PALLAS    JUNO      VESTA     ";

// Indexed by body id, so entry 0 is a placeholder and the size is one more than the standard body
// count.
constexpr std::string_view kPlainNames[kStandardBodyCount + 1] = {
    "",        "SUN",     "MERCURY", "VENUS",   "MARS",    "JUPITER", "SATURN", "URANUS",
    "NEPTUNE", "PLUTO",   "MOON",    "N. NODE", "S. NODE", "PART F.", "ASC",    "MC ",
    "CHIRON ", "PHOLUS ", "CERES  ", "PALLAS ", "JUNO   ", "VESTA  "};

constexpr std::string_view kNineCharacterNames[] = {
    "",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ", "JUPITER  ", "SATURN   ", "URANUS   ",
    "NEPTUNE  ", "PLUTO    ", "MOON     ", "NN       ", "",          "PART F.  ", "ASCENDANT"};

// Thirteen 4-character fields in display order, starting at the 10th house; the last field is
// blank.
constexpr std::string_view kHouseLabels = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ";

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

BodyNames::BodyNames() : BodyNames(AsteroidList{}) {}

BodyNames::BodyNames(const AsteroidList& asteroids) {
  for (BodyId b = 1; b <= kStandardBodyCount; ++b) {
    plain_[b] = std::string(kPlainNames[b]);
    ten_character_[b] = std::string(kBodyNames10.substr((b - 1) * 10, 10));
  }
  for (int slot = 1; slot <= kAsteroidSlotCount; ++slot) {
    const BodyId b = AsteroidBody(slot);
    const Asteroid* asteroid = asteroids.InSlot(slot);
    plain_[b] = asteroid ? UpperCase(asteroid->name) : std::string();
    // Cut then padded to exactly 10 characters: a 12-letter name loses its last two, and an empty
    // slot becomes 10 blanks.
    ten_character_[b] = plain_[b].substr(0, 10);
    ten_character_[b].resize(10, ' ');
  }
}

const std::string& BodyNames::Plain(BodyId body) const { return plain_.at(body); }

std::string BodyNames::Trimmed(BodyId body) const {
  std::string name = Plain(body);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string BodyNames::TenCharacter(BodyId body) const {
  // Unlike Plain, an out-of-range body gives 10 blanks here.
  if (body < 1 || body > kBodyCount) return std::string(10, ' ');
  return ten_character_[body];
}

std::string_view NineCharacterName(BodyId body) {
  // Bounded by the table's size, so bodies 15 and above give an empty view.
  if (body < 1 || body >= static_cast<int>(std::size(kNineCharacterNames))) return {};
  return kNineCharacterNames[body];
}

std::string_view SignAbbreviation(int sign) {
  if (sign < 1 || sign > 12) return {};
  return kSignAbbreviations.substr((sign - 1) * 3, 3);
}

std::string_view HouseLabelAtDisplayIndex(int display_index) {
  if (display_index < 1 || display_index > 13) return {};
  return kHouseLabels.substr((display_index - 1) * 4, 4);
}

// Worked values: house 9 gives (9 + 2) % 12 + 1 = 12, the " 9TH" field, and house 12 gives 3,
// "12TH".
std::string_view HouseLabel(int house) {
  if (house < 1 || house > 12) return {};
  // House 10 is display index 1, house 1 display index 4.
  return HouseLabelAtDisplayIndex((house + 2) % 12 + 1);
}

std::string_view SignName(int sign) {
  static constexpr std::string_view kSignNames[] = {
      "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
      "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  return sign >= 1 && sign <= 12 ? kSignNames[sign] : std::string_view();
}

}  // namespace quorvane::core
