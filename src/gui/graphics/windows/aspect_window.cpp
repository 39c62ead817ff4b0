/*
 * A separate tool window that shows the chart's aspect list as read-only, unwrapped text in the
 * symbol font. Each call to showAspects replaces the whole text. Esc is consumed and turned into a
 * request for the main window to take the keyboard focus back; the window itself stays open.
 */
#include "aspect_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "graphics/aspect_list.h"
#include "graphics/wheel_fonts.h"

namespace quorvane::gui {
namespace {

constexpr int kListFontPoints = 12;

}  // namespace

AspectWindow::AspectWindow(QWidget* parent) : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this)) {
  setWindowTitle(QString::fromLatin1(kAspectWindowTitle));
  setObjectName(QStringLiteral("CWAspect"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QString::fromLatin1(kSymbolFamily), kListFontPoints);
  // Without font merging, Qt does not borrow characters from other fonts, so the symbol font's own
  // glyphs are shown.
  font.setStyleStrategy(QFont::NoFontMerging);
  text_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(sizeHint());
}

void AspectWindow::showAspects(const core::Chart& chart, const core::EnabledBodies& enabled,
                               const core::BodyNames& names, const core::OrbTable& orbs,
                               int asteroid_name_length) {
  // The lines are joined with line feeds, which is the form text() returns.
  text_->setPlainText(
      AspectListLines(chart, enabled, names, orbs, asteroid_name_length).join(QLatin1Char('\n')));
}

QString AspectWindow::text() const { return text_->toPlainText(); }

void AspectWindow::placeAtDefault() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize frame = frameGeometry().size();
  // QRect::right() is the last pixel column inside the rectangle, hence the + 1. The frame size
  // includes the title bar and borders, so the whole window fits.
  move(available.right() + 1 - frame.width(), available.top());
}

void AspectWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit focusReturnRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quorvane::gui
