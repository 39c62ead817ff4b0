#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace quorvane::gui {

struct TextPrintOptions {
  double longest_short_line = 80.0;  // option 51: longer lines print in 10-point type, else 12
  int lines_per_page = 60;           // option 49, rounded; below 1 only the page height breaks
};

// Prints report text onto the printer in the report font: 10 or 12 points as the options say,
// smaller when the longest line would not fit the printable width. A page takes the option's
// number of lines and breaks early when the next line would not fit its printable height.
// Returns false when the printer cannot start printing; then nothing is printed.
bool PrintText(QPrinter& printer, const std::vector<std::string>& lines, const TextPrintOptions& options);

}  // namespace quorvane::gui
