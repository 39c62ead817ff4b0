#include "output/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace quorvane::gui {

std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& bytes) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return WriteFailureText(file, out.errorString());
  if (out.write(bytes) != bytes.size()) {
    const QString reason = out.errorString();
    out.cancelWriting();
    return WriteFailureText(file, reason);
  }
  if (!out.commit()) return WriteFailureText(file, out.errorString());
  return std::nullopt;
}

std::optional<QByteArray> ReadWholeFile(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return in.readAll();
}

QString WriteFailureText(const QString& file, const QString& reason) {
  return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file), reason);
}

}  // namespace quorvane::gui
