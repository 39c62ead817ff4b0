/*
 * Writes numbers and strings in JSON form. Numbers get 17 significant digits, so they read back as
 * the same double, and non-finite values become null. Strings are first made valid UTF-8, then
 * quoted with JSON escapes.
 */
#include "cli/json_text.h"

#include <cmath>
#include <cstdio>

#include "base/utf8_text.h"

namespace quorvane::cli {

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// A JSON string is UTF-8: bytes that are not (a Latin-1 name from a settings file) become U+FFFD.
std::string JsonString(std::string_view raw) {
  const std::string text = core::ValidUtf8(raw);
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

}  // namespace quorvane::cli
