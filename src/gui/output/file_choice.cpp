/*
 * Holds the file chooser's logic without widgets: listing matching files, picking the row to
 * preselect, and building the chosen path.
 */
#include "output/file_choice.h"

#include <QDir>
#include <QFileInfo>

namespace quorvane::gui {
namespace {

// Returns the row of the single name equal to `wanted`, or -1 when there is none or more than one.
// For example, {"a.orb", "A.ORB"} searched case-insensitively for "a.ORB" gives -1.
int OnlyMatch(const QStringList& names, const QString& wanted, Qt::CaseSensitivity sensitivity) {
  int found = -1;
  for (int row = 0; row < names.size(); ++row) {
    if (names[row].compare(wanted, sensitivity) != 0) continue;
    if (found >= 0) return -1;
    found = row;
  }
  return found;
}

}  // namespace

QStringList FilesMatching(const QString& folder, const QStringList& patterns) {
  const QDir dir(folder);
  return dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

int PreselectedRow(const QStringList& names, const QString& preset_path) {
  const QString wanted = QFileInfo(preset_path).fileName();
  if (wanted.isEmpty()) return -1;
  const int exact = OnlyMatch(names, wanted, Qt::CaseSensitive);
  return exact >= 0 ? exact : OnlyMatch(names, wanted, Qt::CaseInsensitive);
}

QString ChosenPath(const QString& folder, const QString& highlighted_name, const QString& preset_path) {
  if (highlighted_name.isEmpty()) return preset_path;
  return QDir::cleanPath(QDir(folder).filePath(highlighted_name));
}

}  // namespace quorvane::gui
