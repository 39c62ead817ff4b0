#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace quorvane::gui {

// The file types "Export wheel..." offers, PNG first, as file dialog filters.
QStringList WheelExportFilters();

// The file to write for a name typed in the dialog: the name itself when its extension is
// .png, .svg or .pdf (any case), otherwise the name with the extension of the chosen filter
// added. An empty name stays empty.
QString WheelExportFileName(const QString& typed, const QString& selected_filter);

// The standard save dialog of "Export wheel...", opening in `folder` with a proposed
// "Quorvane wheel.png"; nothing when the user cancelled.
std::optional<QString> ChooseWheelExportFile(const QString& folder, QWidget* parent);

}  // namespace quorvane::gui
