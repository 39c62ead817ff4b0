#include "settings/program_folder.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;

// The files a user edits get copies of their own; the rest is read from the shipped data.
constexpr std::array<std::string_view, 3> kUserEditedFiles = {kOptionsFileName, "NATAL.ORB", "asteroids.txt"};

bool HoldsOptions(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kOptionsFileName, error);
}

bool IsWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// Copies the user-edited files the user folder does not have yet; a file that cannot be copied
// is read from the shipped data instead.
void SeedUserFolder(const fs::path& shipped, const fs::path& user) {
  std::error_code error;
  fs::create_directories(user, error);
  for (const std::string_view name : kUserEditedFiles) {
    const fs::path source = shipped / name;
    const fs::path target = user / name;
    if (fs::exists(target, error) || !fs::is_regular_file(source, error)) continue;
    fs::copy_file(source, target, error);
  }
}

}  // namespace

fs::path ProgramFolder::Find(std::string_view file_name) const {
  const fs::path own = user / file_name;
  std::error_code error;
  if (user == shipped || fs::exists(own, error)) return own;
  return shipped / file_name;
}

std::optional<ProgramFolder> LocateProgramFolder(const ProgramFolderSearch& search, std::string& error) {
  const fs::path& own_folder = search.executable_folder;
  if (HoldsOptions(own_folder) && IsWritableFolder(own_folder)) return ProgramFolder{own_folder, own_folder};

  const fs::path installed = own_folder.parent_path() / "share" / "quorvane";
  const fs::path shipped = HoldsOptions(own_folder) ? own_folder : installed;
  if (search.user_data_folder) {
    const fs::path& user = *search.user_data_folder;
    if (HoldsOptions(shipped)) SeedUserFolder(shipped, user);
    if (HoldsOptions(user) || HoldsOptions(shipped)) return ProgramFolder{user, shipped};
  } else if (HoldsOptions(shipped)) {
    // Without a user folder nothing can be saved, but the program can still show charts.
    return ProgramFolder{shipped, shipped};
  }
  error =
      "Cannot find OPTIONS.OPT beside the program, in " + installed.string() + " or in the user data folder.";
  return std::nullopt;
}

std::optional<fs::path> XdgUserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "quorvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "quorvane";
  return std::nullopt;
}

}  // namespace quorvane::core
