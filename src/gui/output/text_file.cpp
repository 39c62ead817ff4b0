/*
 * Whole-file read and checked write, joining lines for a text box, and the text of a failed-write
 * message.
 */
#include "output/text_file.h"

#include <QDir>
#include <QFile>

#include "output/checked_save_file.h"

namespace quorvane::gui {

std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& bytes) {
  QString reason;
  if (!WriteFileChecked(file, bytes, &reason)) return WriteFailureText(file, reason);
  return std::nullopt;
}

std::optional<QByteArray> ReadWholeFile(const QString& file) {
  QFile in(file);
  // Only a failed open gives nothing. Otherwise whatever readAll returns is passed on.
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return in.readAll();
}

QString LinesAsText(const std::vector<std::string>& lines) {
  QString text;
  // Every line, the last included, ends with '\n'. So {"a","b"} becomes "a\nb\n", and an empty
  // list becomes an empty string.
  for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

QString WriteFailureText(const QString& file, const QString& reason) {
  return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file), reason);
}

}  // namespace quorvane::gui
