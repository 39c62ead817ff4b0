#include "wheel_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/angles.h"
#include "wheel_geometry.h"
#include "wheel_spread.h"
#include "wheel_tables.h"

namespace quorvane::gui {
namespace {

using core::NormalizeDegrees;

// How finely and how far the needed separation of two columns is searched, degrees.
constexpr double kSeparationStep = 0.25;
constexpr double kLargestSeparation = 90.0;
// Rounds of separating columns that still touch after spreading.
constexpr int kOverlapRounds = 12;
// Rounds of moving a column inward until it clears its outer limit, and the room it keeps.
constexpr int kLimitRounds = 6;
constexpr double kLimitMargin = 1e-6;

// The unit step (wheel units, y upwards) from one text of a column to the next.
QPointF StackDirection(double angle, bool outward, StackAxis axis) {
  const double sign = outward ? 1.0 : -1.0;
  if (StacksAcross(angle, axis)) return QPointF(std::cos(Radians(angle)) >= 0.0 ? sign : -sign, 0.0);
  return QPointF(0.0, std::sin(Radians(angle)) >= 0.0 ? sign : -sign);
}

// True when a stack would read backwards: right to left, or bottom to top.
bool StackReadsBackwards(const QPointF& direction) { return direction.x() < 0.0 || direction.y() > 0.0; }

}  // namespace

QPointF Polar(double radius, double angle) {
  return QPointF(radius * std::cos(Radians(angle)), radius * std::sin(Radians(angle)));
}

bool StacksAcross(double angle, StackAxis axis) {
  if (axis != StackAxis::kByAngle) return axis == StackAxis::kAcross;
  return std::fabs(std::cos(Radians(angle))) >= std::fabs(std::sin(Radians(angle)));
}

void Column::PlaceAt(double angle) {
  if (items.empty()) return;
  const QPointF direction = StackDirection(angle, outward, axis);
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (reading_from < order.size() && StackReadsBackwards(direction))
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(reading_from), order.end());
  QPointF centre = Polar(first_radius(items[order.front()], angle), angle);
  for (std::size_t k = 0; k < order.size(); ++k) {
    WheelText& item = items[order[k]];
    if (k > 0) {
      const QSizeF& before = items[order[k - 1]].box;
      const double step = direction.x() != 0.0 ? (before.width() + item.box.width()) / 2.0
                                               : (before.height() + item.box.height()) / 2.0;
      centre += direction * (step + kItemGap);
    }
    item.centre = centre;
  }
  KeepWithinOuterLimit(angle);
}

void Column::KeepWithinOuterLimit(double angle) {
  if (outer_limit <= 0.0) return;
  const QPointF inward = -Polar(1.0, angle);
  // A move along the ray shortens the radius of texts off the ray by less than its length, so
  // it is repeated until nothing reaches past the limit.
  for (int round = 0; round < kLimitRounds; ++round) {
    const double excess = OuterReach() - outer_limit;
    if (excess <= 0.0) return;
    for (WheelText& item : items) item.centre += inward * (excess + kLimitMargin);
  }
}

bool Column::Overlaps(const Column& other) const {
  for (const WheelText& a : items) {
    for (const WheelText& b : other.items) {
      if (BoxesOverlap(a.Box(), b.Box())) return true;
    }
  }
  return false;
}

double Column::OuterReach() const {
  double outer = -std::numeric_limits<double>::infinity();
  for (const WheelText& item : items) {
    if (item.text.isEmpty()) continue;
    const double radius = std::hypot(item.centre.x(), item.centre.y());
    const double angle = std::atan2(item.centre.y(), item.centre.x()) * 180.0 / std::numbers::pi;
    outer = std::max(outer, radius + RadialExtent(item.box.width(), item.box.height(), angle));
  }
  return outer;
}

double Column::InnerReach() const {
  double inner = std::numeric_limits<double>::infinity();
  for (const WheelText& item : items) {
    const double radius = std::hypot(item.centre.x(), item.centre.y());
    const double angle = std::atan2(item.centre.y(), item.centre.x()) * 180.0 / std::numbers::pi;
    inner = std::min(inner, radius - RadialExtent(item.box.width(), item.box.height(), angle));
  }
  return inner;
}

