#include "engine/chart_display.h"

#include <cmath>
#include <cstdlib>

#include "base/exchange_sort.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/chart_header.h"
#include "engine/house_placement.h"

namespace quorvane::core {
namespace {

// Cusps of the declination and heliocentric displays: the signs as houses, 0 Aries rising.
DisplayCusps SignCusps() {
  DisplayCusps cusps{};
  for (int i = 1; i <= 12; ++i) cusps[i] = NormalizeDegrees(270.0 + 30.0 * (i - 1));
  return cusps;
}

// One degree of declination spans six degrees of the wheel: south fills 0..180, north 180..360.
double DeclinationOnWheel(double declination) {
  if (declination < 0.0) return std::fabs(declination) * 6.0;
  return NormalizeDegrees(declination * 6.0 + 180.0);
}

// The wheel's void-of-course flag (the Moon drawn emphasised): no body after the Moon in the
// zodiacal order of the first sixteen bodies stands in a sign that aspects the Moon's sign by
// sextile, square, trine or opposition. It differs on purpose from the verdict the Arabic-parts
// report prints (MoonAspectsBySign::IsVoidOfCourse): the wheel reads only the bodies it orders by
// longitude, skips the Part of Fortune unless option 8 lets it count, and does not count a body in
// the Moon's own sign; the report orders every enabled body by its degree within the sign and
// counts a conjunction by sign. The wheel's flag is a glance at the picture, the report's the
// judgement.
bool WheelMoonIsVoidOfCourse(const ChartDisplay& display, const ChartPositions& positions,
                             bool fortune_counts) {
  int moon_index = 0;
  for (int i = 1; i <= 16; ++i) {
    if (display.sorted_body_id[i] == body::kMoon) moon_index = i;
  }
  if (moon_index == 0) return false;
  const int moon_sign = SignOf(positions.longitude[body::kMoon]);
  for (int i = moon_index + 1; i <= 16; ++i) {
    const BodyId b = display.sorted_body_id[i];
    if (b == body::kNorthNode || b == body::kSouthNode || b == body::kAscendant || b == body::kMidheaven ||
        !positions.computed[b]) {
      continue;
    }
    if (b == body::kPartOfFortune && !fortune_counts) continue;
    const int distance = std::abs(moon_sign - SignOf(positions.longitude[b]));
    if (distance == 2 || distance == 3 || distance == 4 || distance == 6 || distance == 8 || distance == 9 ||
        distance == 10) {
      return false;
    }
  }
  return true;
}

void BuildSortedView(const ChartPositions& positions, bool fortune_counts, ChartDisplay& display) {
  for (BodyId b = 1; b <= 16; ++b) {
    display.sorted_longitude[b] = positions.longitude[b];
    display.sorted_body_id[b] = b;
  }
  // Entries 1..16; index 0 of both arrays is unused.
  auto& longitude = display.sorted_longitude;
  auto& body = display.sorted_body_id;
  ExchangeSortByIndex(
      16, [&](std::size_t j, std::size_t i) { return longitude[j + 1] <= longitude[i + 1]; },
      [&](std::size_t i, std::size_t j) {
        std::swap(longitude[i + 1], longitude[j + 1]);
        std::swap(body[i + 1], body[j + 1]);
      });
  display.moon_flag = WheelMoonIsVoidOfCourse(display, positions, fortune_counts);
}

void BuildCaption(const ChartHeader& header, DisplayMode mode, ChartDisplay& display) {
  display.caption[1] = header.title;
  if (mode == DisplayMode::kDeclination) display.caption[1] += " - declinations";
  if (mode == DisplayMode::kHeliocentric) display.caption[1] += " - heliocentric";
  display.caption[2] = FormatDayMonthYear(header.day, header.month, header.year);
  display.caption[3] = FormatPicture(header.clock_time, "#0.00") + std::string(header.AmPmText()) + " (" +
                       FormatGeneral(header.time_zone) + ")";
  display.caption[4] = CoordinateText(header.packed_longitude, header.LongitudeDirection());
  display.caption[5] = CoordinateText(header.packed_latitude, header.LatitudeDirection());
  display.caption[6] = header.sidereal_time_text;
  display.caption[7] = std::string(HouseSystemName(header.house_system));
}

}  // namespace

ChartDisplay MakeChartDisplay(const Chart& chart, DisplayMode mode, bool fortune_in_moon_test) {
  const ChartPositions& positions = chart.positions;
  ChartDisplay display;
  display.mode = mode;
  BuildCaption(chart.header, mode, display);
  switch (mode) {
    case DisplayMode::kNormal:
      display.longitude = positions.longitude;
      display.retro_flags = positions.retro_flags;
      display.house_cusps = positions.house_cusps;
      display.house_of_body = positions.house_of_body;
      break;
    case DisplayMode::kDeclination:
      for (BodyId b = 1; b <= kBodyCount; ++b)
        display.longitude[b] = DeclinationOnWheel(positions.declination[b]);
      display.retro_flags = std::string(kBodyCount, ' ');
      display.house_cusps = SignCusps();
      display.house_of_body = {};
      break;
    case DisplayMode::kHeliocentric:
      display.longitude = positions.helio_longitude;
      display.retro_flags = positions.retro_flags;
      display.house_cusps = SignCusps();
      display.house_of_body = PlaceBodiesInHouses(display.longitude, display.house_cusps, positions.computed);
      break;
  }
  if (mode != DisplayMode::kHeliocentric) BuildSortedView(positions, fortune_in_moon_test, display);
  return display;
}

}  // namespace quorvane::core
