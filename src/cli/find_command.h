#pragma once

#include "cli/command_line.h"
#include "model/election_model.h"

namespace quorvane::cli {

// quorvane-cli find: the election finder over --days days from --from at the place and zone of
// `request` (the moment options' place, or the home place), printed as text, --json or --csv on
// standard output. While it runs longer than a second and standard error is a terminal, a progress
// line stands there. `model` has the program folder open and, when the moment options name a
// place or zone, that place's election data set. Returns the exit code; throws UsageError for bad
// arguments.
int RunFind(const CommandLine& line, const ChartRequest& request, core::ElectionModel& model);

}  // namespace quorvane::cli
