#pragma once

#include <filesystem>
#include <string_view>

#include "settings/load_report.h"
#include "settings/orb_table.h"

namespace quorvane::core {

// The orb file shipped with the program, in the program folder.
inline constexpr std::string_view kDefaultOrbFileName = "NATAL.ORB";

// Reads orb file text into `orbs`: line k gives orb index k from the number in its first 7
// characters (0 when there is none). Reading stops at the end of the text, at the first empty
// line or after 17 lines; orbs beyond the lines read keep their values. Lines may end in CR LF.
// Returns the number of orbs read (0..17).
int ParseOrbTable(std::string_view text, OrbTable& orbs);

// Reads the orb file at `path` into `orbs`. When the file is missing or cannot be read `orbs`
// keep their previous values and the report warns.
LoadReport LoadOrbTable(const std::filesystem::path& path, OrbTable& orbs);

}  // namespace quorvane::core
