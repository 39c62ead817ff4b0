/*
 * Reads a settings or data file into memory under a size cap. ReadRegularFile opens without
 * blocking, checks the opened descriptor's type, and reads in 64 KiB chunks until end of file.
 * Each failure becomes a FileContent built by Failed, and ReadFailureText turns it into a phrase.
 */
#include "base/regular_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quorvane::core {
namespace {

FileContent Failed(ReadFailure failure, std::string reason = {}) {
  FileContent content;
  content.failure = failure;
  content.reason = std::move(reason);
  return content;
}

}  // namespace

FileContent ReadRegularFile(const std::filesystem::path& file, std::size_t most_bytes) {
  // Without O_NONBLOCK opening a pipe would wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR, where a component of the path is not a folder, counts as missing just as ENOENT
    // does.
    return errno == ENOENT || errno == ENOTDIR ? Failed(ReadFailure::kMissing)
                                               : Failed(ReadFailure::kUnreadable, std::strerror(errno));
  }
  struct stat info {};
  FileContent content;
  // Checking the descriptor rather than the path tests the file actually opened, even if the name
  // changes meanwhile.
  if (::fstat(fd, &info) != 0) {
    content = Failed(ReadFailure::kUnreadable, std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    content = Failed(ReadFailure::kNotRegular);
  } else {
    std::array<char, 65536> buffer{};
    while (true) {
      const ssize_t read = ::read(fd, buffer.data(), buffer.size());
      if (read < 0) {
        if (errno == EINTR) continue;
        content = Failed(ReadFailure::kUnreadable, std::strerror(errno));
        break;
      }
      if (read == 0) break;
      // A file may grow while it is read; the bound holds for what is read.
      if (content.bytes.size() + static_cast<std::size_t>(read) > most_bytes) {
        // The failure replaces the content, so the bytes read so far are discarded.
        content = Failed(ReadFailure::kTooLarge);
        break;
      }
      content.bytes.append(buffer.data(), static_cast<std::size_t>(read));
    }
  }
  ::close(fd);
  return content;
}

std::string ReadFailureText(const FileContent& content, std::size_t most_bytes) {
  switch (content.failure) {
    case ReadFailure::kNone:
      break;
    case ReadFailure::kMissing:
      return "does not exist";
    case ReadFailure::kNotRegular:
      return "is not a regular file";
    case ReadFailure::kTooLarge:
      return "is larger than " + std::to_string(most_bytes) + " bytes";
    case ReadFailure::kUnreadable:
      return "cannot be read (" + content.reason + ")";
  }
  // kNone gives an empty text.
  return {};
}

}  // namespace quorvane::core
