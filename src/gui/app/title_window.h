#pragma once

#include <QDialog>

namespace quorvane::gui {

// The title window some users like at start-up (option 48): the product name, its version and
// a "CONTINUE" button.
class TitleWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TitleWindow(QWidget* parent = nullptr);
};

}  // namespace quorvane::gui
