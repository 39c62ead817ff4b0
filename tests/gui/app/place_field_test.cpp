// The input dialog's Place field: a city typed by name fills the coordinates and the zone of the
// date and time entered, the zone follows the date, a skipped time offers both readings, typing
// by hand drops the named zone, and without the place database the manual fields keep working.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/input_dialog.h"
#include "gui/app/desktop_run.h"
#include "support/places.h"

namespace quorvane::gui {
namespace {

using testing::DesktopRun;

// The loader ignores its error string and always returns the small test city list, so the catalog
// never fails.
PlaceCatalog FewCities() {
  return PlaceCatalog([](std::string&) { return std::optional(testing_support::FewCities()); });
}

// The input dialog of a started program over `places`, shown.
struct DialogRun {
  // Members are built in declaration order: run, then window from run.Start(), then places, then
  // the dialog that takes &places. The body shows the dialog only after all of them exist.
  explicit DialogRun(PlaceCatalog catalog = FewCities()) : places(std::move(catalog)) { dialog.show(); }

  const InputFields& fields() const { return dialog.fields(); }

  DesktopRun run;
  std::unique_ptr<MainWindow> window = run.Start();
  PlaceCatalog places;
  InputDialog dialog{window->model(), run.presenter, window.get(), &places};
};

// Sets a field as typing does (so that edits by hand are told from the dialog's own).
void TypeInto(QLineEdit* field, const QString& text) {
  // Focus and select-all make the following key clicks replace the whole text as real key events,
  // which the dialog counts as typing by hand.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// 1 July 2027, 9:15 A.M.
void FillJulyMorning(const InputFields& f) {
  f.month->setText(QStringLiteral("7"));
  f.day->setText(QStringLiteral("1"));
  f.year->setText(QStringLiteral("2027"));
  f.hour->setText(QStringLiteral("9"));
  f.minute->setText(QStringLiteral("15"));
  f.am->setChecked(true);
}

// Types the name, closes the completion list (as Esc does) and presses Enter: the name is looked
// up as typed.
void ChooseByName(const InputFields& f, const QString& name) {
  TypeInto(f.place, name);
  // With the popup hidden, Enter reaches the field instead of the completer, so the text is looked
  // up exactly as typed.
  f.place->completer()->popup()->hide();
  QTest::keyClick(f.place, Qt::Key_Return);
}

}  // namespace

class PlaceFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void TheCityNameAloneGivesSeattlesPlaceAndZone() {
    DialogRun d;
    // The structured binding names DialogRun's four members in their declaration order.
    auto& [run, window, places, dialog] = d;
    const InputFields& f = dialog.fields();
    FillJulyMorning(f);
    ChooseByName(f, QStringLiteral("Seattle"));
    QCOMPARE(run.presenter.Texts(), std::vector<std::string>{});
    QVERIFY(dialog.isVisible());  // Enter in the Place field is not OK
    // The typed name is replaced by the catalog's full name.
    QCOMPARE(f.place->text(), QStringLiteral("Seattle, Washington, US"));
    QCOMPARE(f.long_deg->text(), QStringLiteral("122"));
    // The catalog's coordinates replace whatever was in the fields: here 122°20' west and 47°36'
    // north.
    QCOMPARE(f.long_min->text(), QStringLiteral("20"));
    QVERIFY(f.west->isChecked());
    QCOMPARE(f.lat_deg->text(), QStringLiteral("47"));
    QCOMPARE(f.lat_min->text(), QStringLiteral("36"));
    QVERIFY(f.north->isChecked());
    // 1 July falls in summer time, so the zone is 7, not 8.
    QCOMPARE(f.time_zone->text(), QStringLiteral("7"));
    QVERIFY(f.zone_note->text().startsWith(QStringLiteral("America/Los_Angeles: zone 7")));

    // Winter: the zone follows the date typed.
    TypeInto(f.month, QStringLiteral("1"));
    // Typing a January month moves the zone to 8; August moves it back to 7, and the final January
    // leaves 8 for the OK.
    QCOMPARE(f.time_zone->text(), QStringLiteral("8"));
    TypeInto(f.month, QStringLiteral("8"));
    QCOMPARE(f.time_zone->text(), QStringLiteral("7"));
    TypeInto(f.month, QStringLiteral("1"));

