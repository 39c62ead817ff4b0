#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart_computation.h"
#include "notifier.h"
#include "places/clock_zone.h"
#include "scan/scan_clock_change.h"

namespace quorvane::core {

// The spans of a day that can be scanned.
enum class ScanSpan {
  kAllDay = 0,         // "All day": from midnight, 1440 minutes
  kMidnightToSix = 1,  // "12 am - 6am"
  kSixToNoon = 2,      // "6 am to 12 pm"
  kNoonToSix = 3,      // "12 pm - 6 pm"
  kSixToMidnight = 4,  // "6 pm to 12 am"
};

struct ScanSpanTimes {
  int start_hour = 12;  // on the 12-hour dial
  bool start_pm = false;
  int length_minutes = 1440;
};

ScanSpanTimes TimesOf(ScanSpan span);

// One day scan: the Cosmodynes net harmony of every minute of the span.
struct DayScan {
  std::string date_text;  // the scanned day, in the regional order
  int start_hour = 12;
  int start_minute = 0;
  bool start_pm = false;
  int length_minutes = 1440;
  int step_minutes = 1;
  std::vector<float> values;  // length / step + 1 values, the first for the start minute
  // Minutes that a clock change of a named zone skips or repeats; not part of the scan file.
  std::vector<ScanClockChange> clock_changes;
};

// A scan of the span on the moment's day with its heading filled in and no values yet.
DayScan EmptyDayScan(const ChartInput& moment, ScanSpan span, DateOrder date_order);

// The span's first minute on the moment's day, at the moment's place and zone.
ChartInput FirstScanMinute(const ChartInput& moment, ScanSpan span);

// Told how far a scan has come after every minute; returning false cancels the scan.
using ScanProgress = std::function<bool(int minutes_done, int minutes_in_all)>;

// Scores every minute of the span on the day of `moment` (its place and zone; its clock time is
// replaced by the span's start), with or without the Ascendant and MC. The ephemeris files stay
// open for the whole scan and each minute works out only what the score reads. A minute whose
// score cannot be computed keeps the previous minute's value; the user is told once. nullopt when
// `progress` cancelled the scan.
std::optional<DayScan> RunDayScan(const ChartInput& moment, ScanSpan span, bool with_angles,
                                  const ChartSettings& settings, const ChartEnvironment& environment,
                                  const ScanProgress& progress = {});

// The same, with each minute's zone taken from `zone` at that minute's local date and time, so
// that a scan across a daylight-saving change uses the new offset after it. Minutes the change
// skips or repeats take the offset before it and are listed in `clock_changes`.
std::optional<DayScan> RunDayScan(const ChartInput& moment, const ClockZone& zone, ScanSpan span,
                                  bool with_angles, const ChartSettings& settings,
                                  const ChartEnvironment& environment, const ScanProgress& progress = {});

// The scan file's text: "Election", the date, start hour, start minute, P.M. flag, length, step,
// then one value per line; every line ends with CR LF.
std::string DayScanCsv(const DayScan& scan);

// A scan value in plain decimal form with at most two decimals: 3, -1.5, 12.25.
std::string ScanValueText(float value);

// Writes the scan to angles/temp.csv in the program folder, creating the folder when missing.
// Returns false after telling the user when the file cannot be written.
bool WriteDayScanFile(const std::filesystem::path& program_folder, const DayScan& scan, Notifier& notifier);

// Where the scan file lives.
std::filesystem::path DayScanFilePath(const std::filesystem::path& program_folder);

}  // namespace quorvane::core
