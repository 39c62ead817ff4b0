#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::gui {

// Writes `bytes` as the whole file: the old file is replaced only once everything is written, so
// a failed write never leaves half a file. Returns what went wrong, or nothing on success.
std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& bytes);

// The whole content of a file; nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& file);

// Lines (UTF-8) as a text box shows them: each ended by a line break.
QString LinesAsText(const std::vector<std::string>& lines);

// The message for a failed write: "Cannot write <file>: <reason>".
QString WriteFailureText(const QString& file, const QString& reason);

}  // namespace quorvane::gui