    QTest::mouseClick(f.ok, Qt::LeftButton);
    QVERIFY(dialog.data_accepted());
    const core::ElectionModel& model = window->model();
    // The accepted zone is the January one, and the clock takes over the named zone as well.
    QCOMPARE(model.input().time_zone, 8.0f);
    QCOMPARE(model.input().long_deg, 122);
    QCOMPARE(model.clock_zone().name(), std::string("America/Los_Angeles"));
  }

  void TheCompletionListOffersCitiesByTheirBeginning() {
    DialogRun d;
    auto& [run, window, places, dialog] = d;
    PlaceField* field = dialog.fields().place;
    TypeInto(field, QStringLiteral("seatt"));
    // Matching is by beginning and ignores case: "seatt" finds Seattle.
    QCOMPARE(field->Completions(), QStringList{QStringLiteral("Seattle, Washington, US")});
    TypeInto(field, QStringLiteral("zuri"));  // no accent typed
    // The unaccented "zuri" still finds the accented name.
    QCOMPARE(field->Completions(), QStringList{QString::fromUtf8("Z\u00fcrich, Zurich, CH")});
    TypeInto(field, QStringLiteral("spring"));
    // Both Springfields are offered, Massachusetts first; the later Enter test shows the first one
    // is the one highlighted.
    QCOMPARE(field->Completions(), (QStringList{QStringLiteral("Springfield, Massachusetts, US"),
                                                QStringLiteral("Springfield, Illinois, US")}));
    TypeInto(field, QStringLiteral("xyz"));
    QVERIFY(field->Completions().isEmpty());
  }

  void ANameOfSeveralPlacesOrNoneIsSaidAndChangesNothing() {
    DialogRun d;
    auto& [run, window, places, dialog] = d;
    const InputFields& f = dialog.fields();
    const QString longitude = f.long_deg->text();
    ChooseByName(f, QStringLiteral("Springfield"));
    ChooseByName(f, QStringLiteral("Atlantis"));
    QCOMPARE(run.presenter.notices.size(), std::size_t{2});
    // An ambiguous name gives one notice that counts the matches and lists them.
    QVERIFY(run.presenter.Texts()[0].find("2 places are called \"Springfield\"") != std::string::npos);
    QVERIFY(run.presenter.Texts()[0].find("Springfield, Illinois, US") != std::string::npos);
    QCOMPARE(run.presenter.Texts()[1],
             std::string("There is no place called \"Atlantis\" in the place list."));
    // Neither the ambiguous name nor the unknown one changes the coordinates or sets a named zone.
    QCOMPARE(f.long_deg->text(), longitude);
    QVERIFY(!dialog.named_zone());
    // Adding the state makes the name unique, which fills longitude 89 and the Chicago zone.
    ChooseByName(f, QStringLiteral("Springfield, Illinois"));
    QCOMPARE(f.long_deg->text(), QStringLiteral("89"));
    QCOMPARE(dialog.named_zone()->name(), std::string("America/Chicago"));

    // Enter while the list is open takes the place it highlights: the largest of the name.
    TypeInto(f.place, QStringLiteral("Springfield"));
    QVERIFY(f.place->completer()->popup()->isVisible());
    QTest::keyClick(f.place, Qt::Key_Return);
    QCOMPARE(f.place->text(), QStringLiteral("Springfield, Massachusetts, US"));
    QCOMPARE(dialog.named_zone()->name(), std::string("America/New_York"));
    // Taking the highlighted entry raises no notice; the count is still the two from before.
    QCOMPARE(run.presenter.notices.size(), std::size_t{2});
  }

  void ASkippedTimeOffersBothReadings() {
    DialogRun d;
    auto& [run, window, places, dialog] = d;
    const InputFields& f = dialog.fields();
    FillJulyMorning(f);
    ChooseByName(f, QStringLiteral("Seattle"));
    // For an ordinary time only one reading exists, so the choice box stays hidden.
    QVERIFY(f.zone_reading->isHidden());
    f.month->setText(QStringLiteral("3"));
    f.day->setText(QStringLiteral("14"));
    // These are plain setText calls, yet the zone still follows. With AM checked from
    // FillJulyMorning, 14 March 2027 at 2:30 is a time the clocks skip in this zone.
    f.hour->setText(QStringLiteral("2"));
    f.minute->setText(QStringLiteral("30"));
    QVERIFY(!f.zone_reading->isHidden());
    QCOMPARE(f.zone_reading->count(), 2);
    // Until one is chosen, the first reading, zone 8, is used.
    QCOMPARE(f.time_zone->text(), QStringLiteral("8"));
    QVERIFY(f.zone_note->text().contains(QStringLiteral("does not exist")));
    f.zone_reading->setCurrentIndex(1);
    // activated is emitted by hand because Qt emits it only on user interaction, not on
    // setCurrentIndex.
    emit f.zone_reading->activated(1);
    QCOMPARE(f.time_zone->text(), QStringLiteral("7"));
    QTest::mouseClick(f.ok, Qt::LeftButton);
    QVERIFY(dialog.data_accepted());
    // OK keeps the chosen reading, zone 7, and the clock still gets the named zone.
    QCOMPARE(window->model().input().time_zone, 7.0f);
    QCOMPARE(window->model().clock_zone().name(), std::string("America/Los_Angeles"));
  }

