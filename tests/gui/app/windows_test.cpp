// The main window's other windows, driven as a user drives them: the wheel that follows the chart,
// the aspect window and the enabled planets, the angles graph after a scan, the options and orb
// editors, the orb file chooser, help and about, and the wheel's printout and export.

#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/ini_storage.h"
#include "graphics/aspect_list.h"
#include "gui/app/desktop_run.h"
#include "output/about_window.h"
#include "scan/angles_graph_file.h"
#include "support/temp_folder.h"

namespace quorvane::gui {
namespace {

namespace fs = std::filesystem;
using testing::DesktopRun;

QString AspectGlyphOfSun(const MainWindow& window) {
  return AspectListBodyGlyph(core::body::kSun, false, window.model().names(), 4);
}

// An orb file whose orbs are all `orb` degrees.
void WriteOrbFile(const fs::path& file, const std::string& orb) {
  std::ofstream out(file, std::ios::binary);
  for (int line = 1; line <= 17; ++line) out << orb << "\r\n";
}

// The lines of the options file with option `number` replaced by `value`, as an editor holds them.
QString OptionsTextWith(const QString& text, int number, const QString& value) {
  QStringList lines = text.split(QLatin1Char('\n'));
  lines[number - 1] = value.leftJustified(7) + QStringLiteral("changed in the editor");
  return lines.join(QLatin1Char('\n'));
}

std::string IniLine(const fs::path& folder, std::string_view key) {
  const std::string text = testing_support::ReadWholeFile(folder / "QUORVANE.INI");
  const std::size_t at = text.find(std::string(key) + "=");
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\r', at) - at);
}

QByteArray FileStart(const QString& file, qint64 bytes) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.read(bytes) : QByteArray();
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The wheel is the main window's picture of the model's chart: a step gives it the new chart,
  // a style change only its style.
  void TheWheelFollowsAStepAndAStyleChange() {
    DesktopRun run;
    const auto window = run.Start();
    QCOMPARE(window->centralWidget(), static_cast<QWidget*>(window->wheel()));
    QVERIFY(window->wheel()->hasChart());
    QCOMPARE(window->wheel()->scene().chart.input.hour, 10);

    window->action(Command::kAddHour)->trigger();
    QCOMPARE(window->wheel()->scene().chart.input.hour, 11);
    QCOMPARE(window->wheel()->scene().chart.header.title, window->model().chart().header.title);

    const double julian_day = window->wheel()->scene().chart.julian_day_ut;
    window->action(Command::kEuropean)->trigger();
    QCOMPARE(window->wheel()->scene().style, WheelStyle::kEuropean);
    QCOMPARE(window->wheel()->scene().chart.julian_day_ut, julian_day);
    window->action(Command::kAmerican)->trigger();
    QCOMPARE(window->wheel()->scene().style, WheelStyle::kAmerican);
  }

