#pragma once

#include <QPointF>
#include <cstddef>
#include <functional>
#include <vector>

#include "wheel_layout.h"

// The building block of the wheel's layout: texts stacked from a point on one ray, and the
// spreading that keeps such stacks from touching. Used by wheel_layout.cpp only.

namespace quorvane::gui {

// The point at `radius` and `angle` (degrees counter-clockwise from the right), wheel units.
QPointF Polar(double radius, double angle);

// Texts of a column are stacked across (left or right) where the column's ray runs within
// 45 degrees of the horizontal, up or down elsewhere, so that the texts of neighbouring
// columns line up in rows or in columns rather than along slanting rays.
enum class StackAxis { kByAngle, kAcross, kUpDown };

bool StacksAcross(double angle, StackAxis axis);

// A stack of texts starting on one ray: a body's glyph with its position inward from the
// ring, a cusp label outward from it, or a single ring glyph.
struct Column {
  std::vector<WheelText> items;
  // The radius of the centre of the item placed first (the one nearest the ring; in a column
  // that reads backwards where it stands, its last item) when the column stands at an angle.
  std::function<double(const WheelText& first_placed, double angle)> first_radius;
  bool outward = false;
  // The radius no text of the column may reach beyond (the inner edge of the ring for a body's
  // column). A column stacked across its ray can reach further out than its first text; it is
  // then moved inward along its ray. Zero: no limit.
  double outer_limit = 0.0;
  // Items from this one on are a reading (degrees, sign, minutes): they are stacked in the
  // order that reads left to right or top to bottom wherever the column stands.
  std::size_t reading_from = 0;
  StackAxis axis = StackAxis::kByAngle;

  // Places the column's texts for the column standing at `angle` degrees.
  void PlaceAt(double angle);
  // Moves the placed column inward along its ray at `angle` until it clears `outer_limit`.
  void KeepWithinOuterLimit(double angle);
  // True when any text of this column touches any text of `other`.
  bool Overlaps(const Column& other) const;
  // The radius of the column's innermost and outermost reach.
  double InnerReach() const;
  double OuterReach() const;
};

// Spreads columns that want to stand at `wanted` angles so that none touches another, and
// leaves each placed at its angle. Returns the angles. Neighbours that would cross where one
// stacks across and the other up or down first try to stack the same way.
std::vector<double> SpreadColumns(std::vector<Column>& columns, const std::vector<double>& wanted);

}  // namespace quorvane::gui
