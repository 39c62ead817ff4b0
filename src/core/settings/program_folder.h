#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::core {

inline constexpr std::string_view kOptionsFileName = "OPTIONS.OPT";

// Where the program's files are: the data shipped with it (read-only) and the user's own folder,
// which holds the files the user edits and everything the program writes. In a portable set-up
// (a build tree) both are the same folder.
struct ProgramFolder {
  std::filesystem::path user;
  std::filesystem::path shipped;

  // The file in the user folder when it is there, otherwise the shipped one.
  std::filesystem::path Find(std::string_view file_name) const;
  // Where the program writes a file of that name.
  std::filesystem::path Writable(std::string_view file_name) const { return user / file_name; }
  bool IsPortable() const { return user == shipped; }
};

// Where to look for the program's files.
struct ProgramFolderSearch {
  std::filesystem::path executable_folder;  // the folder of the running program
  // The per-user data folder (~/.local/share/quorvane), when the system has one.
  std::optional<std::filesystem::path> user_data_folder;
};

// Finds the program's files. The executable's own folder is used alone when it holds
// OPTIONS.OPT and can be written (a build tree). Otherwise the shipped data is the executable's
// folder when it holds OPTIONS.OPT, else <prefix>/share/quorvane beside it, and the user folder
// is the per-user data folder, into which the files the user edits are copied once when it lacks
// them. nullopt, with `error` set, when no OPTIONS.OPT can be found.
std::optional<ProgramFolder> LocateProgramFolder(const ProgramFolderSearch& search, std::string& error);

// The per-user data folder by the XDG rules: $XDG_DATA_HOME/quorvane or ~/.local/share/quorvane.
std::optional<std::filesystem::path> XdgUserDataFolder();

}  // namespace quorvane::core
