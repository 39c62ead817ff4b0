#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart_positions.h"

namespace quorvane::core {

// The flag words the chart asks the ephemeris library for (sums of the library's flag bits).
namespace ephemeris_flags {
inline constexpr int kEcliptic = 258;      // Swiss Ephemeris files + speed
inline constexpr int kEquatorial = 2306;   // ... + right ascension and declination
inline constexpr int kHeliocentric = 266;  // ... + heliocentric
}  // namespace ephemeris_flags

// The library's body numbers.
namespace library_body {
inline constexpr int kSun = 0;
inline constexpr int kMoon = 1;
inline constexpr int kTrueNode = 11;
inline constexpr int kEarth = 14;
inline constexpr int kChiron = 15;
inline constexpr int kAsteroidOffset = 10000;
}  // namespace library_body

struct HouseValues {
  NaturalCusps cusps{};  // house order, 1 = Ascendant
  double armc = 0.0;     // right ascension of the meridian, degrees
};

// The one gateway to the Swiss Ephemeris. The library keeps its state (search path, open files,
// the last positions) per thread: Debian builds it with thread-local storage. An Ephemeris serves
// the thread that made it; the program makes one for its main thread and passes it to whatever
// computes charts there, and a worker thread makes its own from the same folders. Objects alive
// on one thread share that thread's state: they must use the same folders, files are kept open
// while any of them keeps them open, and the library is closed when the last one goes.
class Ephemeris {
 public:
  // Looks for ephemeris files in `folders` in their order, then in the system's ephemeris
  // folder, for the calling thread. Throws std::logic_error when another Ephemeris alive on this
  // thread uses other folders.
  explicit Ephemeris(const std::vector<std::filesystem::path>& folders);
  explicit Ephemeris(const std::filesystem::path& program_folder)
      : Ephemeris(std::vector<std::filesystem::path>{program_folder}) {}
  ~Ephemeris();
  Ephemeris(const Ephemeris&) = delete;
  Ephemeris& operator=(const Ephemeris&) = delete;

  // The search path handed to the library: the folders, then the system's ephemeris folder
  // ("<program folder>:/usr/share/libswe/ephe").
  const std::string& SearchPath() const { return search_path_; }

  // The folders this Ephemeris was made for; another thread makes its own Ephemeris from them.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

  // Julian day of a Gregorian date and universal hour (any hour, also outside 0..24).
  double JulianDay(int year, int month, int day, double hour) const;

  // Delta T in days for a universal-time Julian day.
  double DeltaT(double julian_day_ut) const;

  // The library's six values (longitude or right ascension, latitude or declination, distance,
  // and their daily speeds) of a body at an ephemeris-time Julian day; nullopt with the
  // library's reason in `error` when it cannot compute the body.
  std::optional<std::array<double, 6>> Calculate(double julian_day_et, int library_body, int flags,
                                                 std::string& error) const;

  // House cusps and ARMC for a universal-time Julian day and place (degrees, east and north
  // positive) by the library's house-system letter; nullopt when the library cannot divide the
  // houses there (a system that fails near the poles).
  std::optional<HouseValues> Houses(double julian_day_ut, double latitude, double longitude,
                                    char letter) const;

  // The true obliquity of the ecliptic in degrees at an ephemeris-time Julian day: the one Houses
  // uses with the right ascension of the meridian.
  double TrueObliquity(double julian_day_et) const;

  // The cusps of the 1st and 10th houses (degrees) that Houses gives with the house-system
  // letter for a moment whose right ascension of the meridian is `armc`, at `latitude` (degrees,
  // north positive), with the true obliquity `obliquity` (degrees). Much cheaper than Houses, for
  // moments whose ARMC is already known.
  struct FirstAndTenthCusps {
    double first = 0.0;
    double tenth = 0.0;
  };
  FirstAndTenthCusps CuspsOfArmc(double armc, double latitude, double obliquity, char letter) const;

  // Releases the library's open files, unless a KeepFilesOpen (of any Ephemeris on this thread)
  // is alive: every chart ends with this, so no library state is carried from one chart to the
  // next.
  void EndOfChart() const;

  // While alive, charts keep the ephemeris files open (a day scan computes 1441 charts).
  class KeepFilesOpen {
   public:
    explicit KeepFilesOpen(const Ephemeris& ephemeris);
    ~KeepFilesOpen();
    KeepFilesOpen(const KeepFilesOpen&) = delete;
    KeepFilesOpen& operator=(const KeepFilesOpen&) = delete;

   private:
    const Ephemeris& ephemeris_;
  };

 private:
  std::vector<std::filesystem::path> folders_;
  std::string search_path_;
};

}  // namespace quorvane::core
