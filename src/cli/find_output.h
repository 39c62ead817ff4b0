#pragma once

#include <string>
#include <string_view>

#include "engine/body_names.h"
#include "finder/election_search.h"
#include "finder/found_election.h"

namespace quorvane::cli {

// The weekdays as --weekdays takes them and the output names them, Monday first.
inline constexpr std::string_view kWeekdayWords[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// The finder's result for a person to read: what was searched, the best moments with their
// reasons, then the best minute of each day. Scores as the day scan's file writes them.
std::string FindResultText(const core::FinderResult& result, const core::ElectionSearch& search,
                           const core::BodyNames& names);

// One JSON object: {"results": [...], "best_per_day": [...]}, local dates and times.
std::string FindResultJson(const core::FinderResult& result, const core::BodyNames& names);

// The same rows as CSV: a header line, then one row per result ("result") and per day
// ("best_of_day"), lines ended by CR LF.
std::string FindResultCsv(const core::FinderResult& result, const core::BodyNames& names);

}  // namespace quorvane::cli
