#include "report/saved_report.h"

#include <cmath>

#include "base/atomic_file_write.h"

namespace quorvane::core {
namespace {

constexpr std::string_view kFallbackReportFileName = "Quorvane report.DOC";

// The first `count` characters of UTF-8 text, never cutting a character in two.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

std::string SavedReportText(const std::vector<std::string>& buffer_lines, int page_length) {
  std::string text;
  // Slots 0..count: the lines, then the always-empty slot.
  const std::size_t slots = buffer_lines.size() + 1;
  for (std::size_t i = 0; i < slots; ++i) {
    if (i < buffer_lines.size()) text += buffer_lines[i];
    text += "\r\n";
    if (page_length >= 1 && i != 0 && i % static_cast<std::size_t>(page_length) == 0) {
      text += "\f\r\n";
    }
  }
  text += "\f\r\n";
  return text;
}

int SavedPageLength(float option50) {
  const double length = std::nearbyint(static_cast<double>(option50) - 1.0);
  if (length < 1.0) return 0;
  return length > 1e9 ? 1000000000 : static_cast<int>(length);
}

bool SaveReportBuffer(const ReportLines& lines, const std::filesystem::path& file, float option50,
                      Notifier& notifier) {
  if (lines.BufferCount() == 0) {
    notifier.Notify(PlainInformationNotice("No data to write to file."));
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(file, SavedReportText(lines.TextBuffer(), SavedPageLength(option50)), error)) {
    notifier.Notify(ErrorNotice(error));
    return false;
  }
  return true;
}

std::string ProposedReportFileName(std::string_view chart_title) {
  std::string title;
  for (const char c : chart_title) {
    const auto byte = static_cast<unsigned char>(c);
    if (c != '/' && c != '\\' && byte >= 0x20 && byte != 0x7F) title += c;
  }
  title.erase(0, title.find_first_not_of('.'));
  const std::size_t blank = title.find(' ');
  // A blank at (1-based) position p < 9 cuts the name before it.
  const std::string name =
      blank != std::string::npos && blank + 1 < 9 ? title.substr(0, blank) : FirstCharacters(title, 8);
  if (name.empty()) return std::string(kFallbackReportFileName);
  return name + ".DOC";
}

}  // namespace quorvane::core
