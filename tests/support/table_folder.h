#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace quorvane::testing_support {

// A temporary program folder seeded with the six reference tables from `shipped` (the
// repository's data folder); removed with the object.
class ScratchTableFolder : public TempFolder {
 public:
  explicit ScratchTableFolder(const std::filesystem::path& shipped);
};

// `count` copies of `item` separated by commas and ended by a line break, as in a data table.
std::string RepeatedItems(const std::string& item, int count);

}  // namespace quorvane::testing_support
