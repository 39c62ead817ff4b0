#pragma once

#include "cli/command_line.h"
#include "engine/chart_computation.h"

namespace quorvane::cli {

// quorvane-cli find: the election finder over --days days from --from at the place and zone of
// `request` (the moment options' place, or the home place), printed as text, --json or --csv on
// standard output. While it runs longer than a second and standard error is a terminal, a progress
// line stands there. `environment` is the calling thread's. Returns the exit code; throws
// UsageError for bad arguments.
int RunFind(const CommandLine& line, const ChartRequest& request, const core::ChartEnvironment& environment);

}  // namespace quorvane::cli
