// The help window and the help files, the about window and the file chooser.

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "output/about_window.h"
#include "output/file_choice.h"
#include "output/file_chooser.h"
#include "output/help_window.h"

namespace quorvane::gui {
namespace {

// Creates or truncates the file with the given bytes, by default the single line "8" with CRLF; a
// failed open returns from Touch only.
void Touch(const QString& path, const QByteArray& bytes = "8\r\n") {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The help files the program ships (SHORTCUT.HLP is generated from the main window's menus).
const char* const kHelpFiles[] = {"QUORVANE.HLP", "OPTIONS.HLP",  "OUTPUTD1.HLP",
                                  "SELECT.HLP",   "PRNTFILE.HLP", "ABOUT.HLP",
                                  "HINTS.HLP",    "LICENSE.HLP",  "REVISION.HLP"};

}  // namespace

class OutputWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The notifier is shared by every test function, so init clears it first and each test counts
  // only its own notices.
  core::RecordingNotifier notifier_;
  const QString program_folder_ = QStringLiteral(QUORVANE_PROGRAM_DIR);

 private slots:
  void init() { notifier_.notices.clear(); }

  void everyHelpFileOpensInTheHelpWindow() {
    // With a single folder to search, every help file must come from the program folder.
    HelpWindow window({program_folder_}, notifier_);
    for (const char* name : kHelpFiles) {
      QVERIFY2(window.showHelpFile(QLatin1String(name)), name);
      QCOMPARE(window.windowTitle(), QLatin1String(name));
      // More than 200 characters, so an empty or cut-short file fails.
      QVERIFY2(window.textBox()->toPlainText().size() > 200, name);
    }
    QVERIFY(notifier_.notices.empty());
  }

  void helpFilesArePlainTextThatFitsTheWindow() {
    for (const char* name : kHelpFiles) {
      QFile file(program_folder_ + QLatin1Char('/') + QLatin1String(name));
      QVERIFY2(file.open(QIODevice::ReadOnly), name);
      const QByteArray bytes = file.readAll();
      // A stateful decoder is used so that hasError can report any invalid UTF-8 in the file.
      QStringDecoder utf8(QStringDecoder::Utf8);
      const QString text = utf8.decode(bytes);
      QVERIFY2(!utf8.hasError(), name);
      QVERIFY2(!text.contains(QLatin1Char('\t')), name);
      // Splitting on '\n' leaves any '\r' in the line, so with CRLF endings the 79-character limit
      // includes it; the reported line number counts from 1.
      const QStringList lines = text.split(QLatin1Char('\n'));
      for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].size() <= 79, qPrintable(QStringLiteral("%1 line %2").arg(name).arg(i + 1)));
      }
    }
  }

  void theLicenceTextIsTheProjectsLicence() {
    QFile help(program_folder_ + QStringLiteral("/LICENSE.HLP"));
    // LICENSE is taken one level above the source data folder.
    QFile licence(QStringLiteral(QUORVANE_SOURCE_DATA_DIR "/../LICENSE"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QByteArray text = licence.readAll();
    QVERIFY(text.contains("GNU AFFERO GENERAL PUBLIC LICENSE"));
    // The help file may begin with text of its own but must end with the whole licence, byte for
    // byte.
    QVERIFY2(help.readAll().endsWith(text), "LICENSE.HLP must end with the whole of LICENSE");
  }

  void aNewRequestReplacesTheTextAndCaption() {
    HelpWindow window({program_folder_}, notifier_);
    QVERIFY(window.showHelpFile(QStringLiteral("HINTS.HLP")));
    const QString hints = window.textBox()->toPlainText();
    QVERIFY(window.showHelpFile(QStringLiteral("OPTIONS.HLP")));
    QCOMPARE(window.windowTitle(), QStringLiteral("OPTIONS.HLP"));
    // The second request replaces both the text and the caption, and the window stays shown.
    QVERIFY(window.textBox()->toPlainText() != hints);
    QVERIFY(window.isVisible());
  }

  void theUserFolderComesBeforeTheShippedOne() {
    QTemporaryDir user;
    Touch(user.filePath(QStringLiteral("HINTS.HLP")), "my own hints\n");
    // Folders are searched in list order, so the user's HINTS.HLP is used ahead of the shipped
    // one.
    HelpWindow window({user.path(), program_folder_}, notifier_);
    QVERIFY(window.showHelpFile(QStringLiteral("HINTS.HLP")));
    QCOMPARE(window.textBox()->toPlainText(), QStringLiteral("my own hints\n"));
    QVERIFY(window.showHelpFile(QStringLiteral("ABOUT.HLP")));  // only shipped
    // A file found only in the second folder is returned as that folder's full path.
    QCOMPARE(FindHelpFile(QStringLiteral("ABOUT.HLP"), {user.path(), program_folder_}),
             program_folder_ + QStringLiteral("/ABOUT.HLP"));
  }

  void aMissingHelpFileIsSaid() {
    HelpWindow window({program_folder_}, notifier_);
    QVERIFY(window.showHelpFile(QStringLiteral("HINTS.HLP")));
    QVERIFY(!window.showHelpFile(QStringLiteral("NOSUCH.HLP")));
    QCOMPARE(notifier_.notices.size(), std::size_t{1});
    QCOMPARE(notifier_.notices[0].title, std::string(core::kWarningTitle));
    // The notice has the warning title and the exact text "<name> Help File Not Found".
    QCOMPARE(notifier_.notices[0].text, std::string("NOSUCH.HLP Help File Not Found"));
    // The failed request also empties the box and hides the window, even though HINTS.HLP was
    // shown before it.
    QVERIFY(window.textBox()->toPlainText().isEmpty());
    QVERIFY(!window.isVisible());
    // A name that steps up to a parent folder gives an empty path.
    QVERIFY(FindHelpFile(QStringLiteral("../LICENSE"), {program_folder_}).isEmpty());
  }

  void theOkButtonClosesHelp() {
    HelpWindow window({program_folder_}, notifier_);
    QVERIFY(window.showHelpFile(QStringLiteral("ABOUT.HLP")));
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
  }

  void theAboutWindowDrawsAYellowWordOnADarkShadowAndClosesOnAClick() {
    // The window has no parent; the QPointer turns null once the window deletes itself after the
    // click.
    QPointer<AboutWindow> about = new AboutWindow(QStringLiteral("4.40"));
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QImage image = about->grab().toImage();
    int yellow = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        // Counts pixels that are exactly yellow, and pixels whose three channels are each below 30
        // as dark.
        yellow += pixel == qRgb(255, 255, 0);
        black += qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
      }
    }
    QVERIFY(yellow > 200);
    QVERIFY(black > 200);
    // A right click near the lower-left corner closes the window; QTRY_VERIFY keeps the event loop
    // running until the deferred deletion has happened.
    QTest::mouseClick(about, Qt::RightButton, {}, QPoint(3, about->height() - 3));
    QTRY_VERIFY(about.isNull());
  }

  void fileNamesMatchInAnyCaseAndPreselectByWholeName_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("row");
    const QStringList names = {"A.ORB", "natal.orb", "XNATAL.ORB"};
    // Row 1, "natal.orb", matches "NATAL.ORB" without regard to case; the preset's folder plays no
    // part.
    QTest::newRow("same name in another case") << names << "/elsewhere/NATAL.ORB" << 1;
    // XNATAL.ORB ends with NATAL.ORB but is not the same whole name, so nothing is preselected.
    QTest::newRow("a longer name ending alike is not it")
        << QStringList{"A.ORB", "XNATAL.ORB"} << "/x/NATAL.ORB" << -1;
    // When one name matches exactly and another only without regard to case, the exact one, row 1,
    // wins.
    QTest::newRow("exact case wins") << QStringList{"NATAL.ORB", "natal.orb"} << "/x/natal.orb" << 1;
    // Two matches that ignore case and no exact one are ambiguous, so the result is -1.
    QTest::newRow("two in other cases: none")
        << QStringList{"NATAL.ORB", "natal.orb"} << "/x/Natal.orb" << -1;
    QTest::newRow("empty list") << QStringList{} << "/x/NATAL.ORB" << -1;
    // An empty preset selects nothing, even when the list holds a case-insensitive match.
    QTest::newRow("no preset") << names << "" << -1;
  }

  void fileNamesMatchInAnyCaseAndPreselectByWholeName() {
    QFETCH(QStringList, names);
    QFETCH(QString, preset);
    QFETCH(int, row);
    QCOMPARE(PreselectedRow(names, preset), row);
  }

  void theListHoldsOrbFilesInAnyCase() {
    QTemporaryDir folder;
    // notes.txt and the bare name ORB lack the .ORB ending, and folder.orb is a directory; the
    // remaining files come back sorted without regard to case: A, b, Mixed.
    for (const char* name : {"b.orb", "A.ORB", "Mixed.Orb", "notes.txt", "ORB"}) Touch(folder.filePath(name));
    QDir(folder.path()).mkdir(QStringLiteral("folder.orb"));
    QCOMPARE(FilesMatching(folder.path(), {QStringLiteral("*.ORB")}),
             QStringList({"A.ORB", "b.orb", "Mixed.Orb"}));
  }

  void chosenPaths() {
    // The root folder "/" gives "/NATAL.ORB", with no doubled slash.
    QCOMPARE(ChosenPath(QStringLiteral("/"), QStringLiteral("NATAL.ORB"), QStringLiteral("/p/NATAL.ORB")),
             QStringLiteral("/NATAL.ORB"));
    QCOMPARE(ChosenPath(QStringLiteral("/home/u/"), QStringLiteral("A.ORB"), QStringLiteral("/p/NATAL.ORB")),
             QStringLiteral("/home/u/A.ORB"));
    // With an empty name, the preset path is returned unchanged.
    QCOMPARE(ChosenPath(QStringLiteral("/home/u"), QString(), QStringLiteral("/p/NATAL.ORB")),
             QStringLiteral("/p/NATAL.ORB"));
  }

  void theChooserSelectsTheHighlightedFile() {
    QTemporaryDir folder;
    for (const char* name : {"A.ORB", "NATAL.ORB", "XNATAL.ORB"}) Touch(folder.filePath(name));
    FileChooser chooser(folder.path(), {QStringLiteral("*.ORB")},
                        folder.filePath(QStringLiteral("NATAL.ORB")));
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Select a File"));
    QCOMPARE(chooser.fileList()->count(), 3);
    // The preset's file is highlighted on opening.
    QCOMPARE(chooser.fileList()->currentItem()->text(), QStringLiteral("NATAL.ORB"));
    chooser.fileList()->setCurrentRow(0);
    QTest::mouseClick(chooser.selectButton(), Qt::LeftButton);
    // After the highlight moves to row 0, Select returns that file's full path; QDialog::result is
    // named in full because FileChooser::result returns the path.
    QCOMPARE(chooser.result(), folder.filePath(QStringLiteral("A.ORB")));
    QCOMPARE(chooser.QDialog::result(), int(QDialog::Accepted));
  }

  void selectWithNothingHighlightedKeepsThePreset() {
    QTemporaryDir folder;
    Touch(folder.filePath(QStringLiteral("WIDE.ORB")));
    const QString preset = QStringLiteral("/elsewhere/NATAL.ORB");
    FileChooser chooser(folder.path(), {QStringLiteral("*.ORB")}, preset);
    QCOMPARE(chooser.fileList()->count(), 1);
    // The preset lies in another folder, so nothing is highlighted and Select returns the preset
    // itself.
    QVERIFY(chooser.fileList()->selectedItems().isEmpty());
    chooser.select();
    QCOMPARE(chooser.result(), preset);
  }

  void cancelEmptiesTheResult() {
    QTemporaryDir folder;
    Touch(folder.filePath(QStringLiteral("NATAL.ORB")));
    FileChooser chooser(folder.path(), {QStringLiteral("*.ORB")},
                        folder.filePath(QStringLiteral("NATAL.ORB")));
    QTest::mouseClick(chooser.cancelButton(), Qt::LeftButton);
    QVERIFY(chooser.result().isEmpty());
    // Cancel empties the path and rejects the dialog.
    QCOMPARE(chooser.QDialog::result(), int(QDialog::Rejected));

    FileChooser closed(folder.path(), {QStringLiteral("*.ORB")},
                       folder.filePath(QStringLiteral("NATAL.ORB")));
    closed.show();
    // Escape on a shown chooser also leaves an empty path.
    QTest::keyClick(&closed, Qt::Key_Escape);
    QVERIFY(closed.result().isEmpty());
  }

  void anEmptyFolderListsNothingAndKeepsThePreset() {
    QTemporaryDir folder;
    const QString preset = QStringLiteral("/p/NATAL.ORB");
    FileChooser chooser(folder.path(), {QStringLiteral("*.ORB")}, preset);
    QCOMPARE(chooser.fileList()->count(), 0);
    // With an empty list, Select still returns the preset.
    chooser.select();
    QCOMPARE(chooser.result(), preset);
  }

  void anotherFolderHighlightsNothing() {
    QTemporaryDir first;
    QTemporaryDir second;
    Touch(first.filePath(QStringLiteral("NATAL.ORB")));
    Touch(second.filePath(QStringLiteral("NATAL.ORB")));
    const QString preset = first.filePath(QStringLiteral("NATAL.ORB"));
    FileChooser chooser(first.path(), {QStringLiteral("*.ORB")}, preset);
    // After the folder changes, a file with the preset's name in the new folder is not
    // highlighted.
    chooser.setFolder(second.path());
    QVERIFY(chooser.fileList()->selectedItems().isEmpty());
    chooser.select();
    QCOMPARE(chooser.result(), preset);  // never the same-named file of another folder
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::OutputWindowsTest)
#include "output_windows_test.moc"
