/*
 * Opens an orb file in a TextFileEditor. Open reads the file first; if that fails, it warns with
 * the path in native separators and the read error, and returns nullptr instead of building a
 * window.
 */
#include "settings/orb_editor.h"

#include <QDir>

namespace quorvane::gui {

OrbEditor* OrbEditor::Open(const QString& orb_path, core::Notifier& notifier, QWidget* parent) {
  QString error;
  const std::optional<EditorText> loaded = ReadEditorText(orb_path, &error);
  if (!loaded) {
    notifier.Notify(core::WarningNotice(
        (QDir::toNativeSeparators(orb_path) + QStringLiteral(" File Not Found (") + error + QLatin1Char(')'))
            .toStdString()));
    return nullptr;
  }
  return new OrbEditor(orb_path, *loaded, notifier, parent);
}

OrbEditor::OrbEditor(const QString& orb_path, const EditorText& loaded, core::Notifier& notifier,
                     QWidget* parent)
    : TextFileEditor(orb_path, loaded, notifier, parent) {
  setWindowTitle(QStringLiteral("Edit: ") + QDir::toNativeSeparators(orb_path));
}

}  // namespace quorvane::gui
