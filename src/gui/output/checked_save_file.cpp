/*
 * Writes files through QSaveFile so the target changes only when every step succeeded. The
 * callback overload runs the checked steps, and the byte overload wraps its bytes in a callback.
 */
#include "output/checked_save_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace quorvane::gui {
namespace {

// Why the last file operation failed: Qt's text, or the system's when Qt has none.
QString FailureOf(const QFileDevice& file, int system_error) {
  // Qt's generic "Unknown error" gives way to the errno captured after the attempt; a zero errno
  // yields EIO's text.
  if (file.error() != QFileDevice::NoError && file.errorString() != QStringLiteral("Unknown error")) {
    return file.errorString();
  }
  return QString::fromLocal8Bit(std::strerror(system_error != 0 ? system_error : EIO));
}

}  // namespace

bool WriteFileChecked(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error) {
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) {
    if (error) *error = QStringLiteral("%1 is not a regular file").arg(path);
    return false;
  }
  QSaveFile file(path);
  // Cleared so that an errno left by earlier calls is not reported; the && chain stops at its
  // first failing step.
  errno = 0;
  const bool written = file.open(QIODevice::WriteOnly) && write(file) && file.flush() &&
                       file.error() == QFileDevice::NoError && file.commit();
  if (!written) {
    if (error) *error = FailureOf(file, errno);
    file.cancelWriting();
  }
  return written;
}

bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString* error) {
  return WriteFileChecked(
      path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

}  // namespace quorvane::gui
