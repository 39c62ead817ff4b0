/*
 * Loads and saves the settings text files the editors show. Reading accepts only regular files up
 * to core::kMostSettingsFileBytes. It decodes the bytes as UTF-8, falls back to Latin-1 when they
 * are not valid UTF-8, and turns every line end into "\n". Saving reverses this: it writes CR LF
 * line ends and keeps the encoding the file was read with while that encoding still fits.
 * Restoring copies the master file's bytes through the same checked reader and the checked writer.
 */
#include "settings/editor_text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>

#include "base/regular_file_read.h"
#include "output/checked_save_file.h"

namespace quorvane::gui {
namespace {

// Settings files are a few kilobytes; a pipe or a device would never end.
std::optional<QByteArray> ReadBytes(const QString& path, QString* error) {
  // A path that does not exist passes both checks, since its size reads as 0, and then fails at
  // open with the system's message. A directory, pipe or device is refused before any read.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    if (error) *error = QStringLiteral("it is not a regular file");
    return std::nullopt;
  }
  if (info.size() > static_cast<qint64>(core::kMostSettingsFileBytes)) {
    if (error) *error = QStringLiteral("it is larger than %1 bytes").arg(core::kMostSettingsFileBytes);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  // The read is capped at the same limit, so a file that grew after the size check still yields at
  // most kMostSettingsFileBytes bytes.
  return file.read(static_cast<qint64>(core::kMostSettingsFileBytes));
}

bool CanStoreAsLatin1(const QString& text) {
  for (const QChar c : text) {
    // Compares UTF-16 code units, so a character outside the Basic Multilingual Plane, stored as a
    // surrogate pair above 0xFF, also rules Latin-1 out.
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
  // Latin-1 maps every byte to a character, so this fallback cannot fail, and the file is
  // remembered as Latin-1 for saving.
  if (utf8.hasError()) {
    text = QString::fromLatin1(*bytes);
    result.encoding = TextEncoding::kLatin1;
  }
  // CR LF is replaced before a lone CR, or "a\r\nb" would become "a\n\nb". For example,
  // "a\r\nb\rc" becomes "a\nb\nc", and the next step makes it "a\nb\nc\n".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // An empty file stays empty instead of becoming one blank line.
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  result.text = text;
  return result;
}

QByteArray SavedEditorBytes(const QString& text, TextEncoding encoding) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Only one break is dropped: "a\n\n" becomes "a\n", splits into "a" and "", and is saved as
  // "a\r\n\r\n", so the blank last line survives.
  if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
  if (lines.isEmpty()) return {};
  QString saved;
  for (const QString& line : lines.split(QLatin1Char('\n'))) saved += line + QStringLiteral("\r\n");
  // The test runs on the finished text, so a single character above 0xFF sends the whole file to
  // UTF-8.
  if (encoding == TextEncoding::kLatin1 && CanStoreAsLatin1(saved)) return saved.toLatin1();
  return saved.toUtf8();
}

bool SaveEditorText(const QString& path, const QString& text, TextEncoding encoding, QString* error) {
  return WriteFileChecked(path, SavedEditorBytes(text, encoding), error);
}

RestoreOutcome RestoreDefaultOptions(const QString& master_path, const QString& options_path,
                                     QString* error) {
  const std::optional<QByteArray> master = ReadBytes(master_path, error);
  // The master's bytes are copied unchanged, with no line-end or encoding conversion, after the
  // same regular-file and size checks an edited file gets.
  if (!master) return RestoreOutcome::kMasterMissing;
  return WriteFileChecked(options_path, *master, error) ? RestoreOutcome::kRestored
                                                        : RestoreOutcome::kWriteFailed;
}

}  // namespace quorvane::gui