  void TypingTheZoneOrPlaceByHandDropsTheNamedZone() {
    // Each pass edits one thing by hand: the zone, the longitude minutes, or the hemisphere.
    for (const char* what : {"zone", "longitude", "hemisphere"}) {
      DialogRun d;
      auto& [run, window, places, dialog] = d;
      const InputFields& f = dialog.fields();
      FillJulyMorning(f);
      ChooseByName(f, QStringLiteral("Seattle"));
      QVERIFY(dialog.named_zone());
      if (std::string(what) == "zone") {
        TypeInto(f.time_zone, QStringLiteral("6"));
      } else if (std::string(what) == "longitude") {
        TypeInto(f.long_min, QStringLiteral("25"));
      } else {
        // East and then west ends on the same hemisphere, yet the clicks still count as a hand
        // edit.
        f.east->click();
        f.west->click();
      }
      QVERIFY2(!dialog.named_zone(), what);
      // Dropping the named zone also empties the place name.
      QVERIFY2(f.place->text().isEmpty(), what);
      // The date no longer moves the zone typed.
      const QString zone = f.time_zone->text();
      TypeInto(f.month, QStringLiteral("1"));
      // Without a named zone, a new month leaves the typed zone as it is.
      QCOMPARE(f.time_zone->text(), zone);
      QTest::mouseClick(f.ok, Qt::LeftButton);
      QVERIFY2(dialog.data_accepted(), what);
      // The accepted data carries a plain, unnamed zone holding the typed number.
      QVERIFY2(!window->model().clock_zone().is_named(), what);
      QCOMPARE(window->model().input().time_zone, zone.toFloat());
    }
  }

  void WithoutThePlaceDatabaseTheFieldsStillWork() {
    // This loader fails: it writes an error text and returns no database.
    DialogRun d(PlaceCatalog([](std::string& error) -> std::optional<core::PlaceDatabase> {
      error = "The place list cannot be used: libgeonames.so.0 is not installed.";
      return std::nullopt;
    }));
    auto& [run, window, places, dialog] = d;
    const InputFields& f = dialog.fields();
    TypeInto(f.place, QStringLiteral("Sea"));
    // The failure is not raised while typing; it shows only in the zone note together with the
    // instructions.
    QVERIFY(run.presenter.notices.empty());  // typing is not interrupted by a box
    QVERIFY(!f.zone_note->isHidden());
    QVERIFY(f.zone_note->text().contains(QStringLiteral("libgeonames.so.0 is not installed")));
    QVERIFY(f.zone_note->text().contains(QStringLiteral("Type the time zone, longitude and latitude")));
    // Enter in the Place field raises the failure once as a notice, and the dialog stays open.
    QTest::keyClick(f.place, Qt::Key_Return);
    QCOMPARE(run.presenter.notices.size(), std::size_t{1});
    QVERIFY(dialog.isVisible());
    FillJulyMorning(f);
    // The manual fields are filled as Seattle's would be, and OK accepts them without any
    // database.
    f.time_zone->setText(QStringLiteral("7"));
    f.long_deg->setText(QStringLiteral("122"));
    f.long_min->setText(QStringLiteral("20"));
    f.west->setChecked(true);
    f.lat_deg->setText(QStringLiteral("47"));
    f.lat_min->setText(QStringLiteral("36"));
    QTest::mouseClick(f.ok, Qt::LeftButton);
    QVERIFY(dialog.data_accepted());
    QCOMPARE(window->model().input().long_deg, 122);
  }
};

}  // namespace quorvane::gui

// QTEST_MAIN supplies main, which creates the application object and runs each private slot in
// turn.
QTEST_MAIN(quorvane::gui::PlaceFieldTest)
#include "place_field_test.moc"
