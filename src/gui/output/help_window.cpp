/*
 * Finds a named help file in an ordered list of folders, reads it as text and shows it in one
 * reusable window. A missing or unreadable file clears and hides the window and is reported
 * through the notifier.
 */
#include "output/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "output/fixed_pitch_font.h"
#include "output/text_file.h"

namespace quorvane::gui {

QString FindHelpFile(const QString& name, const QStringList& folders) {
  // A name containing '/' is refused, so only a plain file name is joined to each folder; the
  // first folder with a regular file of that name wins.
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return {};
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

std::optional<QString> ReadHelpText(const QString& path) {
  // An empty path, which is FindHelpFile's not-found result, reads as nothing.
  if (path.isEmpty()) return std::nullopt;
  const std::optional<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  QString text = QString::fromUtf8(*bytes);
  // Only CRLF pairs are converted; lone CR characters stay.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

HelpWindow::HelpWindow(const QStringList& folders, core::Notifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(folders), notifier_(notifier) {
  text_box_ = new QPlainTextEdit(this);
  text_box_->setReadOnly(true);
  const QFont font = FixedPitchFont(10);
  text_box_->setFont(font);
  ok_button_ = new QPushButton(tr("OK"), this);
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_box_);
  layout->addLayout(buttons);
  // Room for the help files' 78 columns.
  const int columns = QFontMetrics(font).horizontalAdvance(QString(84, QLatin1Char('M')));
  resize(columns + 40, 560);
}

bool HelpWindow::showHelpFile(const QString& name) {
  const std::optional<QString> text = ReadHelpText(FindHelpFile(name, folders_));
  if (!text) {
    // The old name and text are cleared too, so helpFileName() does not name a file that failed.
    name_.clear();
    text_box_->clear();
    hide();
    notifier_.Notify(core::WarningNotice((name + QStringLiteral(" Help File Not Found")).toStdString()));
    return false;
  }
  name_ = name;
  setWindowTitle(name);
  text_box_->setPlainText(*text);
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace quorvane::gui
