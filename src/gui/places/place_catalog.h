#pragma once

#include <functional>
#include <optional>
#include <string>

#include "places/place_database.h"

namespace quorvane::gui {

// The place database of the windows that let the user pick a city: read once, on first use, so
// a run that never asks for a place never reads it. When it cannot be read (libgeonames is not
// installed) the reason is kept and said once per window that asks; the coordinates and zone can
// still be typed by hand.
class PlaceCatalog {
 public:
  // Reads the database, or gives nullopt with `error` set for the user.
  using Loader = std::function<std::optional<core::PlaceDatabase>(std::string& error)>;

  // The system's database (Debian's libgeonames) unless a test gives another loader.
  explicit PlaceCatalog(Loader loader = {});

  // The database, read now if it has not been tried yet; nullptr when it cannot be read.
  const core::PlaceDatabase* Database();

  // Why the database cannot be used, once reading it failed; empty before that.
  const std::string& Problem() const { return problem_; }

 private:
  Loader loader_;
  bool tried_ = false;
  std::optional<core::PlaceDatabase> database_;
  std::string problem_;
};

}  // namespace quorvane::gui
