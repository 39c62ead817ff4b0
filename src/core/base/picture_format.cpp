#include "base/picture_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane::core {
namespace {

struct PictureShape {
  std::size_t min_integer_digits = 0;  // "0" placeholders before the point
  std::size_t decimals = 0;            // placeholders after the point
};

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

// The digits of |value| * 10^decimals rounded half up on the 15-significant-digit decimal form.
std::string ScaledDigits(double magnitude, std::size_t decimals) {
  if (magnitude == 0.0 || !std::isfinite(magnitude)) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
  std::string significant;
  significant += buffer[0];
  significant.append(buffer + 2, 14);
  const int exponent = std::atoi(buffer + 17);
  const long keep = static_cast<long>(exponent) + 1 + static_cast<long>(decimals);
  if (keep < 0) return "0";
  std::string digits;
  for (long i = 0; i < keep; ++i) {
    digits += i < static_cast<long>(significant.size()) ? significant[i] : '0';
  }
  const bool round_up = keep < static_cast<long>(significant.size()) && significant[keep] >= '5';
  if (round_up) {
    long i = static_cast<long>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  if (digits.empty()) digits = "0";
  return digits;
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture) {
  const PictureShape shape = ShapeOf(picture);
  std::string digits = ScaledDigits(std::fabs(value), shape.decimals);
  if (digits.size() < shape.decimals + 1) digits.insert(0, shape.decimals + 1 - digits.size(), '0');
  std::string integer_part = digits.substr(0, digits.size() - shape.decimals);
  const std::string fraction = digits.substr(digits.size() - shape.decimals);
  const std::size_t first_nonzero = integer_part.find_first_not_of('0');
  integer_part = first_nonzero == std::string::npos ? std::string() : integer_part.substr(first_nonzero);
  if (integer_part.size() < shape.min_integer_digits) {
    integer_part.insert(0, shape.min_integer_digits - integer_part.size(), '0');
  }
  std::string text = value < 0.0 ? "-" : "";
  text += integer_part;
  if (shape.decimals > 0) text += "." + fraction;
  return text;
}

std::string FormatGeneral(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  if (text == "-0") text = "0";
  return text;
}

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

std::string FitWidth(std::string_view text, std::size_t width) {
  return PadRight(text.substr(0, width), width);
}

}  // namespace quorvane::core
