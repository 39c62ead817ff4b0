#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::gui {

// The file chooser's decisions, apart from its window.

// The files of `folder` whose names match one of `patterns` ("*.ORB") in any letter case,
// sorted by name without regard to case.
QStringList FilesMatching(const QString& folder, const QStringList& patterns);

// The row to highlight when the chooser opens: the entry whose whole name is the preset path's
// file name, compared exactly, else without regard to case; -1 unless exactly one entry matches
// (so "NATAL.ORB" never picks "XNATAL.ORB", and an empty list highlights nothing).
int PreselectedRow(const QStringList& names, const QString& preset_path);

// "Select": the highlighted file of `folder` (no doubled separator, even at "/"), or the preset
// unchanged when nothing is highlighted.
QString ChosenPath(const QString& folder, const QString& highlighted_name, const QString& preset_path);

}  // namespace quorvane::gui
