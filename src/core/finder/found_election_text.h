#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/body_names.h"
#include "finder/finder_filter.h"
#include "finder/found_election.h"

namespace quorvane::core {

// A body's part of a score: its name and its net harmony with two decimals and its sign, as the
// finder's result files write it: "VENUS +12.34", "SATURN -5.10".
std::string ContributionText(const BodyContribution& contribution, const BodyNames& names);

// The bodies adding most to a found moment's score and the one taking most from it, each list
// joined by `separator`; either may be empty.
struct ContributionLists {
  std::string adding;
  std::string taking;
};
ContributionLists ContributionListsOf(const FoundElection& election, const BodyNames& names,
                                      std::string_view separator);

// The filters' names ("voc", "via-combusta") joined by `separator`.
std::string FilterListText(const std::vector<FinderFilter>& filters, std::string_view separator);

// A search's result as CSV: a header line, then one row per result ("result") and per day
// ("best_of_day"), lines ended by CR LF; local dates and times, scores as the day scan's file
// writes them. The command line's --csv and the desktop's export write exactly this.
std::string FinderResultCsv(const FinderResult& result, const BodyNames& names);

}  // namespace quorvane::core
