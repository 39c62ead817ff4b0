#pragma once

#include <QFont>

namespace quorvane::gui {

// The fixed-width font of the text windows at `point_size`: Liberation Mono (Courier New's metric
// twin in Debian) when installed, else the desktop's fixed-width font, so columns of reports and
// settings files line up.
QFont FixedPitchFont(int point_size);

}  // namespace quorvane::gui
