#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/house_system.h"
#include "scan/angles_graph_file.h"
#include "scan/angles_graph_scale.h"

class QPainter;
class QRectF;

namespace quorvane::gui {

// What the graph of one day scan shows; fixed once the scan file is read.
struct AnglesGraphContent {
  core::AnglesGraph graph;
  std::optional<core::GraphScale> scale;  // nullopt: nothing to draw ("No values to draw")
  QString title;                          // "Reduzuzi Dizuvuzada on " and the scanned date
  QString house_system;                   // "Placidus houses": the system the scan used
  // Lines under the caption about the scanned day, such as a clock change the scan crossed.
  QStringList notes;
};

// The content of a graph: its scale and captions.
AnglesGraphContent MakeAnglesGraphContent(core::AnglesGraph graph, core::HouseSystem house_system);

// What the user has added to the graph and how it is shown. Positions are logical plot units
// (x 0..640 from the first point to the last, y 0..480 from the top of the axis down), so they
// stay in place when the picture is resized, printed or exported.
struct AnglesGraphView {
  bool grid_lines = false;
  QColor background = Qt::white;
  std::vector<QLineF> reference_lines;  // drawn in light red, cut at the plot's edges
  std::optional<QPointF> crosshair;     // shown while a mouse button is held over the plot
  // A line under the graph for the read-out; windows reserve it, exports leave it out.
  bool read_out_line = false;
  QString read_out;  // empty: a hint on how to get a read-out
};

// The hint the read-out line shows before the first read-out.
inline const char* const kReadOutHint = "Hold a mouse button down over the graph to read its values.";

// Draws the whole graph into `target` on any painter (window, printer, image, SVG, PDF): the
// background, the caption with the scanned date and the house system, the value axis with its
// ticks and numbers, grey grid lines when asked for, the time axis with its labels, the red
// curve, the reference lines, the crosshair and the read-out line; the content's notes stand
// under the caption. Text is drawn in device
// pixels at mapped points, sized from the target, so any resolution keeps the proportions.
// With no values it draws "No values to draw" and no axis. Leaves the painter as it found it.
void DrawAnglesGraph(QPainter& painter, const QRectF& target, const AnglesGraphContent& content,
                     const AnglesGraphView& view);

}  // namespace quorvane::gui
