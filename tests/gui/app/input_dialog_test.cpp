// The input dialog: every validation message in its order with the dialog kept open, the hour
// field's conversions when editing ends, the key filters (paste included), the hemisphere
// buttons, the MC nudge, and accepted data reaching the main window whichever button closes.

#include "app/input_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "engine/angles.h"
#include "engine/chart_header.h"
#include "engine/election_data_checks.h"
#include "engine/own_astronomy.h"
#include "gui/app/desktop_run.h"

namespace quorvane::gui {
namespace {

using testing::DesktopRun;

// Both refusal texts are held as std::string, so each case's expected list can be compared
// directly with run.presenter.Texts().
const std::string kDataMessage(core::kElectionDataMessage);
const std::string kLatitudeMessage(core::kHighLatitudeMessage);

// Seattle, 20 March 2027, 9:15 A.M., zone 8 west.
void FillSeattle(const InputFields& f) {
  // Every field gets a valid value, so a case that then changes one or two fields knows those
  // fields alone cause any refusal.
  f.event->setText(QStringLiteral("Opening"));
  f.month->setText(QStringLiteral("3"));
  f.day->setText(QStringLiteral("20"));
  f.year->setText(QStringLiteral("2027"));
  f.hour->setText(QStringLiteral("9"));
  f.minute->setText(QStringLiteral("15"));
  // AM is checked here rather than left as the dialog set it, so the hour 9 is read as morning.
  f.am->setChecked(true);
  f.time_zone->setText(QStringLiteral("8"));
  f.long_deg->setText(QStringLiteral("122"));
  f.long_min->setText(QStringLiteral("25"));
  // The hemisphere comes from the radio buttons; the degree and minute fields hold only the
  // magnitudes 122°25' and 47°36'.
  f.west->setChecked(true);
  f.lat_deg->setText(QStringLiteral("47"));
  f.lat_min->setText(QStringLiteral("36"));
  f.north->setChecked(true);
}

}  // namespace

class InputDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // One failing field per row; every message in order, and the dialog keeps what was typed.
  void RefusedDataKeepsTheDialogOpenWithItsMessages() {
    // The name labels a failing QVERIFY2. The change spoils the Seattle data. The messages are the
    // exact ordered texts the presenter must have received.
    struct Case {
      const char* name;
      std::function<void(const InputFields&)> change;
      std::vector<std::string> messages;
    };
    // The expected lists show one data message per bad field, so two empty fields give two. They
    // also show that the latitude message comes before the data message. 29 February fails because
    // 2027 is no leap year, and 66°01' is one minute past 66°. A zone of -3 with west checked is
    // refused.
    const std::vector<Case> cases = {
        {"month 0", [](const InputFields& f) { f.month->setText("0"); }, {kDataMessage}},
        {"empty month and hour",
         [](const InputFields& f) {
           f.month->clear();
           f.hour->clear();
         },
         {kDataMessage, kDataMessage}},
        {"empty minute", [](const InputFields& f) { f.minute->clear(); }, {kDataMessage}},
        {"empty longitude", [](const InputFields& f) { f.long_min->clear(); }, {kDataMessage}},
        {"empty latitude", [](const InputFields& f) { f.lat_deg->clear(); }, {kDataMessage}},
        {"zone -3 west", [](const InputFields& f) { f.time_zone->setText("-3"); }, {kDataMessage}},
        {"latitude 66 01",
         [](const InputFields& f) {
           f.lat_deg->setText("66");
           f.lat_min->setText("1");
         },
         {kLatitudeMessage}},
        {"year 2100", [](const InputFields& f) { f.year->setText("2100"); }, {kDataMessage}},
        {"day 32", [](const InputFields& f) { f.day->setText("32"); }, {kDataMessage}},
        {"31 April",
         [](const InputFields& f) {
           f.month->setText("4");
           f.day->setText("31");
         },
         {kDataMessage}},
        {"29 February 2027",
         [](const InputFields& f) {
           f.month->setText("2");
           f.day->setText("29");
         },
         {kDataMessage}},
        {"minute 60", [](const InputFields& f) { f.minute->setText("60"); }, {kDataMessage}},
        {"zone 13", [](const InputFields& f) { f.time_zone->setText("13"); }, {kDataMessage}},
        {"longitude 180 01",
         [](const InputFields& f) {
           f.long_deg->setText("180");
           f.long_min->setText("1");
         },
         {kDataMessage}},
        {"latitude minutes 60", [](const InputFields& f) { f.lat_min->setText("60"); }, {kDataMessage}},
        {"latitude 91 with both",
         [](const InputFields& f) { f.lat_deg->setText("91"); },
         {kLatitudeMessage, kDataMessage}},
    };
    // Each case starts a fresh DesktopRun, so presenter texts and model state from one case never
    // reach the next.
    for (const Case& c : cases) {
      DesktopRun run;
      const auto window = run.Start();
      InputDialog dialog(window->model(), run.presenter, window.get());
      dialog.show();
      FillSeattle(dialog.fields());
      c.change(dialog.fields());
      // The hour is read before OK, so the comparison after the click shows that a refused OK
      // leaves the typed hour as it was.
      const QString hour_typed = dialog.fields().hour->text();
      QTest::mouseClick(dialog.fields().ok, Qt::LeftButton);
      QVERIFY2(run.presenter.Texts() == c.messages, c.name);
      QVERIFY2(dialog.isVisible(), c.name);
      QVERIFY2(!dialog.data_accepted(), c.name);
      QCOMPARE(dialog.fields().hour->text(), hour_typed);
      // The clock still runs, which shows the refused data never reached the model;
      // AcceptedDataStopsTheClock shows accepted data stopping it.
      QVERIFY2(window->model().clock_running(), c.name);
    }
  }

