// The plain parts of the desktop program: the shipped SHORTCUT.HLP against the menu definitions,
// the caption texts, the regional format, the choices made from the screen and the names of
// exported wheel files.

#include <QTemporaryFile>
#include <QTest>

#include "app/command_map.h"
#include "app/main_caption.h"
#include "app/regional_format.h"
#include "app/screen_choices.h"
#include "app/wheel_export_dialog.h"
#include "support/temp_folder.h"

namespace quorvane::gui {

// Qt Test runs each private slot as a separate test case, and no slot keeps state for another.
class AppPartsTest : public QObject {
  Q_OBJECT

 private slots:
  // SHORTCUT.HLP is generated from the menu definitions; a changed shortcut or caption makes
  // this fail, with the new text ready to be copied into data/.
  void ShippedShortcutHelpMatchesTheMenus() {
    const std::string shipped =
        testing_support::ReadWholeFile(std::filesystem::path(QUORVANE_SOURCE_DATA_DIR) / "SHORTCUT.HLP");
    const std::string generated = ShortcutHelpText();
    if (shipped != generated) {
      // The XXXXXX is replaced by unique characters, and setAutoRemove(false) keeps the file after
      // the QTemporaryFile goes out of scope, so the path in the failure message still exists.
      QTemporaryFile expected(QDir::tempPath() + QStringLiteral("/SHORTCUT.HLP.XXXXXX"));
      expected.setAutoRemove(false);
      // If the file cannot be opened, the failure still names it, but the file holds nothing.
      if (expected.open()) expected.write(QByteArray::fromStdString(generated));
      QFAIL(qPrintable(QStringLiteral("data/SHORTCUT.HLP differs from the menus; the current text is in %1")
                           .arg(expected.fileName())));
    }
  }

  void ShortcutHelpNamesEveryShortcut() {
    const std::string help = ShortcutHelpText();
    for (const MenuItem& item : MainMenuItems()) {
      // Menu items without a shortcut have no line to check.
      if (item.shortcut.empty()) continue;
      const std::string line = std::string(item.shortcut) + " ";
      // Each shortcut is looked for with two spaces before it and one after.
      QVERIFY2(help.find("  " + line) != std::string::npos, line.c_str());
      // Each caption, with its access keys dropped, must end some CRLF-terminated line.
      QVERIFY2(help.find(PlainCaption(item.caption) + "\r\n") != std::string::npos, item.caption.data());
    }
  }

  void PlainCaptionsDropTheAccessKeys() {
    // A single & marks an access key and is dropped, "&&" gives one literal &, and the double
    // space in the third case is kept as it is.
    QCOMPARE(PlainCaption("&Add a Day"), std::string("Add a Day"));
    QCOMPARE(PlainCaption("Go bac&k a minute"), std::string("Go back a minute"));
    QCOMPARE(PlainCaption("&File To Print  Window"), std::string("File To Print  Window"));
    QCOMPARE(PlainCaption("Salt && Pepper"), std::string("Salt & Pepper"));
  }

  void CaptionsUseTheProgramsOwnDateAndTimeTexts() {
    const core::LocalDateTime morning{2026, 12, 4, 6, 38, 18};
    // With an empty user name the caption still begins with the space that CaptionPrefix puts
    // before the program's name.
    QCOMPARE(MainCaption(CaptionPrefix(""), morning, false),
             std::string(" QUORVANE (Tropical zodiac) - 04 Dec 2026     6:38:18 AM"));
    // In 12-hour form, hour 0 shows as 12 AM and hour 12 as 12 PM, with the hour unpadded; 24-hour
    // form pads the hour to two digits, as in "06:03:02".
    QCOMPARE(ClockText({2026, 1, 1, 0, 5, 9}, false), std::string("12:05:09 AM"));
    QCOMPARE(ClockText({2026, 1, 1, 12, 0, 0}, false), std::string("12:00:00 PM"));
    QCOMPARE(ClockText({2026, 1, 1, 23, 59, 59}, false), std::string("11:59:59 PM"));
    QCOMPARE(ClockText({2026, 1, 1, 18, 38, 18}, true), std::string("18:38:18"));
    QCOMPARE(ClockText({2026, 1, 1, 6, 3, 2}, true), std::string("06:03:02"));
    QCOMPARE(CaptionPrefix("Ada"), std::string("Ada QUORVANE (Tropical zodiac) - "));
  }

