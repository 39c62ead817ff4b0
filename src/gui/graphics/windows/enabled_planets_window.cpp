/*
 * Builds 32 check boxes in a grid and keeps its own copy of the choice and the names.
 * setEnabledBodies refreshes every box through the choice functions. Each click passes through
 * AfterBoxClicked, which corrects the box and emits the new choice. Esc and a right-button release
 * only ask for focus to return. The first show places the window at the bottom left of its screen.
 */
#include "enabled_planets_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "enabled_planets_choice.h"

namespace quorvane::gui {
namespace {

// Boxes fill column by column: body 10 lands in row 1, column 1.
constexpr int kRows = 8;  // four columns of eight boxes

}  // namespace

EnabledPlanetsWindow::EnabledPlanetsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromLatin1(kEnabledPlanetsTitle));
  setObjectName(QStringLiteral("frmEnabledPlanets"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromLatin1(kEnabledPlanetsExplanation), this));
  auto* grid = new QGridLayout;
  for (core::BodyId body = 1; body <= core::kBodyCount; ++body) {
    auto* box = new QCheckBox(this);
    // Object names count from 0 while bodies count from 1, so body 1 gets suffix 0.
    box->setObjectName(QStringLiteral("chkEnabledPlanets_%1").arg(body - 1));
    grid->addWidget(box, (body - 1) % kRows, (body - 1) / kRows);
    // QAbstractButton::clicked is not emitted by setChecked, so refreshing the boxes never loops
    // back into onBoxClicked.
    connect(box, &QCheckBox::clicked, this, [this, body](bool checked) { onBoxClicked(body, checked); });
    boxes_[static_cast<std::size_t>(body - 1)] = box;
  }
  layout->addLayout(grid);
  // Fills captions and states from the default-constructed members, so the boxes are consistent
  // before the owner supplies real values.
  setEnabledBodies(enabled_, names_);
}

void EnabledPlanetsWindow::setEnabledBodies(const core::EnabledBodies& enabled,
                                            const core::BodyNames& names) {
  names_ = names;
  // The filtered choice is stored, so enabledBodies() reports what the boxes show.
  enabled_ = EnabledBodiesShown(enabled, names);
  const auto states = EnabledPlanetBoxes(enabled_, names_);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setText(states[i].caption);
    boxes_[i]->setChecked(states[i].checked);
    boxes_[i]->setEnabled(states[i].enabled);
  }
}

QCheckBox* EnabledPlanetsWindow::box(core::BodyId body) const {
  if (body < 1 || body > core::kBodyCount) return nullptr;
  return boxes_[static_cast<std::size_t>(body - 1)];
}

void EnabledPlanetsWindow::onBoxClicked(core::BodyId body, bool checked) {
  enabled_ = AfterBoxClicked(enabled_, body, checked, names_);
  // The box is set back to the accepted value, which may differ from the click. The signal is
  // emitted even when nothing changed.
  box(body)->setChecked(enabled_.IsEnabled(body));
  emit enabledBodiesChanged(enabled_);
}

void EnabledPlanetsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit focusReturnRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

void EnabledPlanetsWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit focusReturnRequested();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void EnabledPlanetsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show places the window; later shows keep wherever the user moved it. placed_ is
  // set even when no screen is found.
  if (placed_) return;
  placed_ = true;
  if (const QScreen* screen = this->screen())
    move(BottomLeftPosition(screen->availableGeometry(), frameGeometry().size()));
}

}  // namespace quorvane::gui
