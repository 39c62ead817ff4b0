#pragma once

#include "graph/angles_graph_picture.h"

class QPrinter;

namespace quorvane::gui {

// Prints the graph on one page of `printer` (a printer or a PDF file), filling the page within
// its margins. The page gets a white background and no crosshair or read-out line; grid and
// reference lines are printed as shown. False when the printer cannot be opened.
bool PrintAnglesGraph(QPrinter& printer, const AnglesGraphContent& content, const AnglesGraphView& view);

}  // namespace quorvane::gui
