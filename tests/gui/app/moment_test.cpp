// The election moment in the main window: every step and multiple step, the report that follows
// a step, and the one-second clock with its minute work (two ticks in one second, a late tick, a
// tick while a modal window is open).

#include <QDialog>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "gui/app/desktop_run.h"

namespace quorvane::gui {
namespace {

using testing::DesktopRun;

struct Moment {
  int day, hour24, minute;
  friend bool operator==(const Moment&, const Moment&) = default;
};

Moment MomentOf(const core::ChartInput& input) { return {input.day, core::Hour24(input), input.minute}; }

char* toString(const Moment& m) {
  return qstrdup(QStringLiteral("%1 %2:%3").arg(m.day).arg(m.hour24).arg(m.minute).toUtf8());
}

}  // namespace

class MomentTest : public QObject {
  Q_OBJECT

 private slots:
  // From 13 December 10:00 A.M. with the clock running.
  void EveryStepMovesTheMomentAndStopsTheClock() {
    struct Case {
      Command command;
      Moment expected;
    };
    const Case cases[] = {{Command::kAddDay, {14, 10, 0}},    {Command::kBackDay, {12, 10, 0}},
                          {Command::kAddHour, {13, 11, 0}},   {Command::kBackHour, {13, 9, 0}},
                          {Command::kAddMinute, {13, 10, 1}}, {Command::kBackMinute, {13, 9, 59}}};
    for (const Case& c : cases) {
      DesktopRun run;
      const auto window = run.Start();
      window->action(c.command)->trigger();
      QCOMPARE(MomentOf(window->model().input()), c.expected);
      QVERIFY(!window->action(Command::kClockRunning)->isChecked());
      QCOMPARE(window->model().chart().header.title, std::string("Now - election chart"));
      QVERIFY(run.presenter.notices.empty());
    }
  }

  void MultipleStepsTakeTheirOptionsCount() {
    struct Case {
      Command command;
      int option;
      const char* count;
      Moment expected;
      std::size_t messages;
    };
    const Case cases[] = {
        {Command::kAddMultipleHours, 13, "3", {13, 13, 0}, 0},
        {Command::kBackMultipleHours, 14, "2.5", {13, 8, 0}, 0},  // halves to even: 2
        {Command::kAddMultipleMinutes, 15, "90", {13, 11, 30}, 0},
        {Command::kBackMultipleMinutes, 16, "0", {13, 10, 0}, 1},
        {Command::kAddMultipleHours, 13, "-4", {13, 10, 0}, 1},
        {Command::kAddMultipleMinutes, 15, "20000", {13, 10, 0}, 1},
    };
    for (const Case& c : cases) {
      DesktopRun run;
      testing::SetOption(run.program(), c.option, c.count);
      const auto window = run.Start();
      window->action(c.command)->trigger();
      QCOMPARE(MomentOf(window->model().input()), c.expected);
      QCOMPARE(run.presenter.notices.size(), c.messages);
    }
  }

