#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/quoted_text.h"
#include "cli/digits_text.h"
#include "cli/lower_case.h"
#include "cli/moment_checks.h"
#include "cli/option_names.h"
#include "cli/place_options.h"
#include "engine/zoned_moment.h"
#include "places/zone_offsets.h"

namespace quorvane::cli {
namespace {

using core::ChartInput;
using core::ShownValue;

// A zone needs at most a sign, two digits, a point and a few decimals ("-5.75"); a longer value
// is refused before it is read at all.
constexpr std::size_t kMostZoneCharacters = 16;

// Which commands take an option; the rest refuse it by name.
struct OptionOwners {
  std::string_view option;
  std::vector<std::string_view> commands;
};

const std::vector<OptionOwners>& OwnersTable() {
  static const std::vector<OptionOwners> table = {
      {"--date", {"chart", "report", "scan", "wheel"}},
      {"--time", {"chart", "report", "scan", "wheel"}},
      {"--zone", {"chart", "report", "scan", "wheel", "find"}},
      {"--lon", {"chart", "report", "scan", "wheel", "find"}},
      {"--lat", {"chart", "report", "scan", "wheel", "find"}},
      {"--house", {"chart", "report", "scan", "wheel", "find"}},
      {"--mode", {"chart", "report", "scan", "wheel"}},
      {"--event", {"chart", "report", "scan", "wheel"}},
      {"--place", {"chart", "report", "scan", "wheel", "find"}},
      {"--tz", {"chart", "report", "scan", "wheel", "find"}},
      {"--home", {"chart", "report", "scan", "wheel", "find"}},
      {"--json", {"chart", "find"}},
      {"--csv", {"find"}},
      {"--span", {"scan"}},
      {"--no-angles", {"scan", "find"}},
      {"--out", {"scan", "wheel"}},
      {"--plot", {"scan"}},
      {"--size", {"wheel"}},
      {"--style", {"wheel"}},
      {"--from", {"find"}},
      {"--days", {"find"}},
      {"--between", {"find"}},
      {"--weekdays", {"find"}},
      {"--exclude", {"find"}},
      {"--top", {"find"}},
      {"--gap", {"find"}},
  };
  return table;
}

const OptionOwners* OwnersOf(std::string_view option) {
  for (const OptionOwners& owners : OwnersTable()) {
    if (owners.option == option) return &owners;
  }
  return nullptr;
}

bool IsFlag(std::string_view option) {
  return option == "--json" || option == "--csv" || option == "--no-angles" || option == "--help";
}

// "scan", "chart, report and scan"
std::string CommandList(const std::vector<std::string_view>& commands) {
  std::string list;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) list += i + 1 == commands.size() ? " and " : ", ";
    list += commands[i];
  }
  return list;
}

bool IsKnownCommand(std::string_view command) {
  return command == "chart" || command == "report" || command == "scan" || command == "places" ||
         command == "wheel" || command == "find";
}

// An option given to a command that does not take it is refused, naming the commands it belongs to.
void CheckOptionsBelongToCommand(const std::string& command, const std::vector<std::string>& given) {
  if (!IsKnownCommand(command)) return;
  for (const std::string& option : given) {
    const OptionOwners* owners = OwnersOf(option);
    if (!owners) continue;
    const auto& commands = owners->commands;
    if (std::find(commands.begin(), commands.end(), command) == commands.end()) {
      throw UsageError(command + " does not take " + option + ": it is an option of " +
                       CommandList(commands));
    }
  }
}

void Store(CommandLine& line, const std::string& option, const std::string& value) {
  MomentArguments& moment = line.moment;
  if (option == "--date")
    moment.date = value;
  else if (option == "--time")
    moment.time = value;
  else if (option == "--zone")
    moment.zone = value;
  else if (option == "--lon")
    moment.longitude = value;
  else if (option == "--lat")
    moment.latitude = value;
  else if (option == "--house")
    moment.house = value;
  else if (option == "--mode")
    moment.mode = value;
  else if (option == "--event")
    moment.event = value;
  else if (option == "--home")
    line.home = value;
  else if (option == "--span")
    line.span = value;
  else if (option == "--out")
    line.out = value;
  else if (option == "--place")
    moment.place = value;
  else if (option == "--tz")
    moment.tz = value;
  else if (option == "--plot")
    line.plot = value;
  else if (option == "--size")
    line.size = value;
  else if (option == "--style")
    line.style = value;
  else if (option == "--from")
    line.find.from = value;
  else if (option == "--days")
    line.find.days = value;
  else if (option == "--between")
    line.find.between = value;
  else if (option == "--weekdays")
    line.find.weekdays = value;
  else if (option == "--exclude")
    line.find.exclude = value;
  else if (option == "--top")
    line.find.top = value;
  else if (option == "--gap")
    line.find.gap = value;
}

