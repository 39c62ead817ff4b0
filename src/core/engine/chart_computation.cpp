#include "engine/chart_computation.h"

#include <algorithm>
#include <cmath>

#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/body_names.h"
#include "engine/chart_display.h"
#include "engine/chart_header.h"
#include "engine/house_placement.h"
#include "engine/own_astronomy.h"
#include "engine/zoned_moment.h"

namespace quorvane::core {
namespace {

// How much of a chart to work out.
enum class ChartScope {
  kFull,             // everything the reports, the wheel and the command line show
  kCosmodynesScore,  // only what the Cosmodynes score reads (see ComputeScoreChart)
};

// Library body number of each standard body that comes from the ephemeris.
struct LibraryBody {
  int library_number;
  BodyId body;
};
constexpr LibraryBody kEphemerisBodies[] = {
    {0, body::kSun},     {1, body::kMoon},    {2, body::kMercury},    {3, body::kVenus},
    {4, body::kMars},    {5, body::kJupiter}, {6, body::kSaturn},     {7, body::kUranus},
    {8, body::kNeptune}, {9, body::kPluto},   {11, body::kNorthNode}, {15, body::kChiron},
    {16, body::kPholus}, {17, body::kCeres},  {18, body::kPallas},    {19, body::kJuno},
    {20, body::kVesta},
};

// Degrees and minutes as decimal degrees, negative when `negative`.
double SignedDegrees(int degrees, int minutes, bool negative) {
  const double value = degrees + minutes / 60.0;
  return negative ? -value : value;
}

// Longitude, speed, declination and, for a full chart, heliocentric longitude of one body; false
// when the library fails for any of them, with its reason in `error`.
bool ComputeBody(const Ephemeris& ephemeris, double julian_day_et, int library_number, BodyId b,
                 ChartScope scope, ChartPositions& positions, std::string& error) {
  const auto ecliptic = ephemeris.Calculate(julian_day_et, library_number, ephemeris_flags::kEcliptic, error);
  if (!ecliptic) return false;
  const auto equatorial =
      ephemeris.Calculate(julian_day_et, library_number, ephemeris_flags::kEquatorial, error);
  if (!equatorial) return false;
  if (scope == ChartScope::kFull) {
    const auto helio =
        ephemeris.Calculate(julian_day_et, library_number, ephemeris_flags::kHeliocentric, error);
    if (!helio) return false;
    positions.helio_longitude[b] = (*helio)[0];
  }
  positions.longitude[b] = (*ecliptic)[0];
  positions.speed[b] = (*ecliptic)[3];
  positions.declination[b] = (*equatorial)[1];
  positions.computed[b] = true;
  return true;
}

// The Cosmodynes score reads the ten planets only.
bool InScope(BodyId b, ChartScope scope) { return scope == ChartScope::kFull || b <= body::kMoon; }

void ComputeEphemerisBodies(const Ephemeris& ephemeris, const AsteroidList& asteroids, ChartScope scope,
                            Chart& chart) {
  ChartPositions& positions = chart.positions;
  for (const LibraryBody& entry : kEphemerisBodies) {
    if (!InScope(entry.body, scope)) continue;
    std::string error;
    if (!ComputeBody(ephemeris, chart.julian_day_et, entry.library_number, entry.body, scope, positions,
                     error)) {
      chart.failed_bodies.emplace_back(entry.body, error);
    }
  }
  if (scope != ChartScope::kFull) return;
  // The heliocentric chart shows the Earth in the Sun's place.
  std::string error;
  const auto earth =
      ephemeris.Calculate(chart.julian_day_et, library_body::kEarth, ephemeris_flags::kHeliocentric, error);
  if (earth) {
    positions.helio_longitude[body::kSun] = (*earth)[0];
    positions.helio_longitude[body::kAscendant] = (*earth)[0];
  } else {
    chart.failed_bodies.emplace_back(body::kSun, error);  // the Sun's place in the heliocentric chart
  }
  for (int slot = 1; slot <= kAsteroidSlotCount; ++slot) {
    const Asteroid* asteroid = asteroids.InSlot(slot);
    if (!asteroid) continue;
    const BodyId b = AsteroidBody(slot);
    std::string asteroid_error;
    if (!ComputeBody(ephemeris, chart.julian_day_et, library_body::kAsteroidOffset + asteroid->number, b,
                     scope, positions, asteroid_error)) {
      chart.failed_bodies.emplace_back(b, asteroid_error);
    }
  }
}

// Only asteroids (Chiron to Vesta and the user's) may be left out of a chart; without the Sun, the
// Moon, a planet or the node there is no chart. The failure as one message, or nullopt.
std::optional<Notice> MissingRequiredBodies(const Chart& chart) {
  std::vector<BodyId> bodies;
  std::vector<std::string> reasons;
  for (const auto& [b, reason] : chart.failed_bodies) {
    if (b >= body::kChiron) continue;
    if (std::find(bodies.begin(), bodies.end(), b) == bodies.end()) bodies.push_back(b);
    std::string trimmed = reason;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '.')) trimmed.pop_back();
    if (std::find(reasons.begin(), reasons.end(), trimmed) == reasons.end()) reasons.push_back(trimmed);
  }
  if (bodies.empty()) return std::nullopt;
  const BodyNames names;
  std::string list;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (i > 0) list += i + 1 == bodies.size() ? " and " : ", ";
    const std::string name = names.Trimmed(bodies[i]);
    list += name;
  }
  std::string why;
  for (const std::string& reason : reasons) why += (why.empty() ? "" : "; ") + reason;
  return ErrorNotice("The chart cannot be computed: the ephemeris cannot compute " + list + " (" + why +
                     ").");
}

