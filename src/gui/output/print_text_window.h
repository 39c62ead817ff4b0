#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "output/busy_state.h"
#include "output/message_presenter.h"
#include "output/text_printing.h"

class QPlainTextEdit;
class QPrinter;

namespace quorvane::gui {

// How printing reaches the printer: the print dialog, and where a PDF goes when the printer
// fails. Tests aim both at files.
struct PrinterChoice {
  // Lets the user choose and set up the printer; false when the user cancelled.
  std::function<bool(QPrinter& printer, QWidget* parent)> choose_printer;
  // Asks for a PDF file to print into instead; nothing when the user cancelled.
  std::function<std::optional<QString>(QWidget* parent)> choose_pdf_file;
};

// The standard choices: Qt's print dialog (which offers printing to a PDF file) and a file dialog.
PrinterChoice StandardPrinterChoice(const QString& pdf_folder);

// After a printer failed: asks `question` (yes or no) and, when the user then names a PDF file,
// runs `print` on a printer aimed at that file. nullopt when the user declined or cancelled;
// otherwise whether `print` succeeded.
std::optional<bool> PrintToPdfInstead(const PrinterChoice& choice, MessagePresenter& presenter,
                                      QWidget* parent, const std::string& question,
                                      const std::function<bool(QPrinter&)>& print);

// "Data To Be Printed": the report text of PRNTFILE.XXX in an editable box for a last edit, then
// printed as it stands.
class PrintTextWindow : public QWidget {
  Q_OBJECT

 public:
  PrintTextWindow(QString print_file, TextPrintOptions options, PrinterChoice printer_choice,
                  MessagePresenter& presenter, BusyState& busy);

  // Fills the box from the print file; false when it cannot be read.
  bool Load();

  // "Print": writes the box to the print file, prints it and closes the window. Long lines are
  // judged on the text as it is now, edits included.
  void Print();

  QPlainTextEdit* text_box() const { return text_box_; }

 private:
  bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines);
  void OfferPdfInstead(const std::vector<std::string>& lines);

  QString print_file_;
  TextPrintOptions options_;
  PrinterChoice printer_choice_;
  MessagePresenter& presenter_;
  BusyState& busy_;
  QPlainTextEdit* text_box_;
};

}  // namespace quorvane::gui
