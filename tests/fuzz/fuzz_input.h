#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::fuzz {

// The fuzzer's bytes as a text.
inline std::string TextOf(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The bytes split at NUL into words: arguments as a shell would hand them over.
inline std::vector<std::string> WordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  return words;
}

// A property every input must keep; a broken one stops the fuzzer like a crash does.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace quorvane::fuzz
