#pragma once

#include <QWidget>
#include <optional>

#include "engine/house_system.h"
#include "graph/angles_graph_layout.h"
#include "graph/angles_graph_picture.h"
#include "notifier.h"
#include "output/window_placement.h"

class QAction;
class QMenuBar;

namespace quorvane::gui {

// The angles graph window: the Cosmodynes net harmony of every scanned minute. It keeps its own
// drawing state (grid, background, reference lines, crosshair, read-out) and paints from it, so
// covering, resizing and printing lose nothing. Holding a mouse button down over the plot shows
// a crosshair and reads out the value at the pointer's height and the time of the minute below
// it; the press and release points of the last drag are kept for the reference lines.
class AnglesGraphWindow : public QWidget {
  Q_OBJECT

 public:
  // `graph` as read from the scan file (core::ReadAnglesGraphFile), `house_system` the system the
  // scan used, `version_text` the program's version for the caption ("4.4"). Failures (a print
  // that cannot start) are told through `notifier`, which must outlive the window.
  AnglesGraphWindow(core::AnglesGraph graph, core::HouseSystem house_system, const QString& version_text,
                    core::Notifier& notifier, QWidget* parent = nullptr);

  const AnglesGraphContent& content() const { return content_; }
  const AnglesGraphView& view() const { return view_; }

  // The window's place (frame) and size (inside) in twips, for the INI file's AngleGraphTop,
  // AngleGraphLeft, AngleGraphHeight and AngleGraphWidth.
  core::WindowPlacement geometryTwips() const;
  // Places the window from the INI file's twips, kept within the screen's free area.
  void setGeometryTwips(const core::WindowPlacement& twips);

  // Lines shown under the graph's caption, such as the clock changes the scan crossed.
  void setHeadingNotes(const QStringList& notes);

  // The menu entries, in menu order: "Horizontal &grid lines", "&White background",
  // "Clear &reference lines", "&Vertical line", "&Horizontal line", "&Connecting line",
  // "&Extended line", "&Print...".
  QList<QAction*> menuEntries() const;

  // Where the graph is painted: the window below its menu bar.
  QRectF graphArea() const;

 public slots:
  void setGridLines(bool on);
  void setWhiteBackground(bool on);
  // Removes the reference lines and the read-out.
  void clearReferenceLines();
  void addVerticalLine();
  void addHorizontalLine();
  void addConnectingLine();
  void addExtendedLine();
  // Prints through the print dialog, which also offers a PDF file.
  void print();

 signals:
  // The window moved or was resized (never while minimised): keep it for the INI file.
  void geometryChanged(const quorvane::core::WindowPlacement& twips);
  // Esc was pressed: the main window should take the keyboard focus.
  void mainWindowFocusRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  AnglesGraphLayout CurrentLayout() const;
  bool IsOverPlot(const QPointF& device) const;
  void ShowReadOutAt(const QPointF& device);
  void AddReferenceLine(const QLineF& logical);
  void UpdateLineEntries();
  void TellGeometry();

  core::Notifier& notifier_;
  AnglesGraphContent content_;
  AnglesGraphView view_;
  bool white_background_ = false;
  std::optional<QPointF> drag_start_;  // logical, while a button is held after a press on the plot
  std::optional<QLineF> last_drag_;    // logical press and release points of the last drag

  QMenuBar* menu_bar_ = nullptr;
  QAction* grid_lines_ = nullptr;
  QAction* white_background_entry_ = nullptr;
  QAction* clear_lines_ = nullptr;
  QAction* vertical_line_ = nullptr;
  QAction* horizontal_line_ = nullptr;
  QAction* connecting_line_ = nullptr;
  QAction* extended_line_ = nullptr;
  QAction* print_ = nullptr;
};

}  // namespace quorvane::gui
