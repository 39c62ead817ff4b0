// wheel_tables OUTPUT_FOLDER: writes the wheel's two drawing tables, HCDATA.DAT and RADIUS.DAT,
// into OUTPUT_FOLDER (normally the repository's data/ folder), replacing them.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "almuten_generator.h"
#include "graphics/wheel_tables.h"
#include "settings/data_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: wheel_tables OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::cerr << "wheel_tables: " << folder.string() << " is not a folder\n";
    return 2;
  }
  const std::vector<std::pair<std::string, std::vector<std::int16_t>>> tables = {
      {std::string(quorvane::core::kRadiusDataFile), quorvane::gui::GeneratedRadiusTable()},
      {std::string(quorvane::core::kHcDataFile), quorvane::gui::GeneratedHcDataTable()},
  };
  for (const auto& [name, values] : tables) {
    const std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << quorvane::tools::FormatDataTable(values);
    out.close();
    if (!out) {
      std::cerr << "wheel_tables: could not write " << path.string() << "\n";
      return 1;
    }
    std::cout << "wrote " << path.string() << "\n";
  }
  return 0;
}
