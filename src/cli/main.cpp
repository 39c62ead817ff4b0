// quorvane-cli: the election chart, its reports and day scans on the command line.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/atomic_file_write.h"
#include "base/quoted_text.h"
#include "cli/chart_output.h"
#include "cli/command_line.h"
#include "cli/find_command.h"
#include "cli/option_names.h"
#include "cli/place_options.h"
#include "cli/places_command.h"
#include "cli/plot_command.h"
#include "cli/regional_format.h"
#include "cli/wheel_command.h"
#include "engine/clock.h"
#include "model/election_model.h"
#include "scan/day_scan.h"
#include "settings/program_folder.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;

// Exit codes: 2 when the command line or its data is refused, 1 when carrying it out failed, and 0
// on success.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Printed only by the help command. Usage errors point the user there instead of printing this
// text.
constexpr const char* kUsage =
    "usage: quorvane-cli COMMAND [options]\n"
    "\n"
    "commands:\n"
    "  chart [moment] [--json]          the election chart\n"
    "  report NAME [moment]             a report as the data window shows it; NAME is basics,\n"
    "                                   almutens, degrees, cosmodynes, cosmodynes-no-angles,\n"
    "                                   magi or magi-cosmodynes\n"
    "  scan [moment] [--span SPAN] [--no-angles] [--out FILE] [--plot FILE]\n"
    "                                   the day scan's CSV file (SPAN: all, 0-6, 6-12, 12-18, 18-24);\n"
    "                                   --plot draws its graph as FILE.png, FILE.svg or FILE.pdf\n"
    "  places PREFIX                    the places whose names begin with PREFIX, largest first\n"
    "  wheel [moment] --out FILE [--size PIXELS] [--style american|european]\n"
    "                                   the chart wheel as a PNG, SVG or PDF file (by FILE's\n"
    "                                   extension), PIXELS wide and high (default 1000)\n"
    "  find --from YYYY-MM-DD --days N [--between HH:MM-HH:MM] [--weekdays mon,tue,...]\n"
    "       [--exclude voc,via-combusta,combust,asc-early-late,saturn-angular,strictures]\n"
    "       [--top K] [--gap MINUTES] [--no-angles] [place] [--json | --csv]\n"
    "                                   the K best moments (default 10, at least 30 minutes apart)\n"
    "                                   over 1 to 366 days, and the best minute of each day; place:\n"
    "                                   --zone, --lon, --lat, --house (default: the home place)\n"
    "  help                             this text\n"
    "\n"
    "moment (without --date and --time: the present moment at the home place):\n"
    "  --date YYYY-MM-DD --time HH:MM   local date and 24-hour clock time\n"
    "  --zone HOURS                     hours added to local time to give universal time (west positive)\n"
    "  --lon 122w25 | 2e21              longitude, degrees and minutes\n"
    "  --lat 47n36 | 33s52              latitude, degrees and minutes\n"
    "  --place NAME                     longitude, latitude and zone of a city: Seattle, \"Paris, FR\"\n"
    "  --tz ZONE                        a named time zone instead of --zone: America/Los_Angeles\n"
    "  --house SYSTEM                   placidus, regiomontanus, koch, campanus, porphyry, equal,\n"
    "                                   meridian or morinus (default: option 27)\n"
    "  --mode normal|declination|helio  the display the chart is drawn in\n"
    "  --event TEXT                     the event's name\n"
    "  --home DIR                       the program folder (OPTIONS.OPT and the data files)\n";

// The core's messages go to standard error, one line each.
void PrintNotices(const core::Notices& notices) {
  // Each notice becomes one line: the program name, then the notice's title and text.
  for (const core::Notice& notice : notices)
    std::cerr << "quorvane-cli: " << notice.title << " " << notice.text << "\n";
}

// --home serves as both paths of the ProgramFolder. Otherwise the folder of the executable and the
// XDG user data folder are offered to LocateProgramFolder. A failure becomes a usage error that
// suggests --home.
core::ProgramFolder ProgramFolderOf(const CommandLine& line, const char* executable) {
  if (line.home) return {*line.home, *line.home};
  std::error_code ignored;
  // The error_code overload is used, so an executable path that cannot be resolved does not throw.
  const fs::path executable_folder = fs::weakly_canonical(executable, ignored).parent_path();
  std::string error;
  const auto folder = core::LocateProgramFolder({executable_folder, core::XdgUserDataFolder()}, error);
  if (!folder) throw UsageError(error + " Use --home DIR.");
  return *folder;
}

