#include "finder/finder_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/traditional/arabic_parts_report.h"
#include "analysis/traditional/horary_basics_report.h"
#include "analysis/traditional/moon_aspects_by_sign.h"
#include "finder/sure_exclusion.h"
#include "support/planted_chart.h"
#include "support/report_run.h"

namespace quorvane::core {
namespace {

using namespace body;
using testing_support::PlantedChart;

OptionValues ShippedOptions(bool beams_across_signs = false) {
  OptionValues options;
  options.Set(option::kSunBeamsAcrossSigns, beams_across_signs ? 1.0f : 0.0f);
  options.Set(option::kCombustionOrb, 8.5f);
  options.Set(option::kPartOfFortuneFormula, 2);
  return options;
}

// What the horary basics command writes about the chart: the basics and the Moon's aspects.
std::vector<std::string> BasicsAndMoon(const Chart& chart, const OptionValues& options,
                                       const EnabledBodies& enabled) {
  return testing_support::WriteReport(
             chart,
             [](const ReportContext& context, ReportLines& lines, Notifier&) {
               AppendHoraryBasics(context, lines);
               AppendArabicPartsAndMoon(context, lines);
             },
             enabled, options)
      .lines;
}

bool HasLine(const std::vector<std::string>& lines, std::string_view text) {
  for (const std::string& line : lines) {
    if (line == text) return true;
  }
  return false;
}

bool LineHolds(const std::vector<std::string>& lines, std::string_view start, std::string_view part) {
  for (const std::string& line : lines) {
    if (line.starts_with(start) && line.find(part) != std::string::npos) return true;
  }
  return false;
}

// What the report says about the filter's question.
bool ReportExcludes(FinderFilter filter, const std::vector<std::string>& lines) {
  switch (filter) {
    case FinderFilter::kVoidOfCourse:
      return LineHolds(lines, "  To   - ", "VOID OF COURSE (modern)");
    case FinderFilter::kViaCombusta:
      return HasLine(lines, "  MOON is in Via Combusta.");
    case FinderFilter::kCombust:
      return LineHolds(lines, "  Combust - ", "MOON ") || LineHolds(lines, "  Under Sun's Beam - ", "MOON ");
    case FinderFilter::kAscendantEarlyOrLate:
      return HasLine(lines, "  ASCENDANT is early.") || HasLine(lines, "  ASCENDANT is late.");
    case FinderFilter::kSaturnAngular:
      return HasLine(lines, "  SATURN is in the 1st house.") ||
             HasLine(lines, "  SATURN is in the 7th house.");
    case FinderFilter::kStrictures: {
      std::size_t i = 0;
      while (i < lines.size() && lines[i] != "  STRICTURES and WARNINGS - ") ++i;
      return i + 1 < lines.size() && !lines[i + 1].empty();
    }
  }
  return false;
}

// A chart free of every filter: Ascendant at 10 Virgo (equal houses), the Moon at 20 Virgo well away
// from the Sun, Saturn in the 11th, the 7th cusp in Pisces, and a body ahead of the Moon in its sign.
PlantedChart CleanChart() {
  PlantedChart chart;
  chart.EqualHousesFrom(160).Body(kMoon, 170).Body(kPluto, 165);
  return chart;
}

struct FilterCase {
  std::string name;
  FinderFilter filter;
  std::function<void(PlantedChart&)> plant;
  bool excluded;
  bool beams_across_signs = false;
  EnabledBodies enabled = EnabledBodies();
};

std::vector<FilterCase> FilterCases() {
  // A Moon late in Cancer with every body earlier in its sign or in a sign not aspecting Cancer.
  auto void_moon = [](PlantedChart& c) {
    c.EqualHousesFrom(100).Body(kMoon, 118.5).Body(kPluto, 160).Body(21, 4.0);
  };
  EnabledBodies venus_off;
  venus_off.Set(kVenus, false);
  return {
      {"clean chart, void of course", FinderFilter::kVoidOfCourse, [](PlantedChart&) {}, false},
      {"Moon late, nothing ahead: void", FinderFilter::kVoidOfCourse, void_moon, true},
      {"Venus ahead in a sextile sign", FinderFilter::kVoidOfCourse,
       [&](PlantedChart& c) {
         void_moon(c);
         c.Body(kVenus, 59.0);
       },
       false},
      {"Venus ahead but not enabled", FinderFilter::kVoidOfCourse,
       [&](PlantedChart& c) {
         void_moon(c);
         c.Body(kVenus, 59.0);
       },
       true, false, venus_off},
      {"only Ceres ahead, in a trine sign", FinderFilter::kVoidOfCourse,
       [&](PlantedChart& c) {
         void_moon(c);
         c.Body(kCeres, 359.0);
       },
       false},
      {"Ceres ahead in a sign without aspect", FinderFilter::kVoidOfCourse,
       [&](PlantedChart& c) {
         void_moon(c);
         c.Body(kCeres, 329.5);
       },
       true},
      {"Moon at 195: Via Combusta", FinderFilter::kViaCombusta, [](PlantedChart& c) { c.Body(kMoon, 195.0); },
       true},
      {"Moon just before 225", FinderFilter::kViaCombusta, [](PlantedChart& c) { c.Body(kMoon, 224.99); },
       true},
      {"Moon at 225 has left it", FinderFilter::kViaCombusta, [](PlantedChart& c) { c.Body(kMoon, 225.0); },
       false},
      {"Moon just before 195", FinderFilter::kViaCombusta, [](PlantedChart& c) { c.Body(kMoon, 194.99); },
       false},
      {"Moon 5 from the Sun, same sign: combust", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 100).Body(kMoon, 105); }, true},
      {"Moon cazimi is not combust", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 100).Body(kMoon, 100.2); }, false},
      {"Moon 15 from the Sun: under the beams", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 100).Body(kMoon, 115); }, true},
      {"Moon 25 from the Sun: free", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 100).Body(kMoon, 125); }, false},
      {"Moon 4 from the Sun across a sign", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 118).Body(kMoon, 122); }, false},
      {"the same with beams across signs (option 30)", FinderFilter::kCombust,
       [](PlantedChart& c) { c.Body(kSun, 118).Body(kMoon, 122); }, true, true},
      {"Ascendant at 2 Cancer: early", FinderFilter::kAscendantEarlyOrLate,
       [](PlantedChart& c) { c.EqualHousesFrom(92); }, true},
      {"Ascendant at 3 Cancer", FinderFilter::kAscendantEarlyOrLate,
       [](PlantedChart& c) { c.EqualHousesFrom(93); }, false},
      {"Ascendant at 27 Cancer: late", FinderFilter::kAscendantEarlyOrLate,
       [](PlantedChart& c) { c.EqualHousesFrom(117); }, true},
      {"Saturn in the 1st", FinderFilter::kSaturnAngular,
       [](PlantedChart& c) { c.EqualHousesFrom(100).Body(kSaturn, 105); }, true},
      {"Saturn in the 7th", FinderFilter::kSaturnAngular,
       [](PlantedChart& c) { c.EqualHousesFrom(100).Body(kSaturn, 285); }, true},
      {"Saturn in the 2nd", FinderFilter::kSaturnAngular,
       [](PlantedChart& c) { c.EqualHousesFrom(100).Body(kSaturn, 135); }, false},
      {"clean chart has no stricture", FinderFilter::kStrictures, [](PlantedChart&) {}, false},
      {"Moon in a later degree is a stricture", FinderFilter::kStrictures,
       [](PlantedChart& c) { c.Body(kMoon, 178); }, true},
      {"7th cusp in Capricorn is a stricture", FinderFilter::kStrictures,
       [](PlantedChart& c) { c.EqualHousesFrom(100); }, true},
      {"Ascendant in Via Combusta is a stricture", FinderFilter::kStrictures,
       [](PlantedChart& c) { c.EqualHousesFrom(200).Body(kSaturn, 250); }, true},
  };
}

