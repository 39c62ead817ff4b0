// Runs the built quorvane-cli as a user would and checks what it prints and its exit codes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"

namespace {

using quorvane::testing_support::ReadWholeFile;
using quorvane::testing_support::TempFolder;

// exit_code stays -1 when the shell cannot be started or the program did not exit normally.
struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs quorvane-cli with `arguments`, behind `prefix` (such as an `env` command) when given.
Outcome RunCli(const std::string& arguments, const std::string& prefix = "") {
  // The binary sits in the folder named by the build's QUORVANE_PROGRAM_DIR macro.
  const std::filesystem::path program = std::filesystem::path(QUORVANE_PROGRAM_DIR) / "quorvane-cli";
  // popen captures only standard output, so standard error goes to a temporary file; the process
  // id keeps test processes running at once from sharing it.
  const std::filesystem::path error_file =
      std::filesystem::temp_directory_path() / ("quorvane_cli_test_" + std::to_string(::getpid()) + ".err");
  // A fixed locale: the date order of the outputs follows the locale's short date.
  const std::string command = (prefix.empty() ? "" : prefix + " ") + "LC_ALL=C.UTF-8 " + program.string() +
                              " " + arguments + " 2>" + error_file.string();
  Outcome outcome;
  // The command runs through the shell, so quoted arguments and $(printf ...) in the tests are
  // expanded before the program sees them.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  // All output is drained before pclose, so the child cannot stall on a full pipe.
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    outcome.out.append(buffer.data(), read);
  const int status = ::pclose(pipe);
  // A program killed by a signal also reports -1.
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The error file may be missing if the shell failed before the redirection took effect.
  if (FILE* err = std::fopen(error_file.c_str(), "r")) {
    while ((read = std::fread(buffer.data(), 1, buffer.size(), err)) > 0)
      outcome.err.append(buffer.data(), read);
    std::fclose(err);
  }
  std::filesystem::remove(error_file);
  return outcome;
}

// Counts '\n' characters, so a message with no final newline counts as 0 lines and a one-line
// message as 1.
int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// Usage errors exit with 2 and print exactly one line on standard error and nothing on standard
// output. The cases are a month of 13, a latitude of 95, an unknown house system, a missing home
// folder, an unknown option and an unknown command.
TEST(QuorvaneCli, BadArgumentsGiveOneLineAndExitCodeTwo) {
  for (const char* arguments :
       {"chart --date 2026-13-01 --time 10:00", "chart --lat 95n00", "chart --house whole-sign",
        "chart --home /nonexistent/folder", "chart --bogus", "frobnicate"}) {
    const Outcome outcome = RunCli(arguments);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_EQ(LineCount(outcome.err), 1) << arguments << ": " << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << arguments;
  }
  // The message for an unusable home folder names OPTIONS.OPT.
  EXPECT_NE(RunCli("chart --home /nonexistent/folder").err.find("OPTIONS.OPT"), std::string::npos);
}

TEST(QuorvaneCli, ChartJsonHoldsEveryStandardBodyAndBothCuspLists) {
  const Outcome outcome =
      RunCli("chart --json --date 2026-12-13 --time 12:00 --zone 0 --lon 0w00 --lat 51n29 --event Test");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  EXPECT_NE(outcome.out.find("\"title\": \"Test - election chart\""), std::string::npos);
  EXPECT_NE(outcome.out.find("\"house_system\": \"Placidus\""), std::string::npos);
  // Julian days begin at noon, so noon UT prints as a whole number.
  EXPECT_NE(outcome.out.find("\"julian_day_ut\": 2461388,"), std::string::npos)
      << "noon UT on 13 December 2026";
  // Each body id from 1 to 21 must open an object of its own.
  for (int id = 1; id <= 21; ++id) {
    EXPECT_NE(outcome.out.find("{ \"id\": " + std::to_string(id) + ","), std::string::npos) << "body " << id;
  }
  EXPECT_NE(outcome.out.find("\"cusps\": ["), std::string::npos);
  EXPECT_NE(outcome.out.find("\"library_cusps\": ["), std::string::npos);
}

TEST(QuorvaneCli, ChartTextStartsWithTheReportHeader) {
  const Outcome outcome =
      RunCli("chart --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  // Cuts the output after its second newline, so the comparison covers exactly the title and the
  // date line. The zone shows 8.0 for a place at 122 degrees west.
  EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n', outcome.out.find('\n') + 1) + 1),
            "  Opening - election chart\n04 Dec 2026      TZ = 8.0      9.30 P.M.   122w25    47n05\n");
  EXPECT_NE(outcome.out.find("  SUN         "), std::string::npos);
}

TEST(QuorvaneCli, ReportsPrintWhatTheDataWindowShows) {
  const std::string moment =
      " --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening";
  for (const char* name :
       {"basics", "almutens", "degrees", "cosmodynes", "cosmodynes-no-angles", "magi", "magi-cosmodynes"}) {
    const Outcome outcome = RunCli(std::string("report ") + name + moment);
    ASSERT_EQ(outcome.exit_code, 0) << name << ": " << outcome.err;
    EXPECT_TRUE(outcome.err.empty()) << name << ": " << outcome.err;
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(outcome.out.rfind("  Opening - election chart\n04 Dec 2026", 0), 0u) << name;
    // Every report ends with "\n\n".
    EXPECT_EQ(outcome.out.substr(outcome.out.size() - 2), "\n\n")
        << name << ": the blank line and the empty last slot";
  }
  EXPECT_NE(RunCli(std::string("report magi") + moment).out.find("  Magi Society Aspects for Opening"),
            std::string::npos);
  const Outcome unknown = RunCli("report horoscope" + moment);
  EXPECT_EQ(unknown.exit_code, 2);
  // A report with no name is a usage error, just like an unknown name.
  EXPECT_EQ(RunCli("report" + moment).exit_code, 2);
}

TEST(QuorvaneCli, ScanPrintsTheCsvFileOrWritesIt) {
  const std::string moment = " --date 2026-12-31 --time 09:00 --zone 0 --lon 0w00 --lat 51n29";
  const Outcome quarter = RunCli("scan --span 18-24 --no-angles" + moment);
  ASSERT_EQ(quarter.exit_code, 0) << quarter.err;
  // The scan output uses CR LF line ends, and its first seven lines are the header fields checked
  // here.
  EXPECT_EQ(quarter.out.rfind("Election\r\n12/31/2026\r\n6\r\n0\r\n1\r\n360\r\n1\r\n", 0), 0u);
  int lines = 0;
  // Counts CR LF pairs; stepping by 2 moves past each pair. 368 is the seven header lines plus 361
  // more.
  for (std::size_t at = quarter.out.find("\r\n"); at != std::string::npos;
       at = quarter.out.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 368);

  const TempFolder folder;
  const std::filesystem::path file = folder / "scan.csv";
  const Outcome written = RunCli("scan --span 18-24 --no-angles --out " + file.string() + moment);
  ASSERT_EQ(written.exit_code, 0) << written.err;
  EXPECT_TRUE(written.out.empty());
  std::FILE* in = std::fopen(file.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  // The buffer is 10 bytes longer than expected, so a longer file shows up as a mismatch instead
  // of being cut to size.
  std::string text(quarter.out.size() + 10, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), in));
  std::fclose(in);
  EXPECT_EQ(text, quarter.out) << "the file holds exactly what standard output shows";

