#include "cli/command_line.h"

#include <cctype>
#include <charconv>
#include <regex>

#include "cli/moment_checks.h"
#include "cli/option_names.h"
#include "cli/place_options.h"

namespace quorvane::cli {
namespace {

using core::ChartInput;

bool TakesValue(const std::string& option) {
  return option == "--date" || option == "--time" || option == "--zone" || option == "--lon" ||
         option == "--lat" || option == "--house" || option == "--mode" || option == "--event" ||
         option == "--home" || option == "--span" || option == "--out" || option == "--place" ||
         option == "--tz" || option == "--plot" || option == "--size" || option == "--style" ||
         option == "--from" || option == "--days" || option == "--between" || option == "--weekdays" ||
         option == "--exclude" || option == "--top" || option == "--gap";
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
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".png" || extension == ".svg" || extension == ".pdf";
}

int ToInt(const std::string& digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void ApplyDate(const std::string& text, ChartInput& input) {
  const DateArgument date = ParseDateArgument(text, "--date");
  input.year = date.year;
  input.month = date.month;
  input.day = date.day;
}

void ApplyTime(const std::string& text, ChartInput& input) {
  static const std::regex kTime(R"((\d{1,2}):(\d{2}))");
  std::smatch match;
  if (!std::regex_match(text, match, kTime)) throw UsageError("--time " + text + ": expected HH:MM");
  const int hour = ToInt(match[1]);
  const int minute = ToInt(match[2]);
  if (hour > 23 || minute > 59) throw UsageError("--time " + text + ": hour 0..23 and minute 0..59");
  core::SetHour24(input, hour);
  input.minute = minute;
}

float ParseZone(const std::string& text) {
  static const std::regex kZone(R"([-+]?\d{1,2}(\.\d+)?)");
  if (!std::regex_match(text, kZone))
    throw UsageError("--zone " + text + ": expected hours such as 8 or -5.5");
  const float zone = std::stof(text);
  if (zone < -13.0f || zone > 12.0f) throw UsageError("--zone " + text + ": the zone must lie in -13..12");
  return zone;
}

struct GeographicCoordinate {
  int degrees = 0;
  int minutes = 0;
  bool west_or_south = false;
};

GeographicCoordinate ParseCoordinate(const std::string& text, char positive, char negative,
                                     const std::string& option_name) {
  const std::string pattern = std::string(R"((\d{1,3})([)") + positive + negative +
                              static_cast<char>(std::toupper(positive)) +
                              static_cast<char>(std::toupper(negative)) + R"(])(\d{1,2}))";
  const std::regex coordinate(pattern);
  std::smatch match;
  if (!std::regex_match(text, match, coordinate)) {
    throw UsageError(option_name + " " + text + ": expected degrees, " + positive + " or " + negative +
                     ", minutes (such as 12" + positive + "30)");
  }
  GeographicCoordinate result;
  result.degrees = ToInt(match[1]);
  result.minutes = ToInt(match[3]);
  result.west_or_south = std::tolower(static_cast<unsigned char>(match[2].str()[0])) == negative;
  const int limit = option_name == "--lat" ? 90 : 180;
  if (result.minutes > 59 || result.degrees * 60 + result.minutes > limit * 60) {
    throw UsageError(option_name + " " + text + ": must lie within " + std::to_string(limit) +
                     " degrees, minutes 0..59");
  }
  return result;
}

}  // namespace

DateArgument ParseDateArgument(const std::string& text, const std::string& option) {
  static const std::regex kDate(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
  std::smatch match;
  if (!std::regex_match(text, match, kDate)) throw UsageError(option + " " + text + ": expected YYYY-MM-DD");
  return {ToInt(match[1]), ToInt(match[2]), ToInt(match[3])};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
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
    if (argument == "--json" || argument == "--csv" || argument == "--no-angles" || argument == "--help") {
      if (has_inline_value) throw UsageError(argument + " takes no value");
      if (argument == "--json") line.json = true;
      if (argument == "--csv") line.csv = true;
      if (argument == "--no-angles") line.no_angles = true;
      if (argument == "--help") line.command = "help";
      continue;
    }
    if (!TakesValue(argument)) throw UsageError("unknown option " + argument);
    if (!has_inline_value) {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      value = arguments[++i];
    }
    Store(line, argument, value);
  }
  if (line.command.empty()) line.command = "help";
  if (line.plot && !IsPlotFileName(*line.plot)) {
    throw UsageError("--plot " + line.plot->string() + ": the file name must end in .png, .svg or .pdf");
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
          "--house " + *moment.house +
          ": expected placidus, regiomontanus, koch, campanus, porphyry, equal, meridian or morinus");
    }
    request.settings.house_system = *system;
  }
  if (moment.mode) {
    const auto mode = DisplayModeFromName(*moment.mode);
    if (!mode) throw UsageError("--mode " + *moment.mode + ": expected normal, declination or helio");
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
    request.zone = HomeClockZone(options, input);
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
