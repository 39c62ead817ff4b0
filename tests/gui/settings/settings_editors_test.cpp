// The options and orb editors: what they load and save, restoring the defaults, quitting, and
// failed writes that must leave the old file intact.

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "settings/editor_text_file.h"
#include "settings/options_editor.h"
#include "settings/orb_editor.h"

namespace quorvane::gui {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

bool Mentions(const core::RecordingNotifier& notifier, const QString& words) {
  for (const core::Notice& notice : notifier.notices) {
    if (notice.title == core::kWarningTitle && QString::fromStdString(notice.text).contains(words))
      return true;
  }
  return false;
}

// Makes every write into `folder` fail while it lives: the folder becomes read-only, and since
// an administrator may write there anyway, the process may also write no file above 16 bytes.
class FailingWrites {
 public:
  explicit FailingWrites(const QString& folder) : folder_(folder) {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit tiny = previous_;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FailingWrites() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

 private:
  QString folder_;
  rlimit previous_{};
};

const QByteArray kOptions = "8      orb of conjunction\r\n6      orb of sextile\r\n51     home latitude\r\n";
const QByteArray kMaster = "8      orb of conjunction\r\n6      orb of sextile\r\n0      home latitude\r\n";

}  // namespace

class SettingsEditorsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  core::RecordingNotifier notifier_;

