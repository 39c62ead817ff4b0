#include "output/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvane::gui {
namespace {

// The word starts 390 twips from the left and 75 from the top; 100 black copies, each one twip
// further right and down, make the shadow, and the yellow word stands on the last one.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kWordLeftTwips = 390.0;
constexpr double kWordTopTwips = 75.0;
constexpr int kShadowCopies = 100;
const QColor kWordYellow(255, 255, 0);

QFont WordFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(24);
  font.setBold(true);
  return font;
}

}  // namespace

AboutWindow::AboutWindow(const QString& version_text, QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("About QUORVANE"));
  auto* version = new QLabel(QStringLiteral("Version  ") + version_text, this);
  version->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(version, 0, Qt::AlignHCenter);
  const QFontMetrics word(WordFont());
  setFixedSize(
      word.horizontalAdvance(QStringLiteral("QUORVANE")) + 2 * logicalDpiX() * kWordLeftTwips / kTwipsPerInch,
      word.height() * 3);
}

void AboutWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath word;
  const QFont font = WordFont();
  const double twip_x = logicalDpiX() / kTwipsPerInch;
  const double twip_y = logicalDpiY() / kTwipsPerInch;
  word.addText(kWordLeftTwips * twip_x, kWordTopTwips * twip_y + QFontMetricsF(font).ascent(), font,
               QStringLiteral("QUORVANE"));
  for (int copy = 0; copy < kShadowCopies; ++copy) {
    painter.fillPath(word.translated(copy * twip_x, copy * twip_y), Qt::black);
  }
  painter.fillPath(word.translated((kShadowCopies - 1) * twip_x, (kShadowCopies - 1) * twip_y), kWordYellow);
}

void AboutWindow::mousePressEvent(QMouseEvent*) { close(); }

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quorvane::gui
