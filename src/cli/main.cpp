// quorvane-cli: the election chart, its reports and day scans on the command line.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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
#include "report/saved_report.h"
#include "scan/day_scan.h"
#include "settings/program_folder.h"

namespace quorvane::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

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
  for (const core::Notice& notice : notices)
    std::cerr << "quorvane-cli: " << notice.title << " " << notice.text << "\n";
}

core::ProgramFolder ProgramFolderOf(const CommandLine& line, const char* executable) {
  if (line.home) return {*line.home, *line.home};
  std::error_code ignored;
  const fs::path executable_folder = fs::weakly_canonical(executable, ignored).parent_path();
  std::string error;
  const auto folder = core::LocateProgramFolder({executable_folder, core::XdgUserDataFolder()}, error);
  if (!folder) throw UsageError(error + " Use --home DIR.");
  return *folder;
}

// The election model with the program folder open and the chart the moment options ask for.
class Session {
 public:
  Session(const CommandLine& line, const char* executable) : model_(clock_, LocaleDateOrder()) {
    core::Outcome opened = model_.Open(ProgramFolderOf(line, executable));
    if (!opened.done)
      throw UsageError(opened.notices.empty() ? "cannot open the program folder"
                                              : opened.notices.front().text);
    PrintNotices(opened.notices);
    request_ = ResolveChartRequest(line.moment, model_.options(), clock_, model_.date_order());
  }

  // Computes the chart; false when it cannot be charted (already said).
  bool ComputeChart() {
    const core::ChartSettings& settings = request_.settings;
    model_.SetHouseSystem(settings.house_system);
    model_.SetHelioChecked(settings.display_mode == core::DisplayMode::kHeliocentric);
    model_.SetDeclinationChecked(settings.display_mode == core::DisplayMode::kDeclination);
    if (settings.clock_running) return Show(model_.SetClockRunning(true));
    return Show(model_.SetElectionData(request_.input, settings.house_system, request_.zone));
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
  if (!line.positionals.empty()) throw UsageError("chart takes no argument " + line.positionals.front());
  Session session(line, executable);
  if (!session.ComputeChart()) return kExitUsage;
  const core::ElectionModel& model = session.model();
  std::cout << (line.json ? ChartJson(model.chart(), model.names())
                          : ChartText(model.chart(), model.names()));
  return 0;
}

int RunReport(const CommandLine& line, const char* executable) {
  if (line.positionals.size() != 1) throw UsageError("report needs one report name (try quorvane-cli help)");
  const auto kind = ReportKindFromName(line.positionals.front());
  if (!kind) throw UsageError("unknown report " + line.positionals.front() + " (try quorvane-cli help)");
  Session session(line, executable);
  if (!session.ComputeChart()) return kExitUsage;
  if (!session.Show(session.model().RunReport(*kind))) return kExitFailure;
  for (const std::string& text_line : session.model().ShownReport()) std::cout << text_line << "\n";
  return 0;
}

int RunScan(const CommandLine& line, const char* executable) {
  if (!line.positionals.empty()) throw UsageError("scan takes no argument " + line.positionals.front());
  const auto span = ScanSpanFromName(line.span.value_or("all"));
  if (!span) throw UsageError("--span " + *line.span + ": expected all, 0-6, 6-12, 12-18 or 18-24");
  Session session(line, executable);
  if (!session.ComputeChart()) return kExitUsage;  // checks the home place when the moment is the present
  const core::ScanOutcome scanned = session.model().RunDayScan(*span, !line.no_angles);
  if (!session.Show(scanned.outcome) || !scanned.scan) return kExitFailure;
  const std::string csv = core::DayScanCsv(*scanned.scan);
  for (const core::ScanClockChange& change : scanned.scan->clock_changes) {
    std::cerr << "quorvane-cli: " << core::ClockChangeNote(change) << "\n";
  }
  if (line.out) {
    std::string error;
    if (!core::WriteFileReplacing(*line.out, csv, error)) {
      std::cerr << "quorvane-cli: " << error << "\n";
      return kExitFailure;
    }
    if (!line.plot) return 0;
  }
  if (line.plot) {
    core::RecordingNotifier notifier;
    const int exit_code = PlotDayScan(*scanned.scan, session.model().house_system(), *line.plot, notifier);
    PrintNotices(notifier.notices);
    return exit_code;
  }
  std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  return 0;
}

int RunWheel(const CommandLine& line, const char* executable) {
  const WheelCommandOptions options = ParseWheelCommandOptions(line);
  Session session(line, executable);
  if (!session.ComputeChart()) return kExitUsage;
  core::RecordingNotifier notifier;
  const int exit_code = RunWheelCommand(session.model(), options, notifier);
  PrintNotices(notifier.notices);
  return exit_code;
}

int RunFindCommand(const CommandLine& line, const char* executable) {
  Session session(line, executable);
  return RunFind(line, session.request(), session.model());
}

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
  throw UsageError("unknown command " + line.command + " (try quorvane-cli help)");
}

}  // namespace
}  // namespace quorvane::cli

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return quorvane::cli::Run(arguments, argv[0]);
  } catch (const quorvane::cli::UsageError& error) {
    std::cerr << "quorvane-cli: " << error.what() << "\n";
    return quorvane::cli::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "quorvane-cli: " << error.what() << "\n";
    return quorvane::cli::kExitFailure;
  }
}
