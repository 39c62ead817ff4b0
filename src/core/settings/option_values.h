#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "settings/load_report.h"

namespace quorvane::core {

// The numeric options of OPTIONS.OPT, numbered 1..130. Options the file does not reach keep
// their previous value (0 at first). Beside them, the name of the home time zone.
class OptionValues {
 public:
  static constexpr int kCount = 130;

  float operator[](int option) const;
  void Set(int option, float value);

  // The option rounded to an integer, halves to even.
  int Rounded(int option) const;
  bool IsSet(int option) const { return (*this)[option] != 0.0f; }

  // The home time zone's IANA name ("Europe/Berlin"), or empty when the options name none; when
  // set, the clock chart takes the zone's offset at the present moment instead of option 18.
  const std::string& HomeZoneName() const { return home_zone_name_; }
  void SetHomeZoneName(std::string name) { home_zone_name_ = std::move(name); }

 private:
  std::array<float, kCount + 1> values_{};
  std::string home_zone_name_;
};

// How far reading the options went.
struct OptionsReading {
  int options_read = 0;                // 0..130: options 1 to this one were read
  bool stopped_at_empty_line = false;  // false: the text ended (or all 130 were read)
};

// Reads options text into `options`: line N gives option N from the value in its first 7
// characters; reading stops at the first empty line or after option 130. Line 131, when the file
// reaches it, names the home time zone: its first word ("Europe/Berlin  home time zone"), "-" for
// none. Files of 130 lines, written before the line existed, name none; so does every text that
// does not reach line 131, so that restoring shorter defaults also clears the name.
OptionsReading ParseOptions(const std::string& text, OptionValues& options);

// The warning for options text of `file` that ended before option 130, naming the line where
// reading stopped; nullopt when every option was read.
std::optional<Notice> OptionsEndedEarly(const std::filesystem::path& file, const OptionsReading& reading);

// The line of OPTIONS.OPT that names the home time zone, after the 130 numeric options.
inline constexpr int kHomeZoneNameLine = 131;

// Reads OPTIONS.OPT into `options`. When the file cannot be read (missing, not a regular file,
// larger than kMostSettingsFileBytes) `options` stay unchanged and the report says why; a file
// that ends before option 130 is read and warned about once.
LoadReport LoadOptions(const std::filesystem::path& file, OptionValues& options);

// The option numbers other parts of the program read.
namespace option {
inline constexpr int kFortuneInMoonTest = 8;
inline constexpr int kMultipleHoursForward = 13;
inline constexpr int kMultipleHoursBack = 14;
inline constexpr int kMultipleMinutesForward = 15;
inline constexpr int kMultipleMinutesBack = 16;
inline constexpr int kHomeTimeZone = 18;
inline constexpr int kHomeLongitudeDegrees = 19;
inline constexpr int kHomeLongitudeMinutes = 20;
inline constexpr int kHomeLongitudeEast = 21;  // 0 west, any other value east
inline constexpr int kHomeLatitudeDegrees = 22;
inline constexpr int kHomeLatitudeMinutes = 23;
inline constexpr int kHomeLatitudeSouth = 24;  // 0 north, any other value south
inline constexpr int kHouseSystem = 27;
inline constexpr int kSunBeamsAcrossSigns = 30;
inline constexpr int kPartOfFortuneFormula = 31;
inline constexpr int kCombustionOrb = 32;
inline constexpr int kFortuneFiveDegreeRule = 33;
inline constexpr int kFirstMoiety = 34;  // 34..43: Sun, Moon, Mercury .. Pluto
inline constexpr int kAlgolOrb = 44;
inline constexpr int kPlanetFiveDegreeRule = 46;
inline constexpr int kTitleWindow = 48;  // 1 shows the title window at start-up
inline constexpr int kSavedPageLength = 50;
inline constexpr int kAsteroidNameLength = 57;
}  // namespace option

}  // namespace quorvane::core
