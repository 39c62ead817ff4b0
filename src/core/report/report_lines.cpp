#include "report/report_lines.h"

namespace quorvane::core {

void ReportLines::BeginReport() {
  current_report_.clear();
  report_cut_short_ = false;
}

void ReportLines::ClearBuffer() { text_buffer_.clear(); }

void ReportLines::ClearAllData() {
  ClearBuffer();
  notifier_->Notify(InformationNotice("All data cleared from buffer."));
}

void ReportLines::AppendLine(std::string_view line) {
  if (current_report_.size() >= static_cast<std::size_t>(kMaxLines)) {
    // Clearing the buffer cannot make room in the report itself: stop it here.
    if (!report_cut_short_) {
      report_cut_short_ = true;
      notifier_->Notify(WarningNotice("This report is too long for the data window; it has been cut short."));
    }
    return;
  }
  if (text_buffer_.size() >= static_cast<std::size_t>(kMaxLines)) {
    notifier_->Notify(
        WarningNotice("Buffer cannot hold any more data. I will clear the buffer once you click OK."));
    ClearBuffer();
    notifier_->Notify(InformationNotice("All data cleared from buffer."));
  }
  text_buffer_.emplace_back(line);
  current_report_.emplace_back(line);
}

std::vector<std::string> ShowReport(ReportLines& lines) {
  if (lines.BufferCount() == 0) return {};
  lines.AppendBlankLine();
  std::vector<std::string> shown = lines.CurrentReport();
  shown.emplace_back();  // the always-empty slot after the last line
  return shown;
}

std::string DataWindowText(const std::vector<std::string>& shown_lines) {
  std::string text;
  for (const std::string& line : shown_lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace quorvane::core
