/*
 * Runs the angles graph window. It owns the content and the view, paints from them through
 * DrawAnglesGraph, and recomputes the layout for the current area whenever a mouse position must
 * become a logical plot point. A press on the plot starts a drag and shows the crosshair and the
 * read-out, and moves update them while a button is held. The release stores the drag in
 * last_drag_, which decides which line entries are enabled. Menu slots change view_ and call
 * update(), and moves and resizes are reported in twips.
 */
#include "graph/angles_graph_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "graph/angles_graph_printing.h"
#include "graph/reference_lines.h"
#include "output/busy_state.h"
#include "scan/angles_graph_labels.h"

namespace quorvane::gui {
namespace {

// The smallest window that still shows a readable graph.
const QSize kSmallestWindow(320, 240);
const QSize kFirstSize(800, 600);

QString CaptionOf(const QString& version_text, core::HouseSystem house_system) {
  const std::string_view system = core::HouseSystemName(house_system);
  return QString::fromStdString(core::GraphWindowCaption(version_text.toStdString(), std::string(system)));
}

}  // namespace

AnglesGraphWindow::AnglesGraphWindow(core::AnglesGraph graph, core::HouseSystem house_system,
                                     const QString& version_text, core::Notifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Window),
      notifier_(notifier),
      content_(MakeAnglesGraphContent(std::move(graph), house_system)) {
  setWindowTitle(CaptionOf(version_text, house_system));
  // DrawAnglesGraph fills the graph area with the background itself, so Qt need not clear the
  // widget before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kSmallestWindow);
  resize(kFirstSize);
  view_.read_out_line = true;
  // The background starts as the desktop's window colour; changeEvent keeps it in step with
  // palette changes until white is chosen.
  view_.background = palette().color(QPalette::Window);
  CreateMenus();
  // No drag has happened yet, so this disables all four line entries; it needs the actions
  // CreateMenus has just made.
  UpdateLineEntries();
}

void AnglesGraphWindow::CreateMenus() {
  menu_bar_ = new QMenuBar(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Handing the menu bar to the layout keeps it at the top, and graphArea measures the graph from
  // below it.
  layout->setMenuBar(menu_bar_);

  QMenu* view_menu = menu_bar_->addMenu(tr("&View"));
  grid_lines_ = view_menu->addAction(tr("Horizontal &grid lines"));
  grid_lines_->setCheckable(true);
  grid_lines_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(grid_lines_, &QAction::toggled, this, &AnglesGraphWindow::setGridLines);
  white_background_entry_ = view_menu->addAction(tr("&White background"));
  white_background_entry_->setCheckable(true);
  connect(white_background_entry_, &QAction::toggled, this, &AnglesGraphWindow::setWhiteBackground);
  view_menu->addSeparator();
  clear_lines_ = view_menu->addAction(tr("Clear &reference lines"));
  connect(clear_lines_, &QAction::triggered, this, &AnglesGraphWindow::clearReferenceLines);

  QMenu* lines_menu = menu_bar_->addMenu(tr("&Lines"));
  vertical_line_ = lines_menu->addAction(tr("&Vertical line"));
  connect(vertical_line_, &QAction::triggered, this, &AnglesGraphWindow::addVerticalLine);
  horizontal_line_ = lines_menu->addAction(tr("&Horizontal line"));
  connect(horizontal_line_, &QAction::triggered, this, &AnglesGraphWindow::addHorizontalLine);
  connecting_line_ = lines_menu->addAction(tr("&Connecting line"));
  connect(connecting_line_, &QAction::triggered, this, &AnglesGraphWindow::addConnectingLine);
  extended_line_ = lines_menu->addAction(tr("&Extended line"));
  connect(extended_line_, &QAction::triggered, this, &AnglesGraphWindow::addExtendedLine);

  print_ = menu_bar_->addAction(tr("&Print..."));
  print_->setShortcut(QKeySequence::Print);
  connect(print_, &QAction::triggered, this, &AnglesGraphWindow::print);
}

void AnglesGraphWindow::setHeadingNotes(const QStringList& notes) {
  content_.notes = notes;
  update();
}

QList<QAction*> AnglesGraphWindow::menuEntries() const {
  return {grid_lines_,      white_background_entry_, clear_lines_,   vertical_line_,
          horizontal_line_, connecting_line_,        extended_line_, print_};
}

QRectF AnglesGraphWindow::graphArea() const {
  // geometry().bottom() is the bar's last row, so adding 1 gives the first row under it; with the
  // bar hidden the graph takes the whole window.
  const int top = menu_bar_->isVisible() ? menu_bar_->geometry().bottom() + 1 : 0;
  return QRectF(0, top, width(), height() - top);
}

AnglesGraphLayout AnglesGraphWindow::CurrentLayout() const {
  // Uses this widget as the device, so the layout matches the one paintEvent draws with.
  return LayOutAnglesGraph(graphArea(), content_, view_.read_out_line, this);
}

void AnglesGraphWindow::setGridLines(bool on) {
  view_.grid_lines = on;
  // Setting the check only when it differs keeps the menu in step when the slot is called from
  // code; from the menu the states already match.
  if (grid_lines_->isChecked() != on) grid_lines_->setChecked(on);
  update();
}

void AnglesGraphWindow::setWhiteBackground(bool on) {
  // Remembered so that a palette change does not replace a chosen white background.
  white_background_ = on;
  if (white_background_entry_->isChecked() != on) white_background_entry_->setChecked(on);
  view_.background = on ? QColor(Qt::white) : palette().color(QPalette::Window);
  update();
}

void AnglesGraphWindow::clearReferenceLines() {
  view_.reference_lines.clear();
  // The crosshair and the read-out go too, but last_drag_ stays, so the line entries remain
  // enabled.
  view_.crosshair.reset();
  view_.read_out.clear();
  update();
}

void AnglesGraphWindow::AddReferenceLine(const QLineF& logical) {
  view_.reference_lines.push_back(logical);
  update();
}

void AnglesGraphWindow::addVerticalLine() {
  // Vertical and horizontal lines go through the release point of the last drag.
  if (last_drag_) AddReferenceLine(VerticalLineThrough(last_drag_->p2()));
}

void AnglesGraphWindow::addHorizontalLine() {
  if (last_drag_) AddReferenceLine(HorizontalLineThrough(last_drag_->p2()));
}

void AnglesGraphWindow::addConnectingLine() {
  // A connecting line needs two distinct points; a plain click gives none.
  if (last_drag_ && last_drag_->p1() != last_drag_->p2()) AddReferenceLine(*last_drag_);
}

void AnglesGraphWindow::addExtendedLine() {
  if (!last_drag_) return;
  // LineAcrossPlot may return nothing, and then no line is added.
  if (const auto line = LineAcrossPlot(*last_drag_)) AddReferenceLine(*line);
}

void AnglesGraphWindow::UpdateLineEntries() {
  // A click, even without moving, enables the vertical and horizontal lines; only a drag with
  // distinct ends enables the connecting and extended lines. Without a scale all four stay off.
  const bool clicked = last_drag_.has_value() && content_.scale.has_value();
  const bool dragged = clicked && last_drag_->p1() != last_drag_->p2();
  vertical_line_->setEnabled(clicked);
  horizontal_line_->setEnabled(clicked);
  connecting_line_->setEnabled(dragged);
  extended_line_->setEnabled(dragged);
}

void AnglesGraphWindow::print() {
  // A high-resolution printer in landscape, to suit the wide graph.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print the graph"));
  if (dialog.exec() != QDialog::Accepted) return;
  bool printed = false;
  {
    // The wait cursor is scoped to the printing itself, so it is gone before any notice appears.
    WaitCursor wait;
    printed = PrintAnglesGraph(printer, content_, view_);
  }
  if (printed) return;
  // An empty output file name means a real printer was chosen; otherwise the message names the PDF
  // file that could not be written.
  const QString file = printer.outputFileName();
  notifier_.Notify(core::ErrorNotice(
      file.isEmpty()
          ? std::string("The graph could not be printed: the printer could not be opened. "
                        "The print dialog also offers printing to a PDF file.")
          : "The graph could not be printed to " + file.toStdString() + ": the file could not be written."));
}

bool AnglesGraphWindow::IsOverPlot(const QPointF& device) const {
  // Without a scale the mouse does nothing, since the plot holds only the no-values message.
  return content_.scale.has_value() && CurrentLayout().plot.contains(device);
}

void AnglesGraphWindow::ShowReadOutAt(const QPointF& device) {
  // The pointer becomes a logical point clamped to the plot, so a read-out taken at the edge stays
  // in range. The value comes from the pointer's height through the scale, and the time from the
  // point index at its x.
  const QPointF logical = ClampedToPlot(CurrentLayout().ToLogical(device));
  const int index = core::PointIndexAt(content_.graph, logical.x());
  view_.crosshair = logical;
  view_.read_out = QString::fromStdString(core::ReadOutText(
      content_.scale->ValueAt(logical.y()), core::TimeLabel(content_.graph.MinuteOfDay(index))));
  update();
}

void AnglesGraphWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawAnglesGraph(painter, graphArea(), content_, view_);
}

void AnglesGraphWindow::mousePressEvent(QMouseEvent* event) {
  // A press outside the plot is ignored and leaves drag_start_ unset, so the release records no
  // drag.
  if (!IsOverPlot(event->position())) return;
  drag_start_ = ClampedToPlot(CurrentLayout().ToLogical(event->position()));
  ShowReadOutAt(event->position());
}

void AnglesGraphWindow::mouseMoveEvent(QMouseEvent* event) {
  // Only moves with a button held update the crosshair.
  if (event->buttons() == Qt::NoButton) return;
  if (IsOverPlot(event->position())) {
    ShowReadOutAt(event->position());
  } else if (view_.crosshair) {
    view_.crosshair.reset();
    update();
  }
}

void AnglesGraphWindow::mouseReleaseEvent(QMouseEvent* event) {
  // The drag is recorded only when the last held button is released.
  if (event->buttons() != Qt::NoButton) return;  // another button is still held
  if (drag_start_) {
    // The release point is clamped to the plot, even when the pointer ends up outside it.
    last_drag_ = QLineF(*drag_start_, ClampedToPlot(CurrentLayout().ToLogical(event->position())));
    drag_start_.reset();
    UpdateLineEntries();
  }
  // The crosshair is hidden on release, while the read-out text stays on its line.
  view_.crosshair.reset();
  update();
}

void AnglesGraphWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc is taken here and not passed on to QWidget.
    emit mainWindowFocusRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

void AnglesGraphWindow::changeEvent(QEvent* event) {
  // The plain background follows the desktop's colours.
  if (event->type() == QEvent::PaletteChange && !white_background_) {
    view_.background = palette().color(QPalette::Window);
  }
  QWidget::changeEvent(event);
}

core::WindowPlacement AnglesGraphWindow::geometryTwips() const { return PlacementOf(*this); }

void AnglesGraphWindow::setGeometryTwips(const core::WindowPlacement& twips) { PlaceWindow(*this, twips); }

void AnglesGraphWindow::TellGeometry() {
  // Geometry is not reported while the window is hidden or minimised, so minimised sizes are never
  // saved.
  if (isVisible() && !isMinimized()) emit geometryChanged(geometryTwips());
}

void AnglesGraphWindow::moveEvent(QMoveEvent* event) {
  // The base handler runs first, then the new geometry is reported.
  QWidget::moveEvent(event);
  TellGeometry();
}

void AnglesGraphWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TellGeometry();
}

}  // namespace quorvane::gui
