#pragma once

#include <QColor>

namespace quorvane::gui {

// The sixteen colours the options number 0..15: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 yellow, 7 light grey, 8 grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 light yellow, 15 white. Numbers outside give black.
QColor StandardColour(int number);

// True when an option value names one of the sixteen colours: a whole number 0..15.
bool IsStandardColourNumber(float value);

// The colour of a sign's element, sign 1 (Aries) .. 12 (Pisces): fire red, earth green, air
// orange, water blue.
QColor ElementColour(int sign);

}  // namespace quorvane::gui