std::string RetroFlags(const ChartPositions& positions) {
  std::string flags(kBodyCount, ' ');
  for (BodyId b = 1; b <= kBodyCount; ++b) {
    if (positions.computed[b] && positions.speed[b] < 0.0) flags[b - 1] = 'R';
  }
  return flags;
}

// Part of Fortune by option 31: 0 the day formula, 1 the night formula, otherwise by the chart.
double PartOfFortune(const ChartPositions& positions, double ascendant, float option31, bool is_night) {
  const double sun = positions.longitude[body::kSun];
  const double moon = positions.longitude[body::kMoon];
  const bool night_formula = option31 == 1.0f || (option31 != 0.0f && is_night);
  return NormalizeDegrees(night_formula ? ascendant + sun - moon : ascendant + moon - sun);
}

double EclipticDeclination(double longitude, double obliquity) {
  return std::asin(std::sin(DegreesToRadians(longitude)) * std::sin(obliquity)) * 180.0 / kPi;
}

ChartHeader BuildHeader(const ChartInput& input, const ChartSettings& settings, bool from_clock) {
  ChartHeader header;
  header.title = ChartTitle(input.event_name, from_clock);
  header.day = input.day;
  header.month = input.month;
  header.year = input.year;
  header.date_text = DateText(input.day, input.month, input.year, settings.date_order);
  header.clock_time = input.hour + input.minute / 100.0;
  header.is_pm = input.is_pm;
  header.time_zone = input.time_zone;
  // The direction comes from the hemisphere flags: 0 degrees East is still East.
  header.is_east = !input.is_west;
  header.packed_longitude = (input.long_deg + input.long_min / 100.0) * (header.is_east ? -1.0 : 1.0);
  header.is_south = input.is_south;
  header.packed_latitude = (input.lat_deg + input.lat_min / 100.0) * (header.is_south ? -1.0 : 1.0);
  header.house_system = settings.house_system;
  return header;
}

}  // namespace

double LatitudeOf(const ChartInput& input) {
  return SignedDegrees(input.lat_deg, input.lat_min, input.is_south);
}

double EastLongitudeOf(const ChartInput& input) {
  return SignedDegrees(input.long_deg, input.long_min, input.is_west);
}

