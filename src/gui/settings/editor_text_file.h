#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvane::gui {

// How a settings text file is stored. Files written on Windows may be Latin-1; they are kept
// Latin-1 unless the edited text holds characters Latin-1 cannot store.
enum class TextEncoding { kUtf8, kLatin1 };

// A settings text file (OPTIONS.OPT, an orb file) as the editors show it.
struct EditorText {
  QString text;  // every line followed by one "\n", whatever the file's line ends
  TextEncoding encoding = TextEncoding::kUtf8;
};

// Reads the file for editing: UTF-8 when its bytes are valid UTF-8, otherwise Latin-1; CR LF,
// LF and CR line ends all become "\n", and every line, the last one included, ends with one.
// nullopt with `error` set when the file cannot be read.
std::optional<EditorText> ReadEditorText(const QString& path, QString* error);

// The bytes an editor's text is saved as: at most one trailing line break is dropped (the one
// every loaded text ends with), then every line is written followed by CR LF. An empty text
// gives an empty file. Latin-1 stays Latin-1 when it can hold every character, else UTF-8.
QByteArray SavedEditorBytes(const QString& text, TextEncoding encoding);

// Saves the text to `path` through a temporary file, so a failed save leaves the old file as it
// was. False with `error` set on failure.
bool SaveEditorText(const QString& path, const QString& text, TextEncoding encoding, QString* error);

enum class RestoreOutcome {
  kRestored,       // OPTIONS.OPT now holds a copy of OPTIONS.MST
  kMasterMissing,  // OPTIONS.MST cannot be read: nothing was changed
  kWriteFailed,    // OPTIONS.OPT could not be written: it keeps its old contents
};

// Copies the master options file over the options file, replacing it only once the copy is
// complete. `error` says why when the outcome is not kRestored.
RestoreOutcome RestoreDefaultOptions(const QString& master_path, const QString& options_path, QString* error);

}  // namespace quorvane::gui
