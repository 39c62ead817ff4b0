#include "scan/angles_graph_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/quoted_text.h"
#include "base/regular_file_read.h"

namespace quorvane::core {
namespace {

// A scan file is about 10 KB; a file past this is not one.
constexpr std::size_t kMostBytesRead = 4 * 1024 * 1024;

struct Item {
  std::string_view text;
  int line = 0;  // 1-based line of the file
};

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

// The non-empty items of the text, split at line breaks and commas.
std::vector<Item> ItemsOf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Item> items;
  int line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != '\n' && text[i] != ',') continue;
    const std::string_view item = Trimmed(text.substr(start, i - start));
    if (!item.empty()) items.push_back({item, line});
    if (!end && text[i] == '\n') ++line;
    start = i + 1;
  }
  return items;
}

// A decimal number with "." whatever the locale, blanks already trimmed; nullopt unless the
// whole text is one finite number.
std::optional<double> NumberOf(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 20;
  return QuotedText(text, kShown);
}

// A whole number of the heading within lo..hi, or nullopt after telling the user.
std::optional<int> HeadingNumber(const std::vector<Item>& items, std::size_t index, std::string_view what,
                                 int lo, int hi, Notifier& notifier) {
  if (index >= items.size()) {
    notifier.Notify(WarningNotice("The day scan file is incomplete: its heading ends before the " +
                                  std::string(what) + ". No graph can be drawn."));
    return std::nullopt;
  }
  const std::optional<double> number = NumberOf(items[index].text);
  if (!number || *number != std::floor(*number) || *number < lo || *number > hi) {
    notifier.Notify(WarningNotice("The day scan file's " + std::string(what) + " is " +
                                  Quoted(items[index].text) + " (line " + std::to_string(items[index].line) +
                                  "); it must be a whole number from " + std::to_string(lo) + " to " +
                                  std::to_string(hi) + ". No graph can be drawn."));
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

int MinuteOfDayOf(int hour12, int minute, bool pm) {
  const int hour24 = (hour12 % 12) + (pm ? 12 : 0);
  return hour24 * 60 + minute;
}

void TellAboutBadValues(int count, const Item& first, Notifier& notifier) {
  if (count == 0) return;
  const std::string where = "line " + std::to_string(first.line) + ": " + Quoted(first.text);
  if (count == 1) {
    notifier.Notify(WarningNotice("The day scan file has a value that is not a number (" + where +
                                  "); that minute is left out of the graph."));
  } else {
    notifier.Notify(WarningNotice("The day scan file has " + std::to_string(count) +
                                  " values that are not numbers (the first on " + where +
                                  "); those minutes are left out of the graph."));
  }
}

}  // namespace

bool AnglesGraph::HasValues() const {
  for (const float value : values) {
    if (!std::isnan(value)) return true;
  }
  return false;
}

int AnglesGraph::MinuteOfDay(int index) const { return (start_minute_of_day + index * step_minutes) % 1440; }

std::optional<AnglesGraph> ParseAnglesGraph(std::string_view text, Notifier& notifier) {
  const std::vector<Item> items = ItemsOf(text);
  if (items.empty() || items[0].text.size() != 8 ||
      !std::equal(items[0].text.begin(), items[0].text.end(), "Election", [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(b);
      })) {
    notifier.Notify(WarningNotice(
        "This is not a day scan file: its first line is not \"Election\". No graph can be drawn."));
    return std::nullopt;
  }
  if (items.size() < 2) {
    notifier.Notify(WarningNotice(
        "The day scan file is incomplete: its heading ends before the date. No graph can be drawn."));
    return std::nullopt;
  }
  const auto hour = HeadingNumber(items, 2, "start hour", 1, 12, notifier);
  if (!hour) return std::nullopt;
  const auto minute = HeadingNumber(items, 3, "start minute", 0, 59, notifier);
  if (!minute) return std::nullopt;
  const auto pm = HeadingNumber(items, 4, "P.M. flag", 0, 1, notifier);
  if (!pm) return std::nullopt;
  const auto length = HeadingNumber(items, 5, "length in minutes", 0, 1440, notifier);
  if (!length) return std::nullopt;
  const auto step = HeadingNumber(items, 6, "step in minutes", 1, 1440, notifier);
  if (!step) return std::nullopt;

  AnglesGraph graph;
  graph.date_text = std::string(items[1].text);
  graph.start_minute_of_day = MinuteOfDayOf(*hour, *minute, *pm == 1);
  graph.length_minutes = *length;
  graph.step_minutes = *step;
  graph.point_count = *length / *step + 1;

  constexpr std::size_t kFirstValue = 7;
  int bad_count = 0;
  Item first_bad;
  std::size_t i = kFirstValue;
  for (; i < items.size() && static_cast<int>(graph.values.size()) < graph.point_count; ++i) {
    const std::optional<double> value = NumberOf(items[i].text);
    const bool fits = value && std::fabs(*value) <= std::numeric_limits<float>::max();
    if (!fits && bad_count++ == 0) first_bad = items[i];
    graph.values.push_back(fits ? static_cast<float>(*value) : std::numeric_limits<float>::quiet_NaN());
  }
  TellAboutBadValues(bad_count, first_bad, notifier);

  const int read = static_cast<int>(graph.values.size());
  if (read < graph.point_count) {
    notifier.Notify(WarningNotice("The day scan file is short: it holds " + std::to_string(read) +
                                  " of the " + std::to_string(graph.point_count) +
                                  " values its heading announces. The graph shows the values read."));
  } else if (i < items.size()) {
    notifier.Notify(WarningNotice("The day scan file holds more than the " +
                                  std::to_string(graph.point_count) +
                                  " values its heading announces; the graph leaves the rest out."));
  }
  return graph;
}

std::optional<AnglesGraph> ReadAnglesGraphFile(const std::filesystem::path& file, Notifier& notifier) {
  const FileContent content = ReadRegularFile(file, kMostBytesRead);
  if (!content.ok()) {
    notifier.Notify(WarningNotice("The day scan file " + file.string() + " cannot be read: it " +
                                  ReadFailureText(content, kMostBytesRead) + ". No graph can be drawn."));
    return std::nullopt;
  }
  return ParseAnglesGraph(content.bytes, notifier);
}

}  // namespace quorvane::core
