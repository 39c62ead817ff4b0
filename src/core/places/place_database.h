#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "places/place.h"

namespace quorvane::core {

// What looking up one place for a chart found.
struct PlaceLookup {
  enum class Outcome {
    kFound,      // `places` holds the one place
    kAmbiguous,  // `places` holds every place of that name (and qualifiers), largest first
    kUnknown,    // `places` holds up to 10 places whose names begin with the name, largest first
  };
  Outcome outcome = Outcome::kUnknown;
  std::vector<Place> places;
};

// The cities a user can pick by name. Names are compared in their folded form (see
// FoldForSearch): case and accents do not matter.
//
// A query is a name, optionally followed by qualifiers after commas: "Paris", "Paris, FR",
// "Springfield, Illinois", "Portland, Oregon, US". Every qualifier must match the place's country
// code exactly or be the beginning of its country's or region's name.
class PlaceDatabase {
 public:
  PlaceDatabase() = default;
  // The places in any order; they are kept largest first (ties in the given order).
  explicit PlaceDatabase(std::vector<Place> places);

  std::size_t size() const { return entries_.size(); }

  // The places whose name begins with the query's name, largest first; at most `limit` of them
  // when `limit` is not 0. An empty name gives none. For completion lists and `places PREFIX`.
  std::vector<Place> Search(std::string_view query, std::size_t limit = 0) const;

  // The place whose whole name is the query's name. Places that share one label (same name,
  // region and country) cannot be told apart by any query, so the largest of them is taken.
  PlaceLookup Find(std::string_view query) const;

 private:
  struct Entry {
    Place place;
    std::string name;  // folded
    std::string region;
    std::string country;
    std::string country_code;
  };
  struct ParsedQuery {
    std::string name;  // folded
    std::vector<std::string> qualifiers;
  };
  static ParsedQuery Parse(std::string_view query);
  static bool QualifiersMatch(const Entry& entry, const std::vector<std::string>& qualifiers);

  std::vector<Entry> entries_;
};

}  // namespace quorvane::core