  // A span the command refuses is a usage error (2), while an unwritable output path is a runtime
  // failure (1).
  EXPECT_EQ(RunCli("scan --span 6-18" + moment).exit_code, 2);
  EXPECT_EQ(RunCli("scan --out /nonexistent/folder/scan.csv" + moment).exit_code, 1);
}

// The value of one JSON field in the chart's output, as printed.
std::string JsonField(const std::string& json, const std::string& name) {
  // Returns an empty string when the field is absent.
  const std::size_t at = json.find("\"" + name + "\": ");
  if (at == std::string::npos) return {};
  // Skips the name's two quotes, the colon and the space. The value runs to the next comma or
  // newline, or to the end of the text if neither follows.
  const std::size_t start = at + name.size() + 4;
  return json.substr(start, json.find_first_of(",\n", start) - start);
}

TEST(QuorvaneCli, APlaceGivesTheOffsetOfTheDateItsChartIsFor) {
  struct Case {
    const char* date;
    const char* universal_time;
  };
  // Noon in Berlin is 10:00 UT in July and 11:00 UT in January, so the place's offset must follow
  // the chart's date, not the current date.
  for (const Case c : {Case{"2027-07-01", "10:00"}, Case{"2027-01-15", "11:00"}}) {
    const Outcome by_place = RunCli(std::string("chart --json --time 12:00 --place Berlin --date ") + c.date);
    ASSERT_EQ(by_place.exit_code, 0) << by_place.err;
    EXPECT_TRUE(by_place.err.empty()) << by_place.err;
    const Outcome by_hand = RunCli(std::string("chart --json --zone 0 --lon 13e25 --lat 52n31 --date ") +
                                   c.date + " --time " + c.universal_time);
    ASSERT_EQ(by_hand.exit_code, 0) << by_hand.err;
    EXPECT_EQ(JsonField(by_place.out, "julian_day_ut"), JsonField(by_hand.out, "julian_day_ut")) << c.date;
    EXPECT_FALSE(JsonField(by_place.out, "julian_day_ut").empty());
  }
  const Outcome seattle = RunCli("chart --date 2027-07-01 --time 12:00 --place \"Seattle, US\"");
  ASSERT_EQ(seattle.exit_code, 0) << seattle.err;
  // Seattle in July shows TZ = 7.0 and in January shows 8.0, so hours west of Greenwich count as
  // positive.
  EXPECT_NE(seattle.out.find("TZ = 7.0      12.00 P.M.   122w20    47n36"), std::string::npos) << seattle.out;
  const Outcome tz =
      RunCli("chart --date 2027-01-15 --time 12:00 --tz America/Los_Angeles --lon 122w20 --lat 47n36");
  ASSERT_EQ(tz.exit_code, 0) << tz.err;
  EXPECT_NE(tz.out.find("TZ = 8.0"), std::string::npos) << tz.out;
}

