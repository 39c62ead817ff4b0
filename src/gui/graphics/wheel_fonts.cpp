/*
 * Picks the font families for symbols and for text, and builds the fonts the wheel is measured and
 * drawn with, sized in device pixels.
 */
#include "wheel_fonts.h"

#include <QFontDatabase>

namespace quorvane::gui {

QString TextFamily() {
  // The font database is asked only on the first call. The chosen family is kept for the rest of
  // the process.
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                    ? QStringLiteral("Liberation Sans")
                                    : QStringLiteral("DejaVu Sans");
  return family;
}

QString FamilyOf(GlyphFace face) {
  return face == GlyphFace::kSymbol ? QString::fromLatin1(kSymbolFamily) : TextFamily();
}

QFont WheelFont(GlyphFace face, double pixel_size, double dpi, bool bold) {
  QFont font(FamilyOf(face));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setBold(bold);
  // Pixels are turned into points through the resolution: 16 px at 96 dpi is 12 pt. The 0.01 floor
  // keeps the point size positive for zero or negative sizes.
  font.setPointSizeF(std::max(pixel_size, 0.01) * 72.0 / dpi);
  return font;
}

}  // namespace quorvane::gui
