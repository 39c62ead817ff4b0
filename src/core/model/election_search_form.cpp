/*
 * Turns the "Find Elections" form into an ElectionSearch, or into a single line for the user to
 * correct. CheckSearchForm checks the first day, then the window start, then the window end, and
 * then the assembled search through ElectionSearchProblem, stopping at the first failure. The
 * parsers accept plain decimal digits only, with no sign or spaces. SearchPlaceText describes the
 * place and zone that the search will read.
 */
#include "model/election_search_form.h"

#include <cctype>

#include "base/picture_format.h"
#include "engine/chart_header.h"
#include "finder/found_election.h"

namespace quorvane::core {
namespace {

// A moment taken from the running clock carries this name; CheckSearchForm renames such a search
// place to kFoundEventName.
constexpr const char* kClockEventName = "Now";
constexpr const char* kFoundEventName = "Found moment";

// `problem` as a sentence: its first letter a capital, a full stop at the end.
std::string Sentence(std::string problem) {
  // An empty problem comes back as a lone full stop.
  if (!problem.empty()) problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
  return problem + ".";
}

// The number of 1 to `most` decimal digits; nullopt for anything else.
std::optional<int> Digits(std::string_view text, std::size_t most) {
  // At most four digits are ever asked for, so the running value cannot overflow an int. For
  // example, "07" gives 7, while "7a" and "+7" give nullopt.
  if (text.empty() || text.size() > most) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string WindowTimeProblem(std::string_view which, const std::string& text, bool is_end) {
  return "The daily window's " + std::string(which) + " \"" + text +
         "\" is not a clock time: type HH:MM, from 00:00 to " + (is_end ? "24:00" : "23:59") + ".";
}

}  // namespace

// The first dash must be at index 4, so the year always has exactly four digits. For example,
// "2027-1-05" has dashes at 4 and 6, giving month "1" and day "05". The day check stops at 31 for
// every month.
std::optional<CalendarDate> FirstDayDate(std::string_view text) {
  const std::size_t first_dash = text.find('-');
  const std::size_t second_dash =
      text.find('-', first_dash == std::string_view::npos ? text.size() : first_dash + 1);
  if (first_dash != 4 || second_dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> year = Digits(text.substr(0, 4), 4);
  // Adjacent dashes make the month empty, and Digits refuses it.
  const std::optional<int> month = Digits(text.substr(5, second_dash - 5), 2);
  // A third dash stays in the day's text, as in "2027-01-01-", and makes Digits refuse it.
  const std::optional<int> day = Digits(text.substr(second_dash + 1), 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::optional<int> WindowTimeMinutes(std::string_view text, bool is_end) {
  const std::size_t colon = text.find(':');
  // Exactly two characters must follow the colon. For example, "9:5" is refused and "9:05" gives
  // 545.
  if (colon == std::string_view::npos || text.size() != colon + 3) return std::nullopt;
  const std::optional<int> hours = Digits(text.substr(0, colon), 2);
  const std::optional<int> minutes = Digits(text.substr(colon + 1), 2);
  if (!hours || !minutes || *minutes > 59) return std::nullopt;
  const int total = *hours * 60 + *minutes;
  // A time of "24:00" passes only as an end, where its total equals kMinutesPerDay; a later end,
  // such as "24:30", is refused.
  if (total < kMinutesPerDay || (is_end && total == kMinutesPerDay)) return total;
  return std::nullopt;
}

std::string SearchPlaceText(const ChartInput& election, const ClockZone& zone) {
  // The minutes field is divided by 100 before being passed to CoordinateText, in which degrees
  // and minutes share one number.
  const std::string place =
      CoordinateText(election.long_deg + election.long_min / 100.0, election.is_west ? "W" : "E") + " " +
      CoordinateText(election.lat_deg + election.lat_min / 100.0, election.is_south ? "S" : "N");
  if (zone.is_named()) return place + ", time zone " + zone.name() + " (its clock changes followed)";
  // A fixed zone is read at a default moment; the note states that its offset holds on every day.
  return place + ", zone " + ZoneHoursText(zone.OffsetAt({}).hours) + " on every day";
}

SearchFormCheck CheckSearchForm(const ElectionSearchForm& form, const ChartInput& election,
                                const ClockZone& zone, HouseSystem system) {
  SearchFormCheck check;
  const std::optional<CalendarDate> first_day = FirstDayDate(form.first_day);
  if (!first_day) {
    check.problem =
        "The first day \"" + form.first_day + "\" is not a date: type YYYY-MM-DD, such as 2027-01-01.";
    return check;
  }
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
  if (search.place.event_name == kClockEventName) search.place.event_name = kFoundEventName;
  search.zone = ZoneOfDateIn(zone);
  search.house_system = system;
  search.first_day = *first_day;
  // The day count, gap and count are copied as typed; only ElectionSearchProblem below judges
  // them.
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
