#include "settings/orb_file.h"

#include <string>

#include "base/regular_file_read.h"
#include "settings/leading_number.h"

namespace quorvane::core {
namespace {

// The next line of `text` from `position` without its line break (LF or CR LF); false at the
// end of the text.
bool NextLine(std::string_view text, std::size_t& position, std::string_view& line) {
  if (position >= text.size()) return false;
  std::size_t end = text.find('\n', position);
  if (end == std::string_view::npos) end = text.size();
  line = text.substr(position, end - position);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  position = end + 1;
  return true;
}

std::string UnreadableMessage(const std::filesystem::path& path, const FileContent& content) {
  return "Cannot read the orb file " + path.string() + ": it " +
         ReadFailureText(content, kMostSettingsFileBytes) + ". The previous orbs stay in force.";
}

}  // namespace

int ParseOrbTable(std::string_view text, OrbTable& orbs) {
  std::size_t position = 0;
  std::string_view line;
  int count = 0;
  while (count < OrbTable::kCount && NextLine(text, position, line)) {
    if (line.empty()) break;
    ++count;
    orbs.Set(count, static_cast<float>(LineValue(line)));
  }
  return count;
}

LoadReport LoadOrbTable(const std::filesystem::path& path, OrbTable& orbs) {
  LoadReport report;
  const FileContent content = ReadRegularFile(path, kMostSettingsFileBytes);
  if (!content.ok()) {
    report.notices.push_back(WarningNotice(UnreadableMessage(path, content)));
    return report;
  }
  ParseOrbTable(content.bytes, orbs);
  report.loaded = true;
  return report;
}

}  // namespace quorvane::core
