/*
 * Extends TextFileEditor into the OPTIONS.OPT editor, with two extra buttons and a note label
 * under the text. Restore copies the master file over OPTIONS.OPT on disk with
 * RestoreDefaultOptions, then reloads the text through showText. Choose home city asks the chooser
 * in HomeCityServices for a place and rewrites the text in memory with core::WithHomeCity, leaving
 * the file alone until Save. The note reports the last home-city change and hides on the next
 * edit; applying_home_city_ keeps the editor's own replacement from counting as such an edit.
 */
#include "settings/options_editor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "base/picture_format.h"
#include "places/place.h"
#include "settings/home_city_dialog.h"
#include "settings/home_place_lines.h"
#include "settings/option_values.h"

namespace quorvane::gui {

OptionsEditor* OptionsEditor::Open(const QString& options_path, const QString& master_path,
                                   core::Notifier& notifier, QWidget* parent) {
  // The read error is dropped, so the user sees only the fixed not-found warning.
  const std::optional<EditorText> loaded = ReadEditorText(options_path, nullptr);
  if (!loaded) {
    notifier.Notify(core::WarningNotice("OPTIONS.OPT File Not Found"));
    return nullptr;
  }
  return new OptionsEditor(options_path, master_path, *loaded, notifier, parent);
}

OptionsEditor::OptionsEditor(const QString& options_path, const QString& master_path,
                             const EditorText& loaded, core::Notifier& notifier, QWidget* parent)
    : TextFileEditor(options_path, loaded, notifier, parent), master_path_(master_path) {
  setWindowTitle(QStringLiteral("Edit: OPTIONS.OPT"));
  restore_button_ = new QPushButton(QStringLiteral("Restore Default Settings"), this);
  connect(restore_button_, &QPushButton::clicked, this, &OptionsEditor::restoreDefaults);
  // The base row is Save, stretch, Quit. Inserting at 1 and then at 2 gives Save, Restore, Choose
  // home city, stretch, Quit.
  buttonRow()->insertWidget(1, restore_button_);
  home_city_button_ = new QPushButton(tr("Choose &home city..."), this);
  connect(home_city_button_, &QPushButton::clicked, this, &OptionsEditor::chooseHomeCity);
  buttonRow()->insertWidget(2, home_city_button_);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  note_->hide();
  // Index 1 puts the note between the text box and the button row. If the base layout is not a
  // QVBoxLayout, the note is never placed in any layout.
  if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertWidget(1, note_);
  // A note about an earlier change goes once the text is edited again.
  connect(textBox(), &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also fires for setPlainText in showText, so restoring the defaults hides an
    // earlier note too.
    if (!applying_home_city_) note_->hide();
  });
}

void OptionsEditor::setHomeCityServices(HomeCityServices services) {
  home_city_ = std::move(services);
  // A test can pass its own chooser; an empty one falls back to the modal dialog.
  if (!home_city_.choose_city) home_city_.choose_city = HomeCityDialog::Choose;
}

void OptionsEditor::chooseHomeCity() {
  // Both are required here, although applyHomeCity on its own accepts a missing clock.
  if (!home_city_.places || !home_city_.clock) {
    notifier().Notify(
        core::WarningNotice("There is no place list here; type the home place into options 18 to 24."));
    return;
  }
  const std::optional<core::Place> place = home_city_.choose_city(*home_city_.places, notifier(), this);
  if (place) applyHomeCity(*place);
}

bool OptionsEditor::applyHomeCity(const core::Place& place) {
  // Without a clock, a default LocalDateTime serves as the present moment.
  const core::LocalDateTime now = home_city_.clock ? home_city_.clock->Now() : core::LocalDateTime{};
  const core::HomeCityLines home_city =
      core::WithHomeCity(textBox()->toPlainText().toStdString(), place, now);
  const core::HomePlaceLines& edited = home_city.lines;
  // When WithHomeCity gives no text, problem holds the reason and the text box is left untouched.
  if (!edited.text) {
    notifier().Notify(core::WarningNotice(edited.problem));
    return false;
  }
  const double hours = home_city.zone_hours;
  // One editing step, so that Undo brings the previous text back.
  applying_home_city_ = true;
  QTextCursor cursor(textBox()->document());
  // Replacing a whole-document selection through a cursor keeps the undo history, which
  // setPlainText would clear.
  cursor.select(QTextCursor::Document);
  cursor.insertText(QString::fromStdString(*edited.text));
  applying_home_city_ = false;
  // Block numbers start at 0, so option N sits in block N - 1. The cursor goes to the start of the
  // time-zone option's line, and that line is scrolled to the middle of the view.
  const QTextBlock first_line = textBox()->document()->findBlockByNumber(core::option::kHomeTimeZone - 1);
  textBox()->setTextCursor(QTextCursor(first_line));
  textBox()->centerCursor();
  note_->setText(QString::fromStdString(
      "Home city " + core::PlaceLabel(place) + ": options 18 to 24 and line " +
      std::to_string(core::kHomeZoneNameLine) + " (" + place.zone + ", zone " + core::ZoneHoursText(hours) +
      " now) are written into the text. Save keeps them."));
  note_->show();
  return true;
}

void OptionsEditor::restoreDefaults() {
  QString error;
  // The file on disk is replaced first. The text box changes only after the copy succeeds and the
  // file reads back.
  switch (RestoreDefaultOptions(master_path_, path(), &error)) {
    case RestoreOutcome::kMasterMissing:
      notifier().Notify(
          core::WarningNotice((QFileInfo(master_path_).fileName() + tr(" cannot be read (") + error +
                               tr("), so the default settings cannot be restored. "
                                  "OPTIONS.OPT and the text shown are unchanged."))
                                  .toStdString()));
      return;
    case RestoreOutcome::kWriteFailed:
      notifier().Notify(core::ErrorNotice((tr("The default settings could not be restored: ") + error +
                                           tr(". OPTIONS.OPT keeps its previous contents."))
                                              .toStdString()));
      return;
    case RestoreOutcome::kRestored:
      break;
  }
  // Reading back through ReadEditorText gives the editor the restored file's encoding and
  // normalized line ends, as any load would.
  const std::optional<EditorText> restored = ReadEditorText(path(), &error);
  if (!restored) {
    notifier().Notify(core::WarningNotice(
        (tr("The default settings were restored, but OPTIONS.OPT cannot be read back: ") + error)
            .toStdString()));
    return;
  }
  // showText clears the modified flag and the undo history. announceSaved is not called, so
  // optionsSaved is not emitted.
  showText(*restored);
}

}  // namespace quorvane::gui
