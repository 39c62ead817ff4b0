/*
 * A modal title dialog with the program name in bold at two and a half times the default size, a
 * version line, and a button that accepts the dialog. The labels, the button and the layout all
 * have the dialog as parent, which releases them with it.
 */
#include "app/title_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane::gui {

TitleWindow::TitleWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("QUORVANE"));
  auto* name = new QLabel(QStringLiteral("QUORVANE"), this);
  QFont large = name->font();
  large.setPointSizeF(large.pointSizeF() * 2.5);
  large.setBold(true);
  name->setFont(large);
  name->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(QStringLiteral("Version 4.40"), this);
  version->setAlignment(Qt::AlignCenter);
  auto* proceed = new QPushButton(QStringLiteral("CONTINUE"), this);
  // As the default button, CONTINUE is pressed by Enter.
  proceed->setDefault(true);
  connect(proceed, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(proceed, 0, Qt::AlignCenter);
  // The margins are left 40, top 30, right 40 and bottom 20 pixels.
  layout->setContentsMargins(40, 30, 40, 20);
}

}  // namespace quorvane::gui
