#include "engine/ephemeris.h"

#include <swephexp.h>

#include <cstring>

namespace quorvane::core {

static_assert(ephemeris_flags::kEcliptic == (SEFLG_SWIEPH | SEFLG_SPEED));
static_assert(ephemeris_flags::kEquatorial == (SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL));
static_assert(ephemeris_flags::kHeliocentric == (SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR));
static_assert(library_body::kAsteroidOffset == SE_AST_OFFSET);
static_assert(library_body::kTrueNode == SE_TRUE_NODE);
static_assert(library_body::kEarth == SE_EARTH);
static_assert(library_body::kChiron == SE_CHIRON);

Ephemeris::Ephemeris(const std::filesystem::path& program_folder) : program_folder_(program_folder) {
  search_path_ = program_folder.string();
  if (!search_path_.empty()) search_path_ += ':';
  search_path_ += QUORVANE_SYSTEM_EPHE_DIR;
  swe_set_ephe_path(search_path_.c_str());
}

Ephemeris::~Ephemeris() { swe_close(); }

double Ephemeris::JulianDay(int year, int month, int day, double hour) const {
  return swe_julday(year, month, day, hour, SE_GREG_CAL);
}

double Ephemeris::DeltaT(double julian_day_ut) const { return swe_deltat(julian_day_ut); }

std::optional<std::array<double, 6>> Ephemeris::Calculate(double julian_day_et, int library_body, int flags,
                                                          std::string& error) const {
  double values[6] = {};
  char library_error[AS_MAXCH];
  library_error[0] = '\0';
  const int32 result = swe_calc(julian_day_et, library_body, flags, values, library_error);
  if (result < 0) {
    error = library_error[0] != '\0' ? library_error : "the ephemeris cannot compute this body";
    return std::nullopt;
  }
  return std::array<double, 6>{values[0], values[1], values[2], values[3], values[4], values[5]};
}

HouseValues Ephemeris::Houses(double julian_day_ut, double latitude, double longitude, char letter) const {
  double cusps[13] = {};
  double angles[10] = {};
  swe_houses(julian_day_ut, latitude, longitude, letter, cusps, angles);
  HouseValues houses;
  for (int i = 1; i <= 12; ++i) houses.cusps[i] = cusps[i];
  houses.armc = angles[SE_ARMC];
  return houses;
}

double Ephemeris::TrueObliquity(double julian_day_et) const {
  double values[6] = {};
  char library_error[AS_MAXCH];
  library_error[0] = '\0';
  swe_calc(julian_day_et, SE_ECL_NUT, 0, values, library_error);
  return values[0];
}

Ephemeris::FirstAndTenthCusps Ephemeris::CuspsOfArmc(double armc, double latitude, double obliquity,
                                                     char letter) const {
  // The quadrant systems begin the 1st house at the Ascendant and the 10th at the MC, which do
  // not depend on the system; Porphyry's cusps cost least to work out. The equal, meridian and
  // Morinus systems place those cusps elsewhere.
  const bool quadrant = letter == 'P' || letter == 'K' || letter == 'R' || letter == 'C' || letter == 'O';
  double cusps[13] = {};
  double angles[10] = {};
  swe_houses_armc(armc, latitude, obliquity, quadrant ? 'O' : letter, cusps, angles);
  return {cusps[1], cusps[10]};
}

void Ephemeris::EndOfChart() const {
  if (keep_open_count_ > 0) return;
  swe_close();  // the library keeps its path; it reopens files on the next call
}

Ephemeris::KeepFilesOpen::KeepFilesOpen(const Ephemeris& ephemeris) : ephemeris_(ephemeris) {
  ++ephemeris_.keep_open_count_;
}

Ephemeris::KeepFilesOpen::~KeepFilesOpen() {
  --ephemeris_.keep_open_count_;
  ephemeris_.EndOfChart();
}

}  // namespace quorvane::core
