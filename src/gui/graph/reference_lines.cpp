/*
 * Places the angles graph's reference lines in logical plot units; each input point is clamped
 * onto the plot first, so every line returned lies on the plot.
 */
#include "graph/reference_lines.h"

#include <algorithm>

#include "scan/angles_graph_scale.h"

namespace quorvane::gui {

QPointF ClampedToPlot(const QPointF& logical) {
  return {std::clamp(logical.x(), 0.0, core::kPlotWidth), std::clamp(logical.y(), 0.0, core::kPlotHeight)};
}

QLineF VerticalLineThrough(const QPointF& logical) {
  const double x = ClampedToPlot(logical).x();
  return {x, 0.0, x, core::kPlotHeight};
}

QLineF HorizontalLineThrough(const QPointF& logical) {
  const double y = ClampedToPlot(logical).y();
  return {0.0, y, core::kPlotWidth, y};
}

std::optional<QLineF> LineAcrossPlot(const QLineF& through) {
  const QPointF start = ClampedToPlot(through.p1());
  const QPointF direction = ClampedToPlot(through.p2()) - start;
  // Two points beyond the same corner clamp to one point and give nullopt here.
  if (direction.isNull()) return std::nullopt;
  // The parameters t of start + t * direction that stay within each pair of plot edges.
  double lowest = -1e300;
  double highest = 1e300;
  // Narrows [lowest, highest] to the t where one coordinate stays between its two edges; a zero
  // delta is skipped because that coordinate is then fixed, and clamping put it inside. Example:
  // through (0,0) and (10,10), t ends at the smaller of kPlotWidth/10 and kPlotHeight/10, where
  // the line first meets an edge.
  const auto limit = [&](double origin, double delta, double edge_low, double edge_high) {
    if (delta == 0.0) return;
    const double a = (edge_low - origin) / delta;
    const double b = (edge_high - origin) / delta;
    lowest = std::max(lowest, std::min(a, b));
    highest = std::min(highest, std::max(a, b));
  };
  limit(start.x(), direction.x(), 0.0, core::kPlotWidth);
  limit(start.y(), direction.y(), 0.0, core::kPlotHeight);
  return QLineF(start + lowest * direction, start + highest * direction);
}

}  // namespace quorvane::gui
