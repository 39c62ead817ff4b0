#pragma once

#include <QLineF>
#include <QPointF>
#include <optional>

namespace quorvane::gui {

// Reference lines of the angles graph, in logical plot units (x 0..640, y 0..480).

// The point moved onto the plot's nearest edge when it lies outside.
QPointF ClampedToPlot(const QPointF& logical);

// The vertical line through the point, across the plot's height.
QLineF VerticalLineThrough(const QPointF& logical);

// The horizontal line through the point, across the plot's width.
QLineF HorizontalLineThrough(const QPointF& logical);

// The line through both ends of `through` (on the plot) extended to the plot's edges; nullopt
// when its ends coincide, since no direction is given.
std::optional<QLineF> LineAcrossPlot(const QLineF& through);

}  // namespace quorvane::gui
