#include "scan/angles_graph_scale.h"

#include <algorithm>
#include <cmath>

namespace quorvane::core {
namespace {

// Enough value ticks to read the axis, few enough for their numbers to stay apart.
constexpr double kMostTicks = 50.0;

}  // namespace

double GraphScale::HeightOf(double value) const { return (top - value) / (top - bottom) * kPlotHeight; }

double GraphScale::ValueAt(double y) const { return top - y / kPlotHeight * (top - bottom); }

double TickStepForFifth(double fifth) {
  for (const double step : {100.0, 50.0, 20.0, 10.0, 5.0, 3.0, 2.0}) {
    if (fifth >= step) return step;
  }
  return 1.0;
}

std::optional<GraphScale> ScaleFor(const std::vector<float>& values) {
  double highest = -200.0;
  double lowest = 200.0;
  bool any = false;
  for (const float value : values) {
    if (std::isnan(value)) continue;
    any = true;
    if (value > highest) highest = std::nearbyint(static_cast<double>(value));
    if (value < lowest) lowest = std::nearbyint(static_cast<double>(value));
  }
  if (!any) return std::nullopt;

  GraphScale scale;
  scale.top = highest + 1.0;
  scale.bottom = lowest - 1.0;
  scale.tick_step = TickStepForFifth((scale.top - scale.bottom) / 5.0);
  scale.top = std::ceil(scale.top / 5.0) * 5.0;
  while ((scale.top - scale.bottom) / scale.tick_step > kMostTicks) scale.tick_step *= 10.0;
  for (double tick = std::ceil(scale.bottom / scale.tick_step) * scale.tick_step; tick <= scale.top;
       tick += scale.tick_step) {
    scale.ticks.push_back(tick);
  }
  return scale;
}

double PointX(const AnglesGraph& graph, int index) {
  if (graph.length_minutes <= 0) return 0.0;
  return static_cast<double>(index) * graph.step_minutes / graph.length_minutes * kPlotWidth;
}

int PointIndexAt(const AnglesGraph& graph, double x) {
  if (graph.length_minutes <= 0 || graph.point_count < 2) return 0;
  const double minute = x / kPlotWidth * graph.length_minutes;
  const double index = std::floor((minute + graph.step_minutes / 2.0) / graph.step_minutes);
  return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(graph.point_count - 1)));
}

}  // namespace quorvane::core
