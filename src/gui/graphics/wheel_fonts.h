#pragma once

#include <QFont>
#include <QString>

#include "glyphs.h"

namespace quorvane::gui {

// The face of the astrological symbols (Debian's fonts-symbola).
inline constexpr const char* kSymbolFamily = "Symbola";

// The face of numbers, labels and captions: Liberation Sans when it is installed, otherwise
// DejaVu Sans (the design's "Arial" was a plain sans-serif request).
QString TextFamily();

// The family a glyph face is drawn with.
QString FamilyOf(GlyphFace face);

// A font of `face` at `pixel_size` device pixels (fractions allowed through the device's
// resolution `dpi`). Font merging is off, so a symbol missing from the face shows as a gap the
// font test catches rather than a silent substitute; hinting is off, so text scales exactly
// with the drawing.
QFont WheelFont(GlyphFace face, double pixel_size, double dpi, bool bold = false);

}  // namespace quorvane::gui