  QString PathOf(const QString& name) const { return folder_->filePath(name); }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    Write(PathOf("OPTIONS.OPT"), kOptions);
    Write(PathOf("OPTIONS.MST"), kMaster);
    notifier_.notices.clear();
  }

  void savedBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("as loaded") << "a\nb\n" << false << QByteArray("a\r\nb\r\n");
    QTest::newRow("no line break at the end keeps its last character")
        << "a\nb" << false << QByteArray("a\r\nb\r\n");
    QTest::newRow("one character") << "x" << false << QByteArray("x\r\n");
    QTest::newRow("only one trailing break is dropped") << "a\n\n" << false << QByteArray("a\r\n\r\n");
    QTest::newRow("empty") << "" << false << QByteArray();
    QTest::newRow("a lone line break") << "\n" << false << QByteArray();
    QTest::newRow("pasted CR LF") << "a\r\nb\r\n" << false << QByteArray("a\r\nb\r\n");
    QTest::newRow("Latin-1 stays Latin-1")
        << QString::fromUtf8("caf\u00e9\n") << true << QByteArray("caf\xe9\r\n");
    QTest::newRow("Latin-1 that cannot hold the text")
        << QString::fromUtf8("5 \u20ac\n") << true << QByteArray("5 \xe2\x82\xac\r\n");
    QTest::newRow("UTF-8") << QString::fromUtf8("caf\u00e9\n") << false << QByteArray("caf\xc3\xa9\r\n");
  }

  void savedBytes() {
    QFETCH(QString, text);
    QFETCH(bool, latin1);
    QFETCH(QByteArray, bytes);
    QCOMPARE(SavedEditorBytes(text, latin1 ? TextEncoding::kLatin1 : TextEncoding::kUtf8), bytes);
  }

  void readingGivesOneLineBreakPerLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("latin1");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n" << false;
    QTest::newRow("LF without a last break") << QByteArray("a\nb") << "a\nb\n" << false;
    QTest::newRow("empty") << QByteArray() << "" << false;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\r\n") << QString::fromUtf8("caf\u00e9\n") << true;
  }

  void readingGivesOneLineBreakPerLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, latin1);
    Write(PathOf("x.txt"), bytes);
    const auto read = ReadEditorText(PathOf("x.txt"), nullptr);
    QVERIFY(read);
    QCOMPARE(read->text, text);
    QCOMPARE(read->encoding == TextEncoding::kLatin1, latin1);
  }

  void theShippedFilesSurviveLoadingAndSavingUnchanged() {
    for (const char* name : {"OPTIONS.OPT", "OPTIONS.MST", "NATAL.ORB"}) {
      const QString shipped = QStringLiteral(QUORVANE_SOURCE_DATA_DIR "/") + QLatin1String(name);
      const auto read = ReadEditorText(shipped, nullptr);
      QVERIFY(read);
      QCOMPARE(SavedEditorBytes(read->text, read->encoding), Contents(shipped));
    }
  }

  void aMissingOptionsFileOpensNothing() {
    QVERIFY(!OptionsEditor::Open(PathOf("none/OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_));
    QCOMPARE(notifier_.notices.size(), std::size_t{1});
    QCOMPARE(notifier_.notices[0].title, std::string(core::kWarningTitle));
    QCOMPARE(notifier_.notices[0].text, std::string("OPTIONS.OPT File Not Found"));
  }

  void saveWritesTheTextAndTellsTheOwner() {
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Edit: OPTIONS.OPT"));
    QCOMPARE(editor->textBox()->toPlainText(), QString::fromLatin1(kOptions).replace("\r\n", "\n"));
    QSignalSpy saved(editor.data(), &OptionsEditor::optionsSaved);
    editor->textBox()->setPlainText("9      orb of conjunction\n6      orb of sextile\n");
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")),
             QByteArray("9      orb of conjunction\r\n6      orb of sextile\r\n"));
    QVERIFY(!editor.isNull());  // the editor stays open
    QVERIFY(notifier_.notices.empty());
    delete editor;
  }

  void restoreCopiesTheMasterWithoutReloadingTheOptions() {
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    QSignalSpy saved(editor.data(), &OptionsEditor::optionsSaved);
    QTest::mouseClick(editor->restoreButton(), Qt::LeftButton);
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kMaster);
    QCOMPARE(editor->textBox()->toPlainText(), QString::fromLatin1(kMaster).replace("\r\n", "\n"));
    QCOMPARE(saved.count(), 0);  // the options in memory wait for Save
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kMaster);
    delete editor;
  }

  void aMissingMasterChangesNothing() {
    QFile::remove(PathOf("OPTIONS.MST"));
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    editor->textBox()->setPlainText("an edit not yet saved\n");
    editor->restoreDefaults();
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kOptions);
    QCOMPARE(editor->textBox()->toPlainText(), QStringLiteral("an edit not yet saved\n"));
    QVERIFY(Mentions(notifier_, "OPTIONS.MST cannot be read"));
    delete editor;
  }

  void quitClosesWithoutSaving() {
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    QSignalSpy saved(editor.data(), &OptionsEditor::optionsSaved);
    editor->show();
    editor->textBox()->setPlainText("changed\n");
    QTest::mouseClick(editor->quitButton(), Qt::LeftButton);
    QTRY_VERIFY(editor.isNull());  // deleted once closed
    QCOMPARE(saved.count(), 0);
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kOptions);
  }

  void aFailedSaveKeepsTheOldFileAndTellsNoOne() {
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    QSignalSpy saved(editor.data(), &OptionsEditor::optionsSaved);
    editor->textBox()->setPlainText(QString(2000, QLatin1Char('9')) + "\n");
    {
      const FailingWrites failing(folder_->path());
      QVERIFY(!editor->save());
    }
    QCOMPARE(saved.count(), 0);  // nothing to reload
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kOptions);
    QVERIFY(Mentions(notifier_, "OPTIONS.OPT could not be saved"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files).size(), 2);  // no temporary file left behind
    delete editor;
  }

  void aFailedRestoreKeepsTheOldFile() {
    Write(PathOf("OPTIONS.MST"), QByteArray(2000, '0'));
    QPointer<OptionsEditor> editor =
        OptionsEditor::Open(PathOf("OPTIONS.OPT"), PathOf("OPTIONS.MST"), notifier_);
    QVERIFY(editor);
    {
      const FailingWrites failing(folder_->path());
      editor->restoreDefaults();
    }
    QCOMPARE(Contents(PathOf("OPTIONS.OPT")), kOptions);
    QCOMPARE(editor->textBox()->toPlainText(), QString::fromLatin1(kOptions).replace("\r\n", "\n"));
    QVERIFY(Mentions(notifier_, "could not be restored"));
    delete editor;
  }

  void theOrbEditorSavesToTheFileItLoaded() {
    Write(PathOf("NATAL.ORB"), "8\r\n6\r\n");
    Write(PathOf("WIDE.ORB"), "10\r\n8\r\n");
    QPointer<OrbEditor> editor = OrbEditor::Open(PathOf("WIDE.ORB"), notifier_);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Edit: ") + QDir::toNativeSeparators(PathOf("WIDE.ORB")));
    QSignalSpy saved(editor.data(), &OrbEditor::orbsSaved);
    editor->textBox()->setPlainText("12\n8\n");
    QVERIFY(editor->save());
    QCOMPARE(Contents(PathOf("WIDE.ORB")), QByteArray("12\r\n8\r\n"));
    QCOMPARE(Contents(PathOf("NATAL.ORB")), QByteArray("8\r\n6\r\n"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), PathOf("WIDE.ORB"));
    delete editor;
  }

  void aMissingOrbFileOpensNothing() {
    QVERIFY(!OrbEditor::Open(PathOf("GONE.ORB"), notifier_));
    QVERIFY(Mentions(notifier_, "GONE.ORB File Not Found"));
  }
};

}  // namespace quorvane::gui

QTEST_MAIN(quorvane::gui::SettingsEditorsTest)
#include "settings_editors_test.moc"
