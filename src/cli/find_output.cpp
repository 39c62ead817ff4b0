#include "cli/find_output.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/json_text.h"
#include "scan/day_scan.h"

namespace quorvane::cli {
namespace {

using core::BodyContribution;
using core::DayBest;
using core::FinderResult;
using core::FoundElection;

constexpr std::string_view kWeekdayNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A net harmony with two decimals and its sign: "+45.20", "-12.40".
std::string SignedHundredths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.2f", value);
  return text;
}

std::string ContributionText(const BodyContribution& contribution, const core::BodyNames& names) {
  return names.Trimmed(contribution.body) + " " + SignedHundredths(contribution.net_harmony);
}

// The bodies adding most, and the one taking most, each as "NAME +12.34" joined by ", ".
void SplitContributions(const FoundElection& election, const core::BodyNames& names, std::string& adding,
                        std::string& taking) {
  for (const BodyContribution& contribution : election.contributions) {
    std::string& list = contribution.net_harmony >= 0.0 ? adding : taking;
    list += (list.empty() ? "" : ", ") + ContributionText(contribution, names);
  }
}

std::string FilterList(const std::vector<core::FinderFilter>& filters, std::string_view separator) {
  std::string text;
  for (core::FinderFilter filter : filters) {
    if (!text.empty()) text += separator;
    text += core::FinderFilterName(filter);
  }
  return text;
}

std::string WindowText(const core::DailyWindow& window) {
  return core::ClockText(window.start) + "-" +
         (window.end == core::kMinutesPerDay ? "24:00" : core::ClockText(window.end));
}

std::string WeekdaysText(const std::array<bool, 7>& weekdays) {
  std::string text;
  int chosen = 0;
  for (int day = 0; day < 7; ++day) {
    if (!weekdays[day]) continue;
    text += (text.empty() ? "" : ", ") + std::string(kWeekdayNames[day]);
    ++chosen;
  }
  return chosen == 7 ? "every day" : "on " + text;
}

std::string Heading(const core::ElectionSearch& search) {
  const core::CalendarDate last = core::AddDays(search.first_day, search.day_count - 1);
  std::string text = "Elections from " + core::IsoDateText(search.first_day) + " to " +
                     core::IsoDateText(last) + ", " + WindowText(search.window) + " " +
                     WeekdaysText(search.weekdays) + " (local time), Cosmodynes " +
                     (search.with_angles ? "with" : "without") + " angles\n";
  const std::string excluded = FilterList(search.excluded.List(), ", ");
  text += "Excluded: " + (excluded.empty() ? std::string("nothing") : excluded) + "\n";
  return text;
}

// The columns of the results table that hold texts of any length.
struct ResultColumns {
  std::size_t next_aspect = 12;
  std::size_t adding = 10;
};

ResultColumns ColumnsOf(const FinderResult& result, const core::BodyNames& names) {
  ResultColumns columns;
  for (const FoundElection& election : result.elections) {
    std::string adding;
    std::string taking;
    SplitContributions(election, names, adding, taking);
    columns.next_aspect = std::max(columns.next_aspect, election.moon_next_aspect.size() + 2);
    columns.adding = std::max(columns.adding, adding.size() + 2);
  }
  return columns;
}

std::string ResultHeading(const ResultColumns& columns) {
  return "  #  Date        Time      Score  Moon in      " + Padded("Next aspect", columns.next_aspect) +
         Padded("Adds most", columns.adding) + "Takes most\n";
}

std::string ResultRow(int rank, const FoundElection& election, const core::BodyNames& names,
                      const ResultColumns& columns) {
  std::string adding;
  std::string taking;
  SplitContributions(election, names, adding, taking);
  return RightAligned(std::to_string(rank), 3) + "  " + core::IsoDateText(election.date) + "  " +
         core::ClockText(election.minute_of_day) + "  " +
         RightAligned(core::ScanValueText(election.score), 9) + "  " +
         Padded(std::string(core::SignName(election.moon_sign)), 13) +
         Padded(election.moon_next_aspect, columns.next_aspect) + Padded(adding, columns.adding) + taking +
         "\n";
}

std::string DayRow(const DayBest& best) {
  return "  " + core::IsoDateText(best.date) + "  " + std::string(kWeekdayNames[core::DayOfWeek(best.date)]) +
         "  " + core::ClockText(best.minute_of_day) + "  " +
         RightAligned(core::ScanValueText(best.score), 9) + "\n";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i > 0 ? "," : "") + CsvField(fields[i]);
  return row + "\r\n";
}

}  // namespace

