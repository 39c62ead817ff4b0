#include "scan/day_scan.h"

#include <system_error>

#include "analysis/cosmodynes/cosmodynes.h"
#include "base/atomic_file_write.h"
#include "base/picture_format.h"
#include "engine/chart_header.h"
#include "engine/moment_steps.h"
#include "engine/zoned_moment.h"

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

std::optional<DayScan> RunDayScan(const ChartInput& moment, ScanSpan span, bool with_angles,
                                  const ChartSettings& settings, const ChartEnvironment& environment,
                                  const ScanProgress& progress) {
  return RunDayScan(moment, ClockZone::Fixed(moment.time_zone), span, with_angles, settings, environment,
                    progress);
}

std::optional<DayScan> RunDayScan(const ChartInput& moment, const ClockZone& zone, ScanSpan span,
                                  bool with_angles, const ChartSettings& settings,
                                  const ChartEnvironment& environment, const ScanProgress& progress) {
  DayScan scan = EmptyDayScan(moment, span, settings.date_order);
  ChartInput minute = FirstScanMinute(moment, span);

  const Ephemeris::KeepFilesOpen keep_open(environment.ephemeris);
  const int count = scan.length_minutes / scan.step_minutes + 1;
  scan.values.reserve(count);
  float value = 0.0f;
  bool told = false;
  Chart chart;  // the scan steps its own moment and reuses one chart for every minute
  for (int i = 0; i < count; ++i) {
    const LocalTimeOffset offset = ApplyClockZone(zone, minute);
    NoteScannedMinute(scan.clock_changes, i, Hour24(minute) * 60 + minute.minute, offset, zone.name());
    const bool charted = ComputeScoreChart(minute, settings.house_system, environment, chart);
    const std::optional<float> score = charted ? CosmodynesScore(chart.positions, with_angles) : std::nullopt;
    if (score) {
      value = *score;
    } else if (!told) {
      told = true;
      environment.notifier.Notify(
          WarningNotice("Some minutes of the scan have no Cosmodynes score (a house has no size); "
                        "they keep the value of the minute before."));
    }
    scan.values.push_back(value);
    AddMinute(minute);
    if (progress && !progress(i + 1, count)) return std::nullopt;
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
  if (folder_error) {
    notifier.Notify(ErrorNotice("The day scan could not be saved: the folder of " + file.string() +
                                " cannot be made (" + folder_error.message() + ")."));
    return false;
  }
  if (!WriteFileAtomically(file, DayScanCsv(scan), error)) {
    notifier.Notify(ErrorNotice("The day scan could not be saved. " + error));
    return false;
  }
  return true;
}

}  // namespace quorvane::core
