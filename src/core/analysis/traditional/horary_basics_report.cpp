#include "analysis/traditional/horary_basics_report.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/traditional/combustion.h"
#include "analysis/traditional/dignities.h"
#include "analysis/traditional/moiety_aspect.h"
#include "analysis/traditional/strictures.h"
#include "base/picture_format.h"
#include "engine/angles.h"

namespace quorvane::core {
namespace {

using namespace body;

// The seven traditional planets in number order.
constexpr BodyId kPlanetsByNumber[] = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon};
// The planets that can be cazimi, combust or under the Sun's beams.
constexpr BodyId kPlanetsButSun[] = {kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon};
// The rows of the dignity table.
constexpr BodyId kTableRows[] = {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kPartOfFortune};
// The points that can be besieged between Mars and Saturn.
constexpr BodyId kBesiegeable[] = {kSun, kMercury, kVenus, kJupiter, kMoon, kPartOfFortune};

// Below this daily motion a planet is stationary (half a minute of arc).
constexpr double kStationarySpeed = 0.00833333;

int WholeDegreeInSign(double longitude) {
  return static_cast<int>(std::floor(longitude - 30.0 * std::floor(longitude / 30.0)));
}

int NextHouse(int house) { return house % 12 + 1; }

bool IsDomicileOf(int sign, BodyId planet) { return DomicileRuler(sign) == planet; }

// Domiciles including the outer rulers: Uranus Aquarius, Neptune Pisces, Pluto Scorpio.
bool IsModernDomicileOf(int sign, BodyId planet) {
  if (IsDomicileOf(sign, planet)) return true;
  return (planet == kUranus && sign == 11) || (planet == kNeptune && sign == 12) ||
         (planet == kPluto && sign == 8);
}

BodyId OuterRuler(int sign) {
  switch (sign) {
    case 8:
      return kPluto;
    case 12:
      return kNeptune;
    case 11:
      return kUranus;
    default:
      return 0;
  }
}

bool IsExaltationOf(int sign, BodyId planet) { return ExaltationRuler(sign) == planet; }

// Accidental dignity by house, for the planets and for the Part of Fortune (which suffers more
// in the 6th and 8th).
double PlanetHouseScore(int house) {
  switch (house) {
    case 1:
    case 10:
      return 5;
    case 4:
    case 7:
    case 11:
      return 4;
    case 2:
    case 5:
      return 3;
    case 9:
      return 2;
    case 3:
      return 1;
    case 6:
    case 8:
      return -2;
    case 12:
      return -5;
    default:
      return 0;
  }
}

double FortuneHouseScore(int house) { return (house == 6 || house == 8) ? -4 : PlanetHouseScore(house); }

double MeanDailyMotion(BodyId planet) {
  switch (planet) {
    case kMars:
      return 0.524344;
    case kJupiter:
      return 0.083251;
    case kSaturn:
      return 0.033697;
    case kMoon:
      return 13.176541;
    default:
      return 0.9856103;  // Sun, Mercury, Venus
  }
}

// from <= x < to; an empty range (from == to) never holds.
struct LongitudeRange {
  double from = 0.0;
  double to = 0.0;
  bool Holds(double x) const { return from <= x && x < to; }
};

struct Debility {
  BodyId planet;
  LongitudeRange first;
  LongitudeRange second;
  bool Holds(double x) const { return first.Holds(x) || second.Holds(x); }
};

// In the order Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn.
constexpr Debility kDetriments[] = {
    {kSun, {300, 330}, {}},        {kMoon, {270, 300}, {}},       {kMercury, {240, 270}, {330, 360}},
    {kVenus, {0, 30}, {210, 240}}, {kMars, {30, 60}, {180, 210}}, {kJupiter, {60, 90}, {150, 180}},
    {kSaturn, {90, 150}, {}},
};
constexpr Debility kFalls[] = {
    {kSun, {180, 210}, {}}, {kMoon, {210, 240}, {}},    {kMercury, {330, 360}, {}}, {kVenus, {150, 180}, {}},
    {kMars, {90, 120}, {}}, {kJupiter, {270, 300}, {}}, {kSaturn, {0, 30}, {}},
};

struct JoyHouse {
  BodyId planet;
  int house;
};
constexpr JoyHouse kJoyHouses[] = {{kSun, 9},  {kMoon, 3},     {kMercury, 1}, {kVenus, 5},
                                   {kMars, 6}, {kJupiter, 11}, {kSaturn, 12}};

struct FixedStar {
  std::string_view name;
  double longitude;
};
// Ecliptic longitudes as they stand, without precession to the chart's date.
constexpr FixedStar kFixedStars[] = {
    {"ALGOL", 56.03},       {"ALCYONE", 59.85},         {"ALDEBARAN", 69.65},
    {"REGULUS", 149.7},     {"SPICA", 203.7},           {"UNUK", 231.9167},
    {"ANTARES", 249.633},   {"FOMALHAUT", 333.7166667}, {"MARKAB", 353.35},
    {"SCHEAT", 359.233},    {"BETELGEUZE", 88.616667},  {"CASTOR", 110.1166667},
    {"N. ASELLI", 127.4},   {"S. ASELLI", 128.583333},  {"VINDEMIATRIX", 189.8166667},
    {"ACULEUS", 265.63333}, {"ACUMEN", 268.5666667},    {"VEGA", 285.183333},
};
constexpr std::size_t kAlgol = 0;
constexpr std::size_t kRegulus = 3;
constexpr std::size_t kSpica = 4;

// star - orb <= x <= star + orb, continued past 0 Aries when the range runs beyond 360.
bool NearStar(double x, double star, double orb) {
  const double low = star - orb;
  const double high = star + orb;
  if (low <= x && x <= high) return true;
  return high > 360.0 && x <= high - 360.0;
}

// A separation band from the Part of Fortune that scores it: low <= separation <= high.
struct FortuneAspect {
  BodyId body;
  double low;
  double high;
  double points;
};
constexpr FortuneAspect kFortuneAspects[] = {
    {kSun, 0.28333333, 8, -5},   {kSouthNode, 0, 1.01, -3}, {kMars, 0, 3.75, -5},      {kSaturn, 0, 5, -5},
    {kMars, 176.25, 183.75, -4}, {kSaturn, 175, 185, -4},   {kMars, 86.25, 93.75, -3}, {kSaturn, 85, 95, -3},
};
constexpr FortuneAspect kFortuneAspectsAfterSun[] = {
    {kNorthNode, 0, 1.01, 3}, {kVenus, 0, 4, 5},   {kJupiter, 0, 6, 5},   {kVenus, 116, 124, 4},
    {kJupiter, 114, 126, 4},  {kVenus, 56, 64, 2}, {kJupiter, 54, 66, 2},
};

double FortuneSignScore(double longitude) {
  switch (SignOf(longitude)) {
    case 2:
    case 12:
      return 5;
    case 4:
    case 5:
    case 7:
    case 9:
      return 4;
    case 3:
      return 3;
    case 6:
      return (157.0 <= longitude && longitude < 168.0) ? 2 : 0;
    case 1:
    case 8:
    case 10:
    case 11:
      return -5;
    default:
      return 0;
  }
}

// A report line that is written only once it holds an entry: "  <heading>entry entry ".
class ListLine {
 public:
  explicit ListLine(std::string_view heading) : text_("  " + std::string(heading)) {}
  void Add(std::string_view entry) {
    text_ += entry;
    has_entries_ = true;
  }
  void AppendIfAny(ReportLines& lines) const {
    if (has_entries_) lines.AppendLine(text_);
  }
  void AppendAlways(ReportLines& lines) const { lines.AppendLine(text_); }

