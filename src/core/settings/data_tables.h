#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/load_report.h"
#include "settings/program_folder.h"

namespace quorvane::core {

// File names of the six reference tables in the program folder.
inline constexpr std::string_view kHcDataFile = "HCDATA.DAT";
inline constexpr std::string_view kRadiusDataFile = "RADIUS.DAT";
inline constexpr std::string_view kAlmutenDay1File = "ALMUTD1.DAT";
inline constexpr std::string_view kAlmutenDay2File = "ALMUTD2.DAT";
inline constexpr std::string_view kAlmutenNight1File = "ALMUTN1.DAT";
inline constexpr std::string_view kAlmutenNight2File = "ALMUTN2.DAT";

// How many entries each table holds at most: HCDATA.DAT indices 0..120, the others 0..360.
inline constexpr int kHcDataEntries = 121;
inline constexpr int kDegreeTableEntries = 361;
// The almuten tables are looked up by the whole degree of a longitude, 0..359, so a table is
// usable once it holds those; index 360 is never looked up.
inline constexpr int kAlmutenEntriesNeeded = 360;
// Almuten entries are body numbers of the Sun to the Moon (1..10), or 0 for "none".
inline constexpr int kLargestAlmutenBody = 10;

// The numbers of one data file, read from its beginning: index 0 first.
struct ParsedDataTable {
  std::vector<std::int16_t> values;  // the entries read; at most the table's size
  // Empty when every item read is a whole number of 16 bits; otherwise why reading stopped,
  // for example "item 17 (\"1.5\") is not a whole number".
  std::string problem;
};

// Reads whole numbers separated by commas, line breaks or blanks (empty items are skipped)
// into at most `max_entries` entries; items after the table's end are not read. Reading stops
// at the first item that is not a whole number from -32768 to 32767.
ParsedDataTable ParseDataTable(std::string_view text, int max_entries);

// One reference table as loaded at start-up.
struct DataTable {
  std::string file_name;             // "ALMUTD1.DAT"
  std::vector<std::int16_t> values;  // index 0 first; values.size() is the count read
  // Empty when the table was read whole and holds what its readers need; otherwise the reason
  // the user was told at start-up.
  std::string problem;

  bool IsUsable() const { return problem.empty(); }
  int Count() const { return static_cast<int>(values.size()); }
  // The entry at `index`, or 0 when the table does not reach it.
  int At(int index) const;
};

// The six reference tables of the traditional analyses and the wheel, read once at start-up.
struct DataTables {
  DataTable hc_data;         // wheel drawing data, up to 121 entries
  DataTable radius_data;     // wheel radius per whole degree 0..360
  DataTable almuten_day1;    // by day: the almuten of each whole degree of longitude
  DataTable almuten_day2;    // by day: a second almuten, 0 = none
  DataTable almuten_night1;  // by night: the almuten of each whole degree
  DataTable almuten_night2;  // by night: a second almuten, 0 = none

  // The two almuten tables of a day or night chart.
  const DataTable& FirstAlmutens(bool day_chart) const { return day_chart ? almuten_day1 : almuten_night1; }
  const DataTable& SecondAlmutens(bool day_chart) const { return day_chart ? almuten_day2 : almuten_night2; }

  // True when both almuten tables of a day (or night) chart can be used.
  bool AlmutensUsable(bool day_chart) const {
    return FirstAlmutens(day_chart).IsUsable() && SecondAlmutens(day_chart).IsUsable();
  }
};

// Checks the numbers of one table of `file_name` against what its readers need: the drawing
// tables must be full (121 or 361 entries), the almuten tables must cover degrees 0..359 with
// body numbers 0..10. Returns the problem found, or an empty text.
std::string DataTableProblem(std::string_view file_name, const std::vector<std::int16_t>& values);

// Reads the six tables from the program folder into `tables`. Every file that is missing,
// unreadable (not a regular file, larger than kMostSettingsFileBytes) or malformed is named in its
// own warning and its table is marked unusable; the program goes on without it.
LoadReport LoadDataTables(const ProgramFolder& folder, DataTables& tables);

// The same for the wheel's two tables (HCDATA.DAT, RADIUS.DAT) alone, and for the four almuten
// tables alone: a program without a wheel (the command line) never reads or warns about the
// wheel's.
LoadReport LoadWheelTables(const ProgramFolder& folder, DataTables& tables);
LoadReport LoadAlmutenTables(const ProgramFolder& folder, DataTables& tables);

}  // namespace quorvane::core
