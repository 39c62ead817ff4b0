// "Choose home city" in the options editor: the city's place and zone go into options 18 to 24
// and line 131 of the text, every other line stays byte for byte, Save writes it and Undo takes
// it back; the city chooser looks a typed name up and says what it cannot find.

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/clock.h"
#include "places/place_field.h"
#include "settings/home_city_dialog.h"
#include "settings/option_values.h"
#include "settings/options_editor.h"
#include "support/places.h"

namespace quorvane::gui {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<QByteArray> Lines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

core::Place SeattlePlace() { return testing_support::FewCities().Find("Seattle").places.front(); }

}  // namespace

class HomeCityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  core::RecordingNotifier notifier_;
  PlaceCatalog places_{[](std::string&) { return std::optional(testing_support::FewCities()); }};
  core::FixedClock summer_{core::LocalDateTime{2027, 7, 1, 12, 0, 0}};

  QString PathOf(const QString& name) const { return folder_->filePath(name); }

  // The editor on a copy of the shipped OPTIONS.OPT (130 lines, CR LF).
  OptionsEditor* OpenEditor(const core::Clock& clock) {
    QFile::copy(QStringLiteral(QUORVANE_SOURCE_DATA_DIR "/OPTIONS.OPT"), PathOf("OPTIONS.OPT"));
    QFile::setPermissions(PathOf("OPTIONS.OPT"), QFile::ReadOwner | QFile::WriteOwner);
    OptionsEditor* editor = OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    if (editor) {
      editor->setHomeCityServices({&places_, &clock, [](PlaceCatalog&, core::Notifier&, QWidget*) {
                                     return std::optional(SeattlePlace());
                                   }});
    }
    return editor;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    notifier_.notices.clear();
  }

  void theHomeCityChangesItsLinesOnly() {
    QPointer<OptionsEditor> editor = OpenEditor(summer_);
    QVERIFY(editor);
    const QByteArray shipped = Contents(PathOf("OPTIONS.OPT"));
    QTest::mouseClick(editor->homeCityButton(), Qt::LeftButton);
    QVERIFY(notifier_.notices.empty());
    QVERIFY(!editor->noteLabel()->isHidden());
    QVERIFY(editor->noteLabel()->text().contains(QStringLiteral("zone 7 now")));
    QVERIFY(editor->textBox()->document()->isModified());
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), shipped);  // nothing written before Save

    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    const QList<QByteArray> before = Lines(shipped);
    const QList<QByteArray> after = Lines(Contents(PathOf("OPTIONS.OPT")));
    QCOMPARE(before.size(), 130);
    QCOMPARE(after.size(), 131);
    for (int line = 1; line <= 130; ++line) {
      if (line < core::option::kHomeTimeZone || line > core::option::kHomeLatitudeSouth)
        QCOMPARE(after[line - 1], before[line - 1]);
    }
    QCOMPARE(after[130], QByteArray("America/Los_Angeles  home time zone by name (- for none)\r"));

    core::OptionValues options;
    QVERIFY(core::LoadOptions(PathOf("OPTIONS.OPT").toStdString(), options).loaded);
    QCOMPARE(options[core::option::kHomeTimeZone], 7.0f);
    QCOMPARE(options[core::option::kHomeLongitudeDegrees], 122.0f);
    QCOMPARE(options[core::option::kHomeLongitudeMinutes], 20.0f);
    QCOMPARE(options[core::option::kHomeLongitudeEast], 0.0f);
    QCOMPARE(options[core::option::kHomeLatitudeDegrees], 47.0f);
    QCOMPARE(options[core::option::kHomeLatitudeMinutes], 36.0f);
    QCOMPARE(options[core::option::kHomeLatitudeSouth], 0.0f);
    QCOMPARE(options.HomeZoneName(), std::string("America/Los_Angeles"));
    editor->close();
  }

  void theZoneIsTheOffsetNowAndUndoTakesTheCityBack() {
    const core::FixedClock winter{core::LocalDateTime{2027, 1, 15, 12, 0, 0}};
    QPointer<OptionsEditor> editor = OpenEditor(winter);
    QVERIFY(editor);
    const QString before = editor->textBox()->toPlainText();
    QVERIFY(editor->applyHomeCity(SeattlePlace()));
    const QStringList lines = editor->textBox()->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines[core::option::kHomeTimeZone - 1].startsWith(QStringLiteral("8      home time zone")));
    editor->textBox()->undo();
    QCOMPARE(editor->textBox()->toPlainText(), before);
    editor->close();
  }

  void aShortTextIsLeftAsItIs() {
    QPointer<OptionsEditor> editor = OpenEditor(summer_);
    QVERIFY(editor);
    editor->textBox()->setPlainText(QStringLiteral("8      orb\n6      orb\n"));
    QVERIFY(!editor->applyHomeCity(SeattlePlace()));
    QCOMPARE(editor->textBox()->toPlainText(), QStringLiteral("8      orb\n6      orb\n"));
    QCOMPARE(notifier_.notices.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(notifier_.notices.front().text)
                .startsWith(QStringLiteral("The options text has 2 lines")));
    editor->close();
  }

  void theChooserLooksTheTypedNameUp() {
    HomeCityDialog dialog(places_, notifier_);
    dialog.show();
    QTest::keyClicks(dialog.placeField(), QStringLiteral("Atlantis"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(notifier_.notices.size(), std::size_t{1});
    dialog.placeField()->clear();
    QTest::keyClicks(dialog.placeField(), QStringLiteral("Seattle"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosen());
    QCOMPARE(dialog.chosen()->zone, std::string("America/Los_Angeles"));
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::HomeCityTest)
#include "home_city_test.moc"
