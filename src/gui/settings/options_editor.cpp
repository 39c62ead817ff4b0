#include "settings/options_editor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

namespace quorvane::gui {

OptionsEditor* OptionsEditor::Open(const QString& options_path, const QString& master_path,
                                   core::Notifier& notifier, QWidget* parent) {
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
  buttonRow()->insertWidget(1, restore_button_);
}

void OptionsEditor::restoreDefaults() {
  QString error;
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
  const std::optional<EditorText> restored = ReadEditorText(path(), &error);
  if (!restored) {
    notifier().Notify(core::WarningNotice(
        (tr("The default settings were restored, but OPTIONS.OPT cannot be read back: ") + error)
            .toStdString()));
    return;
  }
  showText(*restored);
}

}  // namespace quorvane::gui
