#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::core {

// Writes `bytes` as the whole content of `file` so that a crash, a killed process or a full disk
// never leaves it half-written:
// - a regular file (or a file not there yet) gets a temporary file with a unique name in the same
//   folder, which is written, flushed to the disk and renamed over it; the old file keeps its
//   content until that rename and a new one takes the old one's permissions;
// - a symbolic link is followed and its target written so, the link itself stays;
// - a pipe or a device (such as /dev/stdout) is written straight into, as a shell would;
// - anything else (a folder, a socket) is refused.
// Temporary files that a killed write left beside `file` are removed by the next write.
// Returns false, with `error` a sentence for the user naming the file and the reason, when the
// file could not be written; a regular file then keeps its old content.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The temporary files of `file` (".NAME.XXXXXX.part" beside it) that a killed write left behind:
// those no writer holds open any more. Tests look for them.
std::vector<std::filesystem::path> AbandonedTemporaryFiles(const std::filesystem::path& file);

}  // namespace quorvane::core
