#pragma once

#include <QWidget>

#include "notifier.h"
#include "settings/editor_text_file.h"

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace quorvane::gui {

// A modeless window editing one settings text file as plain text, with "&Save" and "&Quit".
// Save writes to the path the editor loaded, whatever happens elsewhere meanwhile; Quit closes
// without saving and without asking. The window deletes itself when closed.
class TextFileEditor : public QWidget {
  Q_OBJECT

 public:
  QString path() const { return path_; }
  QPlainTextEdit* textBox() const { return text_box_; }
  QPushButton* saveButton() const { return save_button_; }
  QPushButton* quitButton() const { return quit_button_; }

  // Writes the text to the file (at most one trailing line break dropped, CR LF line ends).
  // True when written; otherwise the user is told and the file keeps its old contents.
  bool save();

 protected:
  TextFileEditor(const QString& path, const EditorText& loaded, core::Notifier& notifier, QWidget* parent);

  // Runs after a successful save: the owner is told to reload what the file holds.
  virtual void announceSaved() = 0;

  // Replaces the text box's contents with a freshly read file.
  void showText(const EditorText& loaded);
  // The row the buttons sit in, for a derived editor's own buttons.
  QHBoxLayout* buttonRow() const { return button_row_; }
  core::Notifier& notifier() const { return notifier_; }

 private:
  QString path_;
  TextEncoding encoding_ = TextEncoding::kUtf8;
  core::Notifier& notifier_;
  QPlainTextEdit* text_box_ = nullptr;
  QHBoxLayout* button_row_ = nullptr;
  QPushButton* save_button_ = nullptr;
  QPushButton* quit_button_ = nullptr;
};

}  // namespace quorvane::gui
