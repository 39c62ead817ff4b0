#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

#include "notifier.h"

class QPlainTextEdit;
class QPushButton;

namespace quorvane::gui {

// The path of the help file `name` ("HINTS.HLP") in the first of `folders` that holds it (the
// user folder first, then the shipped one), or an empty text when none does.
QString FindHelpFile(const QString& name, const QStringList& folders);

// A help file's text: UTF-8, line ends made "\n". nullopt when it cannot be read.
std::optional<QString> ReadHelpText(const QString& path);

// The help window: one plain-text help file in a read-only text box, captioned with the file's
// name, with an "OK" button that closes it. One window serves every help request: showing a new
// file replaces the text and caption and brings the window to the front.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // `folders`: where help files are looked for, in order. Missing files are told through
  // `notifier`, which must outlive the window.
  HelpWindow(const QStringList& folders, core::Notifier& notifier, QWidget* parent = nullptr);

  // Shows the help file `name` and raises the window. When no folder holds a readable file of
  // that name the user is told name + " Help File Not Found", the window is hidden and the
  // result is false.
  bool showHelpFile(const QString& name);

  QString helpFileName() const { return name_; }
  QPlainTextEdit* textBox() const { return text_box_; }
  QPushButton* okButton() const { return ok_button_; }

 private:
  QStringList folders_;
  core::Notifier& notifier_;
  QString name_;
  QPlainTextEdit* text_box_ = nullptr;
  QPushButton* ok_button_ = nullptr;
};

}  // namespace quorvane::gui
