#include "analysis/cosmodynes/magi_aspects_report.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/cosmodynes/cosmodynes_report.h"
#include "engine/angles.h"
#include "engine/aspects.h"
#include "base/picture_format.h"

namespace quorvane::core {
namespace {

// The compared bodies: the ten planets in body order and Chiron in the eleventh place.
constexpr int kMagiBodyCount = 11;
constexpr int kChironPlace = 11;
enum MagiPlace {
  kSun = 1,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
  kMoon,
  kChiron,
};

constexpr std::array<std::string_view, kMagiBodyCount + 1> kMagiNames = {
    "",           "SUN       ", "MERCURY   ", "VENUS     ", "MARS      ", "JUPITER   ",
    "SATURN    ", "URANUS    ", "NEPTUNE   ", "PLUTO     ", "MOON      ", "CHIRON    "};

constexpr double kAspectOrb = 3.0;
constexpr double kParallelOrb = 1.2;

struct MagiMatch {
  AspectCode aspect = aspect::kNone;
  double deviation = 0.0;
};

// The aspect within 3 degrees of a separation d (0..180), bounds included.
MagiMatch FindMagiAspect(double d) {
  MagiMatch match;
  auto test = [&match, d](double angle, AspectCode code) {
    if (angle - kAspectOrb <= d && d <= angle + kAspectOrb) match = {code, d - angle};
  };
  test(90, aspect::kSquare);
  test(120, aspect::kTrine);
  test(150, aspect::kQuincunx);
  if (d >= 180 - kAspectOrb) match = {aspect::kOpposition, d - 180};
  if (d <= kAspectOrb) match = {aspect::kConjunction, d};
  return match;
}

// How a linkage reads when the pair is also a SUPER aspect.
enum class SuperRule {
  kNever,      // the label alone
  kAndSuper,   // the label followed by " AND SUPER"
  kSuperOnly,  // only "   SUPER"
};

struct Linkage {
  MagiPlace first;
  MagiPlace second;
  std::string_view label;
  SuperRule super_rule;
};

constexpr std::array<Linkage, 20> kLinkages = {{
    {kSun, kJupiter, "   fidelity", SuperRule::kAndSuper},
    {kSun, kUranus, "   SUPER", SuperRule::kSuperOnly},
    {kSun, kNeptune, "   SUPER", SuperRule::kSuperOnly},
    {kSun, kPluto, "   SUPER", SuperRule::kSuperOnly},
    {kVenus, kPluto, "   sexual AND Golden linkage", SuperRule::kAndSuper},
    {kMars, kPluto, "   sexual linkage", SuperRule::kNever},
    {kVenus, kMars, "   sexual linkage", SuperRule::kNever},
    {kSun, kVenus, "   cupid linkage", SuperRule::kNever},
    {kSun, kChiron, "   trust linkage", SuperRule::kNever},
    {kVenus, kChiron, "   MAGIcal AND Cinderella AND Golden linkage", SuperRule::kAndSuper},
    {kVenus, kNeptune, "   romance AND Silver linkage", SuperRule::kAndSuper},
    {kNeptune, kChiron, "   lifetime AND Cinderella linkage", SuperRule::kNever},
    {kJupiter, kChiron, "   romance AND Cinderella AND Golden linkage", SuperRule::kAndSuper},
    {kJupiter, kPluto, "   Golden linkage", SuperRule::kAndSuper},
    {kPluto, kChiron, "   Golden linkage", SuperRule::kAndSuper},
    {kVenus, kUranus, "   Silver linkage", SuperRule::kAndSuper},
    {kVenus, kJupiter, "   Silver linkage AND fidelity", SuperRule::kAndSuper},
    {kJupiter, kUranus, "   Silver linkage", SuperRule::kAndSuper},
    {kJupiter, kNeptune, "   Silver linkage", SuperRule::kAndSuper},
    {kUranus, kPluto, "   SUPER", SuperRule::kSuperOnly},
}};

// The linkage label of a pair, in either order; `super_counts` is false for a quincunx, which is
// never a SUPER aspect.
std::string LinkageLabel(int a, int b, bool super_counts) {
  std::string label;
  for (const Linkage& linkage : kLinkages) {
    const bool matches =
        (a == linkage.first && b == linkage.second) || (a == linkage.second && b == linkage.first);
    if (!matches) continue;
    switch (linkage.super_rule) {
      case SuperRule::kNever:
        label += linkage.label;
        break;
      case SuperRule::kAndSuper:
        label += linkage.label;
        if (super_counts) label += " AND SUPER";
        break;
      case SuperRule::kSuperOnly:
        if (super_counts) label += linkage.label;
        break;
    }
  }
  return label;
}

bool InvolvesSaturn(int a, int b) { return a == kSaturn || b == kSaturn; }
constexpr std::string_view kSaturnClash = "   SATURN CLASH";

// An angle of at most a few degrees as "   3d 00m": rounded to whole minutes before it is split,
// so 2.9999 degrees reads 3d 00m.
std::string DegreesAndMinutes(double degrees) {
  const int total_minutes = std::atoi(FormatPicture(std::fabs(degrees) * 60, "0").c_str());
  const int whole_degrees = total_minutes / 60;
  return AlignedValue(whole_degrees, "#0") + "d " + FormatPicture(total_minutes % 60, "00") + "m";
}

struct MagiBodies {
  std::array<double, kMagiBodyCount + 1> longitude{};
  std::array<double, kMagiBodyCount + 1> declination{};
  std::array<bool, kMagiBodyCount + 1> present{};
};

// The planets' positions with Chiron's in the eleventh place. Chiron with longitude and
// declination both exactly 0 has no position.
MagiBodies CollectBodies(const ChartPositions& positions) {
  MagiBodies bodies;
  for (int place = 1; place <= kMagiBodyCount; ++place) {
    const BodyId b = place == kChironPlace ? body::kChiron : place;
    bodies.longitude[place] = positions.longitude[b];
    bodies.declination[place] = positions.declination[b];
    bodies.present[place] = positions.computed[b];
  }
  if (bodies.longitude[kChironPlace] == 0.0 && bodies.declination[kChironPlace] == 0.0) {
    bodies.present[kChironPlace] = false;
  }
  return bodies;
}

std::string PairText(int a, std::string_view relation, int b) {
  return "  " + std::string(kMagiNames[a]) + std::string(relation) + "  " + std::string(kMagiNames[b]);
}

void AppendAspectLines(const MagiBodies& bodies, ReportLines& lines) {
  for (int a = 1; a < kMagiBodyCount; ++a) {
    for (int b = a + 1; b <= kMagiBodyCount; ++b) {
      if (!bodies.present[a] || !bodies.present[b]) continue;
      const MagiMatch match = FindMagiAspect(Separation(bodies.longitude[a], bodies.longitude[b]));
      if (match.aspect == aspect::kNone) continue;
      std::string line = PairText(a, AspectName(match.aspect), b) + DegreesAndMinutes(match.deviation);
      const bool is_hard = match.aspect == aspect::kSquare || match.aspect == aspect::kOpposition ||
                           match.aspect == aspect::kQuincunx;
      if (is_hard && InvolvesSaturn(a, b)) line += kSaturnClash;
      const bool is_linking = match.aspect == aspect::kConjunction || match.aspect == aspect::kTrine ||
                              match.aspect == aspect::kQuincunx;
      if (is_linking) line += LinkageLabel(a, b, match.aspect != aspect::kQuincunx);
      lines.AppendLine(line);
    }
  }
}

void AppendParallelLines(const MagiBodies& bodies, ReportLines& lines) {
  for (int a = 1; a < kMagiBodyCount; ++a) {
    for (int b = a + 1; b <= kMagiBodyCount; ++b) {
      if (!bodies.present[a] || !bodies.present[b]) continue;
      const double da = bodies.declination[a];
      const double db = bodies.declination[b];
      const double p = std::fabs(std::fabs(da) - std::fabs(db));
      if (p > kParallelOrb) continue;
      const bool same_side = (da >= 0 && db >= 0) || (da < 0 && db < 0);
      std::string line = PairText(a, same_side ? "parallel  " : "c.parallel", b) + DegreesAndMinutes(p);
      line += LinkageLabel(a, b, true);
      if (InvolvesSaturn(a, b)) line += kSaturnClash;
      lines.AppendLine(line);
    }
  }
}

}  // namespace

void AppendMagiAspectsReport(const ReportContext& context, ReportLines& lines) {
  const MagiBodies bodies = CollectBodies(context.chart.positions);
  lines.AppendBlankLine();
  lines.AppendLine("  Magi Society Aspects for " + context.chart.input.event_name);
  lines.AppendBlankLine();
  AppendAspectLines(bodies, lines);
  lines.AppendBlankLine();
  AppendParallelLines(bodies, lines);
}

}  // namespace quorvane::core
