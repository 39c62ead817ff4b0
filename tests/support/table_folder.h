#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane::testing_support {

// A program folder of its own below the temporary folder, seeded with the six reference tables
// from `shipped` (the repository's data folder); removed with the object. `name` keeps the
// folders of different tests and processes apart.
class ScratchTableFolder {
 public:
  ScratchTableFolder(const std::string& name, const std::filesystem::path& shipped);
  ~ScratchTableFolder();
  ScratchTableFolder(const ScratchTableFolder&) = delete;
  ScratchTableFolder& operator=(const ScratchTableFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Replaces the file `file_name` of the folder with `text`.
  void Write(std::string_view file_name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// The whole content of a file, bytes as they are; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// `count` copies of `item` separated by commas and ended by a line break, as in a data table.
std::string RepeatedItems(const std::string& item, int count);

}  // namespace quorvane::testing_support