 private:
  std::string text_;
  bool has_entries_ = false;
};

class HoraryBasicsWriter {
 public:
  HoraryBasicsWriter(const ReportContext& context, ReportLines& lines)
      : context_(context),
        positions_(context.positions()),
        lines_(lines),
        day_chart_(!context.chart.is_night_chart) {}

  void Write() {
    WriteStrictures();
    WriteDignityTable();
    WriteDebilities();
    WriteReceptions();
    WriteSunAndPlaceLists();
    WriteFixedStars();
    ScorePartileAspects();
    WriteStrengths();
  }

 private:
  bool Has(BodyId b) const { return b >= 1 && b <= kBodyCount && positions_.computed[b]; }
  double Longitude(BodyId b) const { return positions_.longitude[b]; }
  int SignOfBody(BodyId b) const { return SignOf(Longitude(b)); }
  std::string Name(BodyId b) const { return context_.names.Plain(b); }
  std::string Entry(BodyId b) const { return Name(b) + " "; }
  double FromSun(BodyId b) const { return Separation(Longitude(b), Longitude(kSun)); }
  float Option(int number) const { return context_.options[number]; }

  void WriteStrictures() {
    lines_.AppendBlankLine();
    lines_.AppendLine("  STRICTURES and WARNINGS - ");
    const Strictures s = StricturesOf(positions_);
    if (s.ascendant_early) Warn("ASCENDANT is early.");
    if (s.ascendant_late) Warn("ASCENDANT is late.");
    if (s.saturn_in_first) Warn("SATURN is in the 1st house.");
    if (s.saturn_in_seventh) Warn("SATURN is in the 7th house.");
    if (s.saturn_rules_seventh) Warn("SATURN is the ruler of the 7th house.");
    if (s.moon_late) Warn("MOON is in later degree.");
    if (s.moon_in_via_combusta) Warn("MOON is in Via Combusta.");
    if (s.ascendant_in_via_combusta) Warn("ASCENDANT is in Via Combusta.");
  }

