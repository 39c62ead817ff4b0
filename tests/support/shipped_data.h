#pragma once

#include <filesystem>

namespace quorvane::testing_support {

// The files the program ships (the repository's data folder) copied into `folder`, which is
// made when missing: a program folder of a test's own that it may change or damage. Inline, so
// each test program reads QUORVANE_SOURCE_DATA_DIR from its own build settings.
inline void CopyShippedData(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_SOURCE_DATA_DIR)) {
    if (entry.is_regular_file() && entry.path().filename() != "CMakeLists.txt") {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
}

}  // namespace quorvane::testing_support
