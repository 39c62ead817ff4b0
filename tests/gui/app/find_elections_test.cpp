// The "Find Elections" window run as a user runs it: a short search whose result, double-clicked,
// becomes the election moment with its report; sorting; "Graph this day"; the CSV export; bad
// input; a search that finds nothing; and a cancelled search that changes nothing.

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "app/find_elections_dialog.h"
#include "base/picture_format.h"
#include "base/text_lines.h"
#include "finder/found_election_text.h"
#include "gui/app/desktop_run.h"
#include "scan/day_scan.h"
#include "support/temp_folder.h"

namespace quorvane::gui {
namespace {

using testing::DesktopRun;

// These are the result table's columns that the tests read or click.
constexpr int kDateColumn = 1;
constexpr int kTimeColumn = 2;
constexpr int kScoreColumn = 3;

// qFatal ends the whole test run, because every test here needs this window.
FindElectionsDialog& OpenFindElections(MainWindow& window) {
  window.RunCommand(Command::kFindElections);
  FindElectionsDialog* dialog = window.find_elections_dialog();
  if (!dialog) qFatal("no Find Elections window");
  return *dialog;
}

// Two days from 1 January 2027 at the home place, without a void Moon, five results.
core::ElectionSearchForm ShortSearch() {
  core::ElectionSearchForm form;
  form.first_day = "2027-01-01";
  form.day_count = 2;
  // The count caps the results at five, and the first test checks for exactly five rows.
  form.count = 5;
  form.excluded = {core::FinderFilter::kVoidOfCourse};
  return form;
}

// Starts the search and waits for its end (the wait is a limit, not a measurement).
bool SearchAndWait(FindElectionsDialog& dialog) {
  // The spy is made before StartSearch so that a searchEnded emitted at once is not missed; a
  // refused start returns false without waiting.
  QSignalSpy ended(&dialog, &FindElectionsDialog::searchEnded);
  if (!dialog.StartSearch()) return false;
  // The wait returns false if searchEnded does not come within 60 seconds.
  return ended.wait(60000);
}

QString Cell(const QTableView* table, int row, int column) {
  // The cells are read through the view's own model, so after a header click they come in the
  // order the table shows.
  return table->model()->index(row, column).data().toString();
}

std::vector<QString> Column(const QTableView* table, int column) {
  std::vector<QString> cells;
  for (int row = 0; row < table->model()->rowCount(); ++row) cells.push_back(Cell(table, row, column));
  return cells;
}

void DoubleClickRow(QTableView* table, int row) {
  // Both clicks land on the centre of the score cell of the given row.
  const QRect cell = table->visualRect(table->model()->index(row, kScoreColumn));
  // The first click of a double click, then the second.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QString MomentText(const core::ChartInput& input) {
  // core::ClockText takes the minute of the day, so 14:05 becomes 845; the text matches a table
  // row's date and time cells joined by one space.
  return QString::fromStdString(core::IsoDateText({input.year, input.month, input.day}) + " " +
                                core::ClockText(core::Hour24(input) * 60 + input.minute));
}

}  // namespace

// Each slot starts its own DesktopRun with a fresh program folder and home, so tests share
// nothing.
class FindElectionsTest : public QObject {
  Q_OBJECT

 private slots:
  void ADoubleClickedResultBecomesTheMomentWithItsReport() {
    DesktopRun run;
    const auto window = run.Start();
    // The Cosmodynes report is chosen first so that the test can check it is produced again for
    // the found moment; until a result is chosen the clock keeps running.
    window->RunCommand(Command::kCosmodynes);
    QVERIFY(window->model().clock_running());
    FindElectionsDialog& dialog = OpenFindElections(*window);
    QVERIFY(dialog.isVisible());
    // The form starts at the home place, which is also the longitude 0 and latitude 51 checked
    // after the double click.
    QVERIFY(dialog.fields().place->text().contains(QStringLiteral("0w00 51n29, zone 0")));
    dialog.SetForm(ShortSearch());
    QVERIFY(SearchAndWait(dialog));
    QVERIFY(dialog.result());
    QCOMPARE(dialog.result()->elections.size(), std::size_t{5});
    QTableView* results = dialog.fields().results;
    QCOMPARE(results->model()->rowCount(), 5);

    // Clicking the score's heading puts the highest first; again, the lowest.
    QHeaderView* header = results->horizontalHeader();
    // The click goes 5 pixels inside the score section, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(kScoreColumn) + 5, header->height() / 2));
    std::vector<double> scores;
    for (const QString& score : Column(results, kScoreColumn)) scores.push_back(score.toDouble());
    // Sorted ascending when read backwards means the column runs highest first.
    QVERIFY(std::is_sorted(scores.rbegin(), scores.rend()));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(kScoreColumn) + 5, header->height() / 2));
    scores.clear();
    for (const QString& score : Column(results, kScoreColumn)) scores.push_back(score.toDouble());
    QVERIFY(std::is_sorted(scores.begin(), scores.end()));