  void Warn(std::string_view text) { lines_.AppendLine("  " + std::string(text)); }

  // --- Dignity table ---

  void WriteDignityTable() {
    lines_.AppendBlankLine();
    own_dignity_.fill(false);
    fortune_strength_ = 0.0;
    lines_.AppendLine("  Planet" + Blanks(4) + "Sign" + Blanks(6) + "Exlt." + Blanks(5) + "Trip." +
                      Blanks(5) + "Term" + Blanks(6) + "Face" + Blanks(6) + "Speed" + Blanks(6) + "Rate");
    lines_.AppendLine("  ------    ----      -----     -----     ----      ----      -----      ----");
    for (BodyId k : kTableRows) WriteTableRow(k);
  }

  void WriteTableRow(BodyId k) {
    const double x = Longitude(k);
    const int sign = SignOf(x);
    std::string row = "  " + std::string(NineCharacterName(k)) + " ";
    WriteRuler(row, k, DomicileRuler(sign), 5);
    const BodyId exaltation = ExaltationRuler(sign);
    if (exaltation == 0) {
      row += " ---      ";
    } else {
      WriteRuler(row, k, exaltation, 4);
    }
    WriteRuler(row, k, TriplicityRuler(sign, day_chart_), 3);
    strength_[k] += PlanetHouseScore(ScoredHouse(k, Option(option::kPlanetFiveDegreeRule) != 0.0f));
    const BodyId term = TermRuler(x);
    WriteRuler(row, k, term, 2);
    if (k == kPartOfFortune && (term == kMars || term == kSaturn)) fortune_strength_ -= 2;
    WriteRuler(row, k, FaceRuler(x), 1);
    if (k == kPartOfFortune) {
      ScoreFortune();
      row += "Strength  = " + SignedGeneral(fortune_strength_);
    } else {
      row += SpeedAndRate(k);
      if (k != kSun) ScoreOrientality(k);
    }
    lines_.AppendLine(row);
  }

  // A planet found ruling its own place in a column collects that column's points.
  void WriteRuler(std::string& row, BodyId k, BodyId ruler, double score) {
    row += std::string(NineCharacterName(ruler)) + " ";
    if (ruler == k && k <= kMoon) {
      own_dignity_[ruler] = true;
      strength_[k] += score;
    }
  }

  // The house of a body; with the five-degree rule, a body within 5 degrees before the next
  // cusp counts in the next house.
  int ScoredHouse(BodyId b, bool five_degree_rule) const {
    const int house = positions_.HouseOf(b);
    if (!five_degree_rule || house < 1 || house > 12) return house;
    double to_next_cusp = positions_.Cusp(NextHouse(house)) - Longitude(b);
    if (to_next_cusp < 0.0) to_next_cusp += 360.0;
    return to_next_cusp <= 5.0 ? NextHouse(house) : house;
  }

