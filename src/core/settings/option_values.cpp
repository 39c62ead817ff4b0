#include "settings/option_values.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "settings/leading_number.h"

namespace quorvane::core {
namespace {

// The next line without its line end; false at the end of the text.
bool NextLine(std::istringstream& lines, std::string& line) {
  if (!std::getline(lines, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The first word of the home zone line; "-" and a line without a word name no zone.
std::string HomeZoneNameOf(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  const std::size_t end = line.find_first_of(" \t", start);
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

void ParseOptions(const std::string& text, OptionValues& options) {
  std::istringstream lines(text);
  std::string line;
  options.SetHomeZoneName({});
  for (int option = 1; option <= OptionValues::kCount; ++option) {
    if (!NextLine(lines, line) || line.empty()) return;
    options.Set(option, static_cast<float>(LineValue(line)));
  }
  if (NextLine(lines, line)) options.SetHomeZoneName(HomeZoneNameOf(line));
}

LoadReport LoadOptions(const std::filesystem::path& file, OptionValues& options) {
  LoadReport report;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.notices.push_back(ErrorNotice("Cannot find the options file " + file.string() + "."));
    return report;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    report.notices.push_back(ErrorNotice("Cannot read the options file " + file.string() + "."));
    return report;
  }
  ParseOptions(text.str(), options);
  report.loaded = true;
  return report;
}

}  // namespace quorvane::core
