// Printing report text: lines and pages, printing to a PDF file through QPrinter, the print
// window's last edit, and a printer that cannot print.

#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

#include "gui/gui_test_support.h"
#include "output/print_text_window.h"
#include "output/text_pages.h"
#include "output/text_printing.h"
#include "support/temp_folder.h"

namespace quorvane::gui {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

std::vector<std::size_t> PageSizes(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::size_t> sizes;
  for (const auto& page : pages) sizes.push_back(page.size());
  return sizes;
}

// The pages of a PDF file Qt wrote: one page object each.
int PdfPageCount(const fs::path& file) {
  const std::string pdf = ReadWholeFile(file);
  int count = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++count;
  }
  return count;
}

// A printer that prints into a PDF file.
void AimAtPdf(QPrinter& printer, const fs::path& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
}

// The pages of `lines` numbered lines printed into a PDF file, `per_page` to a page.
int PrintedPages(int lines, int per_page) {
  TempFolder folder;
  QPrinter printer(QPrinter::HighResolution);
  AimAtPdf(printer, folder / "report.pdf");
  if (!PrintText(printer, NumberedLines(lines), {80.0, per_page})) return -1;
  return PdfPageCount(folder / "report.pdf");
}

// A printer choice that prints into a PDF file, and one whose printer cannot start.
PrinterChoice PdfChoice(const fs::path& file, const fs::path& fallback = {}) {
  PrinterChoice choice;
  choice.choose_printer = [file](QPrinter& printer, QWidget*) {
    AimAtPdf(printer, file);
    return true;
  };
  choice.choose_pdf_file = [fallback](QWidget*) -> std::optional<QString> {
    if (fallback.empty()) return std::nullopt;
    return QString::fromStdString(fallback.string());
  };
  return choice;
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Longer than option 51 characters (counted as characters, not bytes) means 10-point type.
  void LongLinesAreCountedInCharacters() {
    const std::string eighty(80, 'x');
    QVERIFY(!HasLongLines({eighty, "short"}, 80.0));
    QVERIFY(HasLongLines({eighty + "x"}, 80.0));
    std::string accented(40, 'x');
    for (int i = 0; i < 20; ++i) accented += "\xc3\xa9";  // 60 characters in 80 bytes
    QVERIFY(!HasLongLines({accented}, 70.0));
    QCOMPARE(PrintPointSize(true), 10);
    QCOMPARE(PrintPointSize(false), 12);
  }

  void PagesTakeTheOptionsLinesAndWhatFits() {
    QCOMPARE(PageSizes(PaginateLines(NumberedLines(130), 60, 1000)), (std::vector<std::size_t>{60, 60, 10}));
    QCOMPARE(PageSizes(PaginateLines(NumberedLines(130), 60, 50)), (std::vector<std::size_t>{50, 50, 30}));
    QCOMPARE(PageSizes(PaginateLines(NumberedLines(130), 0, 1000)), (std::vector<std::size_t>{130}));
    QCOMPARE(PageSizes(PaginateLines(NumberedLines(130), -1, 100)), (std::vector<std::size_t>{100, 30}));
    QCOMPARE(PageSizes(PaginateLines(NumberedLines(3), 60, 0)), (std::vector<std::size_t>{1, 1, 1}));
  }

  // Pages of option 49 lines; without a line limit the page height still breaks the pages.
  void PrintsPagesToAPdfFile() {
    QCOMPARE(PrintedPages(130, 60), 3);
    QVERIFY(PrintedPages(300, 0) >= 5);
  }

  // What the user typed in the window is printed and kept in the print file.
  void TheWindowPrintsTheEditedText() {
    TempFolder folder;
    const fs::path print_file = folder.Write("PRNTFILE.XXX", "first line\r\nsecond line\r\n");
    testing::RecordingPresenter presenter;
    BusyState busy;
    auto* window = new PrintTextWindow(QString::fromStdString(print_file.string()), {80.0, 60},
                                       PdfChoice(folder / "out.pdf"), presenter, busy);
    QPointer<PrintTextWindow> alive(window);
    QVERIFY(window->Load());
    QCOMPARE(window->text_box()->toPlainText(), QStringLiteral("first line\nsecond line\n"));
    window->show();
    window->text_box()->appendPlainText(QStringLiteral("added ") + QString(90, QLatin1Char('y')));
    window->Print();
    QVERIFY(fs::exists(folder / "out.pdf"));
    QCOMPARE(ReadWholeFile(print_file),
             "first line\r\nsecond line\r\n\r\nadded " + std::string(90, 'y') + "\r\n");
    QVERIFY(presenter.notices.empty());
    QTRY_VERIFY(!alive);  // closed after printing
  }

  // A printer that cannot start is named, and a PDF file is offered instead.
  void APrinterFailureOffersAPdfFile() {
    for (const bool accept : {true, false}) {
      TempFolder folder;
      const fs::path print_file = folder.Write("PRNTFILE.XXX", "text\r\n");
      testing::RecordingPresenter presenter;
      presenter.answer = accept;
      BusyState busy;
      PrintTextWindow window(QString::fromStdString(print_file.string()), {80.0, 60},
                             PdfChoice(folder / "no such folder" / "out.pdf", folder / "instead.pdf"),
                             presenter, busy);
      window.setAttribute(Qt::WA_DeleteOnClose, false);
      window.Load();
      window.show();
      window.Print();
      QCOMPARE(presenter.questions.size(), std::size_t{1});
      QCOMPARE(fs::exists(folder / "instead.pdf"), accept);
      QCOMPARE(window.isVisible(), !accept);
    }
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::PrintingTest)
#include "printing_test.moc"