  std::string SpeedAndRate(BodyId k) {
    const double speed = std::fabs(positions_.speed[k]);
    std::string_view verdict = "AVG.";
    if (speed < kStationarySpeed) {
      verdict = "stat";
    } else if (speed > MeanDailyMotion(k)) {
      verdict = "FAST";
    } else if (speed < MeanDailyMotion(k)) {
      verdict = "SLOW";
    }
    const bool retrograde = positions_.IsRetrograde(k);
    if (retrograde) {
      strength_[k] -= 5;
    } else {
      if (k != kSun && k != kMoon) strength_[k] += 4;
      if (verdict == "FAST") strength_[k] += 2;
      if (verdict == "SLOW" || verdict == "stat") strength_[k] -= 2;
    }
    // Rounded to whole minutes before the split, so 0.9999 degrees a day reads "1d 00m".
    const long total_minutes = static_cast<long>(std::floor(speed * 60.0 + 0.5));
    return std::string(verdict) + " " + positions_.retro_flags[k - 1] + Blanks(k == kMoon ? 3 : 4) +
           std::to_string(total_minutes / 60) + "d " + FormatPicture(total_minutes % 60, "00") + "m" +
           Blanks(9);
  }

  // A planet up to 180 degrees behind the Sun in the zodiac rises before it (oriental); one
  // further round sets after it (occidental).
  void ScoreOrientality(BodyId k) {
    double elongation = Longitude(kSun) - Longitude(k);
    if (elongation < 0.0) elongation += 360.0;
    const bool occidental = elongation > 180.0;
    switch (k) {
      case kMercury:
      case kVenus:
        strength_[k] += occidental ? 2 : -2;
        break;
      case kMars:
      case kJupiter:
      case kSaturn:
        strength_[k] += occidental ? -2 : 2;
        break;
      case kMoon:
        strength_[k] += occidental ? 2 : -2;
        break;
      default:
        break;
    }
  }

  void ScoreFortune() {
    const double x = Longitude(kPartOfFortune);
    fortune_strength_ += FortuneSignScore(x);
    fortune_strength_ +=
        FortuneHouseScore(ScoredHouse(kPartOfFortune, Option(option::kFortuneFiveDegreeRule) != 0.0f));
    const double algol = kFixedStars[kAlgol].longitude;
    const double algol_orb = Option(option::kAlgolOrb);
    if (algol - algol_orb <= x && x <= algol + algol_orb) fortune_strength_ -= 4;
    for (const FortuneAspect& a : kFortuneAspects) ScoreFortuneAspect(a);
    if (Has(kSun) && Separation(x, Longitude(kSun)) > kSunBeamsOrb) fortune_strength_ += 5;
    for (const FortuneAspect& a : kFortuneAspectsAfterSun) ScoreFortuneAspect(a);
    if (148.7 <= x && x <= 150.7) fortune_strength_ += 6;  // on Regulus
    if (202.7 <= x && x <= 204.7) fortune_strength_ += 5;  // on Spica
  }

  void ScoreFortuneAspect(const FortuneAspect& a) {
    if (!Has(a.body)) return;
    const double separation = Separation(Longitude(kPartOfFortune), Longitude(a.body));
    if (a.low <= separation && separation <= a.high) fortune_strength_ += a.points;
  }

  static std::string SignedGeneral(double value) {
    return value >= 0.0 ? " " + FormatGeneral(value) : FormatGeneral(value);
  }

  // --- Peregrine, detriment, fall ---

  void WriteDebilities() {
    lines_.AppendBlankLine();
    ListLine peregrine("Peregrine - ");
    for (BodyId k : kPlanetsByNumber) {
      if (!Has(k) || own_dignity_[k]) continue;
      peregrine.Add(Entry(k));
      strength_[k] -= 5;
    }
    peregrine.AppendAlways(lines_);
    WriteDebilityLine("Detriment - ", kDetriments, 5);
    WriteDebilityLine("Fall - ", kFalls, 4);
  }

  template <std::size_t N>
  void WriteDebilityLine(std::string_view heading, const Debility (&debilities)[N], double penalty) {
    ListLine line(heading);
    for (const Debility& d : debilities) {
      if (!Has(d.planet) || !d.Holds(Longitude(d.planet))) continue;
      line.Add(Entry(d.planet));
      strength_[d.planet] -= penalty;
    }
    line.AppendAlways(lines_);
  }

  // --- Receptions ---

