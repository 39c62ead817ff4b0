#pragma once

#include "settings/text_file_editor.h"

namespace quorvane::gui {

// The options editor: OPTIONS.OPT as text (caption "Edit: OPTIONS.OPT"), with "&Save",
// "Restore Default Settings" and "&Quit".
class OptionsEditor : public TextFileEditor {
  Q_OBJECT

 public:
  // Opens the editor on `options_path` (the writable OPTIONS.OPT) with `master_path`
  // (OPTIONS.MST) for the defaults. When OPTIONS.OPT cannot be read the user is told
  // "OPTIONS.OPT File Not Found" and nothing opens (nullptr). The window is not shown yet.
  static OptionsEditor* Open(const QString& options_path, const QString& master_path,
                             core::Notifier& notifier, QWidget* parent = nullptr);

  QPushButton* restoreButton() const { return restore_button_; }

  // "Restore Default Settings": copies OPTIONS.MST over OPTIONS.OPT and shows the result. The
  // options in memory stay as they are until Save. A missing OPTIONS.MST or a failed copy
  // changes nothing and is told.
  void restoreDefaults();

 signals:
  // OPTIONS.OPT was written: reload the options and rebuild the main window's caption.
  void optionsSaved();

 protected:
  void announceSaved() override { emit optionsSaved(); }

 private:
  OptionsEditor(const QString& options_path, const QString& master_path, const EditorText& loaded,
                core::Notifier& notifier, QWidget* parent);

  QString master_path_;
  QPushButton* restore_button_ = nullptr;
};

}  // namespace quorvane::gui