// The election model with the program folder open and the chart the moment options ask for.
class Session {
 public:
  // clock_ is declared before model_, so it is built before the model that is given it. The chart
  // request is resolved only after Open, because it reads the options and date order that the
  // opened folder supplies.
  Session(const CommandLine& line, const char* executable) : model_(clock_, LocaleDateOrder()) {
    core::Outcome opened = model_.Open(ProgramFolderOf(line, executable));
    // If the folder does not open, its first notice becomes the usage error and the remaining
    // notices are not printed. Notices from a successful open are printed.
    if (!opened.done)
      throw UsageError(opened.notices.empty() ? "cannot open the program folder"
                                              : opened.notices.front().text);
    PrintNotices(opened.notices);
    request_ = ResolveChartRequest(line.moment, model_.options(), clock_, model_.date_order());
  }

  // Computes the chart; returns kExitSuccess, or after saying why it cannot be charted kExitUsage
  // when the data was refused and kExitFailure when the computation failed (a damaged ephemeris).
  int ComputeChart() {
    const core::ChartSettings& settings = request_.settings;
    // House system and display mode are set first. The chart then comes either from starting the
    // clock, when no moment or place option was given, or from the resolved input in the resolved
    // zone.
    model_.SetHouseSystem(settings.house_system);
    model_.SetHelioChecked(settings.display_mode == core::DisplayMode::kHeliocentric);
    model_.SetDeclinationChecked(settings.display_mode == core::DisplayMode::kDeclination);
    const core::Outcome outcome =
        settings.clock_running ? model_.SetClockRunning(true)
                               : model_.SetElectionData(request_.input, settings.house_system, request_.zone);
    if (Show(outcome)) return kExitSuccess;
    // An error-severity notice means the computation failed, which gives exit 1. Any other refusal
    // means the data was refused, which gives exit 2.
    const bool failed =
        std::any_of(outcome.notices.begin(), outcome.notices.end(),
                    [](const core::Notice& notice) { return notice.severity == core::Severity::kError; });
    return failed ? kExitFailure : kExitUsage;
  }

  // Prints what an operation has to say; true when it was done.
  bool Show(const core::Outcome& outcome) {
    PrintNotices(outcome.notices);
    return outcome.done;
  }

  core::ElectionModel& model() { return model_; }
  const ChartRequest& request() const { return request_; }

 private:
  const core::SystemClock clock_;
  core::ElectionModel model_;
  ChartRequest request_;
};

int RunChart(const CommandLine& line, const char* executable) {
  // Arguments are checked before the Session opens the program folder, so a wrong line fails
  // without reading any file.
  if (!line.positionals.empty()) {
    throw UsageError("chart takes no argument " + core::ShownValue(line.positionals.front()));
  }
  Session session(line, executable);
  if (const int code = session.ComputeChart(); code != kExitSuccess) return code;
  const core::ElectionModel& model = session.model();
  // The same chart is written either as JSON or as text.
  std::cout << (line.json ? ChartJson(model.chart(), model.names())
                          : ChartText(model.chart(), model.names()));
  return 0;
}

int RunReport(const CommandLine& line, const char* executable) {
  // Exactly one positional argument, the report name, is checked before the folder is opened.
  if (line.positionals.size() != 1) throw UsageError("report needs one report name (try quorvane-cli help)");
  const auto kind = ReportKindFromName(line.positionals.front());
  if (!kind) {
    throw UsageError("unknown report " + core::ShownValue(line.positionals.front()) +
                     " (try quorvane-cli help)");
  }
  Session session(line, executable);
  if (const int code = session.ComputeChart(); code != kExitSuccess) return code;
  // A report that cannot run exits 1 after its notices are printed. Its text comes from the
  // model's shown report lines.
  if (!session.Show(session.model().RunReport(*kind))) return kExitFailure;
  for (const std::string& text_line : session.model().ShownReport()) std::cout << text_line << "\n";
  return 0;
}

