#pragma once

#include <filesystem>
#include <string>

namespace quorvane::testing_support {

// Replaces the value of option `number` (the first seven characters of its line) in the
// OPTIONS.OPT of `folder`.
void SetOption(const std::filesystem::path& folder, int number, const std::string& value);

// Names the home time zone on the line after the numeric options of the OPTIONS.OPT in `folder`
// (which must not name one yet).
void SetHomeZoneName(const std::filesystem::path& folder, const std::string& zone);

}  // namespace quorvane::testing_support