  void WriteReceptions() {
    static constexpr std::string_view kBySign = "Mutual Reception (by sign) - ";
    ListLine by_sign(kBySign);
    for (BodyId i : kPlanetsByNumber) {
      const BodyId j = DomicileRuler(SignOfBody(i));
      if (!Has(i) || !Has(j) || j <= i || !IsDomicileOf(SignOfBody(j), i)) continue;
      by_sign.Add(Pair(i, j));
      strength_[i] += 5;
      strength_[j] += 5;
    }
    by_sign.AppendIfAny(lines_);

    ListLine by_outer_ruler(kBySign);
    for (BodyId i = kSun; i <= kMoon; ++i) {
      const BodyId j = Has(i) ? OuterRuler(SignOfBody(i)) : 0;
      if (j == 0 || !Has(j) || j <= i || !IsModernDomicileOf(SignOfBody(j), i)) continue;
      by_outer_ruler.Add(Pair(i, j));
    }
    by_outer_ruler.AppendIfAny(lines_);

    ListLine by_exaltation("Mutual Reception (by exaltation) - ");
    for (BodyId i : kPlanetsByNumber) {
      const BodyId j = ExaltationRuler(SignOfBody(i));
      if (!Has(i) || j == 0 || !Has(j) || j <= i || !IsExaltationOf(SignOfBody(j), i)) continue;
      by_exaltation.Add(Pair(i, j));
      strength_[i] += 4;
      strength_[j] += 4;
    }
    by_exaltation.AppendIfAny(lines_);

    // No j > i condition here: a planet exalted in its own domicile is received by itself.
    ListLine mixed("Mixed Reception (sign/exaltation) - ");
    for (BodyId i : kPlanetsByNumber) {
      const BodyId j = ExaltationRuler(SignOfBody(i));
      if (!Has(i) || j == 0 || !Has(j) || !IsDomicileOf(SignOfBody(j), i)) continue;
      mixed.Add(Pair(i, j));
    }
    mixed.AppendIfAny(lines_);
  }

  std::string Pair(BodyId i, BodyId j) const { return Name(i) + "-" + Name(j) + "   "; }

  // --- Lists about the Sun and places ---

  void WriteSunAndPlaceLists() {
    lines_.AppendBlankLine();
    WriteViaCombusta();
    WriteCazimi();
    WriteCombust();
    WriteSunBeams();
    WriteFatefulDegree();
    WriteHouseOfJoy();
    WriteBesieged();
  }

  void WriteViaCombusta() {
    ListLine line("Via Combusta - ");
    for (BodyId k : kPlanetsByNumber) {
      if (Has(k) && InViaCombusta(Longitude(k))) line.Add(Entry(k));
    }
    line.AppendIfAny(lines_);
  }

  void WriteCazimi() {
    ListLine line("Cazimi - ");
    for (BodyId k : kPlanetsButSun) {
      if (!Has(k)) continue;
      if (IsCazimi(positions_, k)) {
        line.Add(Entry(k));
        strength_[k] += 5;
      }
      if (FromSun(k) > kSunBeamsOrb) strength_[k] += 5;  // free of the Sun
    }
    line.AppendIfAny(lines_);
  }

  void WriteCombust() {
    ListLine line("Combust - ");
    for (BodyId k : kPlanetsButSun) {
      if (!Has(k)) continue;
      if (IsCombust(positions_, k, context_.options)) {
        line.Add(Entry(k));
        strength_[k] -= 5;
      }
    }
    line.AppendIfAny(lines_);
  }

  void WriteSunBeams() {
    ListLine line("Under Sun's Beam - ");
    for (BodyId k : kPlanetsButSun) {
      if (!Has(k)) continue;
      if (IsUnderSunBeams(positions_, k, context_.options)) {
        line.Add(Entry(k));
        strength_[k] -= 4;
      }
    }
    line.AppendIfAny(lines_);
  }

  void WriteFatefulDegree() {
    ListLine line("Fateful Degree - ");
    if (Has(kNorthNode)) {
      const int node_degree = WholeDegreeInSign(Longitude(kNorthNode));
      for (BodyId k = 1; k <= kBodyCount; ++k) {
        if (k == kNorthNode || k == kSouthNode || !Has(k)) continue;
        if (WholeDegreeInSign(Longitude(k)) == node_degree) line.Add(Entry(k));
      }
    }
    line.AppendIfAny(lines_);
  }

  void WriteHouseOfJoy() {
    ListLine line("House of Joy - ");
    const bool five_degree_rule = Option(option::kPlanetFiveDegreeRule) != 0.0f;
    for (const JoyHouse& joy : kJoyHouses) {
      if (!Has(joy.planet)) continue;
      double low = positions_.Cusp(joy.house);
      double high = positions_.Cusp(NextHouse(joy.house));
      if (five_degree_rule) {
        low = NormalizeDegrees(low - 5.0);
        high = NormalizeDegrees(high - 5.0);
      }
      const double x = Longitude(joy.planet);
      const bool in_joy = std::fabs(high - low) < 180.0 ? (low <= x && x < high) : (x >= low || x < high);
      if (in_joy) line.Add(Entry(joy.planet));
    }
    line.AppendIfAny(lines_);
  }

