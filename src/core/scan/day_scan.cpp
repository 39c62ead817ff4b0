#include "scan/day_scan.h"

#include <system_error>

#include "analysis/cosmodynes/cosmodynes.h"
#include "engine/chart_header.h"
#include "engine/moment_steps.h"
#include "report/picture_format.h"
#include "report/saved_report.h"

namespace quorvane::core {

ScanSpanTimes TimesOf(ScanSpan span) {
  switch (span) {
    case ScanSpan::kMidnightToSix:
      return {12, false, 360};
    case ScanSpan::kSixToNoon:
      return {6, false, 360};
    case ScanSpan::kNoonToSix:
      return {12, true, 360};
    case ScanSpan::kSixToMidnight:
      return {6, true, 360};
    case ScanSpan::kAllDay:
      break;
  }
  return {12, false, 1440};
}

std::optional<ScanSpan> ScanSpanFromName(std::string_view name) {
  if (name == "all") return ScanSpan::kAllDay;
  if (name == "0-6") return ScanSpan::kMidnightToSix;
  if (name == "6-12") return ScanSpan::kSixToNoon;
  if (name == "12-18") return ScanSpan::kNoonToSix;
  if (name == "18-24") return ScanSpan::kSixToMidnight;
  return std::nullopt;
}

DayScan EmptyDayScan(const ChartInput& moment, ScanSpan span, DateOrder date_order) {
  const ScanSpanTimes times = TimesOf(span);
  DayScan scan;
  scan.date_text = DateText(moment.day, moment.month, moment.year, date_order);
  scan.start_hour = times.start_hour;
  scan.start_pm = times.start_pm;
  scan.length_minutes = times.length_minutes;
  return scan;
}

ChartInput FirstScanMinute(const ChartInput& moment, ScanSpan span) {
  const ScanSpanTimes times = TimesOf(span);
  ChartInput minute = moment;
  minute.hour = times.start_hour;
  minute.minute = 0;
  minute.is_pm = times.start_pm;
  return minute;
}

DayScan RunDayScan(const ChartInput& moment, ScanSpan span, bool with_angles, const ChartSettings& settings,
                   const ChartEnvironment& environment, const std::function<void()>& between_steps) {
  DayScan scan = EmptyDayScan(moment, span, settings.date_order);
  ChartInput minute = FirstScanMinute(moment, span);

  const Ephemeris::KeepFilesOpen keep_open(environment.ephemeris);
  const int count = scan.length_minutes / scan.step_minutes + 1;
  scan.values.reserve(count);
  float value = 0.0f;
  bool told = false;
  Chart chart;  // the scan steps its own moment and reuses one chart for every minute
  for (int i = 0; i < count; ++i) {
    ComputeScoreChart(minute, settings.house_system, environment, chart);
    const std::optional<float> score = CosmodynesScore(chart.positions, with_angles);
    if (score) {
      value = *score;
    } else if (!told) {
      told = true;
      environment.notifier.Notify(kWarningTitle,
                                  "Some minutes of the scan have no Cosmodynes score (a house has no size); "
                                  "they keep the value of the minute before.");
    }
    scan.values.push_back(value);
    AddMinute(minute);
    if (between_steps) between_steps();
  }
  return scan;
}

std::string ScanValueText(float value) {
  std::string text = FormatPicture(value, "0.00");
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

std::string DayScanCsv(const DayScan& scan) {
  std::string text;
  auto line = [&text](std::string_view item) {
    text += item;
    text += "\r\n";
  };
  line("Election");
  line(scan.date_text);
  line(std::to_string(scan.start_hour));
  line(std::to_string(scan.start_minute));
  line(scan.start_pm ? "1" : "0");
  line(std::to_string(scan.length_minutes));
  line(std::to_string(scan.step_minutes));
  for (const float value : scan.values) line(ScanValueText(value));
  return text;
}

std::filesystem::path DayScanFilePath(const std::filesystem::path& program_folder) {
  return program_folder / "angles" / "temp.csv";
}

bool WriteDayScanFile(const std::filesystem::path& program_folder, const DayScan& scan, Notifier& notifier) {
  const std::filesystem::path file = DayScanFilePath(program_folder);
  std::error_code folder_error;
  std::filesystem::create_directories(file.parent_path(), folder_error);
  std::string error;
  if (folder_error || !WriteFileReplacing(file, DayScanCsv(scan), error)) {
    notifier.Notify(kWarningTitle, "The day scan could not be saved: cannot write " + file.string() + ".");
    return false;
  }
  return true;
}

}  // namespace quorvane::core
