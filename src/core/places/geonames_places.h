#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "places/place_database.h"

namespace quorvane::core {

// The shared library of Debian's libgeonames0: the cities of the GeoNames data with more than
// 15,000 inhabitants, their regions, countries, coordinates and IANA time-zone names, built into
// the library itself.
inline constexpr std::string_view kGeonamesLibrary = "libgeonames.so.0";

// Reads every city of libgeonames into a place database. The library is opened while the program
// runs, so that a machine without it still starts and the coordinates and zone can be typed by
// hand. Cities without a name or a zone, or with coordinates off the globe, are left out. Returns
// nullopt with `error` set to a message for the user when the library cannot be opened (not
// installed, or not a library) or holds no usable city. `library` is a file name or path for
// dlopen.
std::optional<PlaceDatabase> LoadGeonamesPlaces(std::string& error,
                                                std::string_view library = kGeonamesLibrary);

}  // namespace quorvane::core
