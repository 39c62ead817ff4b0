#include "analysis/traditional/arabic_parts_report.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/traditional/moiety_aspect.h"
#include "analysis/traditional/moon_aspects_by_sign.h"
#include "base/exchange_sort.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/aspects.h"
#include "engine/chart_header.h"

namespace quorvane::core {
namespace {

using namespace body;

// Display indices of the cusps the parts are cast from.
constexpr int kMidheavenCusp = 1;
constexpr int kAscendantCusp = 4;
constexpr int kSeventhCusp = 10;
constexpr int kEighthCusp = 11;

// Within a minute of arc of exact an aspect is partile.
constexpr double kPartileLimit = 0.0166666;

// Entries per line of the Moon's aspects by sign, and the indent of the lines after the first.
constexpr int kEntriesPerLine = 4;
constexpr std::size_t kContinuationIndent = 9;
constexpr std::size_t kTagWidth = 13;

// Six Arabic parts, all cast by the night formula whatever the chart.
void WriteArabicParts(const ChartPositions& p, ReportLines& lines) {
  const double asc = p.house_cusps[kAscendantCusp];
  const double mc = p.house_cusps[kMidheavenCusp];
  const auto& lon = p.longitude;
  const auto part = [](double x, std::string_view label) {
    return PositionText(NormalizeDegrees(x)) + std::string(label);
  };
  lines.AppendBlankLine();
  lines.AppendLine("  " + part(asc + lon[kMars] - lon[kSaturn], "  P of ILLNESS") + Blanks(6) +
                   part(asc + p.house_cusps[kEighthCusp] - lon[kMoon], "  P/DEATH-trad.") + Blanks(6) +
                   part(asc + p.house_cusps[kSeventhCusp] - lon[kVenus], "  P of MARRIAGE"));
  lines.AppendLine("  " + part(asc + lon[kSaturn] - lon[kSun], "  P of FATALITY") + Blanks(5) +
                   part(lon[kMars] + lon[kSaturn] - mc, "  Point of DEATH") + Blanks(5) +
                   part(asc + lon[kSun] - lon[kMoon], "  P.F. - night"));
}

// A list of the Moon's aspects by sign, four entries to a line.
class WrappedList {
 public:
  WrappedList(ReportLines& lines, std::string_view start) : lines_(lines), line_(start) {}
  void Add(std::string_view entry) {
    line_ += entry;
    ++count_;
    if (count_ % kEntriesPerLine == 0) {
      lines_.AppendLine(line_);
      line_ = Blanks(kContinuationIndent);
    }
  }
  void AddText(std::string_view text) { line_ += text; }
  void Finish() { lines_.AppendLine(line_); }

 private:
  ReportLines& lines_;
  std::string line_;
  int count_ = 0;
};

class MoonAspectsWriter {
 public:
  MoonAspectsWriter(const ReportContext& context, ReportLines& lines)
      : context_(context), p_(context.positions()), lines_(lines) {}

  void WriteBySign() {
    lines_.AppendBlankLine();
    lines_.AppendLine("  Moon's Aspects - ");
    const MoonAspectsBySign aspects = FindMoonAspectsBySign(p_, context_.enabled);
    WrappedList from(lines_, "  From - ");
    for (const MoonSignAspect& aspect : aspects.from) from.Add(Entry(aspect));
    from.Finish();
    WrappedList to(lines_, "  To   - ");
    for (const MoonSignAspect& aspect : aspects.to) to.Add(Entry(aspect));
    if (aspects.IsVoidOfCourse()) to.AddText("VOID OF COURSE (modern)");
    to.Finish();
  }

  void WriteWithinOrb() {
    const std::vector<BodyId> order = SpeedOrder();
    lines_.AppendBlankLine();
    lines_.AppendLine("  Moon's Aspects Within Orb");
    lines_.AppendLine("  -------------------------");
    if (!order.empty()) {
      const BodyId subject = order.front();
      for (BodyId j : order) {
        if (j == subject || !context_.TakesPart(subject) || !context_.TakesPart(j)) continue;
        WriteWithinOrbLine(subject, j);
      }
    }
    lines_.AppendBlankLine();
  }

 private:
  std::string Entry(const MoonSignAspect& aspect) const {
    return std::string(aspect.word) + context_.names.Plain(aspect.body) + "  ";
  }

  // Bodies 1..10 by signed speed, fastest first (so the Moon leads), then bodies 11..32 in
  // number order; bodies without values are left out.
  std::vector<BodyId> SpeedOrder() const {
    std::vector<BodyId> order;
    for (BodyId k = 1; k <= kMoon; ++k) {
      if (p_.computed[k]) order.push_back(k);
    }
    ExchangeSort(order, [this](BodyId later, BodyId earlier) { return p_.speed[later] > p_.speed[earlier]; });
    for (BodyId k = kMoon + 1; k <= kBodyCount; ++k) {
      if (p_.computed[k]) order.push_back(k);
    }
    return order;
  }

  void WriteWithinOrbLine(BodyId subject, BodyId j) {
    const double difference = p_.longitude[subject] - p_.longitude[j];
    const double d = Separation(p_.longitude[subject], p_.longitude[j]);
    const MoietyAspect found = FindMoietyAspect(subject, j, d, context_.options);
    if (found.code == aspect::kNone) return;
    const std::string tag = j <= kMoon ? Tag(difference, found) : std::string();
    const std::string distance = FormatPicture(found.distance, "#0.0");
    lines_.AppendLine("  " + context_.names.TenCharacter(subject) + AspectName(found.code) +
                      PadRight(tag, kTagWidth) + context_.names.TenCharacter(j) +
                      (found.distance < 10.0 ? " " : "") + distance + " degree");
  }

  // Partile within a minute of exact; otherwise applying when the subject moves towards the
  // exact aspect and separating when it moves away. Sinister or dexter says on which side of
  // the other body the subject stands.
  static std::string Tag(double difference, const MoietyAspect& found) {
    double ahead = 0.0;  // > 0 when the subject is ahead of the other body on the shorter arc
    if (std::fabs(difference) < 180.0) ahead = difference;
    if (std::fabs(difference) > 180.0) ahead = -difference;
    const double e = found.offset;
    std::string tag;
    if (e >= -kPartileLimit && e <= kPartileLimit) {
      tag = "partile";
    } else if ((ahead > 0.0 && e < -kPartileLimit) || (ahead < 0.0 && e > kPartileLimit)) {
      tag = "APP";
    } else if ((ahead > 0.0 && e > kPartileLimit) || (ahead < 0.0 && e < -kPartileLimit)) {
      tag = "sep";
    }
    if (found.code != aspect::kConjunction) {
      if (ahead < 0.0) tag += ", sin ";
      if (ahead > 0.0) tag += ", dex ";
    }
    return tag;
  }

  const ReportContext& context_;
  const ChartPositions& p_;
  ReportLines& lines_;
};

}  // namespace

void AppendArabicPartsAndMoon(const ReportContext& context, ReportLines& lines) {
  WriteArabicParts(context.positions(), lines);
  MoonAspectsWriter writer(context, lines);
  writer.WriteBySign();
  writer.WriteWithinOrb();
}

}  // namespace quorvane::core