int RunScan(const CommandLine& line, const char* executable) {
  if (!line.positionals.empty()) {
    throw UsageError("scan takes no argument " + core::ShownValue(line.positionals.front()));
  }
  // Without --span the whole day ("all") is scanned.
  const auto span = ScanSpanFromName(line.span.value_or("all"));
  if (!span)
    throw UsageError("--span " + core::ShownValue(*line.span) + ": expected all, 0-6, 6-12, 12-18 or 18-24");
  Session session(line, executable);
  // Also checks the home place when the moment is the present one.
  if (const int code = session.ComputeChart(); code != kExitSuccess) return code;
  const core::ScanOutcome scanned = session.model().RunDayScan(*span, !line.no_angles);
  // A scan that reports failure, or that returns no scan, exits 1.
  if (!session.Show(scanned.outcome) || !scanned.scan) return kExitFailure;
  const std::string csv = core::DayScanCsv(*scanned.scan);
  // Clock changes within the scanned day go to standard error, so they stay out of the CSV.
  for (const core::ScanClockChange& change : scanned.scan->clock_changes) {
    std::cerr << "quorvane-cli: " << core::ClockChangeNote(change) << "\n";
  }
  // With --out, the CSV is written atomically to that file and not printed. If --plot is also
  // given, the graph is drawn after the file is written.
  if (line.out) {
    std::string error;
    if (!core::WriteFileAtomically(*line.out, csv, error)) {
      std::cerr << "quorvane-cli: " << error << "\n";
      return kExitFailure;
    }
    if (!line.plot) return 0;
  }
  // With --plot, the CSV is not printed, and the exit code of the plot step is returned.
  if (line.plot) {
    core::RecordingNotifier notifier;
    const int exit_code = PlotDayScan(*scanned.scan, session.model().house_system(), *line.plot, notifier);
    PrintNotices(notifier.notices);
    return exit_code;
  }
  // Only when neither --out nor --plot is given does the CSV go to standard output.
  std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  return 0;
}

int RunWheel(const CommandLine& line, const char* executable) {
  // Wheel options are read from the line before the session opens the program folder.
  const WheelCommandOptions options = ParseWheelCommandOptions(line);
  Session session(line, executable);
  if (const int code = session.ComputeChart(); code != kExitSuccess) return code;
  core::RecordingNotifier notifier;
  const int exit_code = RunWheelCommand(session.model(), options, notifier);
  PrintNotices(notifier.notices);
  return exit_code;
}

int RunFindCommand(const CommandLine& line, const char* executable) {
  // find does not call ComputeChart. RunFind checks the home place itself, then passes the
  // resolved request to the finder.
  Session session(line, executable);
  return RunFind(line, session.request(), session.model());
}

// help and places open no program folder; places gets the system place loader. Every other known
// command opens its own Session. A name matching no command is a usage error.
int Run(const std::vector<std::string>& arguments, const char* executable) {
  const CommandLine line = ParseCommandLine(arguments);
  if (line.command == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (line.command == "chart") return RunChart(line, executable);
  if (line.command == "report") return RunReport(line, executable);
  if (line.command == "scan") return RunScan(line, executable);
  if (line.command == "places") return RunPlacesCommand(line, LoadSystemPlaces, std::cout, std::cerr);
  if (line.command == "wheel") return RunWheel(line, executable);
  if (line.command == "find") return RunFindCommand(line, executable);
  throw UsageError("unknown command " + core::ShownValue(line.command) + " (try quorvane-cli help)");
}

// Whether everything printed reached standard output: a full disk or a closed pipe shows only
// when the buffer is flushed.
bool StandardOutputWritten() {
  // cout is flushed into stdout, then stdout is flushed to the system. A full disk or a closed
  // pipe then shows as an error on either stream.
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  return flushed && std::cout.good() && std::ferror(stdout) == 0;
}

int RunAndCheckOutput(const std::vector<std::string>& arguments, const char* executable) {
  const int code = Run(arguments, executable);
  if (StandardOutputWritten()) return code;
  // errno is read right after the failed flush, before another call can change it. A value of 0
  // adds no reason to the message.
  const int reason = errno;
  std::cerr << "quorvane-cli: the output could not be written to standard output"
            << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
  // A command that had already failed keeps its own code. A success becomes 1, because its output
  // was lost.
  return code == kExitSuccess ? kExitFailure : code;
}

}  // namespace
}  // namespace quorvane::cli

// argv[0] is left out of the arguments and passed separately, to help locate the program folder.
// UsageError derives from std::exception, so it must be caught first to exit with 2 rather than 1.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return quorvane::cli::RunAndCheckOutput(arguments, argv[0]);
  } catch (const quorvane::cli::UsageError& error) {
    std::cerr << "quorvane-cli: " << error.what() << "\n";
    return quorvane::cli::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "quorvane-cli: " << error.what() << "\n";
    return quorvane::cli::kExitFailure;
  }
}
