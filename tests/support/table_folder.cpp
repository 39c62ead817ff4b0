#include "support/table_folder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "settings/data_tables.h"

namespace quorvane::testing_support {

namespace fs = std::filesystem;

ScratchTableFolder::ScratchTableFolder(const std::string& name, const fs::path& shipped)
    : path_(fs::temp_directory_path() / ("quorvane_tables_" + name + "_" + std::to_string(::getpid()))) {
  fs::remove_all(path_);
  fs::create_directories(path_);
  for (std::string_view file : {core::kHcDataFile, core::kRadiusDataFile, core::kAlmutenDay1File,
                                core::kAlmutenDay2File, core::kAlmutenNight1File, core::kAlmutenNight2File}) {
    fs::copy_file(shipped / std::string(file), path_ / std::string(file));
  }
}

ScratchTableFolder::~ScratchTableFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

void ScratchTableFolder::Write(std::string_view file_name, const std::string& text) const {
  std::ofstream(path_ / std::string(file_name), std::ios::binary | std::ios::trunc) << text;
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string RepeatedItems(const std::string& item, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += item + (i + 1 < count ? "," : "\n");
  return text;
}

}  // namespace quorvane::testing_support
