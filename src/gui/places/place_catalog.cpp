/*
 * Loads the place database through the loader at most once, on first request, and keeps either the
 * database or the reason it failed.
 */
#include "places/place_catalog.h"

#include <utility>

#include "output/busy_state.h"
#include "places/geonames_places.h"

namespace quorvane::gui {

PlaceCatalog::PlaceCatalog(Loader loader) : loader_(std::move(loader)) {
  if (!loader_) loader_ = [](std::string& error) { return core::LoadGeonamesPlaces(error); };
}

const core::PlaceDatabase* PlaceCatalog::Database() {
  if (!tried_) {
    tried_ = true;
    WaitCursor wait;
    database_ = loader_(problem_);
    // A loader that fails without giving a reason still leaves a non-empty problem.
    if (!database_ && problem_.empty()) problem_ = "The place database cannot be read.";
  }
  return database_ ? &*database_ : nullptr;
}

}  // namespace quorvane::gui
