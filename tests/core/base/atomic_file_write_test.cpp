// The one writer of the program's files: whole files or none, links followed, pipes and devices
// written straight, and nothing left behind by a write that was killed.

#include "base/atomic_file_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

// Everything in the folder but the names given.
std::vector<std::string> OtherEntries(const fs::path& folder, std::initializer_list<std::string> known) {
  // Collects the name of every entry that is not in the known list. The order follows
  // directory_iterator, which is unspecified, so callers only test whether the result is empty.
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

// The old text is longer than the new one, so a write in place that did not truncate would leave
// "new" followed by the rest of the old text and fail the content check.
TEST(WriteFileAtomically, ReplacesAFileWholeAndKeepsItsPermissions) {
  TempFolder folder;
  const fs::path file = folder.Write("REPORT.DOC", "old text that is longer");
  // A mode other than the creation default, so the check below can tell a kept mode from a fresh
  // one.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "new", error)) << error;
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Only the target remains, so the temporary used to build the new content was renamed into place
  // or removed.
  EXPECT_TRUE(OtherEntries(folder.path(), {"REPORT.DOC"}).empty());
}

TEST(WriteFileAtomically, MakesAFileThatIsNotThereYet) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / "new.csv", "a\r\nb\r\n", error)) << error;
  EXPECT_EQ(ReadWholeFile(folder / "new.csv"), "a\r\nb\r\n");
}

TEST(WriteFileAtomically, LeavesAFileNamedLikeAnOldTemporaryAlone) {
  TempFolder folder;
  // A file already carrying the ".part" name must be neither overwritten nor deleted by the write
  // of scan.csv.
  folder.Write("scan.csv.part", "the user's own file");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / "scan.csv", "scan", error)) << error;
  EXPECT_EQ(ReadWholeFile(folder / "scan.csv.part"), "the user's own file");
}

TEST(WriteFileAtomically, WritesTheTargetOfASymbolicLinkAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  const fs::path target = folder.Write("real/report.txt", "old");
  // A relative link target, resolved against the link's own folder; the next line makes an
  // absolute link to a file that does not exist yet.
  fs::create_symlink("real/report.txt", folder / "link.txt");
  fs::create_symlink(folder / "real" / "new.txt", folder / "dangling.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / "link.txt", "through the link", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(folder / "dangling.txt", "made at the target", error)) << error;
  // Both names are still links after the writes, so the writer replaced the file they point to and
  // left the links themselves alone.
  EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.txt"));
  EXPECT_EQ(ReadWholeFile(target), "through the link");
  EXPECT_EQ(ReadWholeFile(folder / "real" / "new.txt"), "made at the target");
}

TEST(WriteFileAtomically, WritesStraightIntoAPipe) {
  TempFolder folder;
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO blocks until the other end is opened too, so the reader must already be waiting
  // on another thread or the write would hang; get() then waits for the reader to finish.
  std::future<std::string> read = std::async(std::launch::async, [&pipe] { return ReadWholeFile(pipe); });
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(pipe, "through the pipe", error)) << error;
  EXPECT_EQ(read.get(), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(pipe));
  // Writing straight into the pipe leaves no temporary beside it.
  EXPECT_TRUE(OtherEntries(folder.path(), {"pipe"}).empty());
}

TEST(WriteFileAtomically, WritesStraightIntoAPipeNamedByTheSystemsLinks) {
  // /dev/stdout of a program whose output goes into a pipe is such a link.
  int ends[2];
  // The write end is closed before ASSERT_TRUE so that a failed assertion, which returns from the
  // test, does not leak the descriptor.
  ASSERT_EQ(::pipe(ends), 0);
  std::string error;
  const bool written =
      WriteFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), "into the pipe", error);
  ::close(ends[1]);
  ASSERT_TRUE(written) << error;
  char buffer[64] = {};
  // A single read suffices because the write has finished before it and the text is shorter than
  // the buffer.
  const ssize_t read = ::read(ends[0], buffer, sizeof buffer);
  ::close(ends[0]);
  // A failed read returns -1; it is mapped to an empty string so the comparison fails instead of
  // building a string with a huge length.
  EXPECT_EQ(std::string(buffer, read > 0 ? static_cast<std::size_t>(read) : 0), "into the pipe");
}

TEST(WriteFileAtomically, WritesStraightIntoADeviceAndReportsAFullOne) {
  std::string error;
  // Writes to /dev/null succeed and discard the bytes; the device must still be a character device
  // afterwards, not a regular file renamed over it.
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "nothing", error)) << error;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // Every write to /dev/full fails with ENOSPC, and the message carries the path followed by the
  // system's text for that error.
  EXPECT_FALSE(WriteFileAtomically("/dev/full", "too much", error));
  EXPECT_EQ(error, "Cannot write the file /dev/full: No space left on device.");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(WriteFileAtomically, RefusesFoldersAndFoldersThatAreNotThere) {
  TempFolder folder;
  std::string error;
  // Passing the folder itself must fail, not replace the folder.
  EXPECT_FALSE(WriteFileAtomically(folder.path(), "text", error));
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
  // The parent folder is missing, and the error ends with the system's message for ENOENT after
  // the file name.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "REPORT.DOC", "text", error));
  EXPECT_NE(error.find("REPORT.DOC: No such file or directory"), std::string::npos) << error;
}

// A child process is stopped by the system in the middle of writing a large file (its file size
// limit kills it as the write crosses half of the new content), as a crash or a kill would.
TEST(WriteFileAtomically, AWriteKilledHalfwayLeavesTheOldFileAndTheNextWriteCleansUp) {
  TempFolder folder;
  const std::string old_text = "the old content, whole\r\n";
  const fs::path file = folder.Write("scan.csv", old_text);
  const std::string large(8 * 1024 * 1024, 'x');
  // A separate process is needed because SIGXFSZ ends the whole process, which would otherwise be
  // the test runner.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // With a core size limit of zero, the kill below writes no core file.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    // Soft and hard file size limits of 4194304 bytes, half of the 8388608 to be written; a write
    // that would pass the limit raises SIGXFSZ, whose default action ends the process.
    const rlimit half{large.size() / 2, large.size() / 2};
    ::setrlimit(RLIMIT_FSIZE, &half);
    std::string error;
    WriteFileAtomically(file, large, error);
    ::_exit(0);  // not reached: the limit kills the child
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that exited normally means the limit never fired and the rest of the test would prove
  // nothing.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished its write";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  // The target still holds the old text, because the partial content went only to a temporary.
  EXPECT_EQ(ReadWholeFile(file), old_text);
  const std::vector<fs::path> left = AbandonedTemporaryFiles(file);
  ASSERT_EQ(left.size(), 1u) << "the killed write's half file";
  // The leftover stopped at exactly 4194304 bytes, the limit, showing that it is the killed
  // write's file.
  EXPECT_EQ(fs::file_size(left.front()), large.size() / 2);

  std::string error;
  // A successful write on the same target also removes the earlier leftover, as the last two
  // checks show.
  ASSERT_TRUE(WriteFileAtomically(file, "the next write", error)) << error;
  EXPECT_EQ(ReadWholeFile(file), "the next write");
  EXPECT_TRUE(AbandonedTemporaryFiles(file).empty());
  EXPECT_TRUE(OtherEntries(folder.path(), {"scan.csv"}).empty());
}

}  // namespace
}  // namespace quorvane::core
