#include "wheel_frame.h"

#include <algorithm>
#include <cmath>

#include "wheel_geometry.h"

namespace quorvane::gui {
namespace {

constexpr double kZoomStep = 1.01;
constexpr double kLargestZoom = 3.0;
constexpr int kShiftSteps = 10;

// The caption block in wheel units, relative to the middle of a view of half-size `half`.
QRectF CaptionRect(const CaptionBlock& caption, const QSizeF& half) {
  return QRectF(-half.width() + kSurfaceMargin, half.height() - kSurfaceMargin - caption.height,
                caption.width, caption.height);
}

double DistanceToRect(const QPointF& point, const QRectF& rect) {
  const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
  const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
  return std::hypot(dx, dy);
}

bool IsOutsideTheRing(WheelTextKind kind) {
  return kind == WheelTextKind::kCuspDegrees || kind == WheelTextKind::kCuspSign ||
         kind == WheelTextKind::kCuspMinutes || kind == WheelTextKind::kScaleLabel;
}

// True when the caption, at `caption` relative to the wheel's centre, keeps clear of the ring
// and of everything outside it.
bool CaptionIsClear(const WheelLayout& layout, const QRectF& caption) {
  if (DistanceToRect(QPointF(0, 0), caption) < kOuterRingRadius + kLabelGap) return false;
  return std::none_of(layout.texts.begin(), layout.texts.end(), [&](const WheelText& text) {
    return IsOutsideTheRing(text.kind) && BoxesOverlap(text.Box(), caption);
  });
}

}  // namespace

double ChartScaleFor(const QSizeF& surface) {
  const double width = std::fabs(surface.width());
  const double height = std::fabs(surface.height());
  if (width <= 0.0 || height <= 0.0) return kScreenChartScale;
  if (width < height) return kTallWindowChartScale;
  return std::nearbyint(kScreenChartScale / (height / width));
}

double PrintedChartScale(WheelStyle style) {
  return style == WheelStyle::kEuropean ? kPrintedEuropeanRadius : kPrintedAmericanRadius;
}

WheelFrame FitWheelFrame(const WheelLayout& layout, const QRectF& target, double chart_scale) {
  const double width = std::max(target.width(), 1.0);
  const double height = std::max(target.height(), 1.0);
  const QSizeF base(chart_scale, chart_scale * height / width);
  const double reach = layout.extent + kSurfaceMargin;
  const double first_zoom = std::max(1.0, reach / std::min(base.width(), base.height()));

  // Where no place clears the caption the wheel stays centred at the first zoom.
  double zoom = first_zoom;
  QPointF shift(0, 0);  // of the wheel's centre from the view's middle, wheel units
  bool found = layout.caption.lines.empty();
  for (double z = first_zoom; !found && z <= first_zoom * kLargestZoom; z *= kZoomStep) {
    const QSizeF half = base * z;
    const QRectF caption = CaptionRect(layout.caption, half);
    const double room_x = std::max(0.0, half.width() - reach);
    const double room_y = std::max(0.0, half.height() - reach);
    // The smallest move first: by total steps, then the horizontal one.
    for (int total = 0; !found && total <= 2 * kShiftSteps; ++total) {
      for (int sx = std::max(0, total - kShiftSteps); sx <= std::min(total, kShiftSteps); ++sx) {
        const QPointF candidate(room_x * sx / kShiftSteps, -room_y * (total - sx) / kShiftSteps);
        if (CaptionIsClear(layout, caption.translated(-candidate))) {
          zoom = z;
          shift = candidate;
          found = true;
          break;
        }
      }
    }
  }

  WheelFrame frame;
  frame.target = target;
  frame.scale = width / (2.0 * base.width() * zoom);
  frame.centre = target.center() + QPointF(shift.x() * frame.scale, -shift.y() * frame.scale);
  frame.caption_origin =
      target.topLeft() + QPointF(kSurfaceMargin * frame.scale, kSurfaceMargin * frame.scale);
  return frame;
}

}  // namespace quorvane::gui
