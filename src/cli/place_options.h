#pragma once

#include <string>

#include "cli/command_line.h"
#include "places/place_database.h"

namespace quorvane::cli {

// The system's place database (Debian's libgeonames). Throws std::runtime_error with a message for
// the user when it cannot be read.
core::PlaceDatabase LoadSystemPlaces();

// The one place a --place name stands for. Throws UsageError when the name fits several places
// (listing them, so the user can pick one by its label) or none (listing up to ten whose names
// begin with it).
core::Place FindPlace(const std::string& query, const core::PlaceDatabase& places);

// Applies --place and --tz to an entered request, after the date, time and the other place
// options: --place sets longitude and latitude and, without --zone or --tz, the zone; --tz names
// the zone. Without either, a home zone name of the options gives the zone of the entered date.
// A named zone's offset is taken at the input's date and clock time; with --date, a time the
// clocks skip or repeat is a UsageError that offers both readings as --zone values (without it,
// the present moment takes the offset before the change, as the clock chart does). Sets
// `request.zone`. Throws UsageError for clashing options, unknown names and zones.
void ApplyPlaceAndZone(const MomentArguments& moment, const core::OptionValues& options,
                       const PlaceLoader& load_places, ChartRequest& request);

}  // namespace quorvane::cli