std::string FindResultText(const FinderResult& result, const core::ElectionSearch& search,
                           const core::BodyNames& names) {
  std::string text = Heading(search) + "\n";
  if (result.elections.empty()) {
    text += "No moment in the days searched passes the filters.\n";
  } else {
    text += "The " + std::to_string(result.elections.size()) + " best, at least " +
            std::to_string(search.gap_minutes) + " minutes apart:\n\n";
    const ResultColumns columns = ColumnsOf(result, names);
    text += ResultHeading(columns);
    int rank = 0;
    for (const FoundElection& election : result.elections)
      text += ResultRow(++rank, election, names, columns);
  }
  text += "\nBest of each day, 00:00 to 23:59:\n";
  if (result.best_per_day.empty()) text += "  (no day has a passing minute)\n";
  for (const DayBest& best : result.best_per_day) text += DayRow(best);
  return text;
}

std::string FindResultJson(const FinderResult& result, const core::BodyNames& names) {
  std::string json = "{\n  \"results\": [";
  bool first = true;
  for (const FoundElection& e : result.elections) {
    json += first ? "\n" : ",\n";
    first = false;
    json += "    {\"date\": " + JsonString(core::IsoDateText(e.date)) +
            ", \"time\": " + JsonString(core::ClockText(e.minute_of_day)) +
            ", \"score\": " + core::ScanValueText(e.score) +
            ", \"moon_sign\": " + JsonString(core::SignName(e.moon_sign)) +
            ", \"moon_next_aspect\": " + JsonString(e.moon_next_aspect) + ", \"passed\": [";
    for (std::size_t i = 0; i < e.passed.size(); ++i) {
      json += (i > 0 ? ", " : "") + JsonString(core::FinderFilterName(e.passed[i]));
    }
    json += "], \"contributions\": [";
    for (std::size_t i = 0; i < e.contributions.size(); ++i) {
      char value[32];
      std::snprintf(value, sizeof value, "%.2f", e.contributions[i].net_harmony);
      json += std::string(i > 0 ? ", " : "") +
              "{\"body\": " + JsonString(names.Trimmed(e.contributions[i].body)) +
              ", \"net_harmony\": " + value + "}";
    }
    json += "]}";
  }
  json += first ? "],\n" : "\n  ],\n";
  json += "  \"best_per_day\": [";
  first = true;
  for (const DayBest& best : result.best_per_day) {
    json += first ? "\n" : ",\n";
    first = false;
    json += "    {\"date\": " + JsonString(core::IsoDateText(best.date)) +
            ", \"time\": " + JsonString(core::ClockText(best.minute_of_day)) +
            ", \"score\": " + core::ScanValueText(best.score) + "}";
  }
  json += first ? "]\n}\n" : "\n  ]\n}\n";
  return json;
}

std::string FindResultCsv(const FinderResult& result, const core::BodyNames& names) {
  std::string csv =
      CsvRow({"kind", "date", "time", "score", "moon_sign", "moon_next_aspect", "passed", "contributions"});
  for (const FoundElection& e : result.elections) {
    std::string contributions;
    for (const BodyContribution& c : e.contributions) {
      contributions += (contributions.empty() ? "" : ";") + ContributionText(c, names);
    }
    csv += CsvRow({"result", core::IsoDateText(e.date), core::ClockText(e.minute_of_day),
                   core::ScanValueText(e.score), std::string(core::SignName(e.moon_sign)), e.moon_next_aspect,
                   FilterList(e.passed, ";"), contributions});
  }
  for (const DayBest& best : result.best_per_day) {
    csv += CsvRow({"best_of_day", core::IsoDateText(best.date), core::ClockText(best.minute_of_day),
                   core::ScanValueText(best.score), "", "", "", ""});
  }
  return csv;
}

}  // namespace quorvane::cli
