#include "base/atomic_file_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinksFollowed = 40;
constexpr std::string_view kTemporarySuffix = ".part";
constexpr std::size_t kUniquePartLength = 6;

std::string Reason(int error_number) { return std::strerror(error_number); }

std::string CannotWrite(const fs::path& file, const std::string& reason) {
  return "Cannot write the file " + file.string() + ": " + reason + ".";
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when closing reported a failure (a write the system had delayed).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The file a path finally names, following symbolic links (also to a target not there yet);
// nullopt when the links go round in a circle.
std::optional<fs::path> FollowLinks(const fs::path& file) {
  fs::path current = file;
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return std::nullopt;
}

// Writes every byte, carrying on after interruptions and partial writes; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteStraight(const fs::path& file, const fs::path& target, std::string_view bytes, std::string& error) {
  Descriptor out(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (out.get() < 0 || !WriteAll(out.get(), bytes)) {
    error = CannotWrite(file, Reason(errno));
    return false;
  }
  if (!out.Close()) {
    error = CannotWrite(file, Reason(errno));
    return false;
  }
  return true;
}

std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kUniquePartLength + kTemporarySuffix.size() &&
         name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) == 0;
}

std::string UniquePart() {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string part;
  for (std::size_t i = 0; i < kUniquePartLength; ++i) part += kLetters[pick(random)];
  return part;
}

// A writer holds a lock on its temporary file until it is renamed; a temporary file nobody holds
// belongs to a write that was killed.
bool IsAbandoned(const fs::path& temporary) {
  Descriptor fd(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

// Creates a new temporary file beside `target`, locked for this writer; -1 with errno set.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / (TemporaryPrefix(target) + UniquePart() + std::string(kTemporarySuffix));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    ::flock(fd, LOCK_EX);
    // Another writer's clean-up may have taken the name between the creation and the lock.
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

bool WriteReplacing(const fs::path& file, const fs::path& target, const struct stat* old,
                    std::string_view bytes, std::string& error) {
  for (const fs::path& abandoned : AbandonedTemporaryFiles(target)) ::unlink(abandoned.c_str());
  fs::path temporary;
  Descriptor out(CreateTemporary(target, temporary));
  if (out.get() < 0) {
    error = CannotWrite(file, Reason(errno));
    return false;
  }
  // The new file keeps the permissions the user gave the old one.
  if (old) ::fchmod(out.get(), old->st_mode & 07777);
  if (!WriteAll(out.get(), bytes) || ::fsync(out.get()) != 0 ||
      ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = CannotWrite(file, Reason(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  out.Close();  // the content is on the disk already; the lock goes with the descriptor
  SyncFolder(target);
  return true;
}

}  // namespace

std::vector<fs::path> AbandonedTemporaryFiles(const fs::path& file) {
  std::vector<fs::path> found;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string prefix = TemporaryPrefix(file);
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (IsTemporaryName(entry->path().filename().string(), prefix) && IsAbandoned(entry->path())) {
      found.push_back(entry->path());
    }
  }
  return found;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
  // The type is taken through the links as the system follows them, so /dev/stdout and the
  // links of /proc that name pipes count as what they lead to.
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
      return WriteStraight(file, file, bytes, error);
    }
    if (!S_ISREG(info.st_mode)) {
      error = CannotWrite(file, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a file");
      return false;
    }
  } else if (errno != ENOENT) {
    error = CannotWrite(file, Reason(errno));
    return false;
  }
  // A regular file, or none yet (perhaps at the end of a dangling link): the temporary file goes
  // beside the file the links lead to, so the rename replaces that file and keeps the links.
  const std::optional<fs::path> target = FollowLinks(file);
  if (!target) {
    error = CannotWrite(file, Reason(ELOOP));
    return false;
  }
  const bool exists = ::stat(target->c_str(), &info) == 0;
  return WriteReplacing(file, *target, exists ? &info : nullptr, bytes, error);
}

}  // namespace quorvane::core
