/*
 * Loads the program folder's numeric reference tables and checks them against what their readers
 * need. LoadOne finds and reads one file with a size limit. It splits the text with NextItem, and
 * ReadWholeNumber checks that each item is a 16-bit whole number. DataTableProblem then checks the
 * count of entries and the almuten body range. Any problem is stored on the table and also raised
 * as a warning; the values read are kept either way. LoadDataTables runs the wheel loader and then
 * the almuten loader, and merges their notices into one report.
 */
#include "settings/data_tables.h"

#include <istream>
#include <limits>
#include <sstream>

#include "base/quoted_text.h"
#include "base/regular_file_read.h"

namespace quorvane::core {
namespace {

// Items longer than this cannot be 16-bit numbers; they are cut for the message.
constexpr std::size_t kLongestItem = 24;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) { return c == ',' || c == '\n' || c == '\r' || c == ' ' || c == '\t'; }

// The whole number an item spells ("12", "-3", "+7"), when it spells one of 16 bits.
bool ReadWholeNumber(std::string_view item, std::int16_t& value) {
  std::size_t start = 0;
  bool negative = false;
  if (!item.empty() && (item[0] == '-' || item[0] == '+')) {
    negative = item[0] == '-';
    start = 1;
  }
  // An empty item, or a sign alone ("-"), is not a number.
  if (start == item.size()) return false;
  long number = 0;
  for (std::size_t i = start; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') return false;
    number = number * 10 + (item[i] - '0');
    // The running value is capped while the digits are read, so a long run of digits cannot
    // overflow. 32768 itself is allowed here so that "-32768" passes, while "32768" fails the
    // range check below.
    if (number > 32768) return false;
  }
  if (negative) number = -number;
  if (number < std::numeric_limits<std::int16_t>::min() ||
      number > std::numeric_limits<std::int16_t>::max()) {
    return false;
  }
  value = static_cast<std::int16_t>(number);
  return true;
}

// Reads the next item of `in` into `item`; false at the end of the input.
bool NextItem(std::istream& in, std::string& item, bool& too_long) {
  item.clear();
  too_long = false;
  char c = 0;
  // Runs of separators are skipped together, so ",,", " , " or a blank line never make an empty
  // item.
  while (in.get(c) && IsSeparator(c)) {
  }
  // Input that ends in separators gives no further item.
  if (!in) return false;
  do {
    // The separator that ends an item is consumed here and not put back; the next call skips past
    // it anyway.
    if (IsSeparator(c)) break;
    // One character past the longest is kept, so the message shows the item was cut.
    if (item.size() <= kLongestItem) item.push_back(c);
    // An item over the limit keeps its first 25 characters and is flagged, so ParseDataStream
    // rejects it even when those characters are digits.
    too_long = item.size() > kLongestItem;
  } while (in.get(c));
  return true;
}

ParsedDataTable ParseDataStream(std::istream& in, int max_entries) {
  ParsedDataTable table;
  // A byte order mark left by an editor is not part of the first number.
  if (in.peek() == static_cast<unsigned char>(kByteOrderMark[0])) {
    char mark[3] = {};
    in.read(mark, 3);
    // When the first three bytes are not the whole mark, reading starts over from the beginning.
    // The clear() is needed first: on input shorter than three bytes the read sets failbit, and
    // seekg would then do nothing.
    if (std::string_view(mark, 3) != kByteOrderMark) {
      in.clear();
      in.seekg(0);
    }
  }
  std::string item;
  bool too_long = false;
  // At most max_entries items are read; anything after them is never looked at, even if it is not
  // a number.
  while (static_cast<int>(table.values.size()) < max_entries && NextItem(in, item, too_long)) {
    std::int16_t value = 0;
    if (too_long || !ReadWholeNumber(item, value)) {
      // The failing item's number counts from 1: after 16 good values it is item 17.
      const int item_number = static_cast<int>(table.values.size()) + 1;
      table.problem = "item " + std::to_string(item_number) + " (" + QuotedText(item, kLongestItem) +
                      ") is not a whole number from -32768 to 32767";
      break;
    }
    table.values.push_back(value);
  }
  return table;
}

bool IsAlmutenFile(std::string_view file_name) {
  return file_name == kAlmutenDay1File || file_name == kAlmutenDay2File || file_name == kAlmutenNight1File ||
         file_name == kAlmutenNight2File;
}

int MaxEntries(std::string_view file_name) {
  // Every file name other than HCDATA.DAT is read as a 361-entry degree table.
  return file_name == kHcDataFile ? kHcDataEntries : kDegreeTableEntries;
}

int EntriesNeeded(std::string_view file_name) {
  // Almuten tables need only 360 entries, although up to 361 are read.
  return IsAlmutenFile(file_name) ? kAlmutenEntriesNeeded : MaxEntries(file_name);
}

std::string DataFileSentence(std::string_view file_name, std::string_view what) {
  return "The data file " + std::string(file_name) + " " + std::string(what) + ".";
}

DataTable LoadOne(const ProgramFolder& folder, std::string_view file_name, Notices& notices) {
  DataTable table;
  table.file_name = std::string(file_name);
  const std::filesystem::path path = folder.Find(file_name);
  const FileContent content = ReadRegularFile(path, kMostSettingsFileBytes);
  if (content.failure == ReadFailure::kMissing) {
    table.problem =
        DataFileSentence(file_name, "was not found in the program folder " + path.parent_path().string());
  } else if (!content.ok()) {
    table.problem = DataFileSentence(
        file_name, "could not be read: it " + ReadFailureText(content, kMostSettingsFileBytes));
  } else {
    std::istringstream in(content.bytes);
    ParsedDataTable parsed = ParseDataStream(in, MaxEntries(file_name));
    // A parse problem takes precedence; the count and range checks run only when every item read
    // was a number.
    std::string problem =
        parsed.problem.empty() ? DataTableProblem(file_name, parsed.values) : parsed.problem;
    if (!problem.empty()) table.problem = DataFileSentence(file_name, "is damaged: " + problem);
    // The values are kept even for a damaged table, so At still returns what was read.
    table.values = std::move(parsed.values);
  }
  // Every unusable table gets its own warning, worded by whether it is an almuten or a wheel
  // table.
  if (!table.IsUsable()) {
    std::string message = table.problem;
    if (IsAlmutenFile(file_name)) {
      message += " Almutens cannot be given without it.";
    } else {
      message += " The chart wheel places its glyphs by its sector radii instead.";
    }
    notices.push_back(WarningNotice(message));
  }
  return table;
}

}  // namespace

