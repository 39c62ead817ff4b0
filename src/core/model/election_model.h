#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report_commands.h"
#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/chart_computation.h"
#include "engine/clock.h"
#include "engine/enabled_bodies.h"
#include "engine/ephemeris.h"
#include "engine/moment_steps.h"
#include "finder/election_finder.h"
#include "model/detached_election_search.h"
#include "model/minute_tracker.h"
#include "notifier.h"
#include "places/clock_zone.h"
#include "report/report_lines.h"
#include "scan/day_scan.h"
#include "settings/asteroid_list.h"
#include "settings/data_tables.h"
#include "settings/option_values.h"
#include "settings/orb_file.h"
#include "settings/program_folder.h"

namespace quorvane::core {

// What an operation of the model did, for the front end to show.
struct Outcome {
  bool done = true;             // false: nothing changed (a check failed, the user cancelled, a file failed)
  Notices notices;              // what to tell the user, in order
  bool chart_changed = false;   // a new chart was computed: redraw it
  bool report_changed = false;  // a report was produced: show `ShownReport()`
};

// A day scan's result: the scores, unless it was cancelled or failed.
struct ScanOutcome {
  Outcome outcome;
  std::optional<DayScan> scan;
};

// The program's state and the one object a front end talks to: the program folder's files, the
// election data, the house system and display checks, the clock-following flag, the computed
// chart, the report mode and the report lines. Every change goes through an operation that
// returns what happened; nothing here shows a message itself.
class ElectionModel {
 public:
  ElectionModel(const Clock& clock, DateOrder date_order);
  ~ElectionModel();
  ElectionModel(const ElectionModel&) = delete;
  ElectionModel& operator=(const ElectionModel&) = delete;

  // Reads the program folder: OPTIONS.OPT (without it nothing else happens and `done` is false),
  // the asteroid list and the names it gives, the enabled bodies with empty asteroid slots
  // hidden, the house system of option 27 and the clock-following flag (on). No chart yet.
  Outcome Open(const ProgramFolder& folder);

  // The reference tables of the traditional analyses and the wheel, with a warning for each
  // table that cannot be used. Reports that need the almuten tables load those alone on first
  // use, so a front end without a wheel never hears of the wheel's tables.
  Outcome LoadDataTables();

  // Computes the first chart: with the clock on, the present moment at the home place.
  Outcome ComputeFirstChart() { return Recompute(); }

  // --- State -------------------------------------------------------------------------------
  const ProgramFolder& folder() const { return folder_; }
  const OptionValues& options() const { return options_; }
  const AsteroidList& asteroids() const { return asteroids_; }
  const BodyNames& names() const { return names_; }
  const DataTables& data_tables() const { return data_tables_; }
  const EnabledBodies& enabled() const { return enabled_; }
  const OrbTable& orbs() const { return orbs_; }
  const std::filesystem::path& orb_file() const { return orb_file_; }
  DateOrder date_order() const { return date_order_; }

  // The election data of the chart shown (with the clock on, the moment it was computed for).
  const ChartInput& input() const { return input_; }
  // The zone the moment's clock time is read in (fixed hours, or a named zone with its changes).
  const ClockZone& clock_zone() const { return zone_; }
  HouseSystem house_system() const { return house_system_; }
  bool helio_checked() const { return helio_checked_; }
  bool declination_checked() const { return declination_checked_; }
  // The display the chart is computed and drawn in: declination wins over heliocentric.
  DisplayMode display_mode() const;
  bool clock_running() const { return clock_running_; }

  // The computed chart; none until the first computation succeeds.
  bool has_chart() const { return chart_.has_value(); }
  const Chart& chart() const { return *chart_; }

  // The report last produced (none before the first), which a step produces again when it is the
  // basics or a Cosmodynes report.
  std::optional<ReportKind> report_mode() const { return report_mode_; }
  const ReportLines& report_lines() const { return report_lines_; }
  // What the data window shows after the last report.
  const std::vector<std::string>& ShownReport() const { return shown_report_; }

  // --- Operations ----------------------------------------------------------------------------

  // The input dialog's OK: checks the data for the house system in force (or `system`, which then
  // becomes the house system), switches the clock off, and computes the chart. Refused data
  // leaves everything as it was.
  // A named `zone` is the zone the moment's clock time is read in: day scans follow its clock
  // changes. Without one the entered zone holds all day.
  Outcome SetElectionData(const ChartInput& entered);
  Outcome SetElectionData(const ChartInput& entered, HouseSystem system);
  Outcome SetElectionData(const ChartInput& entered, HouseSystem system, const ClockZone& zone);

  // A moment chosen among found elections: set as SetElectionData sets it, with `zone` (the clock
  // is switched off), and the report shown is produced again for the new chart, whatever its
  // kind. Refused data leaves everything as it was, the report mode included.
  Outcome SetElectionMoment(const ChartInput& moment, const ClockZone& zone);

  // A house system from the menu. Refused, with the latitude message, when the chart's latitude
  // is beyond what the system can divide; the previous system then stays.
  Outcome SetHouseSystem(HouseSystem system);

