/*
 * Builds the common editor window: a fixed-pitch, non-wrapping text box above a row holding Save
 * and Quit, with the platform's Save key also bound to save. showText loads text and remembers its
 * encoding. save writes the box's text to the loaded path in that encoding; only on success does
 * it clear the modified flag and call announceSaved for the derived editor.
 */
#include "settings/text_file_editor.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "output/fixed_pitch_font.h"

namespace quorvane::gui {
namespace {

constexpr int kShownColumns = 100;

}  // namespace

TextFileEditor::TextFileEditor(const QString& path, const EditorText& loaded, core::Notifier& notifier,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), path_(path), notifier_(notifier) {
  // Closing, including through Quit, deletes the window, so a pointer kept to it must not be used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  text_box_ = new QPlainTextEdit(this);
  text_box_->setFont(FixedPitchFont(10));
  text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  save_button_ = new QPushButton(tr("&Save"), this);
  quit_button_ = new QPushButton(tr("&Quit"), this);
  connect(save_button_, &QPushButton::clicked, this, &TextFileEditor::save);
  connect(quit_button_, &QPushButton::clicked, this, &QWidget::close);

  auto* save_key = new QAction(this);
  save_key->setShortcut(QKeySequence::Save);
  connect(save_key, &QAction::triggered, this, &TextFileEditor::save);
  // The action must belong to the widget for its shortcut to fire while focus is anywhere in this
  // window.
  addAction(save_key);

  button_row_ = new QHBoxLayout;
  button_row_->addWidget(save_button_);
  button_row_->addStretch();
  button_row_->addWidget(quit_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_box_);
  layout->addLayout(button_row_);
  // Room for the widest lines of the settings files (OPTIONS.OPT's descriptions), within the screen.
  const int columns =
      QFontMetrics(text_box_->font()).horizontalAdvance(QString(kShownColumns, QLatin1Char('M')));
  // The width of 100 'M' characters plus 60 pixels of room; a narrower screen caps it.
  int width = columns + 60;
  if (const QScreen* screen = this->screen()) width = std::min(width, screen->availableGeometry().width());
  resize(width, 560);
  // showText is not virtual, so it runs correctly here while the derived part is not yet built.
  showText(loaded);
}

void TextFileEditor::showText(const EditorText& loaded) {
  encoding_ = loaded.encoding;
  text_box_->setPlainText(loaded.text);
  // The freshly loaded text counts as unchanged.
  text_box_->document()->setModified(false);
}

bool TextFileEditor::save() {
  QString error;
  if (!SaveEditorText(path_, text_box_->toPlainText(), encoding_, &error)) {
    notifier_.Notify(core::ErrorNotice((QFileInfo(path_).fileName() + tr(" could not be saved: ") + error +
                                        tr(". The file keeps its previous contents."))
                                           .toStdString()));
    // On failure the modified flag stays as it was.
    return false;
  }
  text_box_->document()->setModified(false);
  announceSaved();
  return true;
}

}  // namespace quorvane::gui
