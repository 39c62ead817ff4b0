// QUORVANE.INI and ASPECTS.INI: both reading passes and the aspect window's place, whose values
// must keep to their rules whatever the file holds, and the written file reading back to itself.

#include <cmath>

#include "engine/enabled_bodies.h"
#include "fuzz_input.h"
#include "settings/ini_file.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::TextOf(data, size);
  const core::WindowSettings first = core::ReadIniFirstPass(text);
  const core::MainWindowSettings second = core::ReadIniSecondPass(text);
  fuzz::Require(std::isfinite(first.font_size) && first.font_size <= core::kLargestFontSize);
  // Any text is kept as the file holds it; the program reads it as one flag per body.
  fuzz::Require(core::EnabledBodies(first.enabled_bodies).Text().size() ==
                static_cast<std::size_t>(core::kBodyCount));
  fuzz::Require(std::isfinite(second.top) && std::isfinite(second.left) && std::isfinite(second.height) &&
                std::isfinite(second.width) && std::isfinite(second.scale_height) &&
                std::isfinite(second.scale_width));
  // What the program writes it reads back to the same file (a number it cannot hold to its full
  // length, such as a 20-digit flag, is written to the digits the file keeps).
  const std::string written = core::FormatIniFile(first, second);
  fuzz::Require(core::FormatIniFile(core::ReadIniFirstPass(written), core::ReadIniSecondPass(written)) ==
                written);
  if (const auto aspects = core::ReadAspectWindowPlacement(text)) {
    fuzz::Require(aspects->height > 0 && aspects->width > 0);
    fuzz::Require(core::ReadAspectWindowPlacement(core::FormatAspectWindowFile(*aspects)) == aspects);
  }
  return 0;
}
