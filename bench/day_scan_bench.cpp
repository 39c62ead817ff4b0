// Times a whole-day scan with angles through the program's own code against the floor: a bare
// loop over the same 1441 minutes that makes only the ephemeris calls the score needs (the ten
// planets in ecliptic and equatorial coordinates, and the houses) with the files kept open.
// Prints both times and their ratio. The times are the processor time of the thread, so that other
// work on the machine counts little; the two alternate run by run, so a change of the machine's
// speed meets both; the figures are medians over the runs, the ratio the median of the runs'
// ratios.

#include <swephexp.h>

#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "engine/chart_computation.h"
#include "engine/ephemeris.h"
#include "scan/day_scan.h"

namespace {

using namespace quorvane::core;

constexpr int kRuns = 15;

ChartInput ScannedDay() {
  ChartInput input;
  input.year = 2026;
  input.month = 12;
  input.day = 13;
  input.time_zone = 8.0f;
  input.long_deg = 122;
  input.long_min = 25;
  input.is_west = true;
  input.lat_deg = 47;
  input.lat_min = 36;
  input.event_name = "Bench";
  return input;
}

double ProgramScanSeconds(const ChartEnvironment& environment, double& checksum) {
  const double start = quorvane::bench::ThreadSeconds();
  const DayScan scan =
      RunDayScan(ScannedDay(), ScanSpan::kAllDay, true, ChartSettings{}, environment).value();
  const double seconds = quorvane::bench::ThreadSeconds() - start;
  for (float value : scan.values) checksum += value;
  return seconds;
}

double FloorSeconds(double& checksum) {
  const ChartInput day = ScannedDay();
  const double latitude = day.lat_deg + day.lat_min / 60.0;
  const double longitude = -(day.long_deg + day.long_min / 60.0);
  double values[6];
  double cusps[13];
  double angles[10];
  char error[256];
  const double start = quorvane::bench::ThreadSeconds();
  for (int minute = 0; minute <= 1440; ++minute) {
    const double hours = minute / 60.0 + day.time_zone;
    const double jd_ut = swe_julday(day.year, day.month, day.day, hours, SE_GREG_CAL);
    const double jd_et = jd_ut + swe_deltat(jd_ut);
    for (int planet = SE_SUN; planet <= SE_PLUTO; ++planet) {
      swe_calc(jd_et, planet, SEFLG_SWIEPH | SEFLG_SPEED, values, error);
      checksum += values[0];
      swe_calc(jd_et, planet, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL, values, error);
      checksum += values[1];
    }
    swe_houses(jd_ut, latitude, longitude, 'P', cusps, angles);
    checksum += cusps[1];
  }
  const double seconds = quorvane::bench::ThreadSeconds() - start;
  swe_close();
  return seconds;
}

}  // namespace

int main(int, char** argv) {
  using quorvane::bench::Median;
  quorvane::bench::BenchEnvironment bench(argv[0]);
  const ChartEnvironment environment = bench.Environment();

  double checksum = 0.0;
  ProgramScanSeconds(environment, checksum);  // warm the file cache
  FloorSeconds(checksum);
  std::vector<double> program_times;
  std::vector<double> floor_times;
  std::vector<double> ratios;
  for (int run = 0; run < kRuns; ++run) {
    // Alternate which goes first so neither always runs on a warmer or colder machine.
    double program = 0.0;
    double floor = 0.0;
    if (run % 2 == 0) {
      program = ProgramScanSeconds(environment, checksum);
      floor = FloorSeconds(checksum);
    } else {
      floor = FloorSeconds(checksum);
      program = ProgramScanSeconds(environment, checksum);
    }
    program_times.push_back(program);
    floor_times.push_back(floor);
    ratios.push_back(program / floor);
  }
  const double program = Median(program_times);
  const double floor = Median(floor_times);
  const double ratio = Median(ratios);
  std::printf("whole-day scan with angles, 1441 minutes, processor time, median of %d runs\n", kRuns);
  std::printf("  program scan:     %8.2f ms\n", program * 1000.0);
  std::printf("  ephemeris floor:  %8.2f ms\n", floor * 1000.0);
  std::printf("  ratio (a/b):      %8.3f\n", ratio);
  std::printf("  (checksum %.3f)\n", checksum);
  return 0;
}