OwnAstronomyInput OwnAstronomyInputOf(const ChartInput& input, HouseSystem house_system) {
  OwnAstronomyInput own_input;
  own_input.year = input.year;
  own_input.month = input.month;
  own_input.day = input.day;
  own_input.clock_hours = (input.hour % 12) + input.minute / 60.0;
  own_input.is_pm = input.is_pm;
  own_input.time_zone = input.time_zone;
  own_input.east_longitude = EastLongitudeOf(input);
  own_input.latitude = LatitudeOf(input);
  own_input.house_system = house_system;
  return own_input;
}

std::string SiderealTimeText(double armc) {
  const double hours = armc / 15.0;
  const double minutes = (hours - std::floor(hours)) * 60.0;
  const double seconds = (minutes - std::floor(minutes)) * 60.0;
  return FormatPicture(std::floor(hours), "00") + "h " + FormatPicture(std::floor(minutes), "00") + "m " +
         FormatPicture(std::floor(seconds), "00") + "s";
}

ChartInput TakeMomentFromClock(const Clock& clock, const OptionValues& options) {
  const LocalDateTime now = clock.Now();
  ChartInput input;
  input.event_name = "Now";
  input.month = now.month;
  input.day = now.day;
  input.year = now.year;
  SetHour24(input, now.hour);
  input.minute = now.minute;
  ApplyClockZone(HomeClockZone(options, options[option::kHomeTimeZone]), input);
  input.long_deg = options.Rounded(option::kHomeLongitudeDegrees);
  input.long_min = options.Rounded(option::kHomeLongitudeMinutes);
  input.is_west = !options.IsSet(option::kHomeLongitudeEast);
  input.lat_deg = options.Rounded(option::kHomeLatitudeDegrees);
  input.lat_min = options.Rounded(option::kHomeLatitudeMinutes);
  input.is_south = options.IsSet(option::kHomeLatitudeSouth);
  return input;
}

namespace {

// The moment's own astronomy, Julian days, the ephemeris bodies of the scope, the library's
// houses, the Ascendant and MC and the own cusps: everything up to the house placement. False,
// after telling the user, when the library cannot divide the houses there.
bool ComputeSky(const ChartInput& input, HouseSystem house_system, const ChartEnvironment& environment,
                ChartScope scope, Chart& chart) {
  const double east_longitude = EastLongitudeOf(input);
  const double latitude = LatitudeOf(input);
  const OwnAstronomy own = ComputeOwnAstronomy(OwnAstronomyInputOf(input, house_system));
  chart.obliquity = own.obliquity;
  chart.own_ascendant = own.ascendant;
  chart.own_midheaven = own.midheaven;

  // Universal time in hours may leave 0..24 when the zone carries it over midnight.
  const double ut_hours = Hour24(input) + static_cast<double>(input.time_zone) + input.minute / 60.0;
  const Ephemeris& ephemeris = environment.ephemeris;
  chart.julian_day_ut = ephemeris.JulianDay(input.year, input.month, input.day, ut_hours);
  chart.julian_day_et = chart.julian_day_ut + ephemeris.DeltaT(chart.julian_day_ut);
  ComputeEphemerisBodies(ephemeris, environment.asteroids, scope, chart);
  if (const std::optional<Notice> missing = MissingRequiredBodies(chart)) {
    ephemeris.EndOfChart();
    environment.notifier.Notify(*missing);
    return false;
  }
  const std::optional<HouseValues> library_houses =
      ephemeris.Houses(chart.julian_day_ut, latitude, east_longitude, HouseSystemLetter(house_system));
  ephemeris.EndOfChart();
  if (!library_houses) {
    environment.notifier.Notify(WarningNotice("The " + std::string(HouseSystemName(house_system)) +
                                              " houses cannot be divided at this place and time."));
    return false;
  }
  const HouseValues& houses = *library_houses;
  chart.library_cusps = houses.cusps;
  chart.armc = houses.armc;

  ChartPositions& positions = chart.positions;
  positions.longitude[body::kAscendant] = houses.cusps[1];
  positions.longitude[body::kMidheaven] = houses.cusps[10];
  positions.computed[body::kAscendant] = true;
  positions.computed[body::kMidheaven] = true;
  positions.declination[body::kAscendant] =
      EclipticDeclination(positions.longitude[body::kAscendant], own.obliquity);
  positions.declination[body::kMidheaven] =
      EclipticDeclination(positions.longitude[body::kMidheaven], own.obliquity);
  // Reports and the day scan read the program's own cusps, whatever the display.
  positions.house_cusps = own.cusps;
  return true;
}

// A chart of a scope other than kFull, reusing `chart`; false when its houses cannot be divided.
bool ComputePartialChart(const ChartInput& input, HouseSystem house_system,
                         const ChartEnvironment& environment, ChartScope scope, Chart& chart) {
  chart.input = input;
  chart.failed_bodies.clear();
  // A body the ephemeris cannot compute this time keeps no values from an earlier minute.
  ChartPositions& positions = chart.positions;
  for (BodyId b = 1; b <= kBodyCount; ++b) {
    if (!positions.computed[b]) continue;
    positions.computed[b] = false;
    positions.longitude[b] = 0.0;
    positions.speed[b] = 0.0;
    positions.declination[b] = 0.0;
  }
  if (!ComputeSky(input, house_system, environment, scope, chart)) return false;
  positions.house_of_body =
      PlaceChartBodiesInHouses(positions.longitude, positions.house_cusps, positions.computed, house_system);
  return true;
}

}  // namespace

