/*
 * Turns the find options into an election search, runs the model's finder, and prints the result
 * as text, JSON or CSV on standard output. SearchOf first refuses options that do not apply to
 * find. It then reads each value through small parsers built on Digits and Skip, and throws
 * UsageError naming the option at the first bad one. RunFind checks the home place when the moment
 * is the present one, then hands the search to the model. A ProgressLine lives only for the finder
 * call, so its destructor erases the progress line before any output is built.
 */
#include "cli/find_command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "base/quoted_text.h"
#include "cli/digits_text.h"
#include "cli/find_output.h"
#include "cli/lower_case.h"
#include "engine/body_names.h"
#include "engine/election_data_checks.h"
#include "finder/election_finder.h"

namespace quorvane::cli {
namespace {

// The length passed to QuotedText when an unknown weekday or filter word is quoted back in an
// error message.
constexpr std::size_t kMostShownWordCharacters = 60;  // of an unknown weekday or filter

// How long a search must run before ProgressLine draws anything; shorter searches leave standard
// error untouched.
constexpr auto kQuietTime = std::chrono::seconds(1);

// The comma-separated words of a list, lower-cased; empty words are kept so that they are reported.
std::vector<std::string> Words(const std::string& list) {
  // For "mon,,fri" the words are "mon", "" and "fri". An empty list gives a single empty word,
  // which ParseWeekdays rejects as an unknown weekday.
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    words.push_back(
        LowerCase(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return words;
    start = comma + 1;
  }
}

int WholeNumber(const std::string& text, const std::string& option, std::string_view expected) {
  std::size_t at = 0;
  const std::optional<int> number = Digits(text, at, 1, 6);
  if (!number || at != text.size())
    throw UsageError(option + " " + core::ShownValue(text) + ": expected " + std::string(expected));
  return *number;
}

// "HH:MM-HH:MM", 24:00 allowed as the end.
core::DailyWindow ParseWindow(const std::string& text) {
  const std::string problem = "--between " + core::ShownValue(text) + ": ";
  // Each step runs only when the one before succeeded, so any missing or misplaced piece leaves
  // end_minute empty and gets one message. Hours take one or two digits and minutes exactly two,
  // so "8:00-12:30" passes but "08:0-12:30" does not.
  std::size_t at = 0;
  const auto start_hour = Digits(text, at, 1, 2);
  const auto start_minute = start_hour && Skip(text, at, ':') ? Digits(text, at, 2, 2) : std::nullopt;
  const auto end_hour = start_minute && Skip(text, at, '-') ? Digits(text, at, 1, 2) : std::nullopt;
  const auto end_minute = end_hour && Skip(text, at, ':') ? Digits(text, at, 2, 2) : std::nullopt;
  if (!end_minute || at != text.size())
    throw UsageError(problem + "expected HH:MM-HH:MM, such as 08:00-12:30");
  // Ranges are checked after the shape. The end may be 24:00 but not 24:01, and the start hour may
  // be at most 23.
  if (*start_hour > 23 || *start_minute > 59 || *end_minute > 59 || *end_hour > 24 ||
      (*end_hour == 24 && *end_minute > 0)) {
    throw UsageError(problem + "times run from 00:00 to 24:00");
  }
  // Minutes since midnight: 08:00-12:30 becomes {480, 750}, and an end of 24:00 becomes 1440.
  const core::DailyWindow window{*start_hour * 60 + *start_minute, *end_hour * 60 + *end_minute};
  if (window.IsEmpty()) throw UsageError(problem + "the window is empty (it ends where it starts)");
  return window;
}

// Each listed word sets the flag of its day, Monday at index 0 as kWeekdayWords orders them.
// Repeated words are harmless, and unlisted days stay false.
std::array<bool, 7> ParseWeekdays(const std::string& list) {
  std::array<bool, 7> weekdays{};
  for (const std::string& word : Words(list)) {
    const auto found = std::find(std::begin(kWeekdayWords), std::end(kWeekdayWords), word);
    if (found == std::end(kWeekdayWords)) {
      throw UsageError("--weekdays " + core::ShownValue(list) + ": unknown weekday " +
                       core::QuotedText(word, kMostShownWordCharacters) +
                       "; expected mon, tue, wed, thu, fri, sat or sun");
    }
    weekdays[found - std::begin(kWeekdayWords)] = true;
  }
  return weekdays;
}

core::FinderFilters ParseExclusions(const std::string& list) {
  core::FinderFilters filters;
  // Each name must be known to FinderFilterFromName; the first unknown one throws, and each known
  // one is added to the set.
  for (const std::string& word : Words(list)) {
    const auto filter = core::FinderFilterFromName(word);
    if (!filter) {
      throw UsageError("--exclude " + core::ShownValue(list) + ": unknown filter " +
                       core::QuotedText(word, kMostShownWordCharacters) +
                       "; expected voc, via-combusta, combust, asc-early-late, saturn-angular or strictures");
    }
    filters.Add(*filter);
  }
  return filters;
}

// Looks for wrong combinations before reading any value. Place, zone and house system come from
// the resolved request. --from and --days are required; the other find options change the search
// only when given.
core::ElectionSearch SearchOf(const CommandLine& line, const ChartRequest& request) {
  const FindArguments& find = line.find;
  if (!line.positionals.empty())
    throw UsageError("find takes no argument " + core::ShownValue(line.positionals.front()));
  if (line.moment.date || line.moment.time)
    throw UsageError("find searches from --from; --date and --time do not apply");
  if (line.json && line.csv) throw UsageError("--json and --csv do not go together");
  if (!find.from) throw UsageError("find needs --from YYYY-MM-DD");
  if (!find.days) throw UsageError("find needs --days N (1 to 366)");

  core::ElectionSearch search;
  search.place = request.input;
  // The finder reads its days in the same zone that the request's clock time is read in.
  search.zone = core::ZoneOfDateIn(request.zone);
  search.house_system = request.settings.house_system;
  const DateArgument from = ParseDateArgument(*find.from, "--from");
  search.first_day = {from.year, from.month, from.day};
  // A well-formed date that does not exist, such as 2023-02-30, is caught here.
  if (!core::IsValidDate(search.first_day))
    throw UsageError("--from " + *find.from + ": there is no such day");
  search.day_count = WholeNumber(*find.days, "--days", "a number of days, 1 to 366");
  if (search.day_count < 1 || search.day_count > core::kMostSearchDays) {
    throw UsageError("--days " + *find.days + ": the search covers 1 to 366 days");
  }
  if (find.between) search.window = ParseWindow(*find.between);
  if (find.weekdays) search.weekdays = ParseWeekdays(*find.weekdays);
  if (find.exclude) search.excluded = ParseExclusions(*find.exclude);
  if (find.top) {
    search.count = WholeNumber(*find.top, "--top", "a number of results, 1 or more");
    if (search.count < 1)
      throw UsageError("--top " + *find.top + ": the number of results must be 1 or more");
  }
  if (find.gap) search.gap_minutes = WholeNumber(*find.gap, "--gap", "minutes, 0 or more");
  search.with_angles = !line.no_angles;
  // Whatever ElectionSearchProblem reports about the assembled search becomes the usage error.
  if (const auto problem = core::ElectionSearchProblem(search)) throw UsageError(*problem);
  return search;
}

// The line on standard error that tells how far a long search has come; only on a terminal, and
// only once the search has run a second.
class ProgressLine {
 public:
  // isatty is asked once. When standard error is redirected, the progress line is never drawn, so
  // no carriage returns go into a log.
  ProgressLine() : start_(std::chrono::steady_clock::now()), terminal_(::isatty(STDERR_FILENO) != 0) {}
  ~ProgressLine() {
    // Overwrites the line with 40 spaces and returns to its start, so later messages begin on an
    // empty line. The widest progress text, "quorvane-cli: searching... 100%", is 31 characters.
    if (shown_) std::fprintf(stderr, "\r%*s\r", 40, "");
  }

  bool Show(double done) {
    // Returns true in every case. Off a terminal, or during the first second, nothing is printed.
    if (!terminal_ || std::chrono::steady_clock::now() - start_ < kQuietTime) return true;
    // `done` is a fraction: 0.5 prints as " 50%".
    std::fprintf(stderr, "\rquorvane-cli: searching... %3d%%", static_cast<int>(done * 100.0));
    std::fflush(stderr);
    shown_ = true;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  bool terminal_;
  bool shown_ = false;
};

}  // namespace

int RunFind(const CommandLine& line, const ChartRequest& request, core::ElectionModel& model) {
  // A running clock means no moment or place option replaced the home place.
  if (request.settings.clock_running) {
    // The home place of OPTIONS.OPT, which the moment options did not replace.
    const core::Notices problems = core::HomeDataProblems(model.options(), request.settings.house_system);
    if (!problems.empty()) throw UsageError("the home place of OPTIONS.OPT: " + problems.front().text);
  }
  const core::ElectionSearch search = SearchOf(line, request);
  core::FinderResult result;
  {
    ProgressLine progress;
    core::FinderOptions options;
    options.progress = [&progress](double done) { return progress.Show(done); };
    result = model.FindElections(search, options);
  }
  const core::BodyNames& names = model.names();
  // --json is tested before --csv, though SearchOf already refuses both together.
  const std::string output = line.json  ? FindResultJson(result, names)
                             : line.csv ? FindResultCsv(result, names)
                                        : FindResultText(result, search, names);
  std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
  return 0;
}

}  // namespace quorvane::cli
