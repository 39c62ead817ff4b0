#pragma once

#include <QHash>
#include <QRectF>
#include <QString>

#include "glyphs.h"

namespace quorvane::gui {

// Sizes of text in wheel units, for laying the wheel out before anything is painted. Text is
// measured once at a large size and scaled, which holds because the wheel's fonts are drawn
// without hinting.
class TextMetrics {
 public:
  // The ink rectangle of `text` at font size `size` (wheel units), relative to the start of
  // its baseline (y downwards, as fonts measure). Empty text gives an empty rectangle.
  QRectF InkRect(const QString& text, GlyphFace face, double size, bool bold = false) const;
  // The advance width of `text`.
  double Advance(const QString& text, GlyphFace face, double size, bool bold = false) const;
  // The distance between two baselines of the face.
  double LineSpacing(GlyphFace face, double size) const;

 private:
  struct Measured {
    QRectF ink;
    double advance = 0;
  };
  const Measured& Measure(const QString& text, GlyphFace face, bool bold) const;

  mutable QHash<QString, Measured> cache_;
};

}  // namespace quorvane::gui
