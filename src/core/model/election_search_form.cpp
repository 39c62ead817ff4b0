#include "model/election_search_form.h"

#include <cctype>
#include <cmath>

#include "base/picture_format.h"
#include "engine/chart_header.h"
#include "finder/found_election.h"

namespace quorvane::core {
namespace {

// `problem` as a sentence: its first letter a capital, a full stop at the end.
std::string Sentence(std::string problem) {
  if (!problem.empty()) problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
  return problem + ".";
}

std::optional<int> TwoDigits(std::string_view text) {
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1]))) {
    return std::nullopt;
  }
  return (text[0] - '0') * 10 + (text[1] - '0');
}

std::string WindowTimeProblem(std::string_view which, const std::string& text, bool is_end) {
  return "The daily window's " + std::string(which) + " \"" + text + "\" is not a clock time: type HH:MM, from 00:00 to " +
         (is_end ? "24:00" : "23:59") + ".";
}

}  // namespace

std::optional<int> WindowTimeMinutes(std::string_view text, bool is_end) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2) return std::nullopt;
  const std::string hours_text = (colon == 1 ? "0" : "") + std::string(text.substr(0, colon));
  const std::optional<int> hours = TwoDigits(hours_text);
  const std::optional<int> minutes = TwoDigits(text.substr(colon + 1));
  if (!hours || !minutes || *minutes > 59) return std::nullopt;
  const int total = *hours * 60 + *minutes;
  if (total < kMinutesPerDay || (is_end && total == kMinutesPerDay)) return total;
  return std::nullopt;
}

std::string WindowTimeText(int minutes) { return minutes == kMinutesPerDay ? "24:00" : ClockText(minutes); }

std::string SearchPlaceText(const ChartInput& election, const ClockZone& zone) {
  const std::string place = CoordinateText(election.long_deg + election.long_min / 100.0, election.is_west ? "W" : "E") +
                            " " + CoordinateText(election.lat_deg + election.lat_min / 100.0, election.is_south ? "S" : "N");
  if (zone.is_named()) return place + ", time zone " + zone.name() + " (its clock changes followed)";
  return place + ", zone " + FormatGeneral(std::round(zone.OffsetAt({}).hours * 100.0) / 100.0) + " on every day";
}

SearchFormCheck CheckSearchForm(const ElectionSearchForm& form, const ChartInput& election,
                                const ClockZone& zone, HouseSystem system) {
  SearchFormCheck check;
  const std::optional<int> start = WindowTimeMinutes(form.window_start, false);
  if (!start) {
    check.problem = WindowTimeProblem("start", form.window_start, false);
    return check;
  }
  const std::optional<int> end = WindowTimeMinutes(form.window_end, true);
  if (!end) {
    check.problem = WindowTimeProblem("end", form.window_end, true);
    return check;
  }
  ElectionSearch search;
  search.place = election;
  search.zone = ZoneOfDateIn(zone);
  search.house_system = system;
  search.first_day = form.first_day;
  search.day_count = form.day_count;
  // An end before the start crosses midnight.
  search.window = {*start, *end};
  search.weekdays = form.weekdays;
  search.with_angles = form.with_angles;
  search.excluded = form.excluded;
  search.gap_minutes = form.gap_minutes;
  search.count = form.count;
  if (const std::optional<std::string> problem = ElectionSearchProblem(search)) {
    check.problem = Sentence(*problem);
    return check;
  }
  check.search = std::move(search);
  return check;
}

}  // namespace quorvane::core
