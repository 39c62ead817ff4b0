#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/chart.h"
#include "engine/chart_computation.h"
#include "places/clock_zone.h"
#include "places/place_database.h"

namespace quorvane::cli {

// A command line that cannot be carried out; its message is one line for standard error.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The moment options: each one given replaces that part of the present moment at home.
struct MomentArguments {
  std::optional<std::string> date;       // YYYY-MM-DD
  std::optional<std::string> time;       // HH:MM, 24-hour local clock
  std::optional<std::string> zone;       // hours, west positive
  std::optional<std::string> longitude;  // 122w25, 2e21
  std::optional<std::string> latitude;   // 47n36, 33s52
  std::optional<std::string> house;      // placidus .. morinus
  std::optional<std::string> mode;       // normal, declination, helio
  std::optional<std::string> event;
  std::optional<std::string> place;  // "Seattle" or "Seattle, US": longitude, latitude and zone
  std::optional<std::string> tz;     // a zone name such as America/Los_Angeles, instead of --zone
};

// The options of the find command, as written.
struct FindArguments {
  std::optional<std::string> from;      // YYYY-MM-DD
  std::optional<std::string> days;      // 1..366
  std::optional<std::string> between;   // HH:MM-HH:MM
  std::optional<std::string> weekdays;  // mon,tue,...
  std::optional<std::string> exclude;   // voc,via-combusta,...
  std::optional<std::string> top;       // K
  std::optional<std::string> gap;       // minutes
};

struct CommandLine {
  std::string command;                   // chart, report, scan, find, places, wheel, help
  std::vector<std::string> positionals;  // after the command, such as the report name
  MomentArguments moment;
  bool json = false;
  std::optional<std::filesystem::path> home;
  std::optional<std::string> span;  // scan: all, 0-6, 6-12, 12-18, 18-24
  bool no_angles = false;
  std::optional<std::filesystem::path> out;
  std::optional<std::filesystem::path> plot;  // scan: the graph as .png, .svg or .pdf
  std::optional<std::string> size;            // wheel: picture side in pixels
  std::optional<std::string> style;           // wheel: american, european
  FindArguments find;
  bool csv = false;
};

// A date written YYYY-MM-DD. Throws UsageError naming `option` when it is not written so.
struct DateArgument {
  int year = 0;
  int month = 0;
  int day = 0;
};
DateArgument ParseDateArgument(const std::string& text, const std::string& option);

// Splits the arguments (without the program name). Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The election input and settings the moment options ask for, starting from the present moment
// at the home place of the options. Without any moment or place option the chart follows the
// clock, as at start-up. Throws UsageError for malformed or out-of-range values.
struct ChartRequest {
  core::ChartInput input;
  core::ChartSettings settings;
  core::ClockZone zone;  // the zone the input's clock time is read in; a day scan follows it
};

// Gives the place database that --place looks names up in; called only when --place is given.
// Throws std::runtime_error with a message for the user when the database cannot be read.
using PlaceLoader = std::function<core::PlaceDatabase()>;

ChartRequest ResolveChartRequest(const MomentArguments& moment, const core::OptionValues& options,
                                 const core::Clock& clock, core::DateOrder date_order,
                                 const PlaceLoader& load_places);

// The same over the system's place database (libgeonames).
ChartRequest ResolveChartRequest(const MomentArguments& moment, const core::OptionValues& options,
                                 const core::Clock& clock, core::DateOrder date_order);

}  // namespace quorvane::cli
