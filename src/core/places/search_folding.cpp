#include "places/search_folding.h"

#include <optional>

namespace quorvane::core {
namespace {

// The base letter of every letter from U+00C0 to U+024F and from U+1E00 to U+1EFF, taken from its
// Unicode decomposition: '?' where there is none (the character stays), '*' where the base is
// more than one letter (see MultiLetterBase).
constexpr std::string_view kLatinBases =
    "aaaaaa*ceeeeiiiidnooooo?ouuuuy**aaaaaa*ceeeeiiiidnooooo?ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"
    "bbbb??occdddd?eeeffg???ikkl??nnooo??pp?????ttttuu?vyyzz?????????"
    "????*********aaiioouuuuuuuuuueaaaa????ggkkoooo??j***gg??nnaa????"
    "aaaaeeeeiiiioooorrrruuuusstt??hhnd??zzaaeeooooooooyylnt???accl??"
    "???b??eejjqqrryy";
constexpr char32_t kLatinFirst = 0x00C0;

constexpr std::string_view kLatinAdditionalBases =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwy?s??*?aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy??????";
constexpr char32_t kLatinAdditionalFirst = 0x1E00;

std::string_view MultiLetterBase(char32_t c) {
  switch (c) {
    case 0x00C6:
    case 0x00E6:
      return "ae";
    case 0x00DE:
    case 0x00FE:
      return "th";
    case 0x00DF:
    case 0x1E9E:
      return "ss";
    case 0x0132:
    case 0x0133:
      return "ij";
    case 0x0152:
    case 0x0153:
      return "oe";
    case 0x01C4:
    case 0x01C5:
    case 0x01C6:
    case 0x01F1:
    case 0x01F2:
    case 0x01F3:
      return "dz";
    case 0x01C7:
    case 0x01C8:
    case 0x01C9:
      return "lj";
    case 0x01CA:
    case 0x01CB:
    case 0x01CC:
      return "nj";
    default:
      return "";
  }
}

// The next code point of `text` from `at`, which moves past it; nullopt for a byte that does not
// start a well-formed UTF-8 sequence (then only that byte is passed).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    ++at;
    return std::nullopt;
  }
  if (at + length > text.size()) {
    ++at;
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return std::nullopt;
    }
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return std::nullopt;
  }
  at += length;
  return value;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == '\n' || c == '\r'; }

// Appends the folded form of one code point that is neither blank nor a combining mark.
void AppendFolded(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return;
  }
  std::string_view table;
  char32_t first = 0;
  if (c >= kLatinFirst && c < kLatinFirst + kLatinBases.size()) {
    table = kLatinBases;
    first = kLatinFirst;
  } else if (c >= kLatinAdditionalFirst && c < kLatinAdditionalFirst + kLatinAdditionalBases.size()) {
    table = kLatinAdditionalBases;
    first = kLatinAdditionalFirst;
  }
  if (!table.empty()) {
    const char base = table[c - first];
    if (base == '*') {
      out += MultiLetterBase(c);
      return;
    }
    if (base != '?') {
      out += base;
      return;
    }
  }
  switch (c) {
    case 0x0259:  // schwa, as in Azerbaijani names
      out += 'e';
      return;
    case 0x02BC:  // modifier letter apostrophe
    case 0x2018:
    case 0x2019:
      out += '\'';
      return;
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
      out += '-';
      return;
    default:
      break;
  }
  if (c >= 0x0410 && c <= 0x042F) c += 0x20;  // Cyrillic capitals А..Я
  if (c >= 0x0400 && c <= 0x040F) c += 0x50;  // Ѐ..Џ
  AppendUtf8(c, out);
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  bool blank_pending = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextCodePoint(utf8, at);
    if (!c || IsCombiningMark(*c)) continue;
    if (IsBlank(*c)) {
      blank_pending = !folded.empty();
      continue;
    }
    if (blank_pending) folded += ' ';
    blank_pending = false;
    AppendFolded(*c, folded);
  }
  return folded;
}

}  // namespace quorvane::core