TEST(FinderFilter, ExcludesExactlyWhatTheReportsSay) {
  for (const FilterCase& c : FilterCases()) {
    PlantedChart planted = CleanChart();
    c.plant(planted);
    const Chart chart = planted.Build();
    const OptionValues options = ShippedOptions(c.beams_across_signs);
    EXPECT_EQ(Excludes(c.filter, chart.positions, options, c.enabled), c.excluded) << c.name;
    EXPECT_EQ(ReportExcludes(c.filter, BasicsAndMoon(chart, options, c.enabled)), c.excluded)
        << c.name << ": the report disagrees";
  }
}

TEST(FinderFilter, NamesAreTheCommandLineWords) {
  for (FinderFilter filter : kFinderFilters)
    EXPECT_EQ(FinderFilterFromName(FinderFilterName(filter)), filter);
  EXPECT_EQ(FinderFilterName(FinderFilter::kVoidOfCourse), "voc");
  EXPECT_EQ(FinderFilterName(FinderFilter::kAscendantEarlyOrLate), "asc-early-late");
  EXPECT_EQ(FinderFilterFromName("Voc"), std::nullopt);
  EXPECT_EQ((FinderFilters{FinderFilter::kStrictures, FinderFilter::kVoidOfCourse}).List(),
            (std::vector<FinderFilter>{FinderFilter::kVoidOfCourse, FinderFilter::kStrictures}));
}

