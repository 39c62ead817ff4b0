#include "output/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace quorvane::gui {

QFont FixedPitchFont(int point_size) {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(point_size);
  return font;
}

}  // namespace quorvane::gui
