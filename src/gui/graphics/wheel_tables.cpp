/*
 * Supplies the radii at which the chart wheel places glyph centres and cusp-label centres. They
 * come either from two tables of whole-number radii, or, when a table is absent or out of range,
 * from the exact geometric radii at the twelve sector starts, interpolated linearly between them.
 * The exact radii are the ring radius, a gap and the reach of a nominal text box at that angle.
 * FromDataTables starts from the interpolation and adopts each table separately, only if
 * UsableRadii accepts it. GlyphRadius and LabelRadius use a table whenever its vector is
 * non-empty.
 */
#include "wheel_tables.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/angles.h"
#include "wheel_geometry.h"

namespace quorvane::gui {
namespace {

// GlyphRadius indexes this table by the whole degree of the angle, so it needs one entry per
// degree.
constexpr int kGlyphEntries = core::kDegreeTableEntries;  // 0..360
constexpr int kLabelEntries = core::kHcDataEntries;       // 0, 3, .. 360
constexpr double kLabelStep = 3.0;

// The radii the geometry defines, before rounding to the tables' whole numbers.
double ExactGlyphRadius(double angle) {
  // The glyph's centre stands inside the inner ring, pulled in by the gap plus half the box's
  // reach along the ray, so its outer edge clears the ring by the gap. Labels mirror this outside
  // the outer ring.
  return kInnerRingRadius - kGlyphGap - RadialExtent(kNominalGlyphWidth, kNominalGlyphHeight, angle);
}
double ExactLabelRadius(double angle) {
  return kOuterRingRadius + kLabelGap + RadialExtent(kNominalDigitsWidth, kNominalDigitsHeight, angle);
}

// Sector k (1..12) of the wheel starts at 180 + 30 (k - 1) degrees; between the starts of two
// sectors a radius is interpolated linearly.
double SectorInterpolated(double (*radius)(double), double angle) {
  // Shifting by 180 puts the sector starts at multiples of 30. For example angle 250 gives a = 70,
  // start 60 and fraction 1/3, so the result lies a third of the way from radius(240) to
  // radius(270).
  const double a = core::NormalizeDegrees(angle - 180.0);
  const double start = std::floor(a / 30.0) * 30.0;
  const double fraction = (a - start) / 30.0;
  const double from = radius(start + 180.0);
  const double to = radius(start + 210.0);
  return from + (to - from) * fraction;
}

std::vector<double> ToRadii(const std::vector<std::int16_t>& values) {
  return std::vector<double>(values.begin(), values.end());
}

// Checks every entry the table holds, including any beyond those used. It returns a message for
// the first radius outside low..high, or an empty string when all fit.
std::string RangeProblem(const core::DataTable& table, double low, double high, std::string_view what) {
  for (int i = 0; i < table.Count(); ++i) {
    const int value = table.At(i);
    if (value < low || value > high) {
      return "The data file " + table.file_name + " holds the radius " + std::to_string(value) +
             " at entry " + std::to_string(i) + ", outside " + std::to_string(static_cast<int>(low)) + ".." +
             std::to_string(static_cast<int>(high)) + ". The chart wheel places its " + std::string(what) +
             " by its sector radii instead.";
    }
  }
  return {};
}

// The table's radii when it is usable and within range; empty otherwise.
std::vector<double> UsableRadii(const core::DataTable& table, int entries, double low, double high,
                                std::string_view what, core::Notifier& notifier) {
  // An unreadable or short table falls back silently here; only out-of-range radii raise a
  // warning, and then the whole table is dropped. Only the first `entries` values are kept.
  if (!table.IsUsable() || table.Count() < entries) return {};
  const std::string problem = RangeProblem(table, low, high, what);
  if (!problem.empty()) {
    notifier.Notify(core::WarningNotice(problem));
    return {};
  }
  std::vector<double> radii;
  for (int i = 0; i < entries; ++i) radii.push_back(table.At(i));
  return radii;
}

}  // namespace

// Example: a box 20 wide and 10 high reaches 10 at 0 degrees, 5 at 90 degrees, and about 10.6 at
// 45 degrees.
double RadialExtent(double width, double height, double angle) {
  const double a = Radians(angle);
  return width / 2.0 * std::fabs(std::cos(a)) + height / 2.0 * std::fabs(std::sin(a));
}

// Each value is the exact radius rounded to the nearest whole number, halves away from zero.
std::vector<std::int16_t> GeneratedRadiusTable() {
  std::vector<std::int16_t> values;
  for (int degree = 0; degree < kGlyphEntries; ++degree)
    values.push_back(static_cast<std::int16_t>(std::lround(ExactGlyphRadius(degree))));
  return values;
}

// Entry i belongs to angle i times 3 degrees, the spacing LabelRadius divides by.
std::vector<std::int16_t> GeneratedHcDataTable() {
  std::vector<std::int16_t> values;
  for (int i = 0; i < kLabelEntries; ++i)
    values.push_back(static_cast<std::int16_t>(std::lround(ExactLabelRadius(i * kLabelStep))));
  return values;
}

WheelTables::WheelTables()
    : glyph_radii_(ToRadii(GeneratedRadiusTable())), label_radii_(ToRadii(GeneratedHcDataTable())) {}

// Empty vectors are what make both lookups fall back to the sector interpolation.
WheelTables WheelTables::SectorInterpolation() {
  WheelTables tables;
  tables.glyph_radii_.clear();
  tables.label_radii_.clear();
  return tables;
}

// Each table is judged on its own, so one may come from its file while the other is interpolated.
WheelTables WheelTables::FromDataTables(const core::DataTables& tables, core::Notifier& notifier) {
  WheelTables wheel = SectorInterpolation();
  wheel.glyph_radii_ = UsableRadii(tables.radius_data, kGlyphEntries, kSmallestTableGlyphRadius,
                                   kInnerRingRadius, "glyphs", notifier);
  wheel.label_radii_ = UsableRadii(tables.hc_data, kLabelEntries, kOuterRingRadius, kLargestTableLabelRadius,
                                   "cusp labels", notifier);
  return wheel;
}

double WheelTables::GlyphRadius(double angle) const {
  const double a = core::NormalizeDegrees(angle);
  if (glyph_radii_.empty()) return SectorInterpolated(ExactGlyphRadius, a);
  // There is no interpolation within a degree: 45.9 degrees uses entry 45.
  return glyph_radii_[static_cast<std::size_t>(std::floor(a))];
}

double WheelTables::LabelRadius(double angle) const {
  const double a = core::NormalizeDegrees(angle);
  if (label_radii_.empty()) return SectorInterpolated(ExactLabelRadius, a);
  // Example: 7.5 degrees gives position 2.5, so the result lies midway between entry 2 (6 degrees)
  // and entry 3 (9 degrees). Entry index + 1 is always read, which is why the table carries an
  // entry for 360 degrees.
  const double position = a / kLabelStep;
  const auto index = static_cast<std::size_t>(std::floor(position));
  const double fraction = position - std::floor(position);
  return label_radii_[index] + (label_radii_[index + 1] - label_radii_[index]) * fraction;
}

}  // namespace quorvane::gui
