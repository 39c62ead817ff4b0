#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace quorvane::cli {

// `quorvane-cli places PREFIX`: lists the places whose names begin with PREFIX (the words after
// the command, joined by blanks; qualifiers after commas as --place takes them), largest first,
// one line each (see PlaceListing). Returns the exit code: 0, or 1 after saying so on `errors`
// when nothing matches. Throws UsageError without a prefix, std::runtime_error when the place
// database cannot be read.
int RunPlacesCommand(const CommandLine& line, const PlaceLoader& load_places, std::ostream& out,
                     std::ostream& errors);

}  // namespace quorvane::cli
