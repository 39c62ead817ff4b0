#include "analysis/cosmodynes/cosmodynes_report.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <variant>
#include <vector>

#include "analysis/cosmodynes/cosmodynes.h"
#include "base/picture_format.h"

namespace quorvane::core {
namespace {

// Row labels are 17 characters wide, so the power column starts at the same place in every table.
constexpr std::size_t kLabelWidth = 17;

// One row of a ranked table: its label and its scores.
struct TableRow {
  std::string label;
  double power = 0.0;
  double net = 0.0;  // harmony minus discord
};

std::string Indented(std::string_view text) { return "  " + std::string(text); }

bool PrintsAsZero(const std::string& text) { return std::strtod(text.c_str(), nullptr) == 0.0; }

// Heading, rows and their share of the total power, highest power first.
void AppendPowerTable(std::string_view subject, const std::vector<TableRow>& rows, double total_power,
                      ReportLines& lines) {
  lines.AppendBlankLine();
  lines.AppendLine(Indented(PadRight(subject, 19)) + "Power    %" + Blanks(9) + "Har/Disc");
  for (const TableRow& row : rows) {
    lines.AppendLine(Indented(row.label) + AlignedValue(row.power) + " " +
                     AlignedPercent(row.power / total_power * 100) + Blanks(7) + AlignedValue(row.net));
  }
}

void AppendTotalsLine(double total_power, double total_net, ReportLines& lines) {
  lines.AppendBlankLine();
  lines.AppendLine(Indented("TOTALS") + Blanks(11) + AlignedValue(total_power) + Blanks(13) +
                   AlignedValue(total_net));
}

// The rows again by harmony minus discord, each with its share of the positive or negative total.
void AppendHarmonyTable(const std::vector<TableRow>& rows, ReportLines& lines) {
  std::vector<double> nets;
  std::vector<int> order;
  double positive_total = 0.0;
  double negative_total = 0.0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    nets.push_back(rows[i].net);
    order.push_back(static_cast<int>(i));
    if (rows[i].net > 0) {
      positive_total += rows[i].net;
    } else if (rows[i].net < 0) {
      negative_total += rows[i].net;
    }
  }
  ExchangeSortDescending(nets, order);
  lines.AppendLine(Blanks(51) + "%");
  for (int index : order) {
    const TableRow& row = rows[index];
    const double share = HarmonyShare(row.net, positive_total, negative_total);
    lines.AppendLine(Indented(row.label) + AlignedValue(row.power) + Blanks(12) + AlignedValue(row.net) +
                     Blanks(3) + AlignedPercent(share));
  }
}

// A planet, sign or house table with its totals and its harmony table; rows in power order.
void AppendRankedTables(std::string_view subject, const std::vector<TableRow>& rows, ReportLines& lines) {
  double total_power = 0.0;
  double total_net = 0.0;
  for (const TableRow& row : rows) {
    total_power += row.power;
    total_net += row.net;
  }
  AppendPowerTable(subject, rows, total_power, lines);
  AppendTotalsLine(total_power, total_net, lines);
  AppendHarmonyTable(rows, lines);
}

std::vector<TableRow> PlanetRows(const CosmodynesScores& scores, const BodyNames& names) {
  std::vector<TableRow> rows;
  for (int i = 0; i < scores.ranking_count; ++i) {
    const BodyId b = scores.ranking[i];
    rows.push_back({names.TenCharacter(b) + Blanks(7), scores.total_power[b], scores.Net(b)});
  }
  return rows;
}

// Twelve signs or houses ranked by power, labelled by `label_of`.
template <typename LabelOf>
std::vector<TableRow> PlaceRows(const std::array<CosmoTotals, 13>& totals, LabelOf label_of) {
  std::array<double, 12> powers{};
  std::array<int, 12> places{};
  for (int place = 1; place <= 12; ++place) {
    powers[place - 1] = totals[place].power;
    places[place - 1] = place;
  }
  ExchangeSortDescending(powers, places);
  std::vector<TableRow> rows;
  for (int place : places) rows.push_back({label_of(place), totals[place].power, totals[place].Net()});
  return rows;
}

struct PowerAndNet {
  double power = 0.0;
  double net = 0.0;
};

// The summed power and harmony minus discord of some signs or houses, in the order given.
PowerAndNet SumOf(const std::array<CosmoTotals, 13>& totals, const std::vector<int>& places) {
  PowerAndNet sum;
  for (int place : places) {
    sum.power += totals[place].power;
    sum.net += totals[place].Net();
  }
  return sum;
}

std::string TwoColumnRow(std::string_view label, double power, double net) {
  return Indented(PadRight(label, kLabelWidth)) + AlignedValue(power) + Blanks(12) + AlignedValue(net);
}

void AppendElementsAndQualities(const CosmodynesScores& scores, ReportLines& lines) {
  struct Group {
    std::string_view name;
    std::vector<int> signs;
  };
  const std::vector<Group> elements = {
      {"Fire", {1, 5, 9}}, {"Earth", {2, 6, 10}}, {"Air", {3, 7, 11}}, {"Water", {4, 8, 12}}};
  const std::vector<Group> qualities = {
      {"Cardinal", {1, 4, 7, 10}}, {"Fixed", {2, 5, 8, 11}}, {"Common", {3, 6, 9, 12}}};
  auto append_rows = [&](const std::vector<Group>& groups) {
    for (const Group& group : groups) {
      const PowerAndNet sum = SumOf(scores.sign_totals, group.signs);
      lines.AppendLine(TwoColumnRow(group.name, sum.power, sum.net));
    }
  };
  lines.AppendBlankLine();
  lines.AppendLine(Indented(PadRight("Signs", 19)) + "Power" + Blanks(14) + "Har/Disc");
  append_rows(elements);
  lines.AppendBlankLine();
  append_rows(qualities);
}

// Southern (7..12) against northern (1..6) and eastern against western houses; the pairs stand
// under the power and harmony columns of the element table above them.
void AppendHemispheres(const CosmodynesScores& scores, ReportLines& lines) {
  auto pair_row = [&scores](std::string_view label, const std::vector<int>& first,
                            const std::vector<int>& second) {
    const PowerAndNet a = SumOf(scores.house_totals, first);
    const PowerAndNet b = SumOf(scores.house_totals, second);
    return Indented(PadRight(label, kLabelWidth)) + AlignedValue(a.power) + " / " + AlignedValue(b.power) +
           Blanks(2) + AlignedValue(a.net) + " / " + AlignedValue(b.net);
  };
  lines.AppendBlankLine();
  lines.AppendLine(pair_row("South/North", {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}));
  lines.AppendLine(pair_row("East/West", {10, 11, 12, 1, 2, 3}, {4, 5, 6, 7, 8, 9}));
}

void AppendGrid(const CosmodynesScores& scores, const BodyNames& names, ReportLines& lines) {
  lines.AppendBlankLine();
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(25) + "Power is listed in upper right section.");
  lines.AppendLine(Blanks(25) + "Harmony is listed in lower left section.");
  lines.AppendBlankLine();
  lines.AppendLine(Blanks(10) +
                   "Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC");
  static constexpr std::array<BodyId, 12> kGridBodies = {
      1, 2, 3, 4, 5, 6, 7, 8, 9, 10, body::kAscendant, body::kMidheaven};
  for (BodyId a : kGridBodies) {
    std::string row = Indented(names.Plain(a).substr(0, 3)) + "  ";
    for (BodyId b : kGridBodies) row += a == b ? "  **** " : GridCell(scores.grid[a][b]);
    lines.AppendLine(row);
  }
}

