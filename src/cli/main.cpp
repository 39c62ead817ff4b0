// quorvane-cli: the election chart, its reports and day scans on the command line.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report_commands.h"
#include "cli/chart_output.h"
#include "cli/command_line.h"
#include "cli/find_command.h"
#include "cli/program_folder.h"
#include "cli/regional_format.h"
#include "engine/body_names.h"
#include "engine/chart_computation.h"
#include "engine/clock.h"
#include "engine/enabled_bodies.h"
#include "engine/ephemeris.h"
#include "report/saved_report.h"
#include "scan/day_scan.h"
#include "settings/asteroid_list.h"
#include "settings/data_tables.h"
#include "settings/option_values.h"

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
    "  scan [moment] [--span SPAN] [--no-angles] [--out FILE]\n"
    "                                   the day scan's CSV file (SPAN: all, 0-6, 6-12, 12-18, 18-24)\n"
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
    "  --house SYSTEM                   placidus, regiomontanus, koch, campanus, porphyry, equal,\n"
    "                                   meridian or morinus (default: option 27)\n"
    "  --mode normal|declination|helio  the display the chart is drawn in\n"
    "  --event TEXT                     the event's name\n"
    "  --home DIR                       the program folder (OPTIONS.OPT and the data files)\n";

// Messages of the core go to standard error, one line each.
class StandardErrorNotifier : public core::Notifier {
 public:
  void Notify(std::string_view title, std::string_view text) override {
    std::cerr << "quorvane-cli: " << title << " " << text << "\n";
    ++count;
  }
  int count = 0;
};

// The program folder and what start-up reads from it.
struct ProgramFiles {
  fs::path folder;
  core::OptionValues options;
  core::AsteroidList asteroids;
};

ProgramFiles LoadProgramFiles(const CommandLine& line, const char* executable) {
  ProgramFiles files;
  std::string error;
  if (line.home) {
    files.folder = *line.home;
  } else {
    const auto folder = FindProgramFolder(executable, error);
    if (!folder) throw UsageError(error);
    files.folder = *folder;
  }
  if (!core::LoadOptions(files.folder / "OPTIONS.OPT", files.options, error)) throw UsageError(error);
  files.asteroids = core::ReadAsteroidList(files.folder / "asteroids.txt");
  return files;
}

void ReportFailedBodies(const core::Chart& chart, const core::BodyNames& names) {
  for (const auto& [body, reason] : chart.failed_bodies) {
    std::string name = names.Plain(body);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::cerr << "quorvane-cli: " << name << " (body " << body << ") left out: " << reason << "\n";
  }
}

// Everything a command needs to compute the chart its moment options ask for.
class Session {
 public:
  Session(const CommandLine& line, const char* executable)
      : files_(LoadProgramFiles(line, executable)),
        request_(ResolveChartRequest(line.moment, files_.options, clock_, LocaleDateOrder())),
        ephemeris_(files_.folder),
        names_(files_.asteroids) {}

  // The chart, or nullopt when the home place in OPTIONS.OPT cannot be charted (already said).
  std::optional<core::Chart> ComputeChart() {
    const auto chart = core::ComputeChart(request_.input, request_.settings, Environment());
    if (chart) ReportFailedBodies(*chart, names_);
    return chart;
  }

  core::ChartEnvironment Environment() {
    return {ephemeris_, files_.options, files_.asteroids, clock_, notifier_};
  }
  const ProgramFiles& files() const { return files_; }
  const ChartRequest& request() const { return request_; }
  const core::BodyNames& names() const { return names_; }
  StandardErrorNotifier& notifier() { return notifier_; }

 private:
  const core::SystemClock clock_;
  ProgramFiles files_;
  ChartRequest request_;
  core::Ephemeris ephemeris_;
  core::BodyNames names_;
  StandardErrorNotifier notifier_;
};

int RunChart(const CommandLine& line, const char* executable) {
  if (!line.positionals.empty()) throw UsageError("chart takes no argument " + line.positionals.front());
  Session session(line, executable);
  const auto chart = session.ComputeChart();
  if (!chart) return kExitUsage;
  std::cout << (line.json ? ChartJson(*chart, session.names()) : ChartText(*chart, session.names()));
  return 0;
}

int RunReport(const CommandLine& line, const char* executable) {
  if (line.positionals.size() != 1) throw UsageError("report needs one report name (try quorvane-cli help)");
  const auto kind = core::ReportKindFromName(line.positionals.front());
  if (!kind) throw UsageError("unknown report " + line.positionals.front() + " (try quorvane-cli help)");
  Session session(line, executable);
  const auto chart = session.ComputeChart();
  if (!chart) return kExitUsage;
  const core::DataTables tables = core::LoadDataTables(session.files().folder, session.notifier());
  core::EnabledBodies enabled;
  enabled.DisableEmptyAsteroidSlots(session.files().asteroids);
  const core::ReportContext context{*chart, session.names(), enabled, session.files().options};
  core::ReportLines lines(session.notifier());
  const auto shown = core::ProduceReport(*kind, context, tables, lines, session.notifier());
  if (!shown) return kExitFailure;
  for (const std::string& text_line : *shown) std::cout << text_line << "\n";
  return 0;
}

int RunScan(const CommandLine& line, const char* executable) {
  if (!line.positionals.empty()) throw UsageError("scan takes no argument " + line.positionals.front());
  const auto span = core::ScanSpanFromName(line.span.value_or("all"));
  if (!span) throw UsageError("--span " + *line.span + ": expected all, 0-6, 6-12, 12-18 or 18-24");
  Session session(line, executable);
  const auto chart = session.ComputeChart();  // checks the home place when the moment is the present
  if (!chart) return kExitUsage;
  const core::DayScan scan = core::RunDayScan(chart->input, *span, !line.no_angles,
                                              session.request().settings, session.Environment());
  const std::string csv = core::DayScanCsv(scan);
  if (line.out) {
    std::string error;
    if (!core::WriteFileReplacing(*line.out, csv, error)) {
      std::cerr << "quorvane-cli: " << error << "\n";
      return kExitFailure;
    }
    return 0;
  }
  std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  return 0;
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
  if (line.command == "find") {
    Session session(line, executable);
    return RunFind(line, session.request(), session.Environment());
  }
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