// The quick test on the ten planets never says "not void" where the full chart is void.
TEST(HasLaterAspectBySign, NeverContradictsTheFullChart) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  int settled = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    PlantedChart planted;
    for (BodyId b = 1; b <= kStandardBodyCount; ++b) planted.Body(b, longitude(random));
    const Chart full = planted.Build();
    ChartPositions planets = full.positions;
    for (BodyId b = kMoon + 1; b <= kBodyCount; ++b) planets.computed[b] = false;
    if (!HasLaterAspectBySign(planets, EnabledBodies())) continue;
    ++settled;
    EXPECT_FALSE(FindMoonAspectsBySign(full.positions, EnabledBodies()).IsVoidOfCourse())
        << "trial " << trial;
  }
  EXPECT_GT(settled, 1000) << "the quick test should settle most charts";
}

// Where an arc is surely excluded, every point on it is.
TEST(SurelyExcluded, HoldsAtEveryPointOfTheArcs) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> place(0.0, 360.0);
  std::uniform_real_distribution<double> width(0.0, 40.0);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  const OptionValues options = ShippedOptions();
  int surely = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    FilterRange range;
    range.moon = {place(random), width(random) / 4};
    range.ascendant = {place(random), width(random)};
    range.first_cusp = {place(random), width(random)};
    range.seventh_cusp = {place(random), width(random)};
    range.saturn_houses = 1u << (1 + trial % 12);
    for (FinderFilter filter : kFinderFilters) {
      if (!SurelyExcluded(FinderFilters{filter}, range)) continue;
      ++surely;
      // Any point of the arcs, and Saturn in its house, makes a chart the filter excludes.
      const auto on = [&](const Arc& arc) { return std::fmod(arc.start + share(random) * arc.width, 360.0); };
      Chart chart = PlantedChart().Body(kMoon, on(range.moon)).Build();
      ChartPositions& p = chart.positions;
      p.house_cusps[DisplayIndexOfHouse(1)] = on(range.first_cusp);
      p.house_cusps[DisplayIndexOfHouse(7)] = on(range.seventh_cusp);
      p.longitude[kAscendant] = on(range.ascendant);
      p.house_of_body[kSaturn] = 1 + trial % 12;
      EXPECT_TRUE(Excludes(filter, p, options, EnabledBodies()))
          << FinderFilterName(filter) << " trial " << trial;
    }
  }
  EXPECT_GT(surely, 1000);
}

}  // namespace
}  // namespace quorvane::core
