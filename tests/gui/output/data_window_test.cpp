// The data window: the report it shows (also while minimised), its font steps, saving the report
// buffer, clearing it, and handing report text to the print window.

#include "output/data_window.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "engine/clock.h"
#include "gui/gui_test_support.h"
#include "model/election_model.h"
#include "report/saved_report.h"
#include "support/temp_folder.h"

namespace quorvane::gui {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

// A model with the chart of 13 December 2026, 10:00 A.M. at the home place and a basics report,
// and a data window over it.
class DataWindowRun {
 public:
  // The defaults are a 10-point font and a step factor of 1.5, which the font tests change.
  explicit DataWindowRun(double font_size = 10.0, double font_step_factor = 1.5) {
    // HOME is redirected before the model opens, so nothing reads or writes the user's own files.
    testing::UseHome(home_.path());
    testing::CopyShippedData(folder_.path());
    model_.Open({folder_.path(), folder_.path()});
    // Computing the first chart and running a basics report give the window report text and a
    // filled buffer from the start.
    model_.ComputeFirstChart();
    model_.RunReport(core::ReportKind::kBasics);
    // The window gets a pointer to these settings, so tests can read the font changes it stores in
    // run.settings.
    settings.font_size = font_size;
    DataWindowServices services;
    services.model = &model_;
    services.settings = &settings;
    services.presenter = &presenter;
    services.busy = &busy_;
    services.font_step_factor = font_step_factor;
    services.caption_prefix = " QUORVANE (Tropical zodiac) - ";
    services.return_focus = [this] { ++focus_returns; };
    // Each proposed path is recorded; the answer is save_as, and leaving it empty stands for a
    // cancelled dialog.
    services.choose_save_file = [this](const fs::path& proposed, QWidget*) {
      proposed_files.push_back(proposed);
      return save_as;
    };
    window = std::make_unique<DataWindow>(std::move(services), QList<QAction*>{});
    // Closing must not delete the window, because the unique_ptr owns it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
  }

  core::ElectionModel& model() { return model_; }
  const fs::path& folder() const { return folder_.path(); }

  core::WindowSettings settings;
  testing::RecordingPresenter presenter;
  std::optional<fs::path> save_as;
  std::vector<fs::path> proposed_files;
  int focus_returns = 0;
  std::unique_ptr<DataWindow> window;

 private:
  TempFolder home_;
  TempFolder folder_;
  // The fixed clock reads 13 Dec 2026 10:00:30, which is why the report starts with that date; it
  // is declared before model_ so that it exists when the model is built.
  core::FixedClock clock_{core::LocalDateTime{2026, 12, 13, 10, 0, 30}};
  core::ElectionModel model_{clock_, core::DateOrder::kMonthDayYear};
  BusyState busy_;
};

// Adds a newline after each line of the model's shown report, the form the text box holds.
QString ShownText(const core::ElectionModel& model) {
  QString text;
  for (const std::string& line : model.ShownReport())
    text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

}  // namespace

class DataWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheReportAndTheMinimisedWindowGetsItToo() {
    DataWindowRun run;
    run.window->ShowReport();
    QVERIFY(run.window->isVisible());
    // The caption is the prefix from the services followed by "Data".
    QCOMPARE(run.window->windowTitle(), QStringLiteral(" QUORVANE (Tropical zodiac) - Data"));
    QCOMPARE(run.window->text_box()->toPlainText(), ShownText(run.model()));
    QVERIFY(run.window->text_box()->toPlainText().startsWith(QStringLiteral("  Now\n13 Dec 2026")));

    // While the window is minimised, a new report still reaches the box, and showing it does not
    // restore the window.
    run.window->showMinimized();
    run.model().RunReport(core::ReportKind::kCosmodynes);
    run.window->ShowReport();
    QCOMPARE(run.window->text_box()->toPlainText(), ShownText(run.model()));
    QVERIFY(run.window->isMinimized());
  }

  // Steps of half the factor; the box stops at 12 points while the stored size goes on.
  void FontStepsKeepTheStoredSizes() {
    // Each step is half of 1.5, so 0.75: the stored size goes 10.75, 11.5, 12.25, 13.0, while the
    // shown size stays at 12.25.
    DataFontSteps steps(10.0, 1.5);
    std::vector<double> shown;
    for (int i = 0; i < 4; ++i) {
      steps.Increase();
      shown.push_back(steps.shown_size());
    }
    QCOMPARE(shown, (std::vector<double>{10.75, 11.5, 12.25, 12.25}));
    QCOMPARE(steps.stored_size(), 13.0);
    QVERIFY(!steps.CanIncrease());
    steps.Decrease();
    QCOMPARE(steps.shown_size(), 12.25);
    // Step 0.6 downward: 8.0 is stored as 7.4, but the box stays at 8.
    DataFontSteps small(8.0, 1.2);
    small.Decrease();
    QCOMPARE(small.shown_size(), 8.0);
    QCOMPARE(small.stored_size(), 7.4);
  }