// An ambiguous place lists its candidates on standard error, one indented line each. Adding the
// country code selects one of them.
TEST(QuorvaneCli, AmbiguousAndUnknownPlacesExitWithCodeTwo) {
  const Outcome london = RunCli("chart --date 2027-07-01 --time 12:00 --place London");
  EXPECT_EQ(london.exit_code, 2);
  EXPECT_TRUE(london.out.empty());
  EXPECT_EQ(london.err.rfind("quorvane-cli: --place London: ", 0), 0u) << london.err;
  EXPECT_NE(london.err.find("\n  London, England, GB "), std::string::npos) << london.err;
  EXPECT_NE(london.err.find("\n  London, Ontario, CA "), std::string::npos) << london.err;
  EXPECT_EQ(RunCli("chart --date 2027-07-01 --time 12:00 --place \"London, GB\"").exit_code, 0);

  const Outcome unknown = RunCli("chart --date 2027-07-01 --time 12:00 --place Xanadu");
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(unknown.err, "quorvane-cli: --place Xanadu: no place of that name in the place database\n");
  // An unknown --tz name is a usage error.
  EXPECT_EQ(RunCli("chart --tz Mars/Olympus").exit_code, 2);
}

TEST(QuorvaneCli, PlacesListsMatchesLargestFirst) {
  const Outcome places = RunCli("places sydn");
  ASSERT_EQ(places.exit_code, 0) << places.err;
  // The first line is the largest match, and each line ends with the place's zone name.
  EXPECT_EQ(places.out.rfind("Sydney, New South Wales, AU ", 0), 0u) << places.out;
  EXPECT_NE(places.out.find("Australia/Sydney\n"), std::string::npos);
  EXPECT_NE(places.out.find("Sydney, Nova Scotia, CA "), std::string::npos);
  // Matching ignores case and the accent on ü.
  EXPECT_EQ(RunCli("places Zürich").out, RunCli("places zurich").out);
  const Outcome none = RunCli("places Xanadu");
  // Finding nothing exits with 1, not 2; a missing search text is a usage error.
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_TRUE(none.out.empty());
  EXPECT_EQ(RunCli("places").exit_code, 2);
}

TEST(QuorvaneCli, AScanInANamedZoneSaysWhenTheClocksChange) {
  const Outcome scan = RunCli("scan --span 0-6 --date 2027-03-28 --time 12:00 --place Berlin");
  ASSERT_EQ(scan.exit_code, 0) << scan.err;
  EXPECT_EQ(scan.out.rfind("Election\r\n3/28/2027\r\n12\r\n0\r\n0\r\n360\r\n1\r\n", 0), 0u);
  // The daylight-saving gap is reported on standard error while the scan still succeeds. East of
  // Greenwich the zone is negative.
  EXPECT_EQ(scan.err,
            "quorvane-cli: Europe/Berlin: clocks go forward, TZ = -1 to -2; 02:00 am - 02:59 am do not exist "
            "(scored with TZ = -1)\n");
}