std::string FailureText(const CosmodynesFailure& failure, const BodyNames& names) {
  if (failure.house_without_size != 0) {
    return "Cosmodynes cannot be computed for this chart: house " +
           std::to_string(failure.house_without_size) + " has no size (its cusp equals the next cusp).";
  }
  return "Cosmodynes cannot be computed for this chart: " + names.Plain(failure.body_without_house) +
         " lies in no house.";
}

}  // namespace

std::string AlignedValue(double value, std::string_view picture) {
  const std::string text = FormatPicture(value, picture);
  std::size_t blanks = 0;
  if (value >= 100) {
    blanks = 1;
  } else if (value >= 10) {
    blanks = 2;
  } else if (value >= 0) {
    blanks = 3;
  } else if (value > -10) {
    blanks = 2;
  } else if (value > -100) {
    blanks = 1;
  }
  return Blanks(blanks) + text;
}

std::string AlignedPercent(double percent) {
  return (percent < 10 ? " " : "") + FormatPicture(percent, "#0.0");
}

double HarmonyShare(double net, double positive_total, double negative_total) {
  const double total = net > 0 ? positive_total : negative_total;
  // An empty total (no negative values at all) gives no share rather than 0 / 0.
  return total == 0.0 ? 0.0 : std::fabs(net / total * 100);
}

std::string GridCell(double value) {
  const std::string text = FormatPicture(value, "#0.00");
  if (PrintsAsZero(text)) return "  ---- ";
  std::size_t blanks = 0;
  if (value >= 0 && value < 10) {
    blanks = 2;
  } else if (value >= 10 || value > -10) {
    blanks = 1;
  }
  return Blanks(blanks) + text + " ";
}

bool AppendCosmodynesReport(const ReportContext& context, bool with_angles, ReportLines& lines,
                            Notifier& notifier) {
  const auto result = ComputeCosmodynes(context.chart.positions, with_angles);
  if (const auto* failure = std::get_if<CosmodynesFailure>(&result)) {
    notifier.Notify(WarningNotice(FailureText(*failure, context.names)));
    return false;
  }
  const CosmodynesScores& scores = std::get<CosmodynesScores>(result);
  AppendRankedTables("Planet", PlanetRows(scores, context.names), lines);
  if (!with_angles) return true;
  AppendRankedTables("Sign",
                     PlaceRows(scores.sign_totals,
                               [](int sign) { return std::string(SignAbbreviation(sign)) + Blanks(14); }),
                     lines);
  AppendRankedTables(
      "House",
      PlaceRows(scores.house_totals, [](int house) { return PadRight(std::to_string(house), kLabelWidth); }),
      lines);
  AppendElementsAndQualities(scores, lines);
  AppendHemispheres(scores, lines);
  AppendGrid(scores, context.names, lines);
  return true;
}

}  // namespace quorvane::core