// The graph is written as PNG, SVG or PDF, chosen by the file's extension in any case.
bool IsPlotFileName(const std::filesystem::path& file) {
  const std::string extension = LowerCase(file.extension().string());
  return extension == ".png" || extension == ".svg" || extension == ".pdf";
}

void ApplyDate(const std::string& text, ChartInput& input) {
  const DateArgument date = ParseDateArgument(text, "--date");
  input.year = date.year;
  input.month = date.month;
  input.day = date.day;
}

void ApplyTime(const std::string& text, ChartInput& input) {
  std::size_t at = 0;
  const auto hour = Digits(text, at, 1, 2);
  const bool colon = hour && Skip(text, at, ':');
  const auto minute = colon ? Digits(text, at, 2, 2) : std::nullopt;
  if (!minute || at != text.size()) throw UsageError("--time " + ShownValue(text) + ": expected HH:MM");
  if (*hour > 23 || *minute > 59) {
    throw UsageError("--time " + ShownValue(text) + ": hour 0..23 and minute 0..59");
  }
  core::SetHour24(input, *hour);
  input.minute = *minute;
}

// Hours such as 8, -5.5 or +3.75: a sign, one or two digits, decimals after a point.
float ParseZone(const std::string& text) {
  const std::string expected =
      "--zone " + ShownValue(text) + ": expected hours from -13 to 12, such as 8 or -5.5";
  if (text.size() > kMostZoneCharacters) throw UsageError(expected);
  std::size_t at = 0;
  const bool plus = Skip(text, at, '+');
  if (!plus) Skip(text, at, '-');
  const std::size_t number_start = plus ? 1 : 0;
  bool well_formed = Digits(text, at, 1, 2).has_value();
  if (well_formed && Skip(text, at, '.')) {
    well_formed = at < text.size() && IsDigit(text[at]);
    while (at < text.size() && IsDigit(text[at])) ++at;
  }
  if (!well_formed || at != text.size()) throw UsageError(expected);
  double hours = 0.0;
  std::from_chars(text.data() + number_start, text.data() + text.size(), hours);
  if (!core::IsChartZone(hours)) {
    throw UsageError("--zone " + ShownValue(text) + ": the zone must lie in -13..12");
  }
  return static_cast<float>(hours);
}

struct GeographicCoordinate {
  int degrees = 0;
  int minutes = 0;
  bool west_or_south = false;
};

// Degrees, the side's letter and minutes: 122w25, 2E21, 47n36.
GeographicCoordinate ParseCoordinate(const std::string& text, char positive, char negative,
                                     const std::string& option_name) {
  std::size_t at = 0;
  const auto degrees = Digits(text, at, 1, 3);
  const char side = degrees && at < text.size()
                        ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])))
                        : '\0';
  const bool known_side = side == positive || side == negative;
  if (known_side) ++at;
  const auto minutes = known_side ? Digits(text, at, 1, 2) : std::nullopt;
  if (!minutes || at != text.size()) {
    throw UsageError(option_name + " " + ShownValue(text) + ": expected degrees, " + positive + " or " +
                     negative + ", minutes (such as 12" + positive + "30)");
  }
  GeographicCoordinate result;
  result.degrees = *degrees;
  result.minutes = *minutes;
  result.west_or_south = side == negative;
  const int limit = option_name == "--lat" ? 90 : 180;
  if (result.minutes > 59 || result.degrees * 60 + result.minutes > limit * 60) {
    throw UsageError(option_name + " " + ShownValue(text) + ": must lie within " + std::to_string(limit) +
                     " degrees, minutes 0..59");
  }
  return result;
}

}  // namespace