  // Choosing Morinus first lets latitude 70°, refused for the other case above, pass with no
  // notice at all.
  void MorinusTakesAHighLatitude() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kMorinus)->trigger();
    InputDialog dialog(window->model(), run.presenter, window.get());
    FillSeattle(dialog.fields());
    dialog.fields().lat_deg->setText(QStringLiteral("70"));
    // AcceptData is called directly on a dialog that was never shown; its bool result alone
    // reports acceptance.
    QVERIFY(dialog.AcceptData());
    QVERIFY(run.presenter.notices.empty());
  }

  // OK while the clock runs: the clock stops and the chart is the one entered.
  void AcceptedDataStopsTheClock() {
    DesktopRun run;
    const auto window = run.Start();
    InputDialog dialog(window->model(), run.presenter, window.get());
    dialog.show();
    FillSeattle(dialog.fields());
    QTest::mouseClick(dialog.fields().ok, Qt::LeftButton);
    QVERIFY(dialog.data_accepted());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!window->model().clock_running());
    // The chart title is the event text followed by " - election chart", so "Opening" gives
    // "Opening - election chart".
    QCOMPARE(window->model().chart().header.title, std::string("Opening - election chart"));
    QCOMPARE(window->model().input().year, 2027);
  }

  void TheHourFieldConvertsWhenEditingEnds() {
    struct Case {
      const char* typed;
      const char* shown;
      bool pm;
    };
    // "15" becomes 3 and "23" becomes 11, both PM. "0" becomes 12 with AM kept. "05" and "12"
    // already lie in 1..12, so they stay as typed, leading zero included.
    for (const Case c : {Case{"15", "3", true}, Case{"0", "12", false}, Case{"05", "05", false},
                         Case{"12", "12", false}, Case{"23", "11", true}}) {
      DesktopRun run;
      const auto window = run.Start();
      InputDialog dialog(window->model(), run.presenter, window.get());
      // AM is checked first, so a case expecting pm true shows the conversion switched to PM, and
      // false shows it left AM alone.
      dialog.fields().am->setChecked(true);
      dialog.fields().hour->setText(QString::fromLatin1(c.typed));
      QCOMPARE(dialog.fields().hour->text(), QString::fromLatin1(c.typed));  // never while typing
      // The editing-finished handler is called directly, without the dialog shown or focus moving.
      dialog.FinishHourEditing(true);
      QCOMPARE(dialog.fields().hour->text(), QString::fromLatin1(c.shown));
      QCOMPARE(dialog.fields().pm->isChecked(), c.pm);
      // None of these hours, midnight included, raises a notice.
      QVERIFY(run.presenter.notices.empty());
    }
  }

  // Enter in the hour field and moving on to the next field end the editing; an empty hour is
  // named once.
  void EnterAndTabEndTheHourEditing() {
    DesktopRun run;
    const auto window = run.Start();
    InputDialog dialog(window->model(), run.presenter, window.get());
    dialog.show();
    // Tab only moves focus in an active window, so the test waits for activation before sending
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.fields().hour->setFocus();
    dialog.fields().hour->setText(QStringLiteral("14"));
    QTest::keyClick(dialog.fields().hour, Qt::Key_Tab);
    // QTRY_COMPARE polls the event loop, because the conversion may run after the Tab key event
    // has been handled.
    QTRY_COMPARE(dialog.fields().hour->text(), QStringLiteral("2"));
    QVERIFY(dialog.fields().pm->isChecked());
    dialog.fields().hour->setFocus();
    dialog.fields().hour->clear();
    QTest::keyClick(dialog.fields().hour, Qt::Key_Tab);
    // A single entry shows that the empty hour is reported once, and the dialog stays open for
    // correction.
    QTRY_COMPARE(run.presenter.Texts(), std::vector<std::string>{"Please fill in a value for birth hour."});
    QVERIFY(dialog.isVisible());
  }

  void KeyFiltersAlsoFilterPastedText() {
    DesktopRun run;
    const auto window = run.Start();
    InputDialog dialog(window->model(), run.presenter, window.get());
    dialog.fields().minute->clear();
    // insert() puts in text the way a paste does, without key events, so this checks that the
    // filtering also happens there. "1a2-.3" keeps only its digits.
    dialog.fields().minute->insert(QStringLiteral("1a2-.3"));
    QCOMPARE(dialog.fields().minute->text(), QStringLiteral("123"));
    dialog.fields().time_zone->clear();
    // The zone field keeps the minus sign and the point but drops the letter, giving "-5.5".
    dialog.fields().time_zone->insert(QStringLiteral("-5.5h"));
    QCOMPARE(dialog.fields().time_zone->text(), QStringLiteral("-5.5"));
    dialog.fields().event->clear();
    // The event field is not filtered; the space and the slash survive.
    dialog.fields().event->insert(QStringLiteral("Wedding 2/3"));
    QCOMPARE(dialog.fields().event->text(), QStringLiteral("Wedding 2/3"));
  }

  void HemisphereButtonsSetTheZonesSign() {
    DesktopRun run;
    const auto window = run.Start();
    InputDialog dialog(window->model(), run.presenter, window.get());
    dialog.show();
    // setChecked without a click sets west without changing the zone, so the later clicks are the
    // only source of the sign changes.
    dialog.fields().west->setChecked(true);
    dialog.fields().time_zone->setText(QStringLiteral("5"));
    // East turns 5 into -5, and west turns it back to 5.
    dialog.fields().east->click();
    QCOMPARE(dialog.fields().time_zone->text(), QStringLiteral("-5"));
    dialog.fields().west->click();
    QCOMPARE(dialog.fields().time_zone->text(), QStringLiteral("5"));
  }

  // "+" twice moves the MC half a degree and shows the Ascendant rising with it; the chart stays.
  void TheMidheavenNudgeLeavesTheChartAlone() {
    DesktopRun run;
    const auto window = run.Start();
    // The chart is copied before the dialog opens, so later checks can compare against the
    // original angles.
    const core::Chart chart = window->model().chart();
    InputDialog dialog(window->model(), run.presenter, window.get());
    // Before any nudge, the dialog shows the chart's own MC.
    QCOMPARE(dialog.fields().midheaven->text().toStdString(), core::PositionText(chart.own_midheaven));
    QTest::mouseClick(dialog.fields().plus, Qt::LeftButton);
    QTest::mouseClick(dialog.fields().plus, Qt::LeftButton);
    // Two clicks give +0.5°, so each click moves the MC by 0.25°. The sum is normalized the way
    // the dialog's value is, so a wrap past 360 still compares equal.
    const double midheaven = core::NormalizeDegrees(chart.own_midheaven + 0.5);
    // Latitude as decimal degrees: 47°36' gives 47 + 36/60 = 47.6.
    const double latitude = chart.input.lat_deg + chart.input.lat_min / 60.0;
    QCOMPARE(dialog.fields().midheaven->text().toStdString(), core::PositionText(midheaven));
    QCOMPARE(dialog.fields().ascendant->text().toStdString(),
             core::PositionText(core::AscendantForMidheaven(midheaven, chart.obliquity, latitude)));
    // The shown Ascendant must differ from the chart's, so a dialog that moved only the MC text
    // would fail.
    QVERIFY(dialog.fields().ascendant->text().toStdString() != core::PositionText(chart.own_ascendant));
    // The model's chart keeps its MC: the nudge only changes what the dialog shows.
    QCOMPARE(window->model().chart().own_midheaven, chart.own_midheaven);
    // One minus click takes back one quarter degree, leaving +0.25°.
    QTest::mouseClick(dialog.fields().minus, Qt::LeftButton);
    QCOMPARE(dialog.fields().midheaven->text().toStdString(),
             core::PositionText(core::NormalizeDegrees(chart.own_midheaven + 0.25)));
  }

  // "New Angles" then Cancel: the data taken stays, and the main window shows its chart.
  void NewAnglesThenCancelKeepsTheNewChart() {
    DesktopRun run;
    const auto window = run.Start();
    QString angles_after_new = QStringLiteral("none");
    // trigger() below blocks inside the dialog's modal loop. A zero-delay single shot therefore
    // runs this lambda once that loop is running and the dialog is the active modal widget.
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
      // A failing QVERIFY inside the lambda returns from the lambda only; the checks after
      // trigger() then fail on the unchanged chart.
      QVERIFY(dialog);
      FillSeattle(dialog->fields());
      QTest::mouseClick(dialog->fields().new_angles, Qt::LeftButton);
      // The MC text is captured after New Angles and before Cancel, to be compared with the main
      // window's chart once the dialog is gone.
      angles_after_new = dialog->fields().midheaven->text();
      QTest::mouseClick(dialog->fields().cancel, Qt::LeftButton);
    });
    window->action(Command::kChangeData)->trigger();
    QCOMPARE(window->model().chart().header.title, std::string("Opening - election chart"));
    QCOMPARE(angles_after_new.toStdString(), core::PositionText(window->model().chart().own_midheaven));
    // The clock toggle is unchecked, which shows that New Angles stopped the clock just as an
    // accepted OK does.
    QVERIFY(!window->action(Command::kClockRunning)->isChecked());
  }
};

}  // namespace quorvane::gui

// QTEST_MAIN supplies main, which creates the application object and runs each private slot as a
// test.
QTEST_MAIN(quorvane::gui::InputDialogTest)
#include "input_dialog_test.moc"
