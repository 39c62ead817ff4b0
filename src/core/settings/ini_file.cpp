/*
 * Reads and writes the window-settings file, made of "key=value" lines, and the aspect window's
 * placement file. SplitLines parses each line once into its value and leading number. Each reader
 * builds a table of key names with setter lambdas, and ReadKeys applies every key whose name
 * starts the line. ReadIniFirstPass and ReadIniSecondPass read the same text for different
 * settings, and each leaves its defaults wherever a value is missing or refused. FormatIniFile
 * writes the keys in a fixed order with "\r\n" ends, and IniNumber writes plain decimals with a
 * sign or a leading blank.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "base/text_lines.h"
#include "settings/leading_number.h"

namespace quorvane::core {
namespace {

constexpr std::string_view kHeader = "[Quorvane] - Do NOT change the order of these variables.";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kAspectWindowHeader = "[Aspects] - the aspect window's place, in twips.";

// One line of the file split into what the readers need.
struct IniLine {
  std::string line;     // without its line end
  std::string value;    // everything after the first "=", or the whole line without one
  double number = 0.0;  // the value's leading number, 0 when there is none
};

std::vector<IniLine> SplitLines(std::string_view text) {
  std::vector<IniLine> lines;
  for (std::string& line : SplitTextLines(text)) {
    const std::size_t equals = line.find('=');
    // "FontSize=10.5" gives the value "10.5"; a line without "=" is read whole, and its leading
    // number is whatever starts the line.
    std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
    const double number = LeadingNumber(value);
    // An infinite or NaN leading number is stored as 0, so no setter ever sees one.
    lines.push_back({std::move(line), std::move(value), std::isfinite(number) ? number : 0.0});
  }
  return lines;
}

// The number rounded to the nearest integer (halves to even) when that fits the range.
template <typename Int>
std::optional<int> RoundedInto(double number) {
  const double rounded = std::nearbyint(number);
  // A number that rounds outside Int is refused: 40000 for int16 gives nullopt, and the field
  // keeps its value.
  if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(rounded);
}

// A key of a pass and what a line starting with it does.
struct Key {
  std::string_view name;
  std::function<void(const IniLine&)> apply;
};

void ReadKeys(std::string_view text, const std::vector<Key>& keys) {
  for (const IniLine& line : SplitLines(text)) {
    for (const Key& key : keys) {
      // Keys match by prefix, and a later line for the same key overrides an earlier one; a line
      // that starts with no key is ignored.
      if (line.line.starts_with(key.name)) key.apply(line);
    }
  }
}

// Positions and sizes: a size (and a top edge, as the file has always had it) must be above 0.
// A place or size that must be above 0: a value that rounds to 0 (0.4) is refused too, as 0 would
// be, so a file the program wrote reads back as it was.
void SetIfPositive(int& field, const IniLine& line) {
  // Values at or below 0 are refused before rounding; 0.6 rounds to 1 and is taken.
  if (line.number <= 0.0) return;
  const auto value = RoundedInto<std::int32_t>(line.number);
  if (value && *value > 0) field = *value;
}

void SetAlways(int& field, const IniLine& line) {
  // A left edge may be 0 or negative; only a value beyond int32 is refused.
  if (const auto value = RoundedInto<std::int32_t>(line.number)) field = *value;
}

void SetShort(int& field, const IniLine& line) {
  if (const auto value = RoundedInto<std::int16_t>(line.number)) field = *value;
}

// A main-window value as the single-precision number the window keeps.
std::optional<float> Single(double number) {
  // Values beyond the float range are refused; smaller ones are narrowed and may lose digits.
  if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(number);
}

void SetSingleIf(float& field, const IniLine& line, bool accepted) {
  if (!accepted) return;
  if (const auto value = Single(line.number)) field = *value;
}

std::string PlainDecimal(double magnitude) {
  // Fixed notation of the largest double takes about 309 digits, so 400 characters hold any value.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string PlainDecimal(float magnitude) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// A value that is not negative gets a blank in the sign's place: 5 is written " 5" and -3 is
// written "-3".
std::string Signed(std::string plain, bool negative) { return (negative ? "-" : " ") + plain; }

}  // namespace

WindowSettings ReadIniFirstPass(std::string_view text) {
  WindowSettings s;
  const std::vector<Key> keys = {
      {"FontSize",
       [&](const IniLine& l) {
         // Sizes below 7.75 are ignored, and larger ones are clamped to kLargestFontSize.
         if (l.number >= 7.75) s.font_size = std::min(l.number, kLargestFontSize);
       }},
      {"FontBold", [&](const IniLine& l) { s.font_bold = l.number; }},
      {"FontItalic", [&](const IniLine& l) { s.font_italic = l.number; }},
      {"DataTop", [&](const IniLine& l) { SetIfPositive(s.data.top, l); }},
      {"DataLeft", [&](const IniLine& l) { SetAlways(s.data.left, l); }},
      {"DataHeight", [&](const IniLine& l) { SetIfPositive(s.data.height, l); }},
      {"DataWidth", [&](const IniLine& l) { SetIfPositive(s.data.width, l); }},
      {"StartScale", [&](const IniLine& l) { SetShort(s.start_scale, l); }},
      {"TypeChart", [&](const IniLine& l) { SetShort(s.type_chart, l); }},
      {"Enabled_Natal_Planets",
       [&](const IniLine& l) {
         // An empty value keeps the default body list.
         if (!l.value.empty()) s.enabled_bodies = std::string(l.value);
       }},
      {"AngleGraphTop", [&](const IniLine& l) { SetIfPositive(s.angle_graph.top, l); }},
      {"AngleGraphLeft", [&](const IniLine& l) { SetAlways(s.angle_graph.left, l); }},
      {"AngleGraphHeight", [&](const IniLine& l) { SetIfPositive(s.angle_graph.height, l); }},
      {"AngleGraphWidth", [&](const IniLine& l) { SetIfPositive(s.angle_graph.width, l); }},
  };
  ReadKeys(text, keys);
  return s;
}

MainWindowSettings ReadIniSecondPass(std::string_view text) {
  MainWindowSettings m;
  const std::vector<Key> keys = {
      {"QuorvaneTop", [&](const IniLine& l) { SetSingleIf(m.top, l, true); }},
      {"QuorvaneLeft", [&](const IniLine& l) { SetSingleIf(m.left, l, true); }},
      {"QuorvaneHeight", [&](const IniLine& l) { SetSingleIf(m.height, l, l.number > 0.0); }},
      {"QuorvaneWidth", [&](const IniLine& l) { SetSingleIf(m.width, l, l.number > 0.0); }},
      // A negative scale height is a surface whose vertical axis runs upward.
      {"QuorvaneScaleHeight", [&](const IniLine& l) { SetSingleIf(m.scale_height, l, l.number != 0.0); }},
      {"QuorvaneScaleWidth", [&](const IniLine& l) { SetSingleIf(m.scale_width, l, l.number > 0.0); }},
  };
  ReadKeys(text, keys);
  return m;
}

std::optional<WindowPlacement> ReadAspectWindowPlacement(std::string_view text) {
  // Each edge starts empty, so a key missing from the file is told apart from a value of 0.
  std::optional<int> top, left, height, width;
  auto set = [](std::optional<int>& field, const IniLine& line) {
    if (const auto value = RoundedInto<std::int32_t>(line.number)) field = *value;
  };
  // A size is taken as SetIfPositive takes it: a value that rounds to 0 or less is none.
  auto set_size = [](std::optional<int>& field, const IniLine& line) {
    const auto value = RoundedInto<std::int32_t>(line.number);
    if (line.number > 0.0 && value && *value > 0) field = *value;
  };
  const std::vector<Key> keys = {
      {"AspectTop", [&](const IniLine& l) { set(top, l); }},
      {"AspectLeft", [&](const IniLine& l) { set(left, l); }},
      {"AspectHeight", [&](const IniLine& l) { set_size(height, l); }},
      {"AspectWidth", [&](const IniLine& l) { set_size(width, l); }},
  };
  ReadKeys(text, keys);
  // The placement is used only when all four keys were present and accepted.
  if (!top || !left || !height || !width) return std::nullopt;
  return WindowPlacement{*top, *left, *height, *width};
}

std::string FormatAspectWindowFile(const WindowPlacement& placement) {
  // The file holds a header line and then the four keys, each ending in "\r\n".
  std::string text(kAspectWindowHeader);
  text += kLineBreak;
  const std::pair<std::string_view, int> lines[] = {{"AspectTop", placement.top},
                                                    {"AspectLeft", placement.left},
                                                    {"AspectHeight", placement.height},
                                                    {"AspectWidth", placement.width}};
  for (const auto& [key, value] : lines) {
    text += key;
    text += '=';
    text += IniNumber(static_cast<double>(value));
    text += kLineBreak;
  }
  return text;
}

std::string IniNumber(double value) {
  if (!std::isfinite(value)) value = 0.0;
  // 15 significant digits, so sums of font steps such as 10.6 + 0.6 are written as 11.2.
  char buffer[64];
  // Going through 15 significant digits and back removes binary noise: 11.200000000000001 becomes
  // "11.2", then 11.2, then " 11.2" in fixed notation.
  const auto general =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::general, 15);
  double rounded = 0.0;
  std::from_chars(buffer, general.ptr, rounded);
  return Signed(PlainDecimal(rounded), value < 0.0 && rounded != 0.0);
}

std::string IniNumber(float value) {
  if (!std::isfinite(value)) value = 0.0f;
  // The float overload has no 15-digit step; to_chars already gives the shortest text that reads
  // back as the same float. -0.0f is written " 0".
  return Signed(PlainDecimal(std::fabs(value)), value < 0.0f);
}

std::string FormatIniFile(const WindowSettings& s, const MainWindowSettings& m) {
  std::string text;
  auto line = [&text](std::string_view key, const std::string& value) {
    text += key;
    text += '=';
    text += value;
    text += kLineBreak;
  };
  auto whole = [](int value) { return IniNumber(static_cast<double>(value)); };
  // The header comes first, and the keys follow in a fixed order; ReadKeys itself finds keys by
  // name on any line.
  text += kHeader;
  text += kLineBreak;
  line("FontSize", IniNumber(s.font_size));
  line("FontBold", IniNumber(s.font_bold));
  line("FontItalic", IniNumber(s.font_italic));
  // The main-window fields are floats, so they go through the float overload of IniNumber.
  line("QuorvaneTop", IniNumber(m.top));
  line("QuorvaneLeft", IniNumber(m.left));
  line("QuorvaneHeight", IniNumber(m.height));
  line("QuorvaneWidth", IniNumber(m.width));
  line("QuorvaneScaleHeight", IniNumber(m.scale_height));
  line("QuorvaneScaleWidth", IniNumber(m.scale_width));
  // whole() writes an int through the double overload, which holds every int exactly.
  line("DataTop", whole(s.data.top));
  line("DataLeft", whole(s.data.left));
  line("DataHeight", whole(s.data.height));
  line("DataWidth", whole(s.data.width));
  line("StartScale", whole(s.start_scale));
  line("TypeChart", whole(s.type_chart));
  line("Enabled_Natal_Planets", s.enabled_bodies);
  line("AngleGraphTop", whole(s.angle_graph.top));
  line("AngleGraphLeft", whole(s.angle_graph.left));
  line("AngleGraphHeight", whole(s.angle_graph.height));
  line("AngleGraphWidth", whole(s.angle_graph.width));
  return text;
}

}  // namespace quorvane::core