  // The basics follow the moment: a step produces them again for the new chart.
  void AStepProducesTheFollowingReportAgain() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kBasics)->trigger();
    QVERIFY(window->data_window());
    const QString before = window->data_window()->text_box()->toPlainText();
    window->action(Command::kAddHour)->trigger();
    QCOMPARE(window->model().report_mode(), std::optional(core::ReportKind::kBasics));
    QVERIFY(window->data_window()->text_box()->toPlainText() != before);
    QVERIFY(window->data_window()->text_box()->toPlainText().contains(QStringLiteral("11.00 A.M.")));
  }

  void TheClockRunningToggleTakesThePresentMoment() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kAddDay)->trigger();
    run.clock.Set({2026, 12, 13, 14, 34, 10});
    window->action(Command::kClockRunning)->trigger();
    QVERIFY(window->model().clock_running());
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 14, 34}));
    window->action(Command::kClockRunning)->trigger();
    QVERIFY(!window->model().clock_running());
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 14, 34}));  // switched off, the moment stays
  }

  void EachNewMinuteIsHandledOnceAndALateTickStillHandlesIt() {
    DesktopRun run;
    const auto window = run.Start();
    const core::ReportLines& lines = window->model().report_lines();

    run.clock.Set({2026, 12, 13, 10, 0, 59});
    window->OnClockTick();
    QCOMPARE(window->windowTitle(),
             QStringLiteral(" QUORVANE (Tropical zodiac) - 13 Dec 2026     10:00:59 AM"));
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 10, 0}));
    QVERIFY(!window->data_window());

    run.clock.Set({2026, 12, 13, 10, 1, 0});
    window->OnClockTick();
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 10, 1}));
    QCOMPARE(window->model().report_mode(), std::optional(core::ReportKind::kCosmodynes));
    QVERIFY(window->data_window() && window->data_window()->isVisible());
    QVERIFY(window->action(Command::kClockRunning)->isChecked());
    const int after_first = lines.BufferCount();

    window->OnClockTick();  // a second tick within the same second
    QCOMPARE(lines.BufferCount(), after_first);

    run.clock.Set({2026, 12, 13, 10, 3, 7});  // no tick saw 10:02:00
    window->OnClockTick();
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 10, 3}));
    const int after_late = lines.BufferCount();
    QVERIFY(after_late > after_first);
    run.clock.Set({2026, 12, 13, 10, 3, 30});
    window->OnClockTick();
    QCOMPARE(lines.BufferCount(), after_late);
    QCOMPARE(window->windowTitle(),
             QStringLiteral(" QUORVANE (Tropical zodiac) - 13 Dec 2026     10:03:30 AM"));
  }

  // While a message box of a command is open the tick only rewrites the caption; the minute is
  // handled by the first tick after it.
  void ATickDuringAMessageOnlyRewritesTheCaption() {
    DesktopRun run;
    testing::SetOption(run.program(), 13, "0");
    const auto window = run.Start();
    QString caption_during;
    Moment moment_during{};
    run.presenter.while_shown = [&](const core::Notice&) {
      run.clock.Set({2026, 12, 13, 10, 1, 0});
      window->OnClockTick();
      caption_during = window->windowTitle();
      moment_during = MomentOf(window->model().input());
    };
    window->action(Command::kAddMultipleHours)->trigger();
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QVERIFY(caption_during.endsWith(QStringLiteral("10:01:00 AM")));
    QCOMPARE(moment_during, (Moment{13, 10, 0}));
    run.presenter.while_shown = nullptr;
    run.clock.Set({2026, 12, 13, 10, 1, 1});
    window->OnClockTick();
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 10, 1}));
  }

  // A message the minute's work gives every minute is shown in a box once; later it goes to the
  // status bar, so a program left alone never piles up boxes.
  void AMessageFromTheClockIsBoxedOnce() {
    DesktopRun run;
    const auto window = run.Start();
    testing::SetOption(run.program(), 18, "20");  // a home zone out of range: every clock chart fails
    QVERIFY(window->model().ReloadOptions().done);
    for (const int minute : {1, 2, 3}) {
      run.clock.Set({2026, 12, 13, 10, minute, 0});
      window->OnClockTick();
    }
    QCOMPARE(run.presenter.Texts(),
             std::vector<std::string>{"Error in natal input data section. Please correct."});
    QVERIFY(
        window->statusBar()->currentMessage().contains(QStringLiteral("Error in natal input data section")));
  }

  // Any modal window counts, whoever opened it.
  void ATickDuringAModalDialogOnlyRewritesTheCaption() {
    DesktopRun run;
    const auto window = run.Start();
    QDialog dialog(window.get());
    Moment moment_during{};
    QTimer::singleShot(0, &dialog, [&] {
      run.clock.Set({2026, 12, 13, 10, 1, 0});
      window->OnClockTick();
      moment_during = MomentOf(window->model().input());
      dialog.reject();
    });
    dialog.exec();
    QCOMPARE(moment_during, (Moment{13, 10, 0}));
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("10:01:00 AM")));
    window->OnClockTick();
    QCOMPARE(MomentOf(window->model().input()), (Moment{13, 10, 1}));
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::MomentTest)
#include "moment_test.moc"
