#pragma once

#include <vector>

#include "settings/program_folder.h"

namespace quorvane::gui {

// The program's own font files, made available for the run when they are in the program folder
// (a missing one is no error) and withdrawn at shutdown in the reverse order.
class ProgramFonts {
 public:
  void AddFrom(const core::ProgramFolder& folder);
  void RemoveAll();

 private:
  std::vector<int> ids_;
};

}  // namespace quorvane::gui
