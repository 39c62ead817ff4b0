/*
 * Counts UTF-8 characters in each line to choose the print size, and cuts a list of lines into
 * pages of bounded length.
 */
#include "output/text_pages.h"

#include <algorithm>
#include <cmath>

namespace quorvane::gui {
namespace {

// For example, "café" is five bytes but four characters, because the second byte of é has the form
// 10xxxxxx.
std::size_t CharacterCount(std::string_view text) {
  // UTF-8: every byte that does not continue a character starts one.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool HasLongLines(const std::vector<std::string>& lines, double longest_short_line) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return static_cast<double>(CharacterCount(line)) > longest_short_line;
  });
}

std::vector<std::vector<std::string>> PaginateLines(const std::vector<std::string>& lines, int lines_per_page,
                                                    int lines_that_fit) {
  // The page length is the smaller of the two limits and never below 1. A lines_that_fit of 0 or
  // less becomes 1, and a lines_per_page below 1 is ignored. With 60 per page and 55 fitting,
  // pages hold 55 lines.
  std::size_t page_length = static_cast<std::size_t>(std::max(1, lines_that_fit));
  if (lines_per_page >= 1) page_length = std::min(page_length, static_cast<std::size_t>(lines_per_page));
  std::vector<std::vector<std::string>> pages;
  // Empty input gives no pages. The last page takes the remainder, so 130 lines at 55 per page
  // give pages of 55, 55 and 20.
  for (std::size_t start = 0; start < lines.size(); start += page_length) {
    const std::size_t end = std::min(lines.size(), start + page_length);
    pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(start),
                       lines.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return pages;
}

}  // namespace quorvane::gui
