#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace quorvane::core {

// Settings and data files are a few kilobytes; anything past this is not one of them.
inline constexpr std::size_t kMostSettingsFileBytes = 1024 * 1024;

// Why a file could not be read.
enum class ReadFailure {
  kNone,
  kMissing,     // nothing of that name
  kNotRegular,  // a folder, a pipe, a device or a socket: never read, so nothing can hang
  kTooLarge,    // more bytes than the reader allows
  kUnreadable,  // the system refused (permissions, an input/output error)
};

// What reading a file gave: its bytes, or why there are none.
struct FileContent {
  std::string bytes;
  ReadFailure failure = ReadFailure::kNone;
  std::string reason;  // the system's words for kUnreadable

  bool ok() const { return failure == ReadFailure::kNone; }
};

// Reads the whole of `file` when it is a regular file (after following links) of at most
// `most_bytes` bytes. Pipes, devices and folders are not read: opening one never waits and an
// endless device cannot fill the memory.
FileContent ReadRegularFile(const std::filesystem::path& file, std::size_t most_bytes);

// Why the read failed, to follow a file's name in a sentence: "does not exist", "is not a
// regular file", "is larger than 1048576 bytes", "cannot be read (Permission denied)".
std::string ReadFailureText(const FileContent& content, std::size_t most_bytes);

}  // namespace quorvane::core
