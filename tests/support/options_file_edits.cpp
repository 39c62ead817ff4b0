#include "support/options_file_edits.h"

#include <fstream>

#include "support/temp_folder.h"

namespace quorvane::testing_support {

void SetOption(const std::filesystem::path& folder, int number, const std::string& value) {
  const std::filesystem::path file = folder / "OPTIONS.OPT";
  std::string text = ReadWholeFile(file);
  std::size_t start = 0;
  for (int line = 1; line < number; ++line) start = text.find('\n', start) + 1;
  std::string field = value;
  field.resize(7, ' ');
  text.replace(start, 7, field);
  std::ofstream(file, std::ios::binary) << text;
}

void SetHomeZoneName(const std::filesystem::path& folder, const std::string& zone) {
  const std::filesystem::path file = folder / "OPTIONS.OPT";
  std::string text = ReadWholeFile(file);
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  text += zone + "  home time zone\r\n";
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace quorvane::testing_support
