#include "text_metrics.h"

#include <QFontMetricsF>

#include "wheel_fonts.h"

namespace quorvane::gui {
namespace {

// The size text is measured at, in pixels; results are scaled to the size asked for.
constexpr int kReferenceSize = 200;

// In pixels, so the measurement does not depend on the screen's resolution.
QFont ReferenceFont(GlyphFace face, bool bold) {
  QFont font = WheelFont(face, kReferenceSize, 72.0, bold);
  font.setPixelSize(kReferenceSize);
  return font;
}

}  // namespace

const TextMetrics::Measured& TextMetrics::Measure(const QString& text, GlyphFace face, bool bold) const {
  const QString key = QString::number(static_cast<int>(face)) + (bold ? u'b' : u'n') + text;
  auto found = cache_.find(key);
  if (found != cache_.end()) return *found;
  const QFontMetricsF metrics(ReferenceFont(face, bold));
  Measured measured;
  if (!text.isEmpty()) {
    measured.ink = metrics.tightBoundingRect(text);
    measured.advance = metrics.horizontalAdvance(text);
  }
  return *cache_.insert(key, measured);
}

QRectF TextMetrics::InkRect(const QString& text, GlyphFace face, double size, bool bold) const {
  const QRectF ink = Measure(text, face, bold).ink;
  const double scale = size / kReferenceSize;
  return QRectF(ink.x() * scale, ink.y() * scale, ink.width() * scale, ink.height() * scale);
}

double TextMetrics::Advance(const QString& text, GlyphFace face, double size, bool bold) const {
  return Measure(text, face, bold).advance * size / kReferenceSize;
}

double TextMetrics::LineSpacing(GlyphFace face, double size) const {
  return QFontMetricsF(ReferenceFont(face, false)).lineSpacing() * size / kReferenceSize;
}

}  // namespace quorvane::gui
