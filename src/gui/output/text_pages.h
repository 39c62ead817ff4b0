#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::gui {

// Whether any line is longer than `longest_short_line` characters (option 51): printing then uses
// the smaller type. Characters are counted, not bytes.
bool HasLongLines(const std::vector<std::string>& lines, double longest_short_line);

// The point size of printed report text: 10 with long lines, 12 without.
inline int PrintPointSize(bool has_long_lines) { return has_long_lines ? 10 : 12; }

// The lines of a printout page by page: a page takes `lines_per_page` lines (option 49; below 1,
// no limit) and never more than `lines_that_fit` (what the page's printable height holds, at
// least 1).
std::vector<std::vector<std::string>> PaginateLines(const std::vector<std::string>& lines, int lines_per_page,
                                                    int lines_that_fit);

}  // namespace quorvane::gui
