#pragma once

#include "settings/text_file_editor.h"

namespace quorvane::gui {

// The orb editor: one orb file as text, captioned "Edit: " and the file's path, with "&Save"
// and "&Quit". It always saves to the file it loaded, even when the program's current orb file
// changes meanwhile.
class OrbEditor : public TextFileEditor {
  Q_OBJECT

 public:
  // Opens the editor on the orb file at `orb_path`. When the file cannot be read the user is
  // told and nothing opens (nullptr). The window is not shown yet.
  static OrbEditor* Open(const QString& orb_path, core::Notifier& notifier, QWidget* parent = nullptr);

 signals:
  // The orb file at `path` was written: the orbs take effect at the next reading of that file.
  void orbsSaved(const QString& path);

 protected:
  void announceSaved() override { emit orbsSaved(path()); }

 private:
  OrbEditor(const QString& orb_path, const EditorText& loaded, core::Notifier& notifier, QWidget* parent);
};

}  // namespace quorvane::gui
