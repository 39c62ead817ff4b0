#pragma once

#include <string>
#include <string_view>

namespace quorvane::core {

// Formats a number by a picture such as "##0.00", "#0.0", "00" or "###0.00": "0" is a digit
// always written, "#" a digit written only when the number needs it, "." the decimal point.
// The number is rounded half away from zero on its 15-digit decimal form, so 2.675 with "0.00"
// gives "2.68" as a reader of the printed value expects. Negative numbers get a leading "-".
// The picture's width is a minimum: larger numbers keep all their digits.
std::string FormatPicture(double value, std::string_view picture);

// `value` as FormatPicture(value, "0.00") writes it, read back as a number; without allocating.
double RoundToHundredths(double value);

// The shortest plain decimal form of a number, up to 15 significant digits: 5, -3, 2.5.
std::string FormatGeneral(double value);

// Time-zone hours as the zone field, the options and the messages show them: 7, -1, 5.5, -5.75
// (to the hundredth).
std::string ZoneHoursText(double hours);

// `text` preceded by blanks up to `width` characters (never cut).
std::string PadLeft(std::string_view text, std::size_t width);

// `text` followed by blanks up to `width` characters (never cut).
std::string PadRight(std::string_view text, std::size_t width);

// `text` cut or padded with blanks to exactly `width` characters.
std::string FitWidth(std::string_view text, std::size_t width);

// `count` blanks.
inline std::string Blanks(std::size_t count) { return std::string(count, ' '); }

}  // namespace quorvane::core
