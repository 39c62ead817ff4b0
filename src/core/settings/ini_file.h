#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/body.h"

namespace quorvane::core {

inline constexpr std::string_view kIniFileName = "QUORVANE.INI";

// A window's place on the screen in twips (1/1440 inch). Held in 32 bits: a 16-bit value
// overflows on screens wider than about 2,184 pixels.
struct WindowPlacement {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The settings of the first reading pass: everything but the main window.
struct WindowSettings {
  double font_size = 10.0;   // points of the data window's text, 7.75..72
  double font_bold = 0.0;    // non-zero: bold (the data window stores -1 for on)
  double font_italic = 0.0;  // non-zero: italic
  WindowPlacement data{660, 0, 6540, 9600};
  int start_scale = 287;                                      // the wheel's scale
  int type_chart = 0;                                         // 0 American wheel, non-zero European
  std::string enabled_bodies = std::string(kBodyCount, '1');  // one "1" or "0" per body
  WindowPlacement angle_graph{8910, 0, 8250, 14355};
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The main window's values, read in the second pass and taken from the window when writing.
struct MainWindowSettings {
  float top = 0.0f;  // twips
  float left = 0.0f;
  float height = 7200.0f;
  float width = 8490.0f;
  float scale_height = 480.0f;  // drawing units of the wheel surface; negative runs upward
  float scale_width = 640.0f;
  friend bool operator==(const MainWindowSettings&, const MainWindowSettings&) = default;
};

// The largest data window font size taken from the file; a larger one is taken as this.
inline constexpr double kLargestFontSize = 72.0;

// Reads the first pass from the file's text: the defaults, then every line whose start is a key of
// the pass and whose value passes its rule (the last such line wins). Lines end with LF or CR LF;
// anything else in the file is ignored.
WindowSettings ReadIniFirstPass(std::string_view text);

// Reads the second pass (the six main-window values) the same way.
MainWindowSettings ReadIniSecondPass(std::string_view text);

// The whole file: the header line and the 21 settings in their fixed order, each line ended by
// CR LF.
std::string FormatIniFile(const WindowSettings& settings, const MainWindowSettings& main_window);

// The aspect window's place is kept beside QUORVANE.INI (whose 21 lines stay as they are) in a
// file of the same form: a header line and AspectTop, AspectLeft, AspectHeight and AspectWidth in
// twips, CR LF line ends.
inline constexpr std::string_view kAspectWindowFileName = "ASPECTS.INI";

// The aspect window's place from that file's text; nullopt unless all four keys are there with
// a height and a width above 0 (the window then takes its first-run place).
std::optional<WindowPlacement> ReadAspectWindowPlacement(std::string_view text);

// The aspect window's file as a whole.
std::string FormatAspectWindowFile(const WindowPlacement& placement);

// A number as the file writes it: plain decimal notation with ".", one blank before a value of
// zero or more, "-" before a negative one: " 10", " 7.75", "-60". Doubles keep 15 significant
// digits, singles 7.
std::string IniNumber(double value);
std::string IniNumber(float value);

}  // namespace quorvane::core
