#pragma once

#include <QWidget>

namespace quorvane::gui {

// The about window: the word "QUORVANE" in yellow on a dark extruded shadow, and the version.
// Any click in the window, or Esc, closes it; it deletes itself when closed.
class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  // `version_text` as the label shows it ("4.40").
  explicit AboutWindow(const QString& version_text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorvane::gui
