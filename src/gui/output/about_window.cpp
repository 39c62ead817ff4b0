#include "output/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "output/window_placement.h"

namespace quorvane::gui {
namespace {

// The word starts 390 twips from the left and 75 from the top; 100 black copies, each one twip
// further right and down, make the shadow, and the yellow word stands on the last one.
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

// The word's outline at its first copy, for a device of `dpi_x` by `dpi_y` dots per inch.
QPainterPath WordAt(double dpi_x, double dpi_y) {
  const QFont font = WordFont();
  QPainterPath word;
  word.addText(kWordLeftTwips * dpi_x / kTwipsPerInch,
               kWordTopTwips * dpi_y / kTwipsPerInch + QFontMetricsF(font).ascent(), font,
               QStringLiteral("QUORVANE"));
  return word;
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
  // Room for the word and its shadow, with the word's left margin on the right as well.
  const QRectF word = WordAt(logicalDpiX(), logicalDpiY()).boundingRect();
  const double shadow_x = kShadowCopies * logicalDpiX() / kTwipsPerInch;
  const double shadow_y = kShadowCopies * logicalDpiY() / kTwipsPerInch;
  setFixedSize(static_cast<int>(word.right() + shadow_x + word.left()),
               static_cast<int>(word.bottom() + shadow_y) + 3 * version->sizeHint().height());
}

void AboutWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath word = WordAt(logicalDpiX(), logicalDpiY());
  const double twip_x = logicalDpiX() / kTwipsPerInch;
  const double twip_y = logicalDpiY() / kTwipsPerInch;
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
