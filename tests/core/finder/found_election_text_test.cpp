// The finder's result as CSV rows (the command line's --csv and the desktop's export) and the
// contribution lists its tables show.

#include "finder/found_election_text.h"

#include <gtest/gtest.h>

namespace quorvane::core {
namespace {

FinderResult PlantedResult() {
  FinderResult result;
  FoundElection first;
  first.date = {2027, 1, 18};
  first.minute_of_day = 12 * 60 + 21;
  first.score = 209.83f;
  first.moon_sign = 3;
  first.moon_next_aspect = "TRINE PLUTO";
  first.passed = {FinderFilter::kVoidOfCourse, FinderFilter::kViaCombusta};
  first.contributions = {
      {body::kUranus, 37.03}, {body::kMercury, 36.33}, {body::kMidheaven, 29.75}, {body::kMars, -15.56}};
  FoundElection second;
  second.date = {2027, 1, 9};
  second.minute_of_day = 8 * 60 + 5;
  second.score = -3.5f;
  second.moon_sign = 11;
  // A field with a comma and a quote must come out quoted, the quote doubled.
  second.moon_next_aspect = "SEXTILE \"X\", then none";
  result.elections = {first, second};
  result.best_per_day = {{{2027, 1, 9}, 13 * 60 + 59, 153.02f}, {{2027, 1, 10}, 0, 1.5f}};
  return result;
}

TEST(FoundElectionText, CsvHasAHeaderThenARowPerResultAndPerDay) {
  const std::string csv = FinderResultCsv(PlantedResult(), BodyNames());
  EXPECT_EQ(csv,
            "kind,date,time,score,moon_sign,moon_next_aspect,passed,contributions\r\n"
            "result,2027-01-18,12:21,209.83,Gemini,TRINE PLUTO,voc;via-combusta,"
            "URANUS +37.03;MERCURY +36.33;MC +29.75;MARS -15.56\r\n"
            "result,2027-01-09,08:05,-3.5,Aquarius,\"SEXTILE \"\"X\"\", then none\",,\r\n"
            "best_of_day,2027-01-09,13:59,153.02,,,,\r\n"
            "best_of_day,2027-01-10,00:00,1.5,,,,\r\n");
}

TEST(FoundElectionText, AnEmptyResultIsTheHeaderAlone) {
  EXPECT_EQ(FinderResultCsv({}, BodyNames()),
            "kind,date,time,score,moon_sign,moon_next_aspect,passed,contributions\r\n");
}

TEST(FoundElectionText, ContributionsSplitIntoAddingAndTaking) {
  const FinderResult result = PlantedResult();
  const ContributionLists lists = ContributionListsOf(result.elections[0], BodyNames(), ", ");
  EXPECT_EQ(lists.adding, "URANUS +37.03, MERCURY +36.33, MC +29.75");
  EXPECT_EQ(lists.taking, "MARS -15.56");
  const ContributionLists none = ContributionListsOf(result.elections[1], BodyNames(), ", ");
  EXPECT_TRUE(none.adding.empty());
  EXPECT_TRUE(none.taking.empty());
  EXPECT_EQ(FilterListText(result.elections[0].passed, ", "), "voc, via-combusta");
}

}  // namespace
}  // namespace quorvane::core