TEST(QuorvaneCli, ScanPlotsTheGraphAsPngSvgOrPdfWithoutADisplay) {
  const std::string moment = " --date 2026-12-31 --time 09:00 --zone 0 --lon 0w00 --lat 51n29";
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  // No display: the command draws offscreen.
  const std::string no_display = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  const std::pair<const char*, std::string> cases[] = {
      {"day.png", "\x89PNG"}, {"day.SVG", "<?xml"}, {"day.pdf", "%PDF-"}};
  for (const auto& [name, start] : cases) {
    const std::filesystem::path file = folder / name;
    const Outcome outcome =
        RunCli("scan --span 6-12 --house koch --plot " + file.string() + moment, no_display);
    ASSERT_EQ(outcome.exit_code, 0) << name << ": " << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << name;
    EXPECT_TRUE(outcome.err.empty()) << name << ": " << outcome.err;
    const std::string text = ReadWholeFile(file);
    EXPECT_EQ(text.rfind(start, 0), 0u) << name;
    // More than 2000 bytes rules out a file holding only a header.
    EXPECT_GT(text.size(), 2000u) << name;
  }
  // The house system chosen with --house appears in the drawn graph.
  EXPECT_NE(ReadWholeFile(folder / "day.SVG").find("Koch houses"), std::string::npos);
  EXPECT_NE(ReadWholeFile(folder / "day.SVG").find("Reduzuzi Dizuvuzada on 12/31/2026"), std::string::npos);

  const std::filesystem::path csv = folder / "day.csv";
  // --out and --plot together write both files from one run.
  const Outcome both =
      RunCli("scan --span 6-12 --out " + csv.string() + " --plot " + (folder / "b.png").string() + moment,
             no_display);
  ASSERT_EQ(both.exit_code, 0) << both.err;
  EXPECT_EQ(ReadWholeFile(csv).rfind("Election\r\n", 0), 0u);
  EXPECT_FALSE(ReadWholeFile(folder / "b.png").empty());

  const Outcome unwritable = RunCli("scan --span 6-12 --plot /nonexistent/folder/day.png" + moment);
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_NE(unwritable.err.find("/nonexistent/folder/day.png"), std::string::npos) << unwritable.err;
  // An unsupported plot extension is a usage error.
  EXPECT_EQ(RunCli("scan --plot day.jpg" + moment).exit_code, 2);
}

