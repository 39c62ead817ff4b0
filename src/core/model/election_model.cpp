/*
 * Holds the program's chart state, among it the options, ephemeris, asteroid list, enabled bodies,
 * house system, current input, chart and report mode, and carries out the user's commands on it,
 * most of them returning an Outcome with success, notices and what changed. Environment and
 * DetachElectionSearch dereference the ephemeris that only Open makes, so Open must succeed first.
 * Every chart computation goes through ComputeInto, which keeps the previous chart when computing
 * fails; commands that change settings save the old values and put them back when their recompute
 * fails.
 */
#include "model/election_model.h"

#include <utility>

#include "engine/election_data_checks.h"
#include "engine/zoned_moment.h"
#include "report/saved_report.h"

namespace quorvane::core {
namespace {

// Notices already in `into` come first, then the moved ones in their order.
void Append(Notices& into, Notices&& more) {
  for (Notice& notice : more) into.push_back(std::move(notice));
}

// Adds what `later` did to `outcome`.
void Merge(Outcome& outcome, Outcome&& later) {
  Append(outcome.notices, std::move(later.notices));
  // The change flags are ORed, so a change in either step counts; `done` is left for the caller to
  // set.
  outcome.chart_changed = outcome.chart_changed || later.chart_changed;
  outcome.report_changed = outcome.report_changed || later.report_changed;
}

Outcome NotDone(Notice notice) {
  Outcome outcome;
  outcome.done = false;
  outcome.notices.push_back(std::move(notice));
  return outcome;
}

// Done when the file loaded, with what loading it had to say.
Outcome OutcomeOf(LoadReport report) {
  Outcome outcome;
  outcome.done = report.loaded;
  outcome.notices = std::move(report.notices);
  return outcome;
}

std::vector<BodyId> FailedBodyIds(const Chart& chart) {
  std::vector<BodyId> ids;
  // Only the ids are kept, in failure order, so the comparison in ComputeInto sees a change of
  // bodies but not a change of reason.
  for (const auto& failure : chart.failed_bodies) ids.push_back(failure.first);
  return ids;
}

}  // namespace

ElectionModel::ElectionModel(const Clock& clock, DateOrder date_order)
    : clock_(clock), date_order_(date_order) {}

ElectionModel::~ElectionModel() = default;

Outcome ElectionModel::Open(const ProgramFolder& folder) {
  OptionValues options;
  // Options load into a local copy, so a failed load changes nothing in the model.
  Outcome outcome = OutcomeOf(LoadOptions(folder.Find(kOptionsFileName), options));
  if (!outcome.done) return outcome;
  // Loaded, perhaps with a warning about a file that ended early.
  folder_ = folder;
  options_ = options;
  ephemeris_ = std::make_unique<Ephemeris>(std::vector<std::filesystem::path>{folder.user, folder.shipped});
  asteroids_ = AsteroidList();
  Append(outcome.notices, LoadAsteroidList(folder.Find("asteroids.txt"), asteroids_).notices);
  names_ = BodyNames(asteroids_);
  enabled_ = EnabledBodies();
  // Each reset of the enabled bodies is followed by this call, here and in SetBodyEnabled and
  // SetEnabledBodies.
  enabled_.DisableEmptyAsteroidSlots(asteroids_);
  orb_file_ = folder.Find(kDefaultOrbFileName);
  house_system_ = HouseSystemFromOption(options_.Rounded(option::kHouseSystem));
  clock_running_ = true;
  chart_.reset();
  report_mode_.reset();
  return outcome;
}

Outcome ElectionModel::LoadDataTables() {
  Outcome outcome;
  // The flag is set before loading, so a failed load is not tried again and its notices come only
  // once.
  if (!wheel_tables_loaded_) {
    wheel_tables_loaded_ = true;
    Append(outcome.notices, LoadWheelTables(folder_, data_tables_).notices);
  }
  EnsureAlmutenTables(outcome);
  return outcome;
}

void ElectionModel::EnsureAlmutenTables(Outcome& outcome) {
  // Also reached from ProduceReportInto for the almuten report, so that report does not need
  // LoadDataTables first.
  if (almuten_tables_loaded_) return;
  almuten_tables_loaded_ = true;
  Append(outcome.notices, LoadAlmutenTables(folder_, data_tables_).notices);
}

DisplayMode ElectionModel::display_mode() const {
  // Declination wins when both boxes are checked.
  if (declination_checked_) return DisplayMode::kDeclination;
  if (helio_checked_) return DisplayMode::kHeliocentric;
  return DisplayMode::kNormal;
}

ChartSettings ElectionModel::Settings() const {
  ChartSettings settings;
  settings.house_system = house_system_;
  settings.display_mode = display_mode();
  settings.clock_running = clock_running_;
  settings.date_order = date_order_;
  return settings;
}

ChartEnvironment ElectionModel::Environment(Notifier& notifier) const {
  return {*ephemeris_, options_, asteroids_, clock_, notifier};
}

bool ElectionModel::ComputeInto(const ChartInput& input, Outcome& outcome) {
  RecordingNotifier notifier;
  std::optional<Chart> chart = ComputeChart(input, Settings(), Environment(notifier));
  Append(outcome.notices, std::move(notifier.notices));
  // On failure the previous chart, input, zone and orb file all stay.
  if (!chart) return false;
  // A body the ephemeris cannot compute is named once, not at every step.
  const bool failures_changed = !chart_ || FailedBodyIds(*chart_) != FailedBodyIds(*chart);
  if (failures_changed) {
    for (const auto& [body, reason] : chart->failed_bodies) {
      outcome.notices.push_back(
          WarningNotice(names_.Trimmed(body) + " (body " + std::to_string(body) + ") left out: " + reason));
    }
  }
  input_ = chart->input;
  if (clock_running_) {
    // Only while the clock runs does the zone follow the home clock; once stopped, the zone set
    // with the data stays.
    zone_ = HomeClockZone(options_, input_.time_zone);
  }
  chart_ = std::move(chart);
  // A chosen orb file holds until the next chart computation.
  orb_file_ = folder_.Find(kDefaultOrbFileName);
  // Marks the present minute, so Tick steps only when the clock reaches a later one.
  if (clock_running_) RememberClockMinute();
  outcome.chart_changed = true;
  return true;
}

void ElectionModel::RememberClockMinute() { minute_tracker_.Remember(clock_.Now()); }

Outcome ElectionModel::Recompute() {
  Outcome outcome;
  // The report mode is cleared, so no report follows this computation.
  report_mode_.reset();
  outcome.done = ComputeInto(input_, outcome);
  return outcome;
}

Outcome ElectionModel::SetElectionData(const ChartInput& entered) {
  return SetElectionData(entered, house_system_);
}

Outcome ElectionModel::SetElectionData(const ChartInput& entered, HouseSystem system) {
  return SetElectionData(entered, system, ClockZone::Fixed(entered.time_zone));
}

Outcome ElectionModel::SetElectionData(const ChartInput& entered, HouseSystem system, const ClockZone& zone) {
  Outcome outcome;
  // Problems are found before any state changes, so refused data alters nothing.
  outcome.notices = ElectionDataProblems(entered, system);
  if (!outcome.notices.empty()) {
    outcome.done = false;
    return outcome;
  }
  const HouseSystem previous_system = house_system_;
  const bool previous_clock = clock_running_;
  const ClockZone previous_zone = zone_;
  house_system_ = system;
  // Entered data stops the clock, so ComputeInto keeps `zone` instead of the home clock's zone.
  clock_running_ = false;
  zone_ = zone;
  report_mode_.reset();
  ChartInput input = entered;
  input.is_entered = true;
  // When computing fails the house system, clock and zone come back; the report mode stays
  // cleared.
  if (!ComputeInto(input, outcome)) {
    house_system_ = previous_system;
    clock_running_ = previous_clock;
    zone_ = previous_zone;
    outcome.done = false;
  }
  return outcome;
}

Outcome ElectionModel::SetElectionMoment(const ChartInput& moment, const ClockZone& zone) {
  // SetElectionData clears the report mode; it is put back here and the same report is made for
  // the new moment.
  const std::optional<ReportKind> shown = report_mode_;
  Outcome outcome = SetElectionData(moment, house_system_, zone);
  report_mode_ = shown;
  if (outcome.done && shown) ProduceReportInto(*shown, outcome);
  return outcome;
}

bool ElectionModel::LatitudeFitsHouseSystem(HouseSystem system) const {
  // While the clock runs the home latitude from the options is checked, not the input's.
  if (clock_running_) {
    return !IsLatitudeTooHigh(options_.Rounded(option::kHomeLatitudeDegrees),
                              options_.Rounded(option::kHomeLatitudeMinutes), system);
  }
  return !IsLatitudeTooHigh(input_.lat_deg, input_.lat_min, system);
}

Outcome ElectionModel::SetHouseSystem(HouseSystem system) {
  if (!has_chart()) {
    // Nothing is drawn yet: the first computation checks the latitude.
    house_system_ = system;
    return {};
  }
  if (!LatitudeFitsHouseSystem(system)) return NotDone(WarningNotice(std::string(kHighLatitudeMessage)));
  const HouseSystem previous = house_system_;
  house_system_ = system;
  Outcome outcome = Recompute();
  // A failed recompute puts the previous house system back.
  if (!outcome.done) house_system_ = previous;
  return outcome;
}

Outcome ElectionModel::SetHelioChecked(bool checked) {
  // Without a chart the flag still holds and takes effect at the next computation through
  // Settings.
  helio_checked_ = checked;
  if (!has_chart()) return {};
  return Recompute();
}

Outcome ElectionModel::SetDeclinationChecked(bool checked) {
  declination_checked_ = checked;
  if (!has_chart()) return {};
  // Unlike the other recomputing commands this one leaves the report mode as it is.
  Outcome outcome;
  outcome.done = ComputeInto(input_, outcome);
  return outcome;
}

void ElectionModel::SetBodyEnabled(BodyId body, bool enabled) {
  enabled_.Set(body, enabled);
  enabled_.DisableEmptyAsteroidSlots(asteroids_);
}

void ElectionModel::SetEnabledBodies(const EnabledBodies& enabled) {
  enabled_ = enabled;
  enabled_.DisableEmptyAsteroidSlots(asteroids_);
}

Outcome ElectionModel::StepOnce(MomentStep step) {
  Outcome outcome;
  // Stepping stops the clock; Tick turns it on again after its own step.
  clock_running_ = false;
  ChartInput moment = input_;
  ApplyStep(step, moment);
  // A named zone gives the stepped moment the offset of its own date and time.
  if (zone_.is_named()) ApplyClockZone(zone_, moment);
  outcome.done = ComputeInto(moment, outcome);
  // The report follows only a step whose chart was computed.
  if (outcome.done) Merge(outcome, RegenerateReport());
  return outcome;
}

Outcome ElectionModel::Step(MomentStep step) {
  if (!has_chart()) return NotDone(WarningNotice("There is no chart to step from."));
  return StepOnce(step);
}

Outcome ElectionModel::StepMany(MomentStep step) {
  const std::optional<int> option_number = MultipleStepOption(step);
  // A step with no count option is done once.
  if (!option_number) return Step(step);
  const float option_value = options_[*option_number];
  const std::optional<int> count = MultipleStepCount(option_value);
  if (!count) {
    return NotDone(WarningNotice("Option " + std::to_string(*option_number) +
                                 " gives the number of steps; it must be from 1 to " +
                                 std::to_string(kMostMultipleSteps) + ". Nothing was changed."));
  }
  // The count is checked before the chart, so a bad option value is named even without a chart.
  if (!has_chart()) return Step(step);
  Outcome outcome;
  for (int i = 0; i < *count; ++i) {
    Outcome one = StepOnce(step);
    const bool done = one.done;
    Merge(outcome, std::move(one));
    // Stops at the first failing step; earlier steps stay done, and the notices of every step run
    // are kept.
    if (!done) {
      outcome.done = false;
      break;
    }
  }
  return outcome;
}

Outcome ElectionModel::SetClockRunning(bool running) {
  clock_running_ = running;
  // Stopping only clears the flag; starting recomputes the current input at once.
  if (!running) return {};
  return Recompute();
}

Outcome ElectionModel::Tick() {
  Outcome outcome;
  outcome.done = false;
  if (!clock_running_ || !has_chart()) return outcome;
  const LocalDateTime now = clock_.Now();
  // At most one step per clock minute; the minute is remembered before stepping.
  if (!minute_tracker_.IsNewMinute(now)) return outcome;
  minute_tracker_.Remember(now);
  // A new minute: the minute step (which regenerates a report that follows the moment), then,
  // with the clock on again, the Cosmodynes report of the present moment.
  outcome = StepOnce(MomentStep::kAddMinute);
  // Turned back on even when the step failed, since StepOnce stopped it.
  clock_running_ = true;
  if (!outcome.done) {
    // A chart that cannot be computed (a damaged ephemeris file) is said once, not every minute;
    // the previous chart stays.
    if (outcome.notices == last_tick_failure_)
      outcome.notices.clear();
    else
      last_tick_failure_ = outcome.notices;
    return outcome;
  }
  // Once a tick succeeds, a later failure is named again even if the same.
  last_tick_failure_.clear();
  // RunReport computes the chart again before the Cosmodynes report.
  Merge(outcome, RunReport(ReportKind::kCosmodynes));
  outcome.done = true;
  return outcome;
}

void ElectionModel::ProduceReportInto(ReportKind kind, Outcome& outcome) {
  if (kind == ReportKind::kAlmutens) EnsureAlmutenTables(outcome);
  RecordingNotifier notifier;
  const ReportContext context{*chart_, names_, enabled_, options_};
  std::optional<std::vector<std::string>> shown =
      ProduceReport(kind, context, data_tables_, report_lines_, notifier);
  // Notices left earlier in report_notices_ come before this report's own.
  Append(outcome.notices, std::move(report_notices_.notices));
  report_notices_.notices.clear();
  Append(outcome.notices, std::move(notifier.notices));
  // A report that gives no lines leaves the shown report and the mode as they were.
  if (!shown) {
    outcome.done = false;
    return;
  }
  shown_report_ = std::move(*shown);
  report_mode_ = kind;
  outcome.report_changed = true;
}

Outcome ElectionModel::RunReport(ReportKind kind) {
  Outcome outcome;
  // The result of this computation is not checked; a failure only adds notices, and the report
  // uses the chart in place.
  const bool computes_first = kind == ReportKind::kCosmodynes || kind == ReportKind::kCosmodynesNoAngles;
  if (computes_first) ComputeInto(input_, outcome);
  if (!has_chart()) return NotDone(WarningNotice("There is no chart to report on."));
  ProduceReportInto(kind, outcome);
  return outcome;
}

Outcome ElectionModel::RegenerateReport() {
  Outcome outcome;
  if (!report_mode_ || !has_chart()) return outcome;
  // Only the basics and Cosmodynes reports are made again after a step; other kinds stay as they
  // were shown.
  switch (*report_mode_) {
    case ReportKind::kBasics:
    case ReportKind::kCosmodynes:
    case ReportKind::kCosmodynesNoAngles:
      ProduceReportInto(*report_mode_, outcome);
      break;
    default:
      break;
  }
  return outcome;
}

Outcome ElectionModel::ClearAllData() {
  Outcome outcome;
  report_lines_.ClearAllData();
  Append(outcome.notices, std::move(report_notices_.notices));
  report_notices_.notices.clear();
  return outcome;
}

Outcome ElectionModel::SaveReportBuffer(const std::filesystem::path& file) {
  Outcome outcome;
  RecordingNotifier notifier;
  outcome.done = core::SaveReportBuffer(report_lines_, file, options_[option::kSavedPageLength], notifier);
  outcome.notices = std::move(notifier.notices);
  return outcome;
}

ScanOutcome ElectionModel::RunDayScan(ScanSpan span, bool with_angles, const ScanProgress& progress) {
  ScanOutcome result;
  if (!has_chart()) {
    result.outcome = NotDone(WarningNotice("There is no chart whose day could be scanned."));
    return result;
  }
  // The scan stops the clock; the moment is kept to be computed again afterwards.
  clock_running_ = false;
  const ChartInput moment = input_;
  RecordingNotifier notifier;
  result.scan =
      core::RunDayScan(moment, zone_, span, with_angles, Settings(), Environment(notifier), progress);
  Append(result.outcome.notices, std::move(notifier.notices));
  // Done follows the scan alone, whether or not the chart afterwards is computed.
  result.outcome.done = result.scan.has_value();
  // The moment is what it was before the scan; its chart and report come back.
  if (ComputeInto(moment, result.outcome)) Merge(result.outcome, RegenerateReport());
  return result;
}

ScanOutcome ElectionModel::StepDayAndScan(MomentStep day_step, const ScanProgress& progress) {
  Outcome step = Step(day_step);
  // A failed step gives no scan.
  if (!step.done) return {std::move(step), std::nullopt};
  ScanOutcome result = RunDayScan(ScanSpan::kAllDay, true, progress);
  Outcome scanned = std::move(result.outcome);
  // The step's notices come first, then the scan's; done is the scan's.
  result.outcome = std::move(step);
  result.outcome.done = scanned.done;
  Merge(result.outcome, std::move(scanned));
  return result;
}

Outcome ElectionModel::SaveDayScan(const DayScan& scan) {
  Outcome outcome;
  RecordingNotifier notifier;
  // Day scans are written in the user's folder.
  outcome.done = WriteDayScanFile(folder_.user, scan, notifier);
  outcome.notices = std::move(notifier.notices);
  return outcome;
}

FinderResult ElectionModel::FindElections(const ElectionSearch& search, const FinderOptions& options) {
  RecordingNotifier notifier;
  // Notices of the search are dropped; only the result comes back.
  return core::FindElections(search, Environment(notifier), enabled_, options);
}

DetachedElectionSearch ElectionModel::DetachElectionSearch(const ElectionSearch& search) const {
  // Copies the current state, so later changes to the model do not reach the detached search.
  return DetachedElectionSearch(search, ephemeris_->Folders(), options_, asteroids_, enabled_, clock_);
}

Outcome ElectionModel::ReloadOptions() {
  // Loading into a copy keeps the old options when the file fails.
  OptionValues options = options_;
  Outcome outcome = OutcomeOf(LoadOptions(folder_.Find(kOptionsFileName), options));
  if (outcome.done) options_ = options;
  return outcome;
}

Outcome ElectionModel::SelectOrbFile(const std::filesystem::path& file) {
  // The orb file changes only when its table loads.
  OrbTable orbs = orbs_;
  Outcome outcome = OutcomeOf(LoadOrbTable(file, orbs));
  if (outcome.done) {
    orb_file_ = file;
    orbs_ = orbs;
  }
  return outcome;
}

// Unlike SelectOrbFile this loads straight into the table in use, from the file chosen last or,
// after a chart computation, the default one.
Outcome ElectionModel::ReloadOrbs() { return OutcomeOf(LoadOrbTable(orb_file_, orbs_)); }

}  // namespace quorvane::core
