#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "base/body.h"
#include "engine/aspects.h"
#include "engine/chart.h"
#include "glyphs.h"
#include "text_metrics.h"
#include "wheel_options.h"
#include "wheel_scene.h"

namespace quorvane::gui {

enum class WheelTextKind {
  kBodyGlyph,
  kBodyDegrees,
  kBodySign,
  kBodyMinutes,
  kRetrograde,
  kDeclination,  // a body's declination in the declination display
  kCuspDegrees,
  kCuspSign,
  kCuspMinutes,
  kRingSign,
  kScaleLabel,  // the declination frame's numbers
  kAspectGlyph,
};

// One piece of text on the wheel. Positions and sizes are wheel units (see wheel_geometry.h).
struct WheelText {
  WheelTextKind kind = WheelTextKind::kBodyGlyph;
  QString text;
  GlyphFace face = GlyphFace::kSymbol;
  double size = 0;  // font size
  bool bold = false;
  QColor colour;
  QPointF centre;         // where the middle of the ink goes
  QRectF ink;             // the ink rectangle relative to the start of the baseline, y downwards
  QSizeF box;             // the space kept free around the centre: the ink plus the option offsets
  bool knockout = false;  // lines behind it are hidden by a patch of the background (aspect glyphs)
  core::BodyId body = 0;  // the body of body items, the second body of an aspect glyph
  int index = 0;          // the cusp's display index (1 = 10th house), the sign of a ring glyph, the first
                          // body of an aspect glyph

  QRectF Box() const {
    return QRectF(centre.x() - box.width() / 2.0, centre.y() - box.height() / 2.0, box.width(), box.height());
  }
};

enum class WheelLineKind {
  kCusp,
  kAxis,       // the cusps of houses 1, 4, 7 and 10
  kCuspTick,   // outside the ring, pointing at a cusp label
  kScaleTick,  // the ring's degree scale
  kSignBoundary,
  kPositionMarker,  // a body's true place on the European wheel
  kEquator,         // the declination frame's divide between north and south
  kAspect,
};

struct WheelLine {
  WheelLineKind kind = WheelLineKind::kCusp;
  QPointF from;
  QPointF to;
  QColor colour;
  double width = 0.5;  // wheel units
  core::BodyId first = 0;
  core::BodyId second = 0;
  core::AspectCode code = core::aspect::kNone;
};

struct WheelCircle {
  double radius = 0;
  QColor colour;
  double width = 0.5;
};

// A sign's stretch of the zodiac ring, filled with a pale tint of its element colour.
struct RingSegment {
  double start = 0;  // wheel angle, degrees
  double span = 0;   // degrees counter-clockwise
  QColor fill;
  int sign = 0;
};

struct BodyPlacement {
  core::BodyId body = 0;
  int sector = 0;           // 1..12: house or declination sector of the sector layouts, else 0
  double wanted_angle = 0;  // where the glyph would stand alone
  double angle = 0;         // where it stands after close bodies were spread
  double true_angle = 0;    // the body's own angle on a to-scale wheel
};

struct CuspPlacement {
  int display_index = 0;  // 1 = 10th house .. 12 = 9th house
  double angle = 0;       // where the cusp line stands
};

struct AspectLinePlacement {
  core::BodyId first = 0;
  core::BodyId second = 0;
  core::AspectCode code = core::aspect::kNone;
};

// The caption lines in the top left corner, measured in wheel units.
struct CaptionBlock {
  std::vector<QString> lines;
  double size = 0;
  QColor colour;
  double ascent = 0;        // from the top of a line to its baseline
  double line_spacing = 0;  // from one baseline to the next
  double width = 0;
  double height = 0;
};

// The wheel worked out in wheel units, ready to be painted at any size.
struct WheelLayout {
  WheelStyle style = WheelStyle::kAmerican;
  core::DisplayMode mode = core::DisplayMode::kNormal;
  WheelSurface surface = WheelSurface::kScreen;
  QColor background;
  double inner_radius = 0;  // the aspect circle
  std::vector<RingSegment> ring;
  std::vector<WheelCircle> circles;
  std::vector<WheelLine> lines;
  std::vector<WheelText> texts;
  // Patches of the background under the bodies' columns, hiding the lines behind them.
  std::vector<QRectF> patches;
  std::vector<BodyPlacement> bodies;
  std::vector<CuspPlacement> cusps;
  std::vector<AspectLinePlacement> aspects;
  CaptionBlock caption;
  double extent = 0;  // radius of a circle holding everything but the caption

  const BodyPlacement* Body(core::BodyId body) const;
};

// Bodies the display never draws: the nodes and the Part of Fortune in the declination
// display; the Moon, the nodes, the Part of Fortune, the Ascendant and the MC in the
// heliocentric one.
bool IsSkippedInDisplay(core::BodyId body, core::DisplayMode mode);

// The bodies the wheel draws, in body-number order: enabled, computed, not skipped.
std::vector<core::BodyId> DrawnBodies(const core::Chart& chart, const core::EnabledBodies& enabled);

// The wheel angle (degrees) of a longitude of the display for a style: to scale with the 7th
// cusp (display index 10) at 0 on the European wheel; on the American wheel each house
// stretched or squeezed onto its 30-degree sector, the 1st house from 180 to 210.
double WheelAngleOfLongitude(double longitude, const core::DisplayCusps& cusps, WheelStyle style);

// The wheel angle of cusp display index 1..12.
double CuspAngle(int display_index, const core::DisplayCusps& cusps, WheelStyle style);

// Sector k (1..12) of the sector layouts covers wheel angles 180 + 30 (k - 1) .. + 30: house k
// on the American wheel, declinations 5 (k - 1) .. 5 k degrees south for k = 1..6 and north
// from 30 down for k = 7..12 in the declination display.
double SectorStart(int sector);

// The angle step and slot count of a sector holding `count` glyphs: 5 degrees and 6 slots, or
// 30 / count degrees when more bodies than slots share it; in the declination display 7.5
// degrees for up to 4 glyphs and 30 / count beyond.
double SectorStep(int count, bool declination_display);

// The wanted angle of the `slot`-th (1-based) of `count` glyphs in `sector`: the slots are
// centred in the sector.
double SlotAngle(int sector, int slot, int count, bool declination_display);

// Lays the wheel out: every item's place, size and colour in wheel units.
WheelLayout LayOutWheel(const WheelScene& scene, WheelSurface surface, const TextMetrics& metrics);

// True when the boxes of two different columns (bodies, cusp labels, ring glyphs) or two
// aspect glyphs overlap. For tests and for the layout's own check.
bool BoxesOverlap(const QRectF& a, const QRectF& b);

}  // namespace quorvane::gui