bool ComputeScoreChart(const ChartInput& input, HouseSystem house_system, const ChartEnvironment& environment,
                       Chart& chart) {
  return ComputePartialChart(input, house_system, environment, ChartScope::kCosmodynesScore, chart);
}

std::optional<Chart> ComputeChart(const ChartInput& entered, const ChartSettings& settings,
                                  const ChartEnvironment& environment) {
  const OptionValues& options = environment.options;
  const bool from_clock = settings.clock_running;
  if (from_clock) {
    const Notices problems = HomeDataProblems(options, settings.house_system);
    for (const Notice& problem : problems) environment.notifier.Notify(problem);
    if (!problems.empty()) return std::nullopt;
  }

  Chart chart;
  chart.input = from_clock ? TakeMomentFromClock(environment.clock, options) : entered;
  const ChartInput& input = chart.input;
  if (!ComputeSky(input, settings.house_system, environment, ChartScope::kFull, chart)) return std::nullopt;
  ChartPositions& positions = chart.positions;
  const NaturalCusps& library_cusps = chart.library_cusps;

  chart.header = BuildHeader(input, settings, from_clock);
  chart.header.sidereal_time_text = SiderealTimeText(chart.armc);
  if (positions.computed[body::kNorthNode]) {
    positions.longitude[body::kSouthNode] = NormalizeDegrees(positions.longitude[body::kNorthNode] + 180.0);
    positions.computed[body::kSouthNode] = true;
  }
  positions.retro_flags = RetroFlags(positions);

  // Day or night by the Sun's house among the library's cusps.
  const DisplayCusps library_display_cusps = DisplayFromNatural(library_cusps);
  const int sun_house =
      PlaceBodiesInHouses(positions.longitude, library_display_cusps, positions.computed)[body::kSun];
  chart.is_night_chart = sun_house >= 1 && sun_house <= 6;

  positions.longitude[body::kPartOfFortune] = PartOfFortune(
      positions, chart.own_ascendant, options[option::kPartOfFortuneFormula], chart.is_night_chart);
  positions.computed[body::kPartOfFortune] =
      positions.computed[body::kSun] && positions.computed[body::kMoon];
  positions.house_of_body = PlaceChartBodiesInHouses(positions.longitude, positions.house_cusps,
                                                     positions.computed, settings.house_system);

  chart.display = MakeChartDisplay(chart, settings.display_mode, options.IsSet(option::kFortuneInMoonTest));
  return chart;
}

}  // namespace quorvane::core
