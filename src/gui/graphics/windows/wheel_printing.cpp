/*
 * The print path for the chart wheel. AskWheelPageKind turns a Yes/No/Cancel question into a page
 * kind, and PrintWheel paints that kind on a printer that is already set up. A full page with
 * aspects rereads the orb file first. Any failure is reported through the notifier, and PrintWheel
 * then returns false.
 */
#include "wheel_printing.h"

#include <QPainter>
#include <QPrinter>

#include "graphics/wheel_options.h"
#include "settings/orb_file.h"

namespace quorvane::gui {

std::optional<WheelPageKind> PageKindOfAnswer(QMessageBox::StandardButton answer) {
  if (answer == QMessageBox::Yes) return WheelPageKind::kFullPage;
  if (answer == QMessageBox::No) return WheelPageKind::kHalfPage;
  // Any other button, including the one Qt reports when the box is closed, means nothing is
  // printed.
  return std::nullopt;
}

std::optional<WheelPageKind> AskWheelPageKind(QWidget* parent) {
  QMessageBox question(QMessageBox::Question, QString::fromLatin1(kWheelPrintTitle),
                       QString::fromLatin1(kWheelPrintQuestion),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  // Both Enter and Esc choose Cancel, so a stray key prints nothing.
  question.setDefaultButton(QMessageBox::Cancel);
  question.setEscapeButton(QMessageBox::Cancel);
  return PageKindOfAnswer(static_cast<QMessageBox::StandardButton>(question.exec()));
}

bool PrintWheel(QPrinter& printer, WheelPageKind kind, const WheelPrintJob& job, core::Notifier& notifier) {
  // The orb file is read again, so an edited file shows in this printout.
  std::optional<core::OrbTable> orbs;
  // The orb file is read only for a full page whose printer options ask for aspects. Its notices
  // are forwarded whether or not it loaded. A failed load leaves orbs empty, and the painter then
  // gets a null table.
  if (kind == WheelPageKind::kFullPage &&
      ResolveWheelOptions(job.scene.options, WheelSurface::kPrinter).print_aspects) {
    core::OrbTable read;
    core::LoadReport report = core::LoadOrbTable(job.orb_file, read);
    for (core::Notice& notice : report.notices) notifier.Notify(std::move(notice));
    if (report.loaded) orbs = read;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    notifier.Notify(core::ErrorNotice("The printer could not be started; nothing was printed."));
    return false;
  }
  // The page starts at the origin with the size of the printable area in printer pixels, since the
  // painter's origin is that area's corner.
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  if (kind == WheelPageKind::kFullPage) {
    PaintFullPageWheel(painter, page, job.scene, orbs ? &*orbs : nullptr);
  } else {
    PaintHalfPageWheel(painter, page, job.scene, job.window_size);
  }
  // Both the painter's end and the printer's state are checked, because a failure can show up in
  // either one.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    notifier.Notify(
        core::WarningNotice("The printer reported an error; the chart wheel may not have been printed."));
    return false;
  }
  return true;
}

}  // namespace quorvane::gui