    // The row's cells are read before the double click, so the chosen moment can be compared with
    // them afterwards.
    const int row = 1;
    // The date cell's first ten characters are the ISO date that MomentText writes.
    const QString date = Cell(results, row, kDateColumn).left(10);
    const QString time = Cell(results, row, kTimeColumn);
    const QString score = Cell(results, row, kScoreColumn);
    DoubleClickRow(results, row);

    const core::ElectionModel& model = window->model();
    QCOMPARE(MomentText(model.input()), date + QLatin1Char(' ') + time);
    // Choosing a result stops the clock, and the Clock Running action is unchecked to match.
    QVERIFY(!model.clock_running());
    QVERIFY(!window->action(Command::kClockRunning)->isChecked());
    QCOMPARE(model.input().long_deg, 0);
    QCOMPARE(model.input().lat_deg, 51);
    QCOMPARE(model.input().event_name, std::string("Found moment"));
    // The wheel shows the new chart; the Cosmodynes report was produced again for it, and its
    // total net harmony is the score found.
    QCOMPARE(window->wheel()->scene().chart.input, model.input());
    QCOMPARE(model.report_mode(), core::ReportKind::kCosmodynes);
    bool total_found = false;
    for (const std::string& line : model.ShownReport()) {
      if (line.find("TOTALS") == std::string::npos) continue;
      // Only the first TOTALS line is checked, for the score written with the "0.00" picture.
      total_found = line.find(core::FormatPicture(score.toDouble(), "0.00")) != std::string::npos;
      break;
    }
    QVERIFY2(total_found, qPrintable(score));
    // No message was shown at any point of the run.
    QVERIFY(run.presenter.notices.empty());
  }

  void CancellingChangesNothing() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    dialog.SetForm(ShortSearch());
    QVERIFY(SearchAndWait(dialog));
    // The rows, the CSV text and the chart input from the finished short search are kept to
    // compare with after the cancel.
    const std::vector<QString> rows_before = Column(dialog.fields().results, kDateColumn);
    const std::string csv_before = core::FinderResultCsv(*dialog.result(), window->model().names());
    const core::ChartInput input_before = window->model().input();

    core::ElectionSearchForm year = ShortSearch();
    // With 366 days the search is still running when Cancel is clicked, which searching() confirms
    // just after the start.
    year.day_count = 366;
    dialog.SetForm(year);
    QSignalSpy ended(&dialog, &FindElectionsDialog::searchEnded);
    QVERIFY(dialog.StartSearch());
    QVERIFY(dialog.searching());
    QVERIFY(!dialog.fields().search->isEnabled());
    QVERIFY(dialog.fields().cancel->isEnabled());
    QTest::mouseClick(dialog.fields().cancel, Qt::LeftButton);
    // A cancelled search still emits searchEnded.
    QVERIFY(ended.wait(60000));
    QVERIFY(!dialog.searching());
    QVERIFY(dialog.fields().status->text().contains(QStringLiteral("cancelled")));
    // The earlier result stays as it was in the table, in its CSV and in the chart input.
    QCOMPARE(Column(dialog.fields().results, kDateColumn), rows_before);
    QCOMPARE(core::FinderResultCsv(*dialog.result(), window->model().names()), csv_before);
    QCOMPARE(window->model().input(), input_before);
    // Since no result was chosen, the clock is still running.
    QVERIFY(window->model().clock_running());
    QVERIFY(run.presenter.notices.empty());
    QVERIFY(dialog.fields().search->isEnabled());
  }

  void ClosingTheWindowStopsItsSearch() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    core::ElectionSearchForm year = ShortSearch();
    year.day_count = 366;
    dialog.SetForm(year);
    QSignalSpy ended(&dialog, &FindElectionsDialog::searchEnded);
    QVERIFY(dialog.StartSearch());
    // Closing the window during a search ends it with searchEnded, and no result is kept.
    dialog.close();
    QVERIFY(ended.wait(60000));
    QVERIFY(!dialog.result());
  }

  void BadInputIsRefusedWithAMessage() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    core::ElectionSearchForm form = ShortSearch();
    // The refusal message allows clock times up to 24:00, so 25:00 is out of range.
    form.window_end = "25:00";
    dialog.SetForm(form);
    // Clicking the button sends the refusal through the presenter as a warning, and no search
    // starts.
    QTest::mouseClick(dialog.fields().search, Qt::LeftButton);
    QVERIFY(!dialog.searching());
    QCOMPARE(run.presenter.Texts(),
             std::vector<std::string>{
                 "The daily window's end \"25:00\" is not a clock time: type HH:MM, from 00:00 to 24:00."});
    QCOMPARE(run.presenter.notices.front().severity, core::Severity::kWarning);
    form = ShortSearch();
    // With no weekday chosen, StartSearch refuses and returns false.
    form.weekdays = {};
    dialog.SetForm(form);
    QVERIFY(!dialog.StartSearch());
    QCOMPARE(run.presenter.Texts().back(), std::string("No weekday is chosen."));
    QVERIFY(!dialog.result());
  }

  void NoPassingMomentIsSaidPlainly() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    core::ElectionSearchForm form = ShortSearch();
    form.day_count = 1;
    form.window_end = "00:10";
    // A ten-minute window on one day with every filter in kFinderFilters added to the excluded set
    // leaves no moment that passes.
    for (core::FinderFilter filter : core::kFinderFilters) form.excluded.Add(filter);
    dialog.SetForm(form);
    QVERIFY(SearchAndWait(dialog));
    QVERIFY(dialog.result()->elections.empty());
    QCOMPARE(dialog.fields().results->model()->rowCount(), 0);
    QVERIFY2(dialog.fields().status->text().startsWith(
                 QStringLiteral("No moment in the daily window of the 1 day searched passes the filters")),
             qPrintable(dialog.fields().status->text()));
    QVERIFY(run.presenter.notices.empty());  // not an error
    // Either "Graph this day" is disabled or the first tab is not the one shown.
    QVERIFY(!dialog.fields().graph_day->isEnabled() || dialog.fields().tabs->currentIndex() != 0);
  }

  void ExportWritesTheRowsOfTheCommandLine() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    // There is nothing to export before a search has a result.
    QVERIFY(!dialog.fields().export_csv->isEnabled());
    dialog.SetForm(ShortSearch());
    QVERIFY(SearchAndWait(dialog));
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "found.csv";
    QString proposed;
    // The chooser records the offered name and answers with a file in the temporary folder.
    dialog.setCsvFileChooser([&](const QString& offered, QWidget*) -> std::optional<QString> {
      proposed = offered;
      return QString::fromStdString(file.string());
    });
    QTest::mouseClick(dialog.fields().export_csv, Qt::LeftButton);
    // The offered name is built from the search's first day.
    QVERIFY(proposed.endsWith(QStringLiteral("elections-2027-01-01.csv")));
    const std::string written = testing_support::ReadWholeFile(file);
    QCOMPARE(written, core::FinderResultCsv(*dialog.result(), window->model().names()));
    // rfind with position 0 is a starts-with test: the file opens with this CRLF-ended header.
    QVERIFY(written.rfind("kind,date,time,score,moon_sign,moon_next_aspect,passed,contributions\r\n", 0) ==
            0);
    // Result rows and best-of-day rows both follow the header, each after a CRLF.
    QVERIFY(written.find("\r\nresult,2027-01-0") != std::string::npos);
    QVERIFY(written.find("\r\nbest_of_day,2027-01-02,") != std::string::npos);

    // A file that cannot be written is said, and nothing else happens.
    dialog.setCsvFileChooser([&](const QString&, QWidget*) -> std::optional<QString> {
      return QString::fromStdString((folder.path() / "no such folder" / "found.csv").string());
    });
    // ExportCsv returns false, and exactly one error notice is shown.
    QVERIFY(!dialog.ExportCsv());
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QCOMPARE(run.presenter.notices.front().severity, core::Severity::kError);
  }

  void GraphThisDayScansTheDayOfTheChosenResult() {
    DesktopRun run;
    const auto window = run.Start();
    FindElectionsDialog& dialog = OpenFindElections(*window);
    dialog.SetForm(ShortSearch());
    QVERIFY(SearchAndWait(dialog));
    QTableView* results = dialog.fields().results;
    // The best of the second day.
    int row = 0;
    // The loop stops at the first row dated 2027-01-02, or at the row count if there is none,
    // which the next check catches.
    while (row < results->model()->rowCount() && !Cell(results, row, kDateColumn).startsWith("2027-01-02"))
      ++row;
    QVERIFY(row < results->model()->rowCount());
    // "Graph this day" works on the selected row, so the row is selected first.
    results->selectRow(row);
    const QString time = Cell(results, row, kTimeColumn);
    const QString score = Cell(results, row, kScoreColumn);
    QVERIFY(dialog.fields().graph_day->isEnabled());
    QTest::mouseClick(dialog.fields().graph_day, Qt::LeftButton);

    QVERIFY(window->graph_window());
    QCOMPARE(MomentText(window->model().input()), QStringLiteral("2027-01-02 ") + time);
    QVERIFY(!window->model().clock_running());
    // The scan file holds the whole day; the found minute has the score found.
    const std::string scan = testing_support::ReadWholeFile(window->model().DayScanFile());
    const std::vector<std::string> lines = core::SplitTextLines(scan);
    // 7 heading lines, then 1441 lines: one for each minute from 00:00 through 24:00 inclusive.
    QCOMPARE(lines.size(), std::size_t{7 + 1441});
    // The scan file writes the date as month/day/year.
    QCOMPARE(lines[1], std::string("1/2/2027"));
    const int minute = time.left(2).toInt() * 60 + time.right(2).toInt();
    QCOMPARE(QString::fromStdString(lines[7 + minute]), score);
  }
};

}  // namespace quorvane::gui

// QTEST_MAIN builds the main function that runs each slot of FindElectionsTest.
QTEST_MAIN(quorvane::gui::FindElectionsTest)
#include "find_elections_test.moc"
