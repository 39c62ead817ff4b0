/*
 * Formats and rounds numbers for reports. ShapeOf reads a picture into a count of "0" placeholders
 * before the point and of places after it. WriteScaledDigits turns a magnitude into the decimal
 * digits of magnitude times 10^decimals, rounded half up on its 15-significant-digit form.
 * FormatPicture splits those digits into integer and fraction, trims and re-pads the integer part
 * to the picture's minimum, and adds a sign. RoundToHundredths reads the same digits back as a
 * number, and the remaining functions are standalone text helpers.
 */
#include "base/picture_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvane::core {
namespace {

struct PictureShape {
  std::size_t min_integer_digits = 0;  // "0" placeholders before the point
  std::size_t decimals = 0;            // placeholders after the point
};

// Only "0" counts toward the integer minimum, while every character after the first point counts
// as a decimal: "##0.00" gives 1 and 2.
PictureShape ShapeOf(std::string_view picture) {
  PictureShape shape;
  const std::size_t point = picture.find('.');
  const std::string_view integer_part = picture.substr(0, point);
  for (char c : integer_part) {
    if (c == '0') ++shape.min_integer_digits;
  }
  if (point != std::string_view::npos) shape.decimals = picture.size() - point - 1;
  return shape;
}

// Room for the digits of any double scaled to a few decimals, and a carry.
constexpr std::size_t kMostScaledDigits = 400;

// Writes the digits of |magnitude| * 10^decimals, rounded half up on the number's 15-significant-
// digit decimal form, into `out` (room for kMostScaledDigits) without allocating; returns how many
// ("0" for zero).
std::size_t WriteScaledDigits(double magnitude, std::size_t decimals, char* out) {
  if (magnitude == 0.0 || !std::isfinite(magnitude)) {
    out[0] = '0';
    return 1;
  }
  // 15 significant digits: "d.dddddddddddddde-XX", whatever the locale.
  char scientific[40];
  const auto printed =
      std::to_chars(scientific, scientific + sizeof scientific, magnitude, std::chars_format::scientific, 14);
  // For 2.675 the printed form is "2.67500000000000e+00", so the exponent is 0 and the significant
  // digits are "267500000000000".
  const char* e = std::find(scientific, printed.ptr, 'e');
  const char* exponent_start = e + 1;
  if (*exponent_start == '+') ++exponent_start;
  int exponent = 0;
  std::from_chars(exponent_start, printed.ptr, exponent);
  char significant[15];
  significant[0] = scientific[0];
  std::memcpy(significant + 1, scientific + 2, 14);

  // The digits that survive the cut are exponent + 1 integer digits plus the decimals. For 2.675
  // with 2 decimals, keep is 3: "267" is kept and significant[3] = '5' rounds it to "268". A
  // negative keep means the value is below a tenth of the last place, so it gives "0".
  const long keep = static_cast<long>(exponent) + 1 + static_cast<long>(decimals);
  if (keep < 0 || keep >= static_cast<long>(kMostScaledDigits) - 1) {
    out[0] = '0';
    return 1;
  }
  std::size_t count = 0;
  // The spare leading digit lets a carry run past all nines. For 9.996 with 2 decimals, "0999"
  // rounds to "1000", and the spare digit is kept.
  out[count++] = '0';  // room for a carry
  for (long i = 0; i < keep; ++i) out[count++] = i < 15 ? significant[i] : '0';
  // Past 15 digits only padded zeros follow, so there is nothing to round on.
  if (keep < 15 && significant[keep] >= '5') {
    std::size_t i = count - 1;
    while (out[i] == '9') out[i--] = '0';
    ++out[i];
  }
  if (out[0] == '0') {  // no carry: drop the spare digit
    std::memmove(out, out + 1, count - 1);
    --count;
  }
  return count;
}

std::string ScaledDigits(double magnitude, std::size_t decimals) {
  char digits[kMostScaledDigits];
  return std::string(digits, WriteScaledDigits(magnitude, decimals, digits));
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture) {
  const PictureShape shape = ShapeOf(picture);
  std::string digits = ScaledDigits(std::fabs(value), shape.decimals);
  // Padding to decimals + 1 digits keeps the integer part from being empty. For 0.05 with "0.00",
  // the digits "5" become "005", which splits into "0" and "05".
  if (digits.size() < shape.decimals + 1) digits.insert(0, shape.decimals + 1 - digits.size(), '0');
  std::string integer_part = digits.substr(0, digits.size() - shape.decimals);
  const std::string fraction = digits.substr(digits.size() - shape.decimals);
  const std::size_t first_nonzero = integer_part.find_first_not_of('0');
  // Leading zeros are dropped and then only the "0" placeholders are restored, so 0.5 with "#.0"
  // prints ".5".
  integer_part = first_nonzero == std::string::npos ? std::string() : integer_part.substr(first_nonzero);
  if (integer_part.size() < shape.min_integer_digits) {
    integer_part.insert(0, shape.min_integer_digits - integer_part.size(), '0');
  }
  std::string text = value < 0.0 ? "-" : "";
  text += integer_part;
  if (shape.decimals > 0) text += "." + fraction;
  return text;
}

// Appending "e-2" lets from_chars read the scaled digits back, so "268e-2" becomes 2.68. The three
// extra buffer bytes hold that exponent.
double RoundToHundredths(double value) {
  char digits[kMostScaledDigits + 3];
  std::size_t count = WriteScaledDigits(std::fabs(value), 2, digits);
  digits[count++] = 'e';
  digits[count++] = '-';
  digits[count++] = '2';
  double rounded = 0.0;
  std::from_chars(digits, digits + count, rounded);
  return value < 0.0 ? -rounded : rounded;
}

std::string FormatGeneral(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  // "%.15g" prints negative zero as "-0".
  if (text == "-0") text = "0";
  return text;
}

// For example, -5.754 becomes -5.75 and 7.0 prints as "7".
std::string ZoneHoursText(double hours) { return FormatGeneral(std::round(hours * 100.0) / 100.0); }

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string padded;
  if (text.size() < width) padded.assign(width - text.size(), ' ');
  padded += text;
  return padded;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

// Cutting before padding makes the result exactly `width` characters either way.
std::string FitWidth(std::string_view text, std::size_t width) {
  return PadRight(text.substr(0, width), width);
}

}  // namespace quorvane::core
