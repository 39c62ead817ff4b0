// The window settings file: its acceptance rules, its number format and a whole round trip.

#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::core {
namespace {

// One line of a file and what the first pass makes of it, as the changed setting.
struct FirstPassCase {
  const char* line;
  // The expected settings are the defaults with only the one field the line should set, so a
  // refused line expects the plain defaults.
  WindowSettings expected;
};

// Builds defaults with one change applied. The captureless lambdas in the cases convert to this
// function pointer.
WindowSettings With(void (*change)(WindowSettings&)) {
  WindowSettings s;
  change(s);
  return s;
}

TEST(ReadIniFirstPass, AcceptsOrKeepsEachValueByItsRule) {
  const WindowSettings defaults;
  // The cases mark each accepted range by its edges. FontSize refuses 7.5, takes 7.75 and brings
  // 200 down to 72. DataTop must be above 0, while DataLeft may be negative. A DataWidth too large
  // for its type is refused. StartScale rounds halves to even, 287.5 to 288 and 286.5 to 286, and
  // refuses 40000. A size that rounds to 0, such as 0.5 or .43, is refused.
  const std::vector<FirstPassCase> cases = {
      {"FontSize= 7.5", defaults},
      {"FontSize= 7.75", With([](WindowSettings& s) { s.font_size = 7.75; })},
      {"FontSize= 200", With([](WindowSettings& s) { s.font_size = 72.0; })},
      {"FontBold=-1", With([](WindowSettings& s) { s.font_bold = -1.0; })},
      {"FontItalic= 0.5", With([](WindowSettings& s) { s.font_italic = 0.5; })},
      {"DataTop= 0", defaults},
      {"DataTop=-100", defaults},
      {"DataTop= 45000", With([](WindowSettings& s) { s.data.top = 45000; })},
      {"DataLeft=-100", With([](WindowSettings& s) { s.data.left = -100; })},
      {"DataHeight= 0", defaults},
      {"DataWidth= 40000", With([](WindowSettings& s) { s.data.width = 40000; })},
      {"DataWidth= 99999999999", defaults},
      {"StartScale= 287.5", With([](WindowSettings& s) { s.start_scale = 288; })},
      {"StartScale= 286.5", With([](WindowSettings& s) { s.start_scale = 286; })},
      {"StartScale= 40000", defaults},
      {"TypeChart= 1", With([](WindowSettings& s) { s.type_chart = 1; })},
      {"TypeChart=-3", With([](WindowSettings& s) { s.type_chart = -3; })},
      {"Enabled_Natal_Planets=", defaults},
      {"Enabled_Natal_Planets=1101", With([](WindowSettings& s) { s.enabled_bodies = "1101"; })},
      {"AngleGraphTop=-5", defaults},
      {"AngleGraphLeft=-2000", With([](WindowSettings& s) { s.angle_graph.left = -2000; })},
      {"AngleGraphHeight= 300.5", With([](WindowSettings& s) { s.angle_graph.height = 300; })},
      {"AngleGraphWidth=abc", defaults},
      {"AngleGraphWidth= .43", defaults},  // rounds to 0, which no window can be
      {"DataHeight= 0.5", defaults},
      {"fontsize= 11", defaults},
      {"FontSize 11", defaults},  // without "=" the value is the whole line: no number
      {"FontSizeX= 11", With([](WindowSettings& s) { s.font_size = 11.0; })},
      {"QuorvaneTop= 500", defaults},
      {"[Quorvane] - Do NOT change the order of these variables.", defaults},
  };
  for (const FirstPassCase& c : cases) {
    // Each line gets a CR LF end, as in the stored file. Keys match with exact case, so "fontsize"
    // is ignored. "FontSizeX" still sets FontSize, so a key matches by its leading letters, and
    // QuorvaneTop belongs to the second pass.
    EXPECT_EQ(ReadIniFirstPass(std::string(c.line) + "\r\n"), c.expected) << c.line;
  }
}

TEST(ReadIniSecondPass, AcceptsOrKeepsEachMainWindowValue) {
  struct Case {
    const char* line;
    // Each case names the MainWindowSettings field it checks through a member pointer, so one loop
    // covers all six values.
    float MainWindowSettings::*field;
    float expected;
  };
  const MainWindowSettings defaults;
  // Top and left take any value, even 0 or negative. Height and width must be above 0. ScaleHeight
  // takes a negative value but not 0, while ScaleWidth refuses a negative one.
  const std::vector<Case> cases = {
      {"QuorvaneTop=-60", &MainWindowSettings::top, -60.0f},
      {"QuorvaneLeft= 0", &MainWindowSettings::left, 0.0f},
      {"QuorvaneHeight= 0", &MainWindowSettings::height, defaults.height},
      {"QuorvaneHeight= 9000", &MainWindowSettings::height, 9000.0f},
      {"QuorvaneWidth=-10", &MainWindowSettings::width, defaults.width},
      {"QuorvaneScaleHeight=-480", &MainWindowSettings::scale_height, -480.0f},
      {"QuorvaneScaleHeight= 0", &MainWindowSettings::scale_height, defaults.scale_height},
      {"QuorvaneScaleWidth=-640", &MainWindowSettings::scale_width, defaults.scale_width},
      {"QuorvaneScaleWidth= 800", &MainWindowSettings::scale_width, 800.0f},
  };
  for (const Case& c : cases) {
    // Each line is read alone and without a line end, so every other field keeps its default.
    EXPECT_EQ(ReadIniSecondPass(c.line).*c.field, c.expected) << c.line;
  }
  EXPECT_EQ(ReadIniSecondPass("DataTop= 700\nFontSize= 12"), defaults) << "first-pass keys are not read";
}

TEST(ReadIniFirstPass, TakesLinesInAnyOrderAndTheLastOccurrenceWins) {
  // Lines may come in any order and mix LF with CR LF. DataLeft is set three times, and the 0 from
  // the last line stands.
  const WindowSettings s = ReadIniFirstPass("TypeChart= 1\nDataLeft= 30\nDataLeft= 90\r\nDataLeft= 0\n");
  EXPECT_EQ(s.type_chart, 1);
  EXPECT_EQ(s.data.left, 0);
  const WindowSettings rejected_last = ReadIniFirstPass("DataTop= 700\nDataTop=-5\n");
  EXPECT_EQ(rejected_last.data.top, 700) << "a refused later line keeps the earlier value";
}

TEST(IniNumber, WritesPlainDecimalsWithABlankOrMinus) {
  // Each number is written as a plain decimal with no trailing zeros, after a blank for zero or
  // positive values or a minus for negative ones.
  EXPECT_EQ(IniNumber(10.0), " 10");
  EXPECT_EQ(IniNumber(7.75), " 7.75");
  EXPECT_EQ(IniNumber(0.0), " 0");
  EXPECT_EQ(IniNumber(-1.0), "-1");
  // A sum whose binary value may miss 11.2 slightly must still be written as 11.2, without a tail
  // of digits.
  EXPECT_EQ(IniNumber(10.6 + 0.6), " 11.2") << "font steps summed in binary";
  EXPECT_EQ(IniNumber(123456789.0), " 123456789");
  EXPECT_EQ(IniNumber(-60.0f), "-60");
  // Float arguments are written from their own value, so 0.1f gives 0.1 and not the longer decimal
  // of its double form.
  EXPECT_EQ(IniNumber(0.1f), " 0.1");
  EXPECT_EQ(IniNumber(8490.0f), " 8490");
  EXPECT_EQ(IniNumber(1e20), " 100000000000000000000") << "never an exponent";
}

TEST(FormatIniFile, WritesTheDefaultFileLineByLine) {
  // The defaults give this exact text: a header, then every key in a fixed order, each line ending
  // in CR LF.
  const std::string text = FormatIniFile(WindowSettings{}, MainWindowSettings{});
  const std::string expected =
      "[Quorvane] - Do NOT change the order of these variables.\r\n"
      "FontSize= 10\r\n"
      "FontBold= 0\r\n"
      "FontItalic= 0\r\n"
      "QuorvaneTop= 0\r\n"
      "QuorvaneLeft= 0\r\n"
      "QuorvaneHeight= 7200\r\n"
      "QuorvaneWidth= 8490\r\n"
      "QuorvaneScaleHeight= 480\r\n"
      "QuorvaneScaleWidth= 640\r\n"
      "DataTop= 660\r\n"
      "DataLeft= 0\r\n"
      "DataHeight= 6540\r\n"
      "DataWidth= 9600\r\n"
      "StartScale= 287\r\n"
      "TypeChart= 0\r\n"
      "Enabled_Natal_Planets=11111111111111111111111111111111\r\n"
      "AngleGraphTop= 8910\r\n"
      "AngleGraphLeft= 0\r\n"
      "AngleGraphHeight= 8250\r\n"
      "AngleGraphWidth= 14355\r\n";
  EXPECT_EQ(text, expected);
}

TEST(FormatIniFile, ReadsBackWhatItWrites) {
  WindowSettings s;
  s.font_size = 11.35;
  s.font_bold = -1.0;
  // The four values are top, left, height and width. The first-pass cases refuse a DataTop at or
  // below 0, so this -60 does not come back.
  s.data = {-60, -1200, 40000, 52000};
  s.start_scale = 338;
  s.type_chart = 1;
  // Every value is away from its default and several are negative or wide, so any field lost or
  // misread would show.
  s.enabled_bodies = "11111111110111111111100000000000";
  s.angle_graph = {100, -30000, 9000, 60000};
  MainWindowSettings m;
  m.top = -60.0f;
  m.left = 33000.0f;
  m.height = 12345.0f;
  m.width = 45000.0f;
  m.scale_height = -480.0f;
  m.scale_width = 1024.0f;
  // One text holds both sets of settings, and each pass picks out only its own keys from it.
  const std::string text = FormatIniFile(s, m);
  WindowSettings expected = s;
  expected.data.top = WindowSettings{}.data.top;  // a top edge at or above 0 twips is not taken back
  EXPECT_EQ(ReadIniFirstPass(text), expected);
  EXPECT_EQ(ReadIniSecondPass(text), m);
}

TEST(AspectWindowFile, ReadsBackWhatItWrites) {
  const WindowPlacement placement{-60, -30000, 9000, 60000};
  // The aspect values come in the order top, left, height, width, with a minus directly after the
  // equals sign or a blank before a positive value.
  const std::string text = FormatAspectWindowFile(placement);
  EXPECT_EQ(text,
            "[Aspects] - the aspect window's place, in twips.\r\n"
            "AspectTop=-60\r\nAspectLeft=-30000\r\nAspectHeight= 9000\r\nAspectWidth= 60000\r\n");
  EXPECT_EQ(ReadAspectWindowPlacement(text), placement);
}

// Without all four values, or without a size, the window takes its first-run place.
TEST(AspectWindowFile, TakesOnlyACompletePlacement) {
  const struct {
    const char* text;
    std::optional<WindowPlacement> placement;
  } cases[] = {
      {"", std::nullopt},
      {"AspectTop= 10\nAspectLeft= 20\nAspectHeight= 30\n", std::nullopt},
      {"AspectTop= 10\nAspectLeft= 20\nAspectHeight= 0\nAspectWidth= 40\n", std::nullopt},
      {"AspectTop= 10\nAspectLeft= 20\nAspectHeight= 30\nAspectWidth=-40\n", std::nullopt},
      {"AspectTop= 10\nAspectLeft= 20\nAspectHeight= 30\nAspectWidth= .43\n", std::nullopt},
      {"AspectWidth= 40\nAspectHeight= 30\nAspectLeft=-20\nAspectTop=-10\n",
       WindowPlacement{-10, -20, 30, 40}},
      {"AspectTop= 99999999999\nAspectLeft= 20\nAspectHeight= 30\nAspectWidth= 40\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAspectWindowPlacement(c.text), c.placement) << c.text;
}

}  // namespace
}  // namespace quorvane::core
