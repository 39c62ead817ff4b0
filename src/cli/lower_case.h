#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace quorvane::cli {

// `text` with its ASCII letters in lower case, for option values and file extensions that are
// taken in any case.
inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace quorvane::cli
