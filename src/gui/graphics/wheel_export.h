#pragma once

#include <QString>
#include <optional>

#include "wheel_scene.h"

namespace quorvane::gui {

enum class WheelImageFormat { kPng, kSvg, kPdf };

// The format a file name asks for by its extension (.png, .svg, .pdf, any case); nullopt for
// any other name.
std::optional<WheelImageFormat> WheelImageFormatOf(const QString& file_name);

// Sides of an exported picture the export accepts, pixels.
inline constexpr int kSmallestExportSize = 100;
inline constexpr int kLargestExportSize = 10000;
inline constexpr int kDefaultExportSize = 1000;

// Writes the wheel as the screen shows it in a square window of `size` pixels to `file_name`,
// in the format its extension names: a PNG picture, an SVG drawing whose symbols and numbers
// stay text, or a one-page PDF of the same proportions. The file is replaced only when writing
// succeeded. Returns false with `error` set (one sentence) when the name, the size or the
// writing fails. Needs a QGuiApplication (any platform, "offscreen" included).
bool ExportWheel(const QString& file_name, int size, const WheelScene& scene, QString& error);

}  // namespace quorvane::gui
