#pragma once

#include <string>
#include <string_view>

namespace quorvane::core {

// The form of a name that searching compares: lower case, Latin letters without their accents
// ("Zürich" and "ZURICH" both give "zurich", "São Paulo" gives "sao paulo", "Straße" gives
// "strasse"), typographic dashes and apostrophes as their ASCII forms, runs of blanks as one blank,
// no blanks at either end. Characters outside the Latin script stay as they are (Cyrillic capitals
// become small letters). Bytes that are not UTF-8 are dropped, so any input is safe to fold.
std::string FoldForSearch(std::string_view utf8);

}  // namespace quorvane::core
