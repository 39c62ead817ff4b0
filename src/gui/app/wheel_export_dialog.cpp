#include "app/wheel_export_dialog.h"

#include <QFileDialog>

#include "graphics/wheel_export.h"

namespace quorvane::gui {
namespace {

constexpr const char* kProposedName = "Quorvane wheel.png";

// The extension a filter such as "SVG drawing (*.svg)" asks for, with its dot.
QString ExtensionOfFilter(const QString& filter) {
  const qsizetype star = filter.indexOf(QLatin1String("*."));
  if (star < 0) return QStringLiteral(".png");
  const qsizetype end = filter.indexOf(QLatin1Char(')'), star);
  return filter.mid(star + 1, end < 0 ? -1 : end - star - 1);
}

}  // namespace

QStringList WheelExportFilters() {
  return {QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
          QStringLiteral("PDF document (*.pdf)")};
}

QString WheelExportFileName(const QString& typed, const QString& selected_filter) {
  if (typed.isEmpty() || WheelImageFormatOf(typed)) return typed;
  return typed + ExtensionOfFilter(selected_filter);
}

std::optional<QString> ChooseWheelExportFile(const QString& folder, QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Export wheel"), folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(WheelExportFilters());
  dialog.selectFile(QString::fromLatin1(kProposedName));
  // The dialog adds the chosen type's extension itself, so it asks before replacing that file.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(ExtensionOfFilter(filter).mid(1));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return WheelExportFileName(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

}  // namespace quorvane::gui
