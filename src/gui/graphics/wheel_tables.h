#pragma once

#include <cstdint>
#include <vector>

#include "notifier.h"
#include "settings/data_tables.h"

namespace quorvane::gui {

// How far a box of width w and height h, centred on a ray at `angle` degrees, reaches along
// that ray from its centre: w/2 |cos| + h/2 |sin|.
double RadialExtent(double width, double height, double angle);

// The wheel's two drawing tables. RADIUS.DAT: for each whole degree of wheel angle 0..360,
// the radius (wheel units) of the centre of a nominal glyph whose outer edge just clears the
// zodiac ring. HCDATA.DAT: for every third degree 0, 3, .. 360 (121 entries), the radius of
// the centre of a cusp label's first number, just outside the ring.
class WheelTables {
 public:
  // The values the shipped files hold.
  WheelTables();

  // The program folder's tables. A table that could not be read (the start-up message named
  // it) or holds radii off the ring is replaced by the sector interpolation; radii off the
  // ring are reported through `notifier`, once for each file.
  static WheelTables FromDataTables(const core::DataTables& tables, core::Notifier& notifier);

  // Neither file: radii interpolated between the twelve sector radii.
  static WheelTables SectorInterpolation();

  // Radius of a nominal glyph's centre at wheel angle `angle` (any value; normalised first,
  // then its whole degree is looked up).
  double GlyphRadius(double angle) const;
  // Radius of a nominal cusp number's centre at wheel angle `angle`, interpolated linearly
  // between the table's entries.
  double LabelRadius(double angle) const;

  bool GlyphRadiiFromTable() const { return !glyph_radii_.empty(); }
  bool LabelRadiiFromTable() const { return !label_radii_.empty(); }

 private:
  std::vector<double> glyph_radii_;  // 361 entries, or empty for the sector interpolation
  std::vector<double> label_radii_;  // 121 entries, or empty
};

// The tables as the wheel's geometry defines them (what tools/wheel_tables writes).
std::vector<std::int16_t> GeneratedRadiusTable();
std::vector<std::int16_t> GeneratedHcDataTable();

// Radii a table may hold: a glyph between the aspect circle and the ring, a cusp label just
// outside the ring.
inline constexpr double kSmallestTableGlyphRadius = 50.0;
inline constexpr double kLargestTableLabelRadius = 250.0;

}  // namespace quorvane::gui
