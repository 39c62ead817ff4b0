#include "support/table_folder.h"

#include "settings/data_tables.h"

namespace quorvane::testing_support {

namespace fs = std::filesystem;

ScratchTableFolder::ScratchTableFolder(const fs::path& shipped) {
  for (std::string_view file : {core::kHcDataFile, core::kRadiusDataFile, core::kAlmutenDay1File,
                                core::kAlmutenDay2File, core::kAlmutenNight1File, core::kAlmutenNight2File}) {
    fs::copy_file(shipped / file, *this / file);
  }
}

std::string RepeatedItems(const std::string& item, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += item + (i + 1 < count ? "," : "\n");
  return text;
}

}  // namespace quorvane::testing_support