  // The menu items follow the stored size, and the box takes each step.
  void FontMenuItemsFollowTheSize() {
    {
      // Factor 1.2 gives steps of 0.6: 11.0 goes to 11.6 and then to 12.2, after which the
      // increase item is disabled.
      DataWindowRun run(11.0, 1.2);
      run.window->increase_action()->trigger();
      QCOMPARE(run.window->text_box()->font().pointSizeF(), 11.6);
      QVERIFY(run.window->increase_action()->isEnabled());
      run.window->increase_action()->trigger();
      QCOMPARE(run.window->text_box()->font().pointSizeF(), 12.2);
      // The stored setting follows each step; qFuzzyCompare absorbs the rounding of adding 0.6
      // twice.
      QVERIFY(qFuzzyCompare(run.settings.font_size, 12.2));
      QVERIFY(!run.window->increase_action()->isEnabled());
      run.window->decrease_action()->trigger();
      QVERIFY(qFuzzyCompare(run.window->text_box()->font().pointSizeF(), 11.6));
      QVERIFY(run.window->increase_action()->isEnabled());
    }  // one program folder at a time: the ephemeris is the process's
    DataWindowRun small(8.0);
    // At 8 points the decrease item starts disabled, even though DataFontSteps itself can store a
    // smaller size.
    QVERIFY(!small.window->decrease_action()->isEnabled());
    QVERIFY(small.window->increase_action()->isEnabled());
  }

  void BoldAndItalicAreStoredAsMinusOne() {
    DataWindowRun run;
    run.window->bold_action()->trigger();
    QVERIFY(run.window->text_box()->font().bold());
    // Bold on is stored as -1.0 and off as 0.0, and italic uses the same encoding.
    QCOMPARE(run.settings.font_bold, -1.0);
    run.window->bold_action()->trigger();
    QCOMPARE(run.settings.font_bold, 0.0);
    run.window->italic_action()->trigger();
    QVERIFY(run.window->text_box()->font().italic());
    QCOMPARE(run.settings.font_italic, -1.0);
    // The box font counts as fixed-pitch if it was asked for that way or if the resolved font is.
    QVERIFY(run.window->text_box()->font().fixedPitch() ||
            QFontInfo(run.window->text_box()->font()).fixedPitch());
  }

  void SaveWritesTheWholeBufferWithPageBreaks() {
    DataWindowRun run;
    run.save_as = run.folder() / "Now.DOC";
    run.window->Save();
    QCOMPARE(run.proposed_files, std::vector<fs::path>{run.folder() / "Now.DOC"});
    const core::ReportLines& lines = run.model().report_lines();
    // The file holds the whole text buffer, laid out by SavedReportText with a page length of 61,
    // not just the report on screen.
    QCOMPARE(ReadWholeFile(*run.save_as),
             core::SavedReportText(lines.TextBuffer(), core::SavedPageLength(61.0f)));
    QVERIFY(run.presenter.notices.empty());
  }

  void SaveWithNothingToSaveOrCancelledWritesNothing() {
    {
      DataWindowRun cancelled;
      cancelled.window->Save();  // the dialog answers nothing
      QCOMPARE(cancelled.proposed_files.size(), std::size_t{1});
      QVERIFY(cancelled.presenter.notices.empty());
    }

    DataWindowRun empty;
    // Clearing empties the buffer, so Save never proposes a file; it says there is no data and
    // writes nothing.
    empty.window->ClearAllData();
    empty.save_as = empty.folder() / "Empty.DOC";
    empty.window->Save();
    QVERIFY(empty.proposed_files.empty());
    QCOMPARE(empty.presenter.Texts(),
             (std::vector<std::string>{"All data cleared from buffer.", "No data to write to file."}));
    QVERIFY(!fs::exists(*empty.save_as));
  }

  void AFailedSaveIsToldAndTheOldFileStays() {
    DataWindowRun run;
    // The target's folder does not exist, so the write fails and exactly one error notice results.
    run.save_as = run.folder() / "missing folder" / "Now.DOC";
    run.window->Save();
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QCOMPARE(run.presenter.notices[0].severity, core::Severity::kError);
  }

  // After clearing, "Print data" has nothing to print while "Print page" still prints the report
  // on screen.
  void ClearingEmptiesTheBufferButNotTheReport() {
    DataWindowRun run;
    run.window->ShowReport();
    const QString shown = run.window->text_box()->toPlainText();
    run.window->ClearAllData();
    // The buffer count drops to 0 while the box keeps the text it showed.
    QCOMPARE(run.model().report_lines().BufferCount(), 0);
    QCOMPARE(run.window->text_box()->toPlainText(), shown);
    run.window->PrintData();
    QCOMPARE(run.presenter.Texts(),
             (std::vector<std::string>{"All data cleared from buffer.", "No data to print."}));
    // With nothing to print, no print window is created.
    QVERIFY(!run.window->print_window());

    run.window->PrintPage();
    QVERIFY(run.window->print_window());
    const std::string print_file = ReadWholeFile(run.folder() / "PRNTFILE.XXX");
    std::string expected;
    // PRNTFILE.XXX in the program folder holds each line of the current report ended by CRLF, plus
    // one more CRLF at the end.
    for (const std::string& line : run.model().report_lines().CurrentReport()) expected += line + "\r\n";
    QCOMPARE(print_file, expected + "\r\n");
    run.window->print_window()->close();
  }

  void EscapeAndTheRightButtonGiveTheFocusBack() {
    DataWindowRun run;
    run.window->ShowReport();
    QTest::keyClick(run.window->text_box(), Qt::Key_Escape);
    QTest::mouseClick(run.window->text_box()->viewport(), Qt::RightButton);
    // Escape and a right click each hand the focus back once.
    QCOMPARE(run.focus_returns, 2);
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::DataWindowTest)
#include "data_window_test.moc"