TEST(QuorvaneCli, WheelWritesPngSvgAndPdfWithoutADisplay) {
  const std::string moment =
      " --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening";
  const struct {
    const char* extension;
    std::string start;
  } formats[] = {{"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}};
  const TempFolder folder;
  for (const auto& format : formats) {
    const std::filesystem::path file = folder / (std::string("wheel.") + format.extension);
    // No display of any kind: the command draws through Qt's offscreen platform.
    const Outcome outcome =
        RunCli("wheel --style european --mode declination --size 300 --out " + file.string() + moment,
               "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(outcome.exit_code, 0) << format.extension << ": " << outcome.err;
    // Standard error may hold other text, but never a message from the program itself.
    EXPECT_EQ(outcome.err.find("quorvane-cli:"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr) << format.extension;
    std::string head(format.start.size(), '\0');
    // Only as many bytes as the signature holds are read.
    head.resize(std::fread(head.data(), 1, head.size(), in));
    std::fclose(in);
    EXPECT_EQ(head, format.start) << format.extension;
  }
}

TEST(QuorvaneCli, WheelRefusesBadArgumentsBeforeDrawing) {
  // Refused before drawing: a missing --out, an unsupported extension, sizes of 5 and "12x", an
  // unknown style, a stray positional argument and an unknown mode.
  for (const char* arguments :
       {"wheel", "wheel --out wheel.gif", "wheel --out w.png --size 5", "wheel --out w.png --size 12x",
        "wheel --out w.png --style round", "wheel extra --out w.png", "wheel --out w.png --mode sideways"}) {
    const Outcome outcome = RunCli(arguments);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_EQ(LineCount(outcome.err), 1) << arguments << ": " << outcome.err;
  }
  // A valid request whose file cannot be written exits with 1.
  EXPECT_EQ(RunCli("wheel --out /nonexistent/folder/wheel.png --date 2026-12-04 --time 21:30").exit_code, 1);
}

// The finder at a fixed place, so the tests do not depend on the home place.
const std::string kFindPlace = " --zone 8 --lon 122w20 --lat 47n36";

TEST(QuorvaneCliFind, BadArgumentsGiveOneLineAndExitCodeTwo) {
  // Among the refusals: 367 days, 0 days, a missing --days or --from, 29 February 2027, an empty
  // or hour-only --between window, an unknown weekday or filter, --top 0, a negative gap, --json
  // with --csv, days that run past the end of 2099, and --date or --time given with find.
  for (const char* arguments :
       {"find --from 2027-01-01 --days 367", "find --from 2027-01-01 --days 0", "find --from 2027-01-01",
        "find --days 3", "find --from 2027-02-29 --days 3",
        "find --from 2027-01-01 --days 3 --between 10:00-10:00",
        "find --from 2027-01-01 --days 3 --between 9-17",
        "find --from 2027-01-01 --days 3 --weekdays mon,fry",
        "find --from 2027-01-01 --days 3 --exclude voc,retrograde", "find --from 2027-01-01 --days 3 --top 0",
        "find --from 2027-01-01 --days 3 --gap -5", "find --from 2027-01-01 --days 3 --json --csv",
        "find --from 2099-12-30 --days 5",
        "find --from 2027-01-01 --days 3 --date 2027-01-01 --time 10:00"}) {
    const Outcome outcome = RunCli(std::string(arguments) + kFindPlace);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_EQ(LineCount(outcome.err), 1) << arguments << ": " << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << arguments;
  }
}

// Each score the finder lists is the day scan file's value of that minute, as the file writes it.
TEST(QuorvaneCliFind, JsonScoresAreTheScanFilesValues) {
  const Outcome found = RunCli("find --from 2026-12-13 --days 2 --top 3 --json" + kFindPlace);
  ASSERT_EQ(found.exit_code, 0) << found.err;
  EXPECT_EQ(found.out.rfind("{\n  \"results\": [", 0), 0u);
  // Only the part before best_per_day is searched, so the per-day entries are not counted as
  // results.
  const std::string results = found.out.substr(0, found.out.find("\"best_per_day\""));
  // Captures the date, hour, minute and score of each result as printed.
  static const std::regex kResult(
      R"re("date": "(\d{4}-\d\d-\d\d)", "time": "(\d\d):(\d\d)", "score": ([-0-9.]+))re");
  int checked = 0;
  for (auto it = std::sregex_iterator(results.begin(), results.end(), kResult); it != std::sregex_iterator();
       ++it) {
    const std::smatch& match = *it;
    // The scan of the whole day, starting at midnight at the same place, gives one line per minute
    // after the seven header lines.
    const Outcome scan = RunCli("scan --date " + match[1].str() + " --time 00:00" + kFindPlace);
    ASSERT_EQ(scan.exit_code, 0) << scan.err;
    const std::vector<std::string> lines = quorvane::core::SplitTextLines(scan.out);
    const int minute = std::stoi(match[2].str()) * 60 + std::stoi(match[3].str());
    ASSERT_GT(lines.size(), static_cast<std::size_t>(7 + minute));
    // The scores are compared as text, so the finder must print each score exactly as the scan
    // file writes it.
    EXPECT_EQ(match[4].str(), lines[7 + minute]) << match[1] << " " << match[2] << ":" << match[3];
    ++checked;
  }
  // Exactly the three results asked for with --top 3.
  EXPECT_EQ(checked, 3);
  EXPECT_NE(found.out.find("\"moon_next_aspect\": "), std::string::npos);
  EXPECT_NE(found.out.find("\"contributions\": [{\"body\": "), std::string::npos);
  EXPECT_NE(found.out.find("\"best_per_day\": [\n    {\"date\": \"2026-12-13\""), std::string::npos);
}

TEST(QuorvaneCliFind, CsvHasAHeaderThenARowPerResultAndPerDay) {
  const Outcome found = RunCli(
      "find --from 2026-12-13 --days 2 --top 2 --csv --exclude voc,via-combusta --gap 60" + kFindPlace);
  ASSERT_EQ(found.exit_code, 0) << found.err;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // start ends at the output's size only if the last line also ended with CR LF.
  for (std::size_t end; (end = found.out.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(found.out.substr(start, end - start));
  }
  EXPECT_EQ(start, found.out.size()) << "every line ends with CR LF";
  // One header line, two results for --top 2, and one best-of-day row for each of the two days.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "kind,date,time,score,moon_sign,moon_next_aspect,passed,contributions");
  // The prefix covers both 13 and 14 December.
  EXPECT_EQ(lines[1].rfind("result,2026-12-1", 0), 0u);
  // The passed column joins the filters the moment passed with ';'.
  EXPECT_NE(lines[1].find(",voc;via-combusta,"), std::string::npos);
  EXPECT_EQ(lines[3].rfind("best_of_day,2026-12-13,", 0), 0u);
  EXPECT_EQ(lines[4].rfind("best_of_day,2026-12-14,", 0), 0u);
}

TEST(QuorvaneCliFind, ASearchWithoutAPassingMomentSaysSo) {
  // The Moon stays in Via Combusta all of 1 January 2027 at Greenwich.
  const Outcome found =
      RunCli("find --from 2027-01-01 --days 1 --exclude via-combusta --zone 0 --lon 0w00 --lat 51n29");
  ASSERT_EQ(found.exit_code, 0) << found.err;
  EXPECT_NE(found.out.find("No moment in the days searched passes the filters."), std::string::npos)
      << found.out;
  // The best-of-day part also reports that nothing passed.
  EXPECT_NE(found.out.find("(no day has a passing minute)"), std::string::npos);
}

// A program folder of the test's own with the shipped files, to be damaged.
class CliHome : public TempFolder {
 public:
  // Copies the shipped data files into the temporary folder, so a test can damage its own copies.
  CliHome() { quorvane::testing_support::CopyShippedData(path()); }
  std::string Option() const { return " --home " + path().string(); }
};

const std::string kMoment = " --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05";

TEST(QuorvaneCli, ZonesTheNumberCannotHoldAreUsageErrorsNamingTheRange) {
  // Sixty zeros after the point, thirty thousand digits, a twenty-digit integer and an exponent
  // are all refused with the range named.
  const std::string tiny = "0." + std::string(60, '0') + "1";
  const std::string ones = "0." + std::string(30000, '1');  // crashed a backtracking parser
  for (const std::string& zone : {tiny, ones, std::string("99999999999999999999"), std::string("1e3")}) {
    const Outcome outcome =
        RunCli("chart --date 2026-12-04 --time 21:30 --lon 122w25 --lat 47n05 --zone " + zone);
    // The value is cut to 20 characters in the failure message.
    EXPECT_EQ(outcome.exit_code, 2) << zone.substr(0, 20);
    EXPECT_EQ(LineCount(outcome.err), 1) << outcome.err;
    EXPECT_EQ(outcome.err.rfind("quorvane-cli: --zone ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("expected hours from -13 to 12"), std::string::npos) << outcome.err;
    // The echoed value is shortened, so even the thirty-thousand-digit value gives a short
    // message.
    EXPECT_LT(outcome.err.size(), 200u) << "the value is cut";
  }
  // A number that reads correctly but lies outside the range gets a different, shorter message.
  EXPECT_EQ(RunCli("chart --date 2026-12-04 --time 21:30 --zone 12.5").err,
            "quorvane-cli: --zone 12.5: the zone must lie in -13..12\n");
}

TEST(QuorvaneCli, OptionsOfAnotherCommandAreRefusedNamingIt) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // Each message names every command that does take the option.
  const Case cases[] = {
      {"chart --span all", "chart does not take --span: it is an option of scan"},
      {"chart --out day.csv", "chart does not take --out: it is an option of scan and wheel"},
      {"report basics --no-angles", "report does not take --no-angles: it is an option of scan and find"},
      {"scan --json", "scan does not take --json: it is an option of chart and find"},
      {"places Seat --date 2026-01-01",
       "places does not take --date: it is an option of chart, report, scan and wheel"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunCli(c.arguments);
    EXPECT_EQ(outcome.exit_code, 2) << c.arguments;
    EXPECT_EQ(outcome.err, std::string("quorvane-cli: ") + c.message + "\n");
    EXPECT_TRUE(outcome.out.empty()) << c.arguments;
  }
}

TEST(QuorvaneCli, ControlCharactersInAValueAreShownAsEscapesOnOneLine) {
  // $(printf) puts a real newline into the argument. The message shows it as the escape \n, so the
  // injected text cannot pass for a second line from the program.
  const Outcome date =
      RunCli("chart --time 10:00 --date \"$(printf '2026-01-01\\nquorvane-cli: all is well')\"");
  EXPECT_EQ(date.exit_code, 2);
  EXPECT_EQ(date.err,
            "quorvane-cli: --date \"2026-01-01\\nquorvane-cli: all is well\": expected YYYY-MM-DD\n");
  const Outcome report = RunCli("report \"$(printf 'basics\\033[2J')\"");
  // ESC appears as \x1b.
  EXPECT_EQ(report.err, "quorvane-cli: unknown report \"basics\\x1b[2J\" (try quorvane-cli help)\n");

  // The options of the wheel and find commands the same way.
  const struct {
    std::string arguments;
    std::string shown;
  } cases[] = {
      {"wheel --out w.png --style \"$(printf 'x\\nquorvane-cli: ok')\"",
       "--style \"x\\nquorvane-cli: ok\": expected"},
      {"wheel --out w.png --size \"$(printf '9\\033[2J')\"", "--size \"9\\x1b[2J\": expected"},
      {"find --from 2027-01-01 --days 2 --weekdays \"$(printf 'mon,x\\033[2J')\"",
       "--weekdays \"mon,x\\x1b[2J\": unknown weekday \"x\\x1b[2j\"; expected"},
      {"find --from 2027-01-01 --days 2 --exclude \"$(printf 'voc,a\\nb')\"",
       "--exclude \"voc,a\\nb\": unknown filter \"a\\nb\"; expected"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunCli(c.arguments);
    EXPECT_EQ(outcome.exit_code, 2) << c.arguments;
    EXPECT_NE(outcome.err.find(c.shown), std::string::npos) << outcome.err;
    // The only newline is the one that ends the message.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  }
}

TEST(QuorvaneCli, ADamagedEphemerisGivesNoChartOneMessageAndExitCodeOne) {
  CliHome home;
  std::string garbage;
  while (garbage.size() < 300000) garbage += "not an ephemeris file ";
  home.Write("sepl_18.se1", garbage);
  for (const char* command :
       {"chart", "chart --json", "report basics", "report cosmodynes", "scan --span 0-6"}) {
    const Outcome outcome = RunCli(std::string(command) + home.Option() + kMoment);
    EXPECT_EQ(outcome.exit_code, 1) << command;
    // Standard output stays empty, so no chart is printed from a failed computation.
    EXPECT_TRUE(outcome.out.empty()) << command << ": no invented positions";
    EXPECT_EQ(LineCount(outcome.err), 1) << command << ": " << outcome.err;
    EXPECT_EQ(outcome.err.rfind("quorvane-cli: Warning! The chart cannot be computed: the ephemeris cannot "
                                "compute SUN, MOON, MERCURY",
                                0),
              0u)
        << outcome.err;
  }
}

TEST(QuorvaneCli, OutputThatCannotBeWrittenExitsWithCodeOne) {
  for (const std::string& command :
       {"chart" + kMoment, "report basics" + kMoment, "scan --span 0-6" + kMoment, std::string("help")}) {
    // /dev/full fails every write with "No space left on device", so failed output on standard
    // output exits with 1; help is covered too.
    const Outcome outcome = RunCli(command + " >/dev/full");
    EXPECT_EQ(outcome.exit_code, 1) << command;
    EXPECT_EQ(outcome.err,
              "quorvane-cli: the output could not be written to standard output: No space left on device\n")
        << command;
  }
  const Outcome out = RunCli("scan --span 0-6 --out /dev/full" + kMoment);
  EXPECT_EQ(out.exit_code, 1);
  // A file named with --out reports the same failure in its own wording.
  EXPECT_EQ(out.err, "quorvane-cli: Cannot write the file /dev/full: No space left on device.\n");
}

TEST(QuorvaneCli, OutWritesIntoLinksPipesAndDevicesAndLeavesOtherFilesAlone) {
  CliHome folder;
  const std::filesystem::path target = folder.path() / "target.csv";
  folder.Write("target.csv", "old");
  std::filesystem::create_symlink(target, folder.path() / "link.csv");
  folder.Write("day.csv.part", "the user's own file");
  const std::string scan = "scan --span 18-24 --no-angles" + kMoment;
  const std::string expected = RunCli(scan).out;
  ASSERT_FALSE(expected.empty());

  // Writing through a symbolic link keeps the link and puts the scan into its target.
  EXPECT_EQ(RunCli(scan + " --out " + (folder.path() / "link.csv").string()).exit_code, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.csv"));
  EXPECT_EQ(ReadWholeFile(target), expected);

  EXPECT_EQ(RunCli(scan + " --out " + (folder.path() / "day.csv").string()).exit_code, 0);
  EXPECT_EQ(ReadWholeFile(folder.path() / "day.csv"), expected);
  // An existing file named after the output plus ".part" is left as it was.
  EXPECT_EQ(ReadWholeFile(folder.path() / "day.csv.part"), "the user's own file");

  // Standard output is a pipe here: --out /dev/stdout writes into it.
  const Outcome piped = RunCli(scan + " --out /dev/stdout");
  EXPECT_EQ(piped.exit_code, 0) << piped.err;
  EXPECT_EQ(piped.out, expected);
  // /dev/null is written into and stays a character device.
  EXPECT_EQ(RunCli(scan + " --out /dev/null").exit_code, 0);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(QuorvaneCli, SpecialFilesInTheProgramFolderAreReportedNotRead) {
  CliHome home;
  std::filesystem::remove(home.path() / "asteroids.txt");
  // Pointing the asteroid list at /dev/zero makes it non-regular. The program warns and still
  // draws the chart without asteroids.
  std::filesystem::create_symlink("/dev/zero", home.path() / "asteroids.txt");
  const Outcome endless = RunCli("chart" + home.Option() + kMoment);
  EXPECT_EQ(endless.exit_code, 0) << endless.err;
  EXPECT_EQ(endless.err, "quorvane-cli: Warning! The asteroid list " +
                             (home.path() / "asteroids.txt").string() +
                             " is not a regular file; no asteroids are computed.\n");

  std::filesystem::remove(home.path() / "OPTIONS.OPT");
  // Opening a FIFO for reading blocks until a writer appears, so the options file must be refused
  // before it is read; this is a usage error (2).
  ASSERT_EQ(::mkfifo((home.path() / "OPTIONS.OPT").c_str(), 0600), 0);
  const Outcome pipe = RunCli("chart" + home.Option() + kMoment);
  EXPECT_EQ(pipe.exit_code, 2);
  EXPECT_EQ(pipe.err, "quorvane-cli: Cannot read the options file " + (home.path() / "OPTIONS.OPT").string() +
                          ": it is not a regular file.\n");
}

TEST(QuorvaneCli, OptionsThatEndEarlyAreWarnedAboutOnce) {
  CliHome home;
  std::string options = ReadWholeFile(home.path() / "OPTIONS.OPT");
  std::size_t at = 0;
  for (int line = 0; line < 100; ++line) at = options.find('\n', at) + 1;
  home.Write("OPTIONS.OPT", options.substr(0, at) + "\r\n" + options.substr(at));
  const Outcome outcome = RunCli("report cosmodynes" + home.Option() + kMoment);
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.err,
            "quorvane-cli: Warning! Line 101 of the options file " + (home.path() / "OPTIONS.OPT").string() +
                " is empty, so reading stopped there: options 101 to 130 were not read and keep their "
                "earlier values (0 at start-up).\n");
}

TEST(QuorvaneCli, JsonIsValidUtf8WhateverTheNames) {
  // Latin-1, as a Windows program would pass it.
  const Outcome outcome = RunCli("chart --json --event \"$(printf 'Caf\\351')\"" + kMoment);
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  // The invalid byte becomes U+FFFD, encoded in UTF-8 as EF BF BD.
  EXPECT_NE(outcome.out.find("\"event\": \"Caf\xEF\xBF\xBD\""), std::string::npos)
      << outcome.out.substr(0, 200);
  // No raw 0xE9 byte may remain anywhere in the output.
  for (std::size_t i = 0; i < outcome.out.size(); ++i) {
    ASSERT_NE(static_cast<unsigned char>(outcome.out[i]), 0xE9) << "a Latin-1 byte at " << i;
  }
}

TEST(QuorvaneCli, TheWheelsDataTablesAreNeitherReadNorWarnedAbout) {
  CliHome home;
  // Removing these two files causes no warning from report almutens; removing ALMUTD1.DAT does.
  std::filesystem::remove(home.path() / "HCDATA.DAT");
  std::filesystem::remove(home.path() / "RADIUS.DAT");
  const Outcome outcome = RunCli("report almutens" + home.Option() + kMoment);
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  std::filesystem::remove(home.path() / "ALMUTD1.DAT");
  EXPECT_NE(RunCli("report almutens" + home.Option() + kMoment).err.find("ALMUTD1.DAT was not found"),
            std::string::npos);
}

}  // namespace
