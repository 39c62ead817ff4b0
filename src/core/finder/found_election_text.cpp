/*
 * Turns finder results into text: body contributions as a name and a signed net harmony, filter
 * names joined by a separator, and a whole result as CSV. FinderResultCsv writes the header, then
 * one row per found election, then one row per day's best. Each field is quoted only when it has
 * to be.
 */
#include "finder/found_election_text.h"

#include <cstdio>

#include "finder/calendar_date.h"
#include "scan/day_scan.h"

namespace quorvane::core {
namespace {

// A net harmony with two decimals and its sign: "+45.20", "-12.40".
std::string SignedHundredths(double value) {
  char text[32];
  // The + flag always writes a sign, so 12.4 prints as +12.40 and zero as +0.00.
  std::snprintf(text, sizeof text, "%+.2f", value);
  return text;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // Quotes inside the text are doubled within the surrounding quotes, so a,"b becomes "a,""b".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i > 0 ? "," : "") + CsvField(fields[i]);
  return row + "\r\n";
}

}  // namespace

std::string ContributionText(const BodyContribution& contribution, const BodyNames& names) {
  return names.Trimmed(contribution.body) + " " + SignedHundredths(contribution.net_harmony);
}

ContributionLists ContributionListsOf(const FoundElection& election, const BodyNames& names,
                                      std::string_view separator) {
  ContributionLists lists;
  for (const BodyContribution& contribution : election.contributions) {
    // A net harmony of exactly zero goes to the adding list.
    std::string& list = contribution.net_harmony >= 0.0 ? lists.adding : lists.taking;
    if (!list.empty()) list += separator;
    list += ContributionText(contribution, names);
  }
  return lists;
}

std::string FilterListText(const std::vector<FinderFilter>& filters, std::string_view separator) {
  std::string text;
  for (FinderFilter filter : filters) {
    if (!text.empty()) text += separator;
    text += FinderFilterName(filter);
  }
  return text;
}

std::string FinderResultCsv(const FinderResult& result, const BodyNames& names) {
  std::string csv =
      CsvRow({"kind", "date", "time", "score", "moon_sign", "moon_next_aspect", "passed", "contributions"});
  for (const FoundElection& e : result.elections) {
    std::string contributions;
    for (const BodyContribution& c : e.contributions) {
      // The contributions share one CSV field, joined by semicolons, and the field is quoted only
      // if a name holds a comma, quote or line break.
      contributions += (contributions.empty() ? "" : ";") + ContributionText(c, names);
    }
    csv += CsvRow({"result", IsoDateText(e.date), ClockText(e.minute_of_day), ScanValueText(e.score),
                   std::string(SignName(e.moon_sign)), e.moon_next_aspect, FilterListText(e.passed, ";"),
                   contributions});
  }
  for (const DayBest& best : result.best_per_day) {
    // Day rows leave the Moon, filter and contribution columns empty, so every row keeps the
    // header's eight fields.
    csv += CsvRow({"best_of_day", IsoDateText(best.date), ClockText(best.minute_of_day),
                   ScanValueText(best.score), "", "", "", ""});
  }
  return csv;
}

}  // namespace quorvane::core
