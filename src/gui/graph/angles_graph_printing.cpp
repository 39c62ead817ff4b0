/*
 * Prints one page by drawing the graph over the printer's paint area, using a copy of the view
 * with a white background and no crosshair or read-out line; false when the painter cannot begin
 * or end.
 */
#include "graph/angles_graph_printing.h"

#include <QPainter>
#include <QPrinter>

namespace quorvane::gui {

bool PrintAnglesGraph(QPrinter& printer, const AnglesGraphContent& content, const AnglesGraphView& view) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  AnglesGraphView page = view;
  page.background = Qt::white;
  page.crosshair.reset();
  page.read_out_line = false;
  DrawAnglesGraph(painter,
                  QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                  content, page);
  return painter.end();
}

}  // namespace quorvane::gui