  void TheUserNameIsTheFirstLine() {
    // Everything from the first CRLF on is dropped, a text without a line break is the name as it
    // stands, and an empty text gives an empty name.
    QCOMPARE(UserNameFromText("Ada Lovelace\r\nmore\r\n"), std::string("Ada Lovelace"));
    QCOMPARE(UserNameFromText("Ada"), std::string("Ada"));
    QCOMPARE(UserNameFromText(""), std::string());
  }

  void RegionalFormatsFromLocalePatterns() {
    struct Case {
      const char* date;
      const char* time;
      core::DateOrder order;
      bool twenty_four_hour;
    };
    using core::DateOrder;
    // The date order follows where d, M and y come in the pattern; an h with AP or ap gives a
    // 12-hour clock; H, or an empty time pattern, gives 24 hours; an empty date pattern gives
    // month-day-year.
    for (const Case c : {Case{"M/d/yy", "h:mm AP", DateOrder::kMonthDayYear, false},
                         Case{"dd.MM.yy", "HH:mm", DateOrder::kDayMonthYear, true},
                         Case{"dd/MM/yyyy", "h:mm ap", DateOrder::kDayMonthYear, false},
                         Case{"yyyy-MM-dd", "HH:mm", DateOrder::kYearMonthDay, true},
                         Case{"y/M/d", "H:mm", DateOrder::kYearMonthDay, true},
                         Case{"", "", DateOrder::kMonthDayYear, true}}) {
      const RegionalFormat format = RegionalFormatFromPatterns(c.date, c.time);
      QCOMPARE(format.date_order, c.order);
      QCOMPARE(format.twenty_four_hour, c.twenty_four_hour);
    }
  }

  void ScreenChoicesFollowTheTable() {
    struct Case {
      int width, twips_per_pixel;
      double nominal, factor;
    };
    // Widths of 640 and 800 keep their own nominal width, and 1920 and 2560 are capped at 1024;
    // the factor is 1.5 at 15 twips per pixel, and also at 640 wide, but otherwise 1.2 at 12 or
    // 10.
    for (const Case c :
         {Case{640, 15, 640, 1.5}, Case{640, 12, 640, 1.5}, Case{800, 12, 800, 1.2}, Case{800, 15, 800, 1.5},
          Case{1920, 15, 1024, 1.5}, Case{1920, 12, 1024, 1.2}, Case{2560, 10, 1024, 1.2}}) {
      const ScreenChoices choices = ChooseForScreen(c.width, c.twips_per_pixel);
      QCOMPARE(choices.nominal_drawing_width, c.nominal);
      QCOMPARE(choices.font_step_factor, c.factor);
    }
    // A twip is 1/1440 inch, so 96 dpi gives 1440/96 = 15 and 120 dpi gives 1440/120 = 12.
    QCOMPARE(TwipsPerPixel(96.0), 15);
    QCOMPARE(TwipsPerPixel(120.0), 12);
  }

  void ChartScaleFollowsTheSurfacesShape() {
    // A square 640 by 640 surface gives 225, a taller one gives 244, and a negative width is not
    // refused but gives 300.
    QCOMPARE(ChartScaleFor(640, 640), 225);
    QCOMPARE(ChartScaleFor(960, 640), 338);  // 337.5, halves to even
    QCOMPARE(ChartScaleFor(640, 960), 244);
    QCOMPARE(ChartScaleFor(-640, 480), 300);
  }

  // A typed name keeps an extension the export knows; otherwise the chosen type's is added.
  void ExportedWheelFilesGetTheChosenTypesExtension() {
    const QStringList filters = WheelExportFilters();
    // The cases use the three filters in order as PNG, SVG and PDF.
    QCOMPARE(filters.size(), 3);
    struct Case {
      const char* typed;
      int filter;
      const char* written;
    };
    // ".SVG" is kept under the PNG filter, so known extensions are matched without regard to case;
    // ".2027" is not known, so ".png" goes after it; an empty name stays empty.
    const Case cases[] = {
        {"/tmp/chart", 0, "/tmp/chart.png"},
        {"/tmp/chart", 1, "/tmp/chart.svg"},
        {"/tmp/chart", 2, "/tmp/chart.pdf"},
        {"/tmp/chart.SVG", 0, "/tmp/chart.SVG"},
        {"/tmp/chart.pdf", 1, "/tmp/chart.pdf"},
        {"/tmp/chart.2027", 0, "/tmp/chart.2027.png"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
      QCOMPARE(WheelExportFileName(QString::fromUtf8(c.typed), filters[c.filter]),
               QString::fromUtf8(c.written));
    }
  }
};

}  // namespace quorvane::gui

// QTEST_MAIN builds the main function that runs every slot, and the .moc include supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(quorvane::gui::AppPartsTest)
#include "app_parts_test.moc"