  // The "Helio Chart" and "Declination chart" check marks; each recomputes the chart.
  Outcome SetHelioChecked(bool checked);
  Outcome SetDeclinationChecked(bool checked);

  // The enabled bodies: drawings follow at once, without a new computation. An empty asteroid
  // slot stays hidden.
  void SetBodyEnabled(BodyId body, bool enabled);
  void SetEnabledBodies(const EnabledBodies& enabled);

  // One step of the moment: the clock is switched off, the moment moved, the chart computed and
  // the current report produced again when it follows the moment.
  Outcome Step(MomentStep step);
  // A step taken as many times as its option (13 to 16) says; a count outside 1..10000 does
  // nothing and says so.
  Outcome StepMany(MomentStep step);

  // "Clock Running": switched on, the chart of the present moment is computed; switched off,
  // the moment stays.
  Outcome SetClockRunning(bool running);

  // Called often (every second): while the clock runs, each new wall-clock minute steps the
  // moment once and produces the Cosmodynes report. A minute is handled once however often this
  // is called in it; minutes passed while it was not called are not made up. A minute whose
  // chart cannot be computed keeps the previous chart and report; the same failure in the
  // following minutes is not said again.
  Outcome Tick();

  // Computes the chart again for the same data (the report mode is cleared).
  Outcome Recompute();

  // A report command of the Data menu. The Cosmodynes reports compute the chart first.
  Outcome RunReport(ReportKind kind);
  // Produces the current report again for the chart, when it follows the moment (basics and
  // the Cosmodynes reports).
  Outcome RegenerateReport();

  // "&Clear all data": empties the report buffer.
  Outcome ClearAllData();
  // "&Save": writes the report buffer to `file`, with page breaks by option 50.
  Outcome SaveReportBuffer(const std::filesystem::path& file);

  // Scores every minute of a span of the chart's day. The clock is switched off; afterwards the
  // moment is what it was, the chart is computed again and the current report produced again.
  ScanOutcome RunDayScan(ScanSpan span, bool with_angles, const ScanProgress& progress = {});
  // Writes a scan to the scan file the graph reads (angles/temp.csv in the user folder).
  Outcome SaveDayScan(const DayScan& scan);
  std::filesystem::path DayScanFile() const { return DayScanFilePath(folder_.user); }
  // "Add a day and graph" / "Go back a day and graph": the day step, then the whole-day scan
  // with angles.
  ScanOutcome StepDayAndScan(MomentStep day_step, const ScanProgress& progress = {});

  // Searches days or weeks for the best moments (the election finder) with the program's files and
  // enabled bodies, on the calling thread and worker threads; the chart is left alone.
  FinderResult FindElections(const ElectionSearch& search, const FinderOptions& options = {});

  // The same search with copies of the program's files and enabled bodies as they are now, to run
  // on another thread while the model goes on.
  DetachedElectionSearch DetachElectionSearch(const ElectionSearch& search) const;

  // Reads OPTIONS.OPT again (after the options editor saved it).
  Outcome ReloadOptions();
  // Makes `file` the current orb file and reads it; the next chart computation returns to
  // NATAL.ORB.
  Outcome SelectOrbFile(const std::filesystem::path& file);
  // Reads the current orb file (the aspect window and the printed aspect list read it first).
  Outcome ReloadOrbs();

 private:
  ChartSettings Settings() const;
  ChartEnvironment Environment(Notifier& notifier) const;
  // Computes the chart of `input` with the current settings; on success it becomes the chart.
  bool ComputeInto(const ChartInput& input, Outcome& outcome);
  void ProduceReportInto(ReportKind kind, Outcome& outcome);
  void EnsureAlmutenTables(Outcome& outcome);
  Outcome StepOnce(MomentStep step);
  void RememberClockMinute();
  bool LatitudeFitsHouseSystem(HouseSystem system) const;

  const Clock& clock_;
  DateOrder date_order_;
  ProgramFolder folder_;
  std::unique_ptr<Ephemeris> ephemeris_;
  OptionValues options_;
  AsteroidList asteroids_;
  BodyNames names_;
  EnabledBodies enabled_;
  DataTables data_tables_;
  bool wheel_tables_loaded_ = false;
  bool almuten_tables_loaded_ = false;
  OrbTable orbs_{};
  std::filesystem::path orb_file_;

  ChartInput input_;
  ClockZone zone_;
  HouseSystem house_system_ = HouseSystem::kPlacidus;
  bool helio_checked_ = false;
  bool declination_checked_ = false;
  bool clock_running_ = true;
  std::optional<Chart> chart_;
  MinuteTracker minute_tracker_;
  Notices last_tick_failure_;  // what the last failed tick said, so the next one does not repeat it

  std::optional<ReportKind> report_mode_;
  RecordingNotifier report_notices_;  // the report lines' own messages (buffer full, cleared)
  ReportLines report_lines_{report_notices_};
  std::vector<std::string> shown_report_;
};

}  // namespace quorvane::core
