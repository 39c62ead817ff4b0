// Settings and data files are read only when they are regular files of a bounded size.

#include "base/regular_file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(ReadRegularFile, ReadsARegularFileWholeAlsoThroughALink) {
  TempFolder folder;
  // The length 13 is given explicitly because the content holds a NUL, where a plain char pointer
  // would end the string.
  const fs::path file = folder.Write("NATAL.ORB", std::string("10\r\n\0binary\r\n", 13));
  fs::create_symlink(file, folder / "link.orb");
  for (const fs::path& path : {file, folder / "link.orb"}) {
    const FileContent content = ReadRegularFile(path, 100);
    ASSERT_TRUE(content.ok()) << path;
    // The bytes come back unchanged, CR LF and NUL included, both directly and through the link.
    EXPECT_EQ(content.bytes, std::string("10\r\n\0binary\r\n", 13));
  }
}

TEST(ReadRegularFile, NeverReadsPipesDevicesOrFolders) {
  TempFolder folder;
  const fs::path pipe = folder / "asteroids.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening the pipe must not wait for a writer, nor an endless device fill the memory.
  for (const fs::path& path : {pipe, fs::path("/dev/zero"), fs::path("/dev/null"), folder.path()}) {
    const FileContent content = ReadRegularFile(path, kMostSettingsFileBytes);
    // A folder, a FIFO, /dev/zero and /dev/null are all refused with the same failure and the same
    // text.
    EXPECT_EQ(content.failure, ReadFailure::kNotRegular) << path;
    EXPECT_EQ(ReadFailureText(content, kMostSettingsFileBytes), "is not a regular file");
  }
}

TEST(ReadRegularFile, SaysWhyAFileCannotBeRead) {
  TempFolder folder;
  // The limit is inclusive: 101 bytes fail against 100 and pass against 101.
  const fs::path large = folder.Write("OPTIONS.OPT", std::string(101, '1'));
  const FileContent too_large = ReadRegularFile(large, 100);
  EXPECT_EQ(too_large.failure, ReadFailure::kTooLarge);
  EXPECT_EQ(ReadFailureText(too_large, 100), "is larger than 100 bytes");
  EXPECT_TRUE(ReadRegularFile(large, 101).ok());

  // A missing parent folder also counts as a missing file.
  const FileContent missing = ReadRegularFile(folder / "none" / "OPTIONS.OPT", 100);
  EXPECT_EQ(missing.failure, ReadFailure::kMissing);
  EXPECT_EQ(ReadFailureText(missing, 100), "does not exist");
}

}  // namespace
}  // namespace quorvane::core
