#pragma once

#include <QGuiApplication>
#include <memory>

namespace quorvane::cli {

// Fonts and painting need an application object. This one runs on the offscreen platform, so
// a command that draws needs no display whatever the environment names, and passes on only
// Qt's critical messages: notes about the platform (a missing runtime folder and the like) are
// not the user's concern, and what goes wrong with a file is told in the program's own words.
// Returns nullptr when an application object already exists.
std::unique_ptr<QGuiApplication> OffscreenApplication();

}  // namespace quorvane::cli
