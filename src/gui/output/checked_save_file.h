#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace quorvane::gui {

// Every file the desktop program writes goes through here: a QSaveFile (a temporary file beside
// the target, renamed over it only when everything was written), checked at each step. The
// buffered bytes are flushed and the file's error looked at before the commit, because Qt 6.4's
// QSaveFile::commit() can report success after a buffered write failed at flush time (a full
// disk), which would replace a good file with a cut one. A target that exists but is not a
// regular file (a pipe, a device) is refused rather than replaced.
// False, with `error` saying why in the system's words, when the file keeps its old content.
bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString* error);

// The same for content that is produced straight into the device (an image, a PDF writer):
// `write` returns false when it could not produce it.
bool WriteFileChecked(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error);

}  // namespace quorvane::gui
