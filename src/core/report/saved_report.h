#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "notifier.h"
#include "report/report_lines.h"

namespace quorvane::core {

// The text of a saved report file: every buffer line and the always-empty last slot, each
// ended by CR LF; after slot i (i > 0, a multiple of the page length) a line of one form-feed;
// a form-feed line at the end. A page length below 1 means no page breaks.
std::string SavedReportText(const std::vector<std::string>& buffer_lines, int page_length);

// The page length of saved files from option 50: a page break after every (option - 1) lines,
// rounded halves to even.
int SavedPageLength(float option50);

// "&Save": writes every line of the buffer to `file` with page breaks by option 50, replacing
// the file only once the whole text is on the disk. An empty buffer writes nothing and tells the
// user "No data to write to file."; a file that cannot be written is reported too. Returns true
// when the file was written.
bool SaveReportBuffer(const ReportLines& lines, const std::filesystem::path& file, float option50,
                      Notifier& notifier);

// The file name proposed for saving: the chart title's first word when it is shorter than 8
// characters, otherwise its first 8 characters, with ".DOC". Path separators and control
// characters are left out of the title and leading dots and blanks dropped, so the name stays in
// the chosen folder and is not hidden; "Quorvane report.DOC" when nothing is left.
std::string ProposedReportFileName(std::string_view chart_title);

}  // namespace quorvane::core
