/*
 * Formats a finder result three ways. The first is a readable report: a heading that restates the
 * search, a ranked table of the best moments, and each day's best minute. The second is a JSON
 * object built by hand, with every text escaped through JsonString. CSV is handed to the core's
 * writer. Before any row is written, the table's two variable text columns are sized from the
 * longest value in the whole result. This keeps every row lined up, while the fixed columns use
 * Padded and RightAligned widths.
 */
#include "cli/find_output.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/json_text.h"
#include "finder/found_election_text.h"
#include "scan/day_scan.h"

namespace quorvane::cli {
namespace {

using core::DayBest;
using core::FinderResult;
using core::FoundElection;

// Text longer than `width` is kept whole, so an overlong value pushes the rest of the row to the
// right instead of being cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The bodies adding most, and the one taking most, each as "NAME +12.34" joined by ", ".
core::ContributionLists Contributions(const FoundElection& election, const core::BodyNames& names) {
  return core::ContributionListsOf(election, names, ", ");
}

// A window that ends at kMinutesPerDay is written as 24:00 instead of going through ClockText, so
// a window running to midnight reads 08:00-24:00.
std::string WindowText(const core::DailyWindow& window) {
  return core::ClockText(window.start) + "-" +
         (window.end == core::kMinutesPerDay ? "24:00" : core::ClockText(window.end));
}

// Chosen days follow kWeekdayWords order: mon and wed give "on mon, wed", and all seven give
// "every day".
std::string WeekdaysText(const std::array<bool, 7>& weekdays) {
  std::string text;
  int chosen = 0;
  for (int day = 0; day < 7; ++day) {
    if (!weekdays[day]) continue;
    text += (text.empty() ? "" : ", ") + std::string(kWeekdayWords[day]);
    ++chosen;
  }
  return chosen == 7 ? "every day" : "on " + text;
}

std::string Heading(const core::ElectionSearch& search) {
  // The first day counts as one of the days: a search from 2024-01-01 over 7 days ends at
  // 2024-01-07.
  const core::CalendarDate last = core::AddDays(search.first_day, search.day_count - 1);
  std::string text = "Elections from " + core::IsoDateText(search.first_day) + " to " +
                     core::IsoDateText(last) + ", " + WindowText(search.window) + " " +
                     WeekdaysText(search.weekdays) + " (local time), Cosmodynes " +
                     (search.with_angles ? "with" : "without") + " angles\n";
  // An empty exclusion list is written as "nothing".
  const std::string excluded = core::FilterListText(search.excluded.List(), ", ");
  text += "Excluded: " + (excluded.empty() ? std::string("nothing") : excluded) + "\n";
  return text;
}

// The columns of the results table that hold texts of any length.
struct ResultColumns {
  // The default widths fit each heading label with one space after it: "Next aspect" has 11
  // characters and "Adds most" has 9.
  std::size_t next_aspect = 12;
  std::size_t adding = 10;
};

// Each value gets two spaces after it. For example, a 15-character next-aspect text widens that
// column from 12 to 17.
ResultColumns ColumnsOf(const FinderResult& result, const core::BodyNames& names) {
  ResultColumns columns;
  for (const FoundElection& election : result.elections) {
    const std::string adding = Contributions(election, names).adding;
    columns.next_aspect = std::max(columns.next_aspect, election.moon_next_aspect.size() + 2);
    columns.adding = std::max(columns.adding, adding.size() + 2);
  }
  return columns;
}

std::string ResultHeading(const ResultColumns& columns) {
  // The two variable labels are padded to the same widths the rows use, so headings sit over their
  // values.
  return "  #  Date        Time      Score  Moon in      " + Padded("Next aspect", columns.next_aspect) +
         Padded("Adds most", columns.adding) + "Takes most\n";
}

// The rank is right-aligned in 3 places, the score in 9, and the Moon's sign is padded to 13. The
// last column is not padded because nothing follows it.
std::string ResultRow(int rank, const FoundElection& election, const core::BodyNames& names,
                      const ResultColumns& columns) {
  const core::ContributionLists contributions = Contributions(election, names);
  return RightAligned(std::to_string(rank), 3) + "  " + core::IsoDateText(election.date) + "  " +
         core::ClockText(election.minute_of_day) + "  " +
         RightAligned(core::ScanValueText(election.score), 9) + "  " +
         Padded(std::string(core::SignName(election.moon_sign)), 13) +
         Padded(election.moon_next_aspect, columns.next_aspect) +
         Padded(contributions.adding, columns.adding) + contributions.taking + "\n";
}

std::string DayRow(const DayBest& best) {
  // DayOfWeek's result indexes kWeekdayWords, which runs Monday first.
  return "  " + core::IsoDateText(best.date) + "  " + std::string(kWeekdayWords[core::DayOfWeek(best.date)]) +
         "  " + core::ClockText(best.minute_of_day) + "  " +
         RightAligned(core::ScanValueText(best.score), 9) + "\n";
}

}  // namespace

std::string FindResultText(const FinderResult& result, const core::ElectionSearch& search,
                           const core::BodyNames& names) {
  std::string text = Heading(search) + "\n";
  if (result.elections.empty()) {
    text += "No moment in the days searched passes the filters.\n";
  } else {
    // The gap shown is the search's own value, whether given by --gap or left at its default.
    text += "The " + std::to_string(result.elections.size()) + " best, at least " +
            std::to_string(search.gap_minutes) + " minutes apart:\n\n";
    const ResultColumns columns = ColumnsOf(result, names);
    text += ResultHeading(columns);
    int rank = 0;
    // Ranks count from 1 in the order the finder returned, so that order is the ranking shown.
    for (const FoundElection& election : result.elections)
      text += ResultRow(++rank, election, names, columns);
  }
  text += "\nBest of each day, 00:00 to 23:59:\n";
  if (result.best_per_day.empty()) text += "  (no day has a passing minute)\n";
  for (const DayBest& best : result.best_per_day) text += DayRow(best);
  return text;
}

// The `first` flag puts a separator before every element except the first, so no comma trails. An
// array with no elements closes on the same line as "[]".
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
      // Contributions are written with two decimals, while scores go through ScanValueText as in
      // the text table.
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
  // Delegates entirely to the core's CSV writer.
  return core::FinderResultCsv(result, names);
}

}  // namespace quorvane::cli
