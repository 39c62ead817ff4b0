// The angles graph's reader of the day scan file, and the scale and point positions the graph
// computes from what it read.

#include <cmath>

#include "fuzz_input.h"
#include "scan/angles_graph_file.h"
#include "scan/angles_graph_scale.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RecordingNotifier notifier;
  const std::optional<core::AnglesGraph> graph = core::ParseAnglesGraph(fuzz::TextOf(data, size), notifier);
  if (!graph) {
    fuzz::Require(!notifier.notices.empty());
    return 0;
  }
  fuzz::Require(static_cast<int>(graph->values.size()) <= graph->point_count);
  graph->HasValues();
  for (int index = 0; index <= graph->point_count; index += 97) {
    const int minute = graph->MinuteOfDay(index);
    fuzz::Require(minute >= 0 && minute < 1440);
    const double x = core::PointX(*graph, index);
    fuzz::Require(std::isfinite(x));
    core::PointIndexAt(*graph, x);
  }
  if (const auto scale = core::ScaleFor(graph->values)) {
    fuzz::Require(scale->ticks.size() < 1000);
    for (const float value : graph->values) {
      if (!std::isnan(value)) fuzz::Require(std::isfinite(scale->HeightOf(value)));
    }
    scale->ValueAt(core::kPlotHeight / 2);
  }
  return 0;
}