  // Declination wins over Helio: the wheel draws the model's one display.
  void TheWheelDrawsTheModelsOneDisplay() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kHelioChart)->trigger();
    QCOMPARE(window->wheel()->scene().chart.display.mode, core::DisplayMode::kHeliocentric);
    window->action(Command::kDeclinationChart)->trigger();
    QCOMPARE(window->wheel()->scene().chart.display.mode, core::DisplayMode::kDeclination);
  }

  // Ctrl+E: unchecking the Sun hides it in the wheel and in the aspect window at once, without a
  // new chart, and the choice is kept in the settings file.
  void EnabledPlanetsHideABodyInTheWheelAndTheAspectWindow() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kAspects)->trigger();
    AspectWindow* aspects = window->aspect_window();
    QVERIFY(aspects && aspects->isVisible());
    const QString sun = AspectGlyphOfSun(*window);
    QVERIFY(aspects->text().contains(sun));

    window->action(Command::kEnabledPlanets)->trigger();
    EnabledPlanetsWindow* planets = window->enabled_planets_window();
    QVERIFY(planets && planets->isVisible());
    run.clock.Set({2026, 12, 13, 10, 7, 0});  // a new chart would be for 10:07
    planets->box(core::body::kSun)->click();

    QVERIFY(!window->model().enabled().IsEnabled(core::body::kSun));
    QVERIFY(!window->wheel()->scene().enabled.IsEnabled(core::body::kSun));
    QVERIFY(aspects->isVisible());
    QVERIFY(!aspects->text().contains(sun));
    QCOMPARE(window->model().input().minute, 0);  // no new computation

    window->close();
    QCOMPARE(IniLine(run.program(), "Enabled_Natal_Planets"),
             "Enabled_Natal_Planets=0" + std::string(20, '1') + std::string(11, '0'));
  }

  // The aspect window describes the chart it was opened on: a new chart closes it.
  void ANewChartClosesTheAspectWindow() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kAspects)->trigger();
    QVERIFY(window->aspect_window()->isVisible());
    window->action(Command::kAddMinute)->trigger();
    QVERIFY(!window->aspect_window()->isVisible());
  }

  void TheAspectWindowComesBackWhereItWas() {
    DesktopRun run;
    QRect placed;
    {
      const auto window = run.Start();
      window->action(Command::kAspects)->trigger();
      AspectWindow* aspects = window->aspect_window();
      const QRect screen = aspects->screen()->availableGeometry();
      aspects->move(screen.topLeft() + QPoint(50, 60));
      aspects->resize(300, 400);
      placed = QRect(aspects->pos(), aspects->size());
      window->close();
    }
    const auto window = run.Start();
    window->action(Command::kAspects)->trigger();
    QCOMPARE(QRect(window->aspect_window()->pos(), window->aspect_window()->size()), placed);
  }

  // F9 and its kin: the graph opens on the scanned values, in the house system scanned, and its
  // place and size survive a restart through the settings file.
  void TheGraphOpensAfterAScanAndKeepsItsPlace() {
    DesktopRun run;
    QRect placed;
    {
      const auto window = run.Start();
      window->action(Command::kKoch)->trigger();
      window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
      AnglesGraphWindow* graph = window->graph_window();
      QVERIFY(graph && graph->isVisible());
      core::RecordingNotifier notifier;
      const std::optional<core::AnglesGraph> file =
          core::ReadAnglesGraphFile(window->model().DayScanFile(), notifier);
      QVERIFY(file);
      QCOMPARE(graph->content().graph.values, file->values);
      QCOMPARE(graph->content().graph.point_count, 361);
      QCOMPARE(graph->content().house_system, QStringLiteral("Koch houses"));
      QVERIFY(graph->content().notes.isEmpty());

      const QRect screen = graph->screen()->availableGeometry();
      graph->move(screen.topLeft() + QPoint(30, 40));
      graph->resize(700, 500);
      placed = QRect(graph->pos(), graph->size());
      QCOMPARE(window->window_settings().angle_graph, graph->geometryTwips());
      window->close();
    }
    const auto window = run.Start();
    window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
    QVERIFY(window->graph_window());
    QCOMPARE(QRect(window->graph_window()->pos(), window->graph_window()->size()), placed);
  }

  // A second scan replaces the graph rather than adding a window.
  void EveryScanReplacesTheGraph() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
    QPointer<AnglesGraphWindow> first = window->graph_window();
    window->action(Command::kGraphNoAnglesNoonToSix)->trigger();
    QTRY_VERIFY(first.isNull());
    QCOMPARE(window->graph_window()->content().graph.start_minute_of_day, 12 * 60);
  }

  // A day on which the home zone's clocks go forward says so under the graph's caption.
  void AClockChangeIsNotedUnderTheGraphsCaption() {
    DesktopRun run;
    testing::SetHomeZoneName(run.program(), "Europe/Berlin");
    run.clock.Set({2026, 3, 29, 10, 0, 30});
    const auto window = run.Start();
    window->action(Command::kGraphNoAnglesMidnightToSix)->trigger();
    QVERIFY(window->graph_window());
    const QStringList notes = window->graph_window()->content().notes;
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().startsWith(QStringLiteral("Europe/Berlin: clocks go forward")),
             qPrintable(notes.first()));
  }

  // Esc in the graph gives the main window the focus.
  void EscInTheGraphReturnsTheFocus() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
    AnglesGraphWindow* graph = window->graph_window();
    graph->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  // Saving in the options editor reads the options again; the wheel draws with them and a bad
  // colour is told once.
  void AnOptionsSaveReloadsTheOptions() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kOptions)->trigger();
    OptionsEditor* editor = window->options_editor();
    QVERIFY(editor && editor->isVisible());
    QString text = OptionsTextWith(editor->textBox()->toPlainText(), 13, QStringLiteral("7"));
    text = OptionsTextWith(text, 100, QStringLiteral("99"));
    editor->textBox()->setPlainText(text);
    QVERIFY(editor->save());
    QCOMPARE(window->model().options()[13], 7.0f);
    QCOMPARE(window->wheel()->scene().options[100], 99.0f);
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QVERIFY(run.presenter.notices[0].text.find("100") != std::string::npos);

    window->action(Command::kAddMultipleHours)->trigger();
    QCOMPARE(window->model().input().hour, 5);  // 10 A.M. and 7 hours
  }

  // "&Select new orb file": the chooser starts at the current orb file; the chosen file's orbs
  // reach the aspect window, and the orb editor's save is followed there too.
  void AChosenOrbFileReachesTheAspectWindow() {
    DesktopRun run;
    WriteOrbFile(run.program() / "NARROW.ORB", "0.01");
    const auto window = run.Start();
    window->action(Command::kAspects)->trigger();
    const QString natal = window->aspect_window()->text();

    run.orb_file_choice = QString::fromStdString((run.program() / "NARROW.ORB").string());
    window->action(Command::kSelectOrbFile)->trigger();
    QCOMPARE(run.orb_chooser_calls.size(), std::size_t{1});
    QCOMPARE(run.orb_chooser_calls[0].second, QString::fromStdString((run.program() / "NATAL.ORB").string()));
    QCOMPARE(window->model().orb_file(), run.program() / "NARROW.ORB");
    QVERIFY(window->aspect_window()->isVisible());
    const QString narrow = window->aspect_window()->text();
    QVERIFY(narrow.size() < natal.size());

    window->action(Command::kEditOrbFile)->trigger();
    OrbEditor* editor = window->orb_editor();
    QVERIFY(editor);
    QCOMPARE(editor->path(), run.orb_file_choice);
    editor->textBox()->setPlainText(QStringLiteral("10\n").repeated(17));
    QVERIFY(editor->save());
    QVERIFY(window->aspect_window()->text().size() > narrow.size());
  }

  void CancelledOrbChoiceChangesNothing() {
    DesktopRun run;
    const auto window = run.Start();
    const fs::path before = window->model().orb_file();
    window->action(Command::kSelectOrbFile)->trigger();
    QCOMPARE(window->model().orb_file(), before);
    QVERIFY(!window->aspect_window());
  }

  // Every help item, and "&Help" in the data window, shows its file in the one help window.
  void EveryHelpItemOpensItsFile() {
    DesktopRun run;
    const auto window = run.Start();
    for (const MenuItem& item : MainMenuItems()) {
      const std::string_view file = HelpFileOf(item.command);
      if (file.empty()) continue;
      window->action(item.command)->trigger();
      HelpWindow* help = window->help_window();
      QVERIFY(help && help->isVisible());
      QCOMPARE(help->helpFileName().toStdString(), std::string(file));
      QCOMPARE(help->windowTitle().toStdString(), std::string(file));
      const std::string shipped = testing_support::ReadWholeFile(run.program() / file);
      QCOMPARE(help->textBox()->toPlainText().left(20).toStdString(), shipped.substr(0, 20));
    }
    QVERIFY(run.presenter.notices.empty());

    window->action(Command::kBasics)->trigger();
    for (QAction* action : window->data_window()->menuBar()->actions()) {
      if (action->text() == QStringLiteral("&Help")) action->trigger();
    }
    QCOMPARE(window->help_window()->helpFileName(), QStringLiteral("OUTPUTD1.HLP"));
  }

  void AMissingHelpFileIsTold() {
    DesktopRun run;
    fs::remove(run.program() / "HINTS.HLP");
    const auto window = run.Start();
    window->action(Command::kHelpHints)->trigger();
    QCOMPARE(run.presenter.Texts(), std::vector<std::string>{"HINTS.HLP Help File Not Found"});
  }

  void AboutOpensItsWindow() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kAbout)->trigger();
    bool shown = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<AboutWindow*>(widget) && widget->isVisible()) shown = true;
    }
    QVERIFY(shown);
  }

  // "&Print" through the print dialog into a PDF file, both page kinds; Cancel prints nothing.
  void TheWheelPrintsToPdf() {
    DesktopRun run;
    QString target;
    run.printer_choice.choose_printer = [&target](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(target);
      return true;
    };
    const auto window = run.Start();
    const std::pair<WheelPageKind, const char*> kinds[] = {{WheelPageKind::kFullPage, "full.pdf"},
                                                           {WheelPageKind::kHalfPage, "half.pdf"}};
    for (const auto& [kind, name] : kinds) {
      target = QString::fromStdString((run.home() / name).string());
      run.wheel_page_kind = kind;
      window->action(Command::kPrintWheel)->trigger();
      QCOMPARE(FileStart(target, 5), QByteArray("%PDF-"));
    }
    target = QString::fromStdString((run.home() / "cancelled.pdf").string());
    run.wheel_page_kind.reset();
    window->action(Command::kPrintWheel)->trigger();
    QVERIFY(!QFile::exists(target));
    QVERIFY(run.presenter.notices.empty());
  }

  // A printout that fails is told, and a PDF file is offered instead.
  void AFailedWheelPrintoutOffersAPdfFile() {
    DesktopRun run;
    const QString failing = QString::fromStdString((run.home() / "no such folder" / "wheel.pdf").string());
    const QString instead = QString::fromStdString((run.home() / "instead.pdf").string());
    run.printer_choice.choose_printer = [failing](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(failing);
      return true;
    };
    run.printer_choice.choose_pdf_file = [instead](QWidget*) -> std::optional<QString> { return instead; };
    run.wheel_page_kind = WheelPageKind::kFullPage;
    const auto window = run.Start();
    window->action(Command::kPrintWheel)->trigger();
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QCOMPARE(run.presenter.notices[0].severity, core::Severity::kError);
    QCOMPARE(run.presenter.questions.size(), std::size_t{1});
    QCOMPARE(FileStart(instead, 5), QByteArray("%PDF-"));
  }

  // "Export wheel..." writes the picture the user named, in its type.
  void TheWheelIsExported() {
    DesktopRun run;
    const auto window = run.Start();
    run.export_file = QString::fromStdString((run.home() / "wheel.svg").string());
    window->action(Command::kExportWheel)->trigger();
    QVERIFY(FileStart(*run.export_file, 400).contains("<svg"));
    run.export_file = QString::fromStdString((run.home() / "missing" / "wheel.png").string());
    window->action(Command::kExportWheel)->trigger();
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QCOMPARE(run.presenter.notices[0].severity, core::Severity::kError);
  }

  // While a scan runs the windows that change what it reads wait for it.
  void TheEnabledPlanetsWaitForAScan() {
    DesktopRun run;
    const auto window = run.Start();
    window->action(Command::kEnabledPlanets)->trigger();
    bool enabled_during_scan = true;
    QTimer::singleShot(0, window.get(),
                       [&] { enabled_during_scan = window->enabled_planets_window()->isEnabled(); });
    window->action(Command::kGraphNoAnglesSixToMidnight)->trigger();
    QVERIFY(!enabled_during_scan);
    QVERIFY(window->enabled_planets_window()->isEnabled());
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::WindowsTest)
#include "windows_test.moc"
