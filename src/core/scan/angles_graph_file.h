#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notifier.h"

namespace quorvane::core {

// A day scan as the angles graph reads it back from the scan file.
struct AnglesGraph {
  std::string date_text;        // the scanned day as the file gives it
  int start_minute_of_day = 0;  // 0..1439: 0 is midnight, 720 noon
  int length_minutes = 1440;    // 0..1440
  int step_minutes = 1;         // 1..1440
  // The points the heading announces: length / step + 1. The horizontal axis always spans
  // them all, so a short file still shows its values at their true times.
  int point_count = 1441;
  // The values read, at most `point_count`, in time order. A value that is not a number is
  // kept as NaN so the later values stay at their times; the graph leaves it out.
  std::vector<float> values;

  // True when at least one value can be drawn.
  bool HasValues() const;
  // The minute of the day (0..1439) of point `index` (0-based; may be `point_count`).
  int MinuteOfDay(int index) const;
};

// Reads the scan file's text: "Election", the date, start hour (1..12), start minute (0..59),
// P.M. flag (0 or 1), length (0..1440 minutes), step (1..1440 minutes), then the values. Lines
// end in LF or CR LF; after the date, items may also be separated by commas; blanks around
// items are ignored; numbers are read with "." whatever the machine's locale.
// A heading that is missing or out of range is reported through `notifier` and gives nullopt
// (no graph). Reading stops at the point count. The user is told once about values that are
// not numbers, once about a file shorter than its heading announces and once about a longer one.
std::optional<AnglesGraph> ParseAnglesGraph(std::string_view text, Notifier& notifier);

// Reads the scan file at `file` (angles/temp.csv) as ParseAnglesGraph does; a file that cannot
// be read (missing, not a regular file, larger than 4 MB) is reported and gives nullopt.
std::optional<AnglesGraph> ReadAnglesGraphFile(const std::filesystem::path& file, Notifier& notifier);

}  // namespace quorvane::core
