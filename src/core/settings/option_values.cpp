#include "settings/option_values.h"

#include <cmath>
#include <sstream>

#include "base/regular_file_read.h"
#include "settings/leading_number.h"

namespace quorvane::core {
namespace {

// The next line without its line end; false at the end of the text.
bool NextLine(std::istringstream& lines, std::string& line) {
  if (!std::getline(lines, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Zone names hold no white space; a carriage return or form feed inside the line ends the word too.
constexpr const char* kWordSeparators = " \t\r\v\f";

// The first word of the home zone line; "-" and a line without a word name no zone.
std::string HomeZoneNameOf(const std::string& line) {
  const std::size_t start = line.find_first_not_of(kWordSeparators);
  if (start == std::string::npos) return {};
  const std::size_t end = line.find_first_of(kWordSeparators, start);
  std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return word == "-" ? std::string() : word;
}

}  // namespace

float OptionValues::operator[](int option) const {
  if (option < 1 || option > kCount) return 0.0f;
  return values_[option];
}

void OptionValues::Set(int option, float value) {
  if (option >= 1 && option <= kCount) values_[option] = value;
}

int OptionValues::Rounded(int option) const {
  const double rounded = std::nearbyint(static_cast<double>((*this)[option]));
  if (rounded > 2147483647.0) return 2147483647;
  if (rounded < -2147483647.0) return -2147483647;
  return static_cast<int>(rounded);
}

OptionsReading ParseOptions(const std::string& text, OptionValues& options) {
  std::istringstream lines(text);
  std::string line;
  OptionsReading reading;
  options.SetHomeZoneName({});
  for (int option = 1; option <= OptionValues::kCount; ++option) {
    if (!NextLine(lines, line)) return reading;
    if (line.empty()) {
      reading.stopped_at_empty_line = true;
      return reading;
    }
    options.Set(option, static_cast<float>(LineValue(line)));
    reading.options_read = option;
  }
  if (NextLine(lines, line)) options.SetHomeZoneName(HomeZoneNameOf(line));
  return reading;
}

std::optional<Notice> OptionsEndedEarly(const std::filesystem::path& file, const OptionsReading& reading) {
  if (reading.options_read == OptionValues::kCount) return std::nullopt;
  const int first_missing = reading.options_read + 1;
  const std::string consequence = "options " + std::to_string(first_missing) + " to " +
                                  std::to_string(OptionValues::kCount) +
                                  " were not read and keep their earlier values (0 at start-up).";
  if (reading.stopped_at_empty_line) {
    return WarningNotice("Line " + std::to_string(first_missing) + " of the options file " + file.string() +
                         " is empty, so reading stopped there: " + consequence);
  }
  if (reading.options_read == 0)
    return WarningNotice("The options file " + file.string() + " is empty: " + consequence);
  return WarningNotice("The options file " + file.string() + " ends after line " +
                       std::to_string(reading.options_read) + ": " + consequence);
}

LoadReport LoadOptions(const std::filesystem::path& file, OptionValues& options) {
  LoadReport report;
  const FileContent content = ReadRegularFile(file, kMostSettingsFileBytes);
  if (content.failure == ReadFailure::kMissing) {
    report.notices.push_back(ErrorNotice("Cannot find the options file " + file.string() + "."));
    return report;
  }
  if (!content.ok()) {
    report.notices.push_back(ErrorNotice("Cannot read the options file " + file.string() + ": it " +
                                         ReadFailureText(content, kMostSettingsFileBytes) + "."));
    return report;
  }
  const OptionsReading reading = ParseOptions(content.bytes, options);
  if (const std::optional<Notice> warning = OptionsEndedEarly(file, reading))
    report.notices.push_back(*warning);
  report.loaded = true;
  return report;
}

}  // namespace quorvane::core
