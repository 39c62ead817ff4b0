/*
 * Turns notices and yes-or-no questions into modal Qt message boxes over the active window, with
 * the pointer set to the arrow for as long as each box stays open.
 */
#include "output/message_presenter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "output/busy_state.h"

namespace quorvane::gui {
namespace {

// Maps a severity to a box icon. The return after the switch catches any value outside the three
// named ones, which then shows as information.
QMessageBox::Icon IconOf(core::Severity severity) {
  switch (severity) {
    case core::Severity::kInformation:
      return QMessageBox::Information;
    case core::Severity::kWarning:
      return QMessageBox::Warning;
    case core::Severity::kError:
      return QMessageBox::Critical;
  }
  return QMessageBox::Information;
}

}  // namespace

void MessageBoxPresenter::Show(const core::Notice& notice) {
  OverrideCursor arrow(Qt::ArrowCursor);  // even inside a command that shows the hourglass
  QMessageBox box(IconOf(notice.severity), QString::fromStdString(notice.title),
                  QString::fromStdString(notice.text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

bool MessageBoxPresenter::AskYesNo(const std::string& title, const std::string& text) {
  OverrideCursor arrow(Qt::ArrowCursor);  // even inside a command that shows the hourglass
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  // Yes is the default button, so Enter answers yes. Only a Yes result returns true.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace quorvane::gui