ParsedDataTable ParseDataTable(std::string_view text, int max_entries) {
  std::istringstream in{std::string(text)};
  return ParseDataStream(in, max_entries);
}

int DataTable::At(int index) const {
  // A negative index or one past the entries read gives 0, the same value almuten tables use for
  // "none".
  if (index < 0 || index >= Count()) return 0;
  return values[static_cast<std::size_t>(index)];
}

std::string DataTableProblem(std::string_view file_name, const std::vector<std::int16_t>& values) {
  const int needed = EntriesNeeded(file_name);
  // For example, ALMUTD1.DAT with 359 numbers gives "it holds 359 numbers where 360 are needed".
  if (static_cast<int>(values.size()) < needed) {
    return "it holds " + std::to_string(values.size()) + " numbers where " + std::to_string(needed) +
           " are needed";
  }
  if (IsAlmutenFile(file_name)) {
    // Every entry read is checked, including index 360 when the file has one.
    for (std::size_t degree = 0; degree < values.size(); ++degree) {
      if (values[degree] < 0 || values[degree] > kLargestAlmutenBody) {
        return "the entry of degree " + std::to_string(degree) + " is " + std::to_string(values[degree]) +
               ", not a body number from 0 to " + std::to_string(kLargestAlmutenBody);
      }
    }
  }
  return {};
}

LoadReport LoadWheelTables(const ProgramFolder& folder, DataTables& tables) {
  LoadReport report;
  tables.hc_data = LoadOne(folder, kHcDataFile, report.notices);
  tables.radius_data = LoadOne(folder, kRadiusDataFile, report.notices);
  // loaded is true even when both files failed; those failures show only as notices and table
  // problems.
  report.loaded = true;
  return report;
}

LoadReport LoadAlmutenTables(const ProgramFolder& folder, DataTables& tables) {
  LoadReport report;
  tables.almuten_day1 = LoadOne(folder, kAlmutenDay1File, report.notices);
  tables.almuten_day2 = LoadOne(folder, kAlmutenDay2File, report.notices);
  tables.almuten_night1 = LoadOne(folder, kAlmutenNight1File, report.notices);
  tables.almuten_night2 = LoadOne(folder, kAlmutenNight2File, report.notices);
  report.loaded = true;
  return report;
}

LoadReport LoadDataTables(const ProgramFolder& folder, DataTables& tables) {
  LoadReport report = LoadWheelTables(folder, tables);
  // The almuten loader's notices follow the wheel's, so warnings appear in file order.
  for (Notice& notice : LoadAlmutenTables(folder, tables).notices)
    report.notices.push_back(std::move(notice));
  return report;
}

}  // namespace quorvane::core