  void WriteBesieged() {
    ListLine line("Besieged Planets - ");
    if (Has(kMars) && Has(kSaturn) && SignOfBody(kMars) == SignOfBody(kSaturn)) {
      const double low = std::fmin(Longitude(kMars), Longitude(kSaturn));
      const double high = std::fmax(Longitude(kMars), Longitude(kSaturn));
      for (BodyId k : kBesiegeable) {
        if (!Has(k) || Longitude(k) < low || Longitude(k) > high) continue;
        line.Add(Entry(k));
        strength_[k] -= 5;
      }
    }
    line.AppendIfAny(lines_);
  }

  // --- Fixed stars ---

  void WriteFixedStars() {
    ListLine line("Fixed Stars - ");
    const double algol_orb = Option(option::kAlgolOrb);
    for (BodyId k = 1; k <= kBodyCount; ++k) {
      if (k == kNorthNode || k == kSouthNode || !context_.TakesPart(k)) continue;
      const double x = Longitude(k);
      for (std::size_t star = 0; star < std::size(kFixedStars); ++star) {
        const double orb = star == kAlgol ? algol_orb : 1.0;
        const double at = kFixedStars[star].longitude;
        if (!NearStar(x, at, orb)) continue;
        line.Add(Name(k) + " - " + std::string(kFixedStars[star].name) + "   ");
        if (star == kAlgol) strength_[k] -= 5;
        if (star == kRegulus && at - 1.0 < x && x < at + 1.0) strength_[k] += 6;
        if (star == kSpica && at - 1.0 < x && x < at + 1.0) strength_[k] += 5;
      }
    }
    line.AppendIfAny(lines_);
  }

  // --- Partile aspects and strengths ---

  // Aspects exact to the whole degree (both bodies at the same degree of their signs) with the
  // benefics, malefics and nodes.
  void ScorePartileAspects() {
    for (BodyId j = 1; j <= kBodyCount - 1; ++j) {
      if (!Has(j)) continue;
      for (BodyId i = 1; i <= kBodyCount; ++i) {
        if (i == j || !Has(i)) continue;
        const double d = Separation(Longitude(j), Longitude(i));
        const AspectCode code = FindMoietyAspect(i, j, d, context_.options).code;
        if (code == aspect::kNone) continue;
        if (WholeDegreeInSign(Longitude(j)) != WholeDegreeInSign(Longitude(i))) continue;
        strength_[j] += PartilePoints(code, i);
      }
    }
  }

  static double PartilePoints(AspectCode code, BodyId other) {
    const bool benefic = other == kVenus || other == kJupiter;
    const bool malefic = other == kMars || other == kSaturn;
    switch (code) {
      case aspect::kConjunction:
        if (benefic) return 5;
        if (other == kNorthNode) return 4;
        if (malefic) return -5;
        if (other == kSouthNode) return -4;
        return 0;
      case aspect::kSextile:
        return benefic ? 3 : 0;
      case aspect::kTrine:
        return benefic ? 4 : 0;
      case aspect::kSquare:
        return malefic ? -3 : 0;
      case aspect::kOpposition:
        return malefic ? -4 : 0;
      default:
        return 0;
    }
  }

  void WriteStrengths() {
    lines_.AppendBlankLine();
    lines_.AppendLine("  Planets' Strengths:");
    std::string line = "  ";
    for (BodyId k : kPlanetsByNumber) line += Name(k) + ": " + FormatGeneral(strength_[k]) + "  ";
    lines_.AppendLine(line);
  }

  const ReportContext& context_;
  const ChartPositions& positions_;
  ReportLines& lines_;
  const bool day_chart_;
  BodyArray<double> strength_{};
  std::array<bool, kMoon + 1> own_dignity_{};
  double fortune_strength_ = 0.0;
};

}  // namespace

void AppendHoraryBasics(const ReportContext& context, ReportLines& lines) {
  HoraryBasicsWriter(context, lines).Write();
}

}  // namespace quorvane::core