namespace {

// The smallest separation (degrees) at which two columns standing either side of `middle`
// do not touch.
double ColumnSeparation(Column first, Column second, double middle) {
  for (double separation = 0.0; separation < kLargestSeparation; separation += kSeparationStep) {
    first.PlaceAt(middle - separation / 2.0);
    second.PlaceAt(middle + separation / 2.0);
    if (!first.Overlaps(second)) return separation;
  }
  return kLargestSeparation;
}

// How much further apart (degrees) two columns at `first_angle` and `second_angle` (counter-
// clockwise of it) must move, each by half, so they no longer touch.
double ExtraSeparation(Column first, Column second, double first_angle, double second_angle) {
  for (double extra = kSeparationStep; extra < kLargestSeparation; extra += kSeparationStep) {
    first.PlaceAt(first_angle - extra / 2.0);
    second.PlaceAt(second_angle + extra / 2.0);
    if (!first.Overlaps(second)) return extra;
  }
  return kLargestSeparation;
}

// Where a column stacked across stands next to one stacked up or down, their texts may cross
// and then have to stand far apart. When two such neighbours touch where they want to stand,
// the one nearer the diagonal takes the other's way of stacking if that frees them.
void MatchNeighbouringAxes(std::vector<Column>& columns, const std::vector<double>& wanted) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    columns[i].axis = StacksAcross(wanted[i], StackAxis::kByAngle) ? StackAxis::kAcross : StackAxis::kUpDown;
  if (columns.size() < 2) return;
  std::vector<std::size_t> order(columns.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return NormalizeDegrees(wanted[a]) < NormalizeDegrees(wanted[b]);
  });
  const auto off_diagonal = [&](std::size_t i) {
    return std::fabs(std::fabs(std::cos(Radians(wanted[i]))) - std::fabs(std::sin(Radians(wanted[i]))));
  };
  const auto touching = [&](std::size_t a, std::size_t b) {
    Column first = columns[a];
    Column second = columns[b];
    first.PlaceAt(wanted[a]);
    second.PlaceAt(wanted[b]);
    return first.Overlaps(second);
  };
  std::vector<bool> changed(columns.size(), false);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t a = order[k];
    const std::size_t b = order[(k + 1) % order.size()];
    if (columns[a].axis == columns[b].axis || !touching(a, b)) continue;
    const std::size_t yielding = off_diagonal(a) < off_diagonal(b) ? a : b;
    const std::size_t keeping = yielding == a ? b : a;
    if (changed[yielding]) continue;
    // The yielding column's neighbour on its other side must stay free of it too.
    const std::size_t n = order.size();
    const std::size_t other = yielding == a ? order[(k + n - 1) % n] : order[(k + 2) % n];
    const bool other_was_touching = other != keeping && touching(yielding, other);
    const StackAxis before = columns[yielding].axis;
    columns[yielding].axis = columns[keeping].axis;
    if (touching(a, b) || (other != keeping && !other_was_touching && touching(yielding, other))) {
      columns[yielding].axis = before;
    } else {
      changed[yielding] = true;
    }
  }
}

}  // namespace

// Spreads columns that want to stand at `wanted` angles so that none touches another, and
// leaves each placed at its angle. Returns the angles. The separation two neighbours need is
// first worked out with both standing about their middle; where columns stacked across meet
// columns stacked up or down that is not always enough, and a pair that still touches gets
// the separation it needs where it actually stands.
std::vector<double> SpreadColumns(std::vector<Column>& columns, const std::vector<double>& wanted) {
  MatchNeighbouringAxes(columns, wanted);
  std::vector<double> minimum(columns.size(), 0.0);  // to the next column counter-clockwise
  const NeededSeparation needed = [&](std::size_t first, std::size_t second, double first_angle,
                                      double second_angle) {
    const double gap = NormalizeDegrees(second_angle - first_angle);
    const double middle = first_angle + (gap > 180.0 ? 0.0 : gap / 2.0);
    return std::max(ColumnSeparation(columns[first], columns[second], middle), minimum[first]);
  };
  std::vector<double> angles;
  for (int round = 0; round < kOverlapRounds; ++round) {
    angles = SpreadAround(wanted, needed);
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i].PlaceAt(angles[i]);
    bool touching = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      for (std::size_t j = i + 1; j < columns.size(); ++j) {
        if (!columns[i].Overlaps(columns[j])) continue;
        touching = true;
        const bool i_first = NormalizeDegrees(angles[j] - angles[i]) <= 180.0;
        const std::size_t first = i_first ? i : j;
        const std::size_t second = i_first ? j : i;
        const double gap = NormalizeDegrees(angles[second] - angles[first]);
        minimum[first] = std::max(minimum[first], gap + ExtraSeparation(columns[first], columns[second],
                                                                        angles[first], angles[second]));
      }
    }
    if (!touching) break;
  }
  return angles;
}

}  // namespace quorvane::gui
