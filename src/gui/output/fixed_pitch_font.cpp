/*
 * Picks a fixed-pitch font at a given size, checking through QFontInfo what the system actually
 * resolved rather than what was requested.
 */
#include "output/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace quorvane::gui {

std::optional<QFont> ReportTextFont(double point_size) {
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setFixedPitch(true);
  courier.setPointSizeF(point_size);
  if (QFontInfo(courier).fixedPitch()) return courier;
  QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  system.setPointSizeF(point_size);
  if (QFontInfo(system).fixedPitch()) return system;
  return std::nullopt;
}

QFont FixedPitchFont(double point_size) {
  // Falls back to the system's fixed font without checking it, so callers always get a font.
  if (std::optional<QFont> font = ReportTextFont(point_size)) return *font;
  QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  system.setPointSizeF(point_size);
  return system;
}

}  // namespace quorvane::gui
