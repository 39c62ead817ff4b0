// The desktop program's one way to write a file: whole or not at all, also when the disk fills
// only as the buffer is flushed.

#include "output/checked_save_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace quorvane::gui {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // A failing QVERIFY or QCOMPARE returns from this helper only; the calling test goes on.
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class CheckedSaveFileTest : public QObject {
  Q_OBJECT

 private slots:
  void replacesTheFileWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("NATAL.ORB"));
    WriteRaw(path, "old content that is longer");
    QString error;
    // The new content is shorter than the old, so any leftover tail would show; the listing,
    // hidden files included, proves that no temporary file stays behind.
    QVERIFY2(WriteFileChecked(path, QByteArray("8      conjunction\r\n"), &error), qPrintable(error));
    QCOMPARE(ReadAll(path), QByteArray("8      conjunction\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("NATAL.ORB")});
  }

  void aWriterThatFailsLeavesTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OPTIONS.OPT"));
    WriteRaw(path, "old");
    QString error;
    // The writer puts half its output on the device and then reports failure, so WriteFileChecked
    // must throw away the partial output.
    const auto half_then_fail = [](QIODevice& device) {
      device.write("half");
      return false;
    };
    QVERIFY(!WriteFileChecked(path, half_then_fail, &error));
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("OPTIONS.OPT")});
  }

  // The child's file size limit makes the buffered bytes fail only when they are flushed, as a
  // full disk does.
  void aFailureAtFlushTimeLeavesTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OPTIONS.OPT"));
    WriteRaw(path, "old");
    // Forking keeps the file size limit inside the child; the parent only checks the outcome and
    // the file.
    const pid_t child = ::fork();
    QVERIFY(child != -1);
    if (child == 0) {
      // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
      // child.
      std::signal(SIGXFSZ, SIG_IGN);
      // A limit of 1000 bytes against 8000 bytes to write, so the buffered data fails when it is
      // flushed.
      const rlimit small{1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &small);
      QString error;
      // The child leaves through _exit, which skips the test framework's teardown; exit code 0
      // means the failure was reported.
      const bool written = WriteFileChecked(path, QByteArray(8000, 'x'), &error);
      ::_exit(written ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A nonzero code or a signal death means the child saw success or never finished.
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the failed flush was reported as a success");
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("OPTIONS.OPT")});
  }

  void aPipeIsNotReplaced() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pipe"));
    // A FIFO stands where the file would go; the write must be refused, and the path must still be
    // a FIFO afterwards and not be replaced by a regular file.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString error;
    QVERIFY(!WriteFileChecked(path, QByteArray("text"), &error));
    QVERIFY2(error.contains(QStringLiteral("not a regular file")), qPrintable(error));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
  }
};

}  // namespace quorvane::gui

// No QApplication is created, because these tests touch only files and processes.
QTEST_APPLESS_MAIN(quorvane::gui::CheckedSaveFileTest)
#include "checked_save_file_test.moc"
