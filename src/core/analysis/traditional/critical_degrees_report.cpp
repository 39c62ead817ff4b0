#include "analysis/traditional/critical_degrees_report.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/exchange_sort.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/body_names.h"

namespace quorvane::core {
namespace {

using namespace body;

// The critical degrees within each quarter of the zodiac: the multiples of 90/7 degrees with half
// a degree on either side, ends included. The first and last ranges are the two sides of 0.
struct DegreeRange {
  double low;
  double high;
};
constexpr std::array<DegreeRange, 8> kCriticalRanges = {{
    {0.0, 0.5},
    {89.5, 90.0},  // the upper end is never reached: the reduced longitude stays below 90
    {12.357, 13.357},
    {25.214, 26.214},
    {38.071, 39.071},
    {50.92857, 51.92857},
    {63.7857, 64.7857},
    {76.642857, 77.642857},
}};

// The degree table: nine bands of five rows, each row thirty columns of three characters, one
// column per whole degree within the sign.
constexpr int kBandCount = 9;
constexpr int kRowsPerBand = 5;
constexpr int kColumnWidth = 3;
constexpr int kRowWidth = 30 * kColumnWidth;
constexpr int kBandWidth = kRowsPerBand * kRowWidth;
constexpr std::string_view kDegreeHeading =
    "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 ";

double ReducedBelow(double longitude, double period) {
  double x = longitude;
  while (x >= period) x -= period;
  return x;
}

int CriticalRangesHolding(double longitude) {
  const double x = ReducedBelow(longitude, 90.0);
  int count = 0;
  for (const DegreeRange& range : kCriticalRanges) {
    if (x >= range.low && x <= range.high) ++count;
  }
  return count;
}

void AppendCriticalDegrees(const ReportContext& context, ReportLines& lines) {
  lines.AppendBlankLine();
  std::string line = Blanks(2) + "In Critical Degrees:  ";
  // The Sun to the Moon whether enabled or not; only a body without values is left out.
  for (BodyId k = kSun; k <= kMoon; ++k) {
    if (!context.positions().computed[k]) continue;
    const int ranges = CriticalRangesHolding(context.positions().longitude[k]);
    for (int i = 0; i < ranges; ++i) line += std::string(NineCharacterName(k)) + " ";
  }
  lines.AppendLine(line);
}

// Bodies 1..32 ordered by their place within the sign by exchanges, as the table has always been
// ordered: an entry is exchanged with a later one whose place is smaller or equal, so bodies at
// exactly the same place keep that exchange order.
std::array<BodyId, kBodyCount + 1> OrderByDegreeInSign(const ChartPositions& positions) {
  std::vector<std::pair<double, BodyId>> places;
  for (BodyId k = 1; k <= kBodyCount; ++k) {
    places.emplace_back(positions.computed[k] ? ReducedBelow(positions.longitude[k], 30.0) : 0.0, k);
  }
  ExchangeSort(places, [](const auto& later, const auto& earlier) { return later.first <= earlier.first; });
  std::array<BodyId, kBodyCount + 1> order{};
  for (BodyId k = 1; k <= kBodyCount; ++k) order[k] = places[k - 1].second;
  return order;
}

class DegreeGrid {
 public:
  DegreeGrid() : text_(kBandCount * kBandWidth, ' ') {}

  // The first band whose column `degree` is still empty; kBandCount when all are taken. A band
  // counts as taken by anything in the column, not only its label row, so a body whose label is
  // blank (an asteroid without a name) is not written over.
  int FreeBand(int degree) const {
    int taken = 0;
    for (int band = 0; band < kBandCount; ++band) {
      for (int row = 0; row < kRowsPerBand; ++row) {
        if (Cell(band, row, degree).find_first_not_of(' ') != std::string_view::npos) {
          ++taken;
          break;
        }
      }
    }
    return taken;
  }

  // Writes `text` into row 0..4 of a band at the column of `degree`, from its `offset`th character.
  void Write(int band, int row, int degree, std::string_view text, int offset = 0) {
    text_.replace(Start(band, row, degree) + offset, text.size(), text);
  }

  // True when band `band` or a later one holds anything.
  bool UsedFrom(int band) const {
    return text_.find_first_not_of(' ', static_cast<std::size_t>(band) * kBandWidth) != std::string::npos;
  }

  std::string_view Row(int band, int row) const {
    return std::string_view(text_).substr(Start(band, row, 0), kRowWidth);
  }

 private:
  static std::size_t Start(int band, int row, int degree) {
    return static_cast<std::size_t>(band * kBandWidth + row * kRowWidth + degree * kColumnWidth);
  }
  std::string_view Cell(int band, int row, int degree) const {
    return std::string_view(text_).substr(Start(band, row, degree), kColumnWidth);
  }

  std::string text_;
};

std::string TwoCharacterLabel(const ReportContext& context, BodyId body) {
  if (body == kPartOfFortune) return "PF";
  if (body == kNorthNode) return "NN";
  return FitWidth(context.names.Plain(body), 2);
}

// A number 0..59 as its last two characters when written with a leading blank: " 5", "15".
std::string TwoDigitField(int value) {
  const std::string written = " " + std::to_string(value);
  return written.substr(written.size() - 2);
}

void PlaceBody(const ReportContext& context, BodyId body, DegreeGrid& grid) {
  const ChartPositions& positions = context.positions();
  const SplitPosition split = SplitLongitude(positions.longitude[body]);
  const int degree = split.degree_in_sign;
  const int band = grid.FreeBand(degree);
  if (band >= kBandCount) return;  // no room for a tenth body at one whole degree
  grid.Write(band, 0, degree, TwoCharacterLabel(context, body));
  grid.Write(band, 1, degree, TwoDigitField(degree));
  grid.Write(band, 2, degree, SignAbbreviation(split.sign).substr(0, 2));
  grid.Write(band, 3, degree, TwoDigitField(split.minutes));
  grid.Write(band, 4, degree, std::string(1, positions.retro_flags[body - 1]), 1);
}

void AppendDegreeTable(const ReportContext& context, ReportLines& lines) {
  DegreeGrid grid;
  const std::array<BodyId, kBodyCount + 1> order = OrderByDegreeInSign(context.positions());
  for (int i = 1; i <= kBodyCount; ++i) {
    const BodyId body = order[i];
    if (body == kSouthNode || !context.TakesPart(body)) continue;
    PlaceBody(context, body, grid);
  }
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(2) + std::string(kDegreeHeading));
  for (int band = 0; band < kBandCount; ++band) {
    if (!grid.UsedFrom(band)) continue;
    for (int row = 0; row < kRowsPerBand; ++row)
      lines.AppendLine(Blanks(2) + std::string(grid.Row(band, row)));
  }
}

}  // namespace

bool IsInCriticalDegree(double longitude) { return CriticalRangesHolding(longitude) > 0; }

void AppendCriticalDegreesAndDegreeTable(const ReportContext& context, ReportLines& lines) {
  AppendCriticalDegrees(context, lines);
  AppendDegreeTable(context, lines);
}

}  // namespace quorvane::core
