#include "settings/editor_text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>

namespace quorvane::gui {
namespace {

// Why the last file operation failed: Qt's text, or the system's when Qt has none.
QString FailureOf(const QFileDevice& file, int system_error) {
  if (file.error() != QFileDevice::NoError && file.errorString() != QStringLiteral("Unknown error")) {
    return file.errorString();
  }
  return QString::fromLocal8Bit(std::strerror(system_error));
}

// The bytes are flushed and checked before the temporary file replaces the old one: a write that
// fails only when the buffer is flushed (a full disk) must not replace a good file with a cut one.
bool WriteReplacing(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
      !file.commit()) {
    if (error) *error = FailureOf(file, errno);
    return false;
  }
  return true;
}

std::optional<QByteArray> ReadBytes(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

bool CanStoreAsLatin1(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

}  // namespace

std::optional<EditorText> ReadEditorText(const QString& path, QString* error) {
  const std::optional<QByteArray> bytes = ReadBytes(path, error);
  if (!bytes) return std::nullopt;
  EditorText result;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(*bytes);
  if (utf8.hasError()) {
    text = QString::fromLatin1(*bytes);
    result.encoding = TextEncoding::kLatin1;
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  result.text = text;
  return result;
}

QByteArray SavedEditorBytes(const QString& text, TextEncoding encoding) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
  if (lines.isEmpty()) return {};
  QString saved;
  for (const QString& line : lines.split(QLatin1Char('\n'))) saved += line + QStringLiteral("\r\n");
  if (encoding == TextEncoding::kLatin1 && CanStoreAsLatin1(saved)) return saved.toLatin1();
  return saved.toUtf8();
}

bool SaveEditorText(const QString& path, const QString& text, TextEncoding encoding, QString* error) {
  return WriteReplacing(path, SavedEditorBytes(text, encoding), error);
}

RestoreOutcome RestoreDefaultOptions(const QString& master_path, const QString& options_path,
                                     QString* error) {
  const std::optional<QByteArray> master = ReadBytes(master_path, error);
  if (!master) return RestoreOutcome::kMasterMissing;
  return WriteReplacing(options_path, *master, error) ? RestoreOutcome::kRestored
                                                      : RestoreOutcome::kWriteFailed;
}

}  // namespace quorvane::gui