DateArgument ParseDateArgument(const std::string& text, const std::string& option) {
  std::size_t at = 0;
  const auto year = Digits(text, at, 4, 4);
  const bool dash1 = year && Skip(text, at, '-');
  const auto month = dash1 ? Digits(text, at, 1, 2) : std::nullopt;
  const bool dash2 = month && Skip(text, at, '-');
  const auto day = dash2 ? Digits(text, at, 1, 2) : std::nullopt;
  if (!day || at != text.size()) throw UsageError(option + " " + ShownValue(text) + ": expected YYYY-MM-DD");
  return {*year, *month, *day};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      if (line.command.empty()) {
        line.command = argument;
      } else {
        line.positionals.push_back(argument);
      }
      continue;
    }
    std::string value;
    bool has_inline_value = false;
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      value = argument.substr(equals + 1);
      argument = argument.substr(0, equals);
      has_inline_value = true;
    }
    if (IsFlag(argument)) {
      if (has_inline_value) throw UsageError(argument + " takes no value");
      if (argument == "--json") line.json = true;
      if (argument == "--csv") line.csv = true;
      if (argument == "--no-angles") line.no_angles = true;
      if (argument == "--help") line.command = "help";
      given.push_back(argument);
      continue;
    }
    if (!OwnersOf(argument)) throw UsageError("unknown option " + ShownValue(argument));
    if (!has_inline_value) {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      value = arguments[++i];
    }
    Store(line, argument, value);
    given.push_back(argument);
  }
  if (line.command.empty()) line.command = "help";
  CheckOptionsBelongToCommand(line.command, given);
  if (line.plot && !IsPlotFileName(*line.plot)) {
    throw UsageError("--plot " + ShownValue(line.plot->string()) +
                     ": the file name must end in .png, .svg or .pdf");
  }
  return line;
}

ChartRequest ResolveChartRequest(const MomentArguments& moment, const core::OptionValues& options,
                                 const core::Clock& clock, core::DateOrder date_order) {
  return ResolveChartRequest(moment, options, clock, date_order, LoadSystemPlaces);
}

ChartRequest ResolveChartRequest(const MomentArguments& moment, const core::OptionValues& options,
                                 const core::Clock& clock, core::DateOrder date_order,
                                 const PlaceLoader& load_places) {
  ChartRequest request;
  request.settings.date_order = date_order;
  request.settings.house_system = core::HouseSystemFromOption(options.Rounded(core::option::kHouseSystem));
  if (moment.house) {
    const auto system = HouseSystemFromName(*moment.house);
    if (!system) {
      throw UsageError(
          "--house " + ShownValue(*moment.house) +
          ": expected placidus, regiomontanus, koch, campanus, porphyry, equal, meridian or morinus");
    }
    request.settings.house_system = *system;
  }
  if (moment.mode) {
    const auto mode = DisplayModeFromName(*moment.mode);
    if (!mode)
      throw UsageError("--mode " + ShownValue(*moment.mode) + ": expected normal, declination or helio");
    request.settings.display_mode = *mode;
  }
  if (moment.date.has_value() != moment.time.has_value()) {
    throw UsageError("--date and --time go together");
  }

  ChartInput& input = request.input;
  input = core::TakeMomentFromClock(clock, options);
  const bool entered = moment.date || moment.zone || moment.longitude || moment.latitude || moment.event ||
                       moment.place || moment.tz;
  request.settings.clock_running = !entered;
  if (!entered) {
    request.zone = core::HomeClockZone(options, input.time_zone);
    return request;
  }

  if (moment.date) {
    ApplyDate(*moment.date, input);
    ApplyTime(*moment.time, input);
    input.event_name = "Election";  // a chosen moment is not "Now"
  }
  if (moment.zone) input.time_zone = ParseZone(*moment.zone);
  if (moment.longitude) {
    const GeographicCoordinate longitude = ParseCoordinate(*moment.longitude, 'e', 'w', "--lon");
    input.long_deg = longitude.degrees;
    input.long_min = longitude.minutes;
    input.is_west = longitude.west_or_south;
  }
  if (moment.latitude) {
    const GeographicCoordinate latitude = ParseCoordinate(*moment.latitude, 'n', 's', "--lat");
    input.lat_deg = latitude.degrees;
    input.lat_min = latitude.minutes;
    input.is_south = latitude.west_or_south;
  }
  if (moment.event) input.event_name = *moment.event;
  ApplyPlaceAndZone(moment, options, load_places, request);
  input.is_entered = true;

  if (const auto problem = MomentProblem(input, request.settings.house_system)) throw UsageError(*problem);
  return request;
}

}  // namespace quorvane::cli
