#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/body.h"

namespace quorvane::tools {

// The almuten of a whole degree is the planet (Sun .. Saturn, Moon) with the highest total of
// essential dignities at that longitude: domicile 5, exaltation 4 (whole sign), triplicity 3
// (the day ruler by day, the night ruler by night), term 2 and face 1.
//
// Ties: the domicile ruler goes first (every tie of these tables includes it), any other tied
// planet follows in body-number order. The first goes to table 1, the second to table 2, and a
// third does not fit. The only three-way tie is 199 degrees by night (Venus, Saturn, Mercury):
// the tables hold Venus and Mercury and the almuten report appends Saturn there.

inline constexpr int kDomicilePoints = 5;
inline constexpr int kExaltationPoints = 4;
inline constexpr int kTriplicityPoints = 3;
inline constexpr int kTermPoints = 2;
inline constexpr int kFacePoints = 1;

// The dignity score of `planet` at the whole degree `degree` (0..359).
int DignityScore(core::BodyId planet, int degree, bool day_chart);

// All planets with the highest score at `degree` (0..359), in tie order.
std::vector<core::BodyId> AlmutensOfDegree(int degree, bool day_chart);

// One almuten table, indices 0..360 (index 360 repeats degree 0): the first almuten of each
// degree (`second` false) or the second one, 0 where there is none (`second` true).
std::vector<std::int16_t> AlmutenTable(bool day_chart, bool second);

// The text of a data file: the numbers separated by commas, thirty to a line (one sign of a
// degree table per line), each line ended by a line break.
std::string FormatDataTable(const std::vector<std::int16_t>& values);

struct GeneratedFile {
  std::string name;  // "ALMUTD1.DAT"
  std::string text;
};

// The four almuten files: ALMUTD1.DAT, ALMUTD2.DAT, ALMUTN1.DAT, ALMUTN2.DAT.
std::vector<GeneratedFile> GenerateAlmutenFiles();

}  // namespace quorvane::tools
