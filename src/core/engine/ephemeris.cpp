#include "engine/ephemeris.h"

#include <swephexp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quorvane::core {

static_assert(ephemeris_flags::kEcliptic == (SEFLG_SWIEPH | SEFLG_SPEED));
static_assert(ephemeris_flags::kEquatorial == (SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL));
static_assert(ephemeris_flags::kHeliocentric == (SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR));
static_assert(library_body::kAsteroidOffset == SE_AST_OFFSET);
static_assert(library_body::kTrueNode == SE_TRUE_NODE);
static_assert(library_body::kEarth == SE_EARTH);
static_assert(library_body::kChiron == SE_CHIRON);

namespace {

// Who uses the library's state on this thread (the library keeps one state per thread).
struct LibraryUse {
  int owners = 0;           // Ephemeris objects alive
  int keep_open = 0;        // KeepFilesOpen objects alive
  std::string search_path;  // the path the owners share
};

LibraryUse& Library() {
  thread_local LibraryUse use;
  return use;
}

std::string SearchPathOf(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::string> parts;
  for (const std::filesystem::path& folder : folders) {
    const std::string part = folder.string();
    if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  }
  parts.emplace_back(QUORVANE_SYSTEM_EPHE_DIR);
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : ":") + part;
  return path;
}

}  // namespace

Ephemeris::Ephemeris(const std::vector<std::filesystem::path>& folders)
    : folders_(folders), search_path_(SearchPathOf(folders)) {
  LibraryUse& library = Library();
  if (library.owners > 0 && library.search_path != search_path_) {
    throw std::logic_error("the ephemeris is already in use with the files of " + library.search_path);
  }
  if (library.owners == 0) {
    library.search_path = search_path_;
    swe_set_ephe_path(search_path_.c_str());
  }
  ++library.owners;
}

Ephemeris::~Ephemeris() {
  LibraryUse& library = Library();
  if (--library.owners == 0) swe_close();
}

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

std::optional<HouseValues> Ephemeris::Houses(double julian_day_ut, double latitude, double longitude,
                                             char letter) const {
  double cusps[13] = {};
  double angles[10] = {};
  if (swe_houses(julian_day_ut, latitude, longitude, letter, cusps, angles) < 0) return std::nullopt;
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
  if (Library().keep_open > 0) return;
  swe_close();  // the library keeps its path; it reopens files on the next call
}

Ephemeris::KeepFilesOpen::KeepFilesOpen(const Ephemeris& ephemeris) : ephemeris_(ephemeris) {
  ++Library().keep_open;
}

Ephemeris::KeepFilesOpen::~KeepFilesOpen() {
  --Library().keep_open;
  ephemeris_.EndOfChart();
}

}  // namespace quorvane::core
