#pragma once

#include <QFont>
#include <optional>

namespace quorvane::gui {

// The font of report text: Courier New when the system has it (or gives a fixed-pitch font in its
// place), otherwise the system's fixed-pitch font; nothing when no fixed-pitch font can be had.
std::optional<QFont> ReportTextFont(double point_size);

// The same font where a window must show something all the same: the system's fixed-pitch font
// (however it looks) when no fixed-pitch font can be had.
QFont FixedPitchFont(double point_size);

// The message when no fixed-pitch font can be had (titled "Information!").
inline constexpr const char* kNoFixedPitchFontMessage =
    "You must have the COURIER NEW font or another fixed-pitch font installed. Please install one, "
    "for example Liberation Mono (Debian package fonts-liberation).";

}  // namespace quorvane::gui
