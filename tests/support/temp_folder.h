#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane::testing_support {

// A folder of its own for one test, removed with everything in it when the test ends. Its name
// is unique, so tests can run in parallel.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Writes `text` to the file `name` in the folder (bytes as given) and returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

// The whole content of a file, or an empty text when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace quorvane::testing_support
