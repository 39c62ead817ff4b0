#pragma once

#include <optional>
#include <vector>

#include "scan/angles_graph_file.h"

namespace quorvane::core {

// The angles graph plots into a logical area of 640 x 480 units: x from 0 (first point) to 640
// (last point), y from 0 (top of the axis) down to 480 (bottom of the axis).
inline constexpr double kPlotWidth = 640.0;
inline constexpr double kPlotHeight = 480.0;

// The vertical scale of the graph, in dynes.
struct GraphScale {
  double top = 0.0;           // the value at the top of the plot, a multiple of 5
  double bottom = 0.0;        // the value at the bottom of the plot
  double tick_step = 1.0;     // whole dynes between value ticks
  std::vector<double> ticks;  // the multiples of tick_step from bottom to top, ascending

  // The logical height (0 at the top, 480 at the bottom) of `value`.
  double HeightOf(double value) const;
  // The value at logical height `y` (0..480), as the read-out shows it.
  double ValueAt(double y) const;
};

// The distance between value ticks for a fifth `fifth` of the axis range: 100, 50, 20, 10, 5,
// 3, 2 or 1, the largest not above it (1 below 2).
double TickStepForFifth(double fifth);

// The scale of the values (NaN values are left out): the highest value rounded to a whole
// number (halves to even) plus 1 and the lowest minus 1, where the search starts from a highest
// value of -200 and a lowest of 200; the tick step from a fifth of that range; the top raised
// to the next multiple of 5. Ranges too wide for 50 ticks take ten times the step. nullopt
// when there is no value to draw.
std::optional<GraphScale> ScaleFor(const std::vector<float>& values);

// The logical x (0..640) of point `index` (0-based) of the graph: its minute after the start
// over the scanned length, so the time axis and the points agree; with a length of 0 the
// single point stands at 0.
double PointX(const AnglesGraph& graph, int index);

// The point under logical x: the nearest one in time, halfway between two points going to the
// later one, limited to the points the heading announces.
int PointIndexAt(const AnglesGraph& graph, double x);

}  // namespace quorvane::core
