/*
 * Shows the print file's report text in an editable box and prints it, falling back to a PDF file
 * when the printer fails. Load fills the box from the file. Print writes the box back to the file,
 * lets the user pick a printer, prints through PrintText under the wait cursor, and closes the
 * window on success. PrinterChoice supplies both dialogs, so the printer and PDF paths can be
 * redirected. PrintToPdfInstead is the fallback: it asks the question, gets a file name and runs a
 * caller-given print routine on a PDF printer.
 */
#include "output/print_text_window.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text_lines.h"
#include "output/fixed_pitch_font.h"
#include "output/text_file.h"
#include "report/report_lines.h"

namespace quorvane::gui {
namespace {

constexpr double kBoxFontSize = 10.0;

}  // namespace

PrinterChoice StandardPrinterChoice(const QString& pdf_folder) {
  PrinterChoice choice;
  choice.choose_printer = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  // The file dialog opens in pdf_folder with PRNTFILE.pdf suggested. An empty answer means the
  // user cancelled.
  choice.choose_pdf_file = [pdf_folder](QWidget* parent) -> std::optional<QString> {
    const QString file = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Print to a PDF file"),
        QDir(pdf_folder).filePath(QStringLiteral("PRNTFILE.pdf")), QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return std::nullopt;
    return file;
  };
  return choice;
}

std::optional<bool> PrintToPdfInstead(const PrinterChoice& choice, MessagePresenter& presenter,
                                      QWidget* parent, const std::string& question,
                                      const std::function<bool(QPrinter&)>& print) {
  // Declining the question and cancelling the file dialog both give nullopt, so a caller cannot
  // tell them apart.
  if (!presenter.AskYesNo(std::string(core::kWarningTitle), question)) return std::nullopt;
  const std::optional<QString> file = choice.choose_pdf_file(parent);
  if (!file) return std::nullopt;
  // A high-resolution PDF printer aimed at the chosen file. `print` decides what goes on it, and
  // its result is returned unchanged.
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(*file);
  return print(pdf);
}

PrintTextWindow::PrintTextWindow(QString print_file, TextPrintOptions options, PrinterChoice printer_choice,
                                 MessagePresenter& presenter, BusyState& busy)
    : print_file_(std::move(print_file)),
      options_(options),
      printer_choice_(std::move(printer_choice)),
      presenter_(presenter),
      busy_(busy),
      text_box_(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Data To Be Printed"));
  // Closing deletes the window, so any pointer to it is dangling after close().
  setAttribute(Qt::WA_DeleteOnClose);
  // There is no wrapping, so each row of the box is one line of the printout.
  text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Without a report font, the box keeps Qt's default font.
  if (std::optional<QFont> font = ReportTextFont(kBoxFontSize)) text_box_->setFont(*font);

  auto* hint = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(print, &QPushButton::clicked, this, &PrintTextWindow::Print);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint);
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_box_);
  layout->addLayout(buttons);
  resize(720, 520);
}

bool PrintTextWindow::Load() {
  const std::optional<QByteArray> bytes = ReadWholeFile(print_file_);
  // An unreadable file leaves the box unchanged and returns false.
  if (!bytes) return false;
  text_box_->setPlainText(LinesAsText(core::SplitTextLines(bytes->toStdString())));
  return true;
}

void PrintTextWindow::Print() {
  BusyScope busy(busy_);
  const std::vector<std::string> lines = core::SplitTextLines(text_box_->toPlainText().toStdString());
  // What gets printed is kept in the print file, edits included.
  if (const std::optional<QString> failure =
          WriteWholeFile(print_file_, QByteArray::fromStdString(core::DataWindowText(lines)))) {
    // A failed save is reported, but printing still goes ahead with the text in the box.
    presenter_.Show(core::ErrorNotice(failure->toStdString()));
  }
  QPrinter printer(QPrinter::HighResolution);
  // Cancelling the print dialog leaves the window open, with the edits already saved.
  if (!printer_choice_.choose_printer(printer, this)) return;
  // The window closes only after the printer, or the PDF fallback, succeeds.
  if (!PrintLines(printer, lines)) {
    OfferPdfInstead(lines);
    return;
  }
  close();
}

bool PrintTextWindow::PrintLines(QPrinter& printer, const std::vector<std::string>& lines) {
  WaitCursor wait;
  return PrintText(printer, lines, options_);
}

void PrintTextWindow::OfferPdfInstead(const std::vector<std::string>& lines) {
  QString file;
  const std::optional<bool> printed =
      PrintToPdfInstead(printer_choice_, presenter_, this,
                        "The printer could not print the text (is a printer set up?). "
                        "Print it to a PDF file instead?",
                        [&](QPrinter& pdf) {
                          // Keeps the chosen file name so that the failure message can name it.
                          file = pdf.outputFileName();
                          return PrintLines(pdf, lines);
                        });
  // nullopt (declined or cancelled) leaves the window open without a message. false means the PDF
  // printer failed.
  if (!printed) return;
  if (!*printed) {
    presenter_.Show(core::ErrorNotice(
        WriteFailureText(file, QStringLiteral("the PDF file could not be created.")).toStdString()));
    return;
  }
  close();
}

}  // namespace quorvane::gui
