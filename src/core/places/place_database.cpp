#include "places/place_database.h"

#include <algorithm>

#include "places/search_folding.h"

namespace quorvane::core {
namespace {

constexpr std::size_t kSuggestionCount = 10;

}  // namespace

PlaceDatabase::PlaceDatabase(std::vector<Place> places) {
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });
  entries_.reserve(places.size());
  for (Place& place : places) {
    Entry entry;
    entry.name = FoldForSearch(place.name);
    entry.region = FoldForSearch(place.region);
    entry.country = FoldForSearch(place.country);
    entry.country_code = FoldForSearch(place.country_code);
    entry.place = std::move(place);
    entries_.push_back(std::move(entry));
  }
}

PlaceDatabase::ParsedQuery PlaceDatabase::Parse(std::string_view query) {
  ParsedQuery parsed;
  bool first = true;
  while (true) {
    const std::size_t comma = query.find(',');
    std::string part = FoldForSearch(query.substr(0, comma));
    if (first) {
      parsed.name = std::move(part);
      first = false;
    } else if (!part.empty()) {
      parsed.qualifiers.push_back(std::move(part));
    }
    if (comma == std::string_view::npos) break;
    query.remove_prefix(comma + 1);
  }
  return parsed;
}

bool PlaceDatabase::QualifiersMatch(const Entry& entry, const std::vector<std::string>& qualifiers) {
  return std::all_of(qualifiers.begin(), qualifiers.end(), [&entry](const std::string& qualifier) {
    return qualifier == entry.country_code || entry.country.starts_with(qualifier) ||
           entry.region.starts_with(qualifier);
  });
}

std::vector<Place> PlaceDatabase::Search(std::string_view query, std::size_t limit) const {
  const ParsedQuery parsed = Parse(query);
  std::vector<Place> found;
  if (parsed.name.empty()) return found;
  for (const Entry& entry : entries_) {
    if (limit != 0 && found.size() >= limit) break;
    if (entry.name.starts_with(parsed.name) && QualifiersMatch(entry, parsed.qualifiers)) {
      found.push_back(entry.place);
    }
  }
  return found;
}

PlaceLookup PlaceDatabase::Find(std::string_view query) const {
  const ParsedQuery parsed = Parse(query);
  PlaceLookup lookup;
  if (parsed.name.empty()) return lookup;
  for (const Entry& entry : entries_) {
    if (entry.name == parsed.name && QualifiersMatch(entry, parsed.qualifiers)) {
      lookup.places.push_back(entry.place);
    }
  }
  if (lookup.places.empty()) {
    lookup.places = Search(query, kSuggestionCount);
    return lookup;
  }
  const std::string first_label = PlaceLabel(lookup.places.front());
  const bool one_label = std::all_of(lookup.places.begin(), lookup.places.end(),
                                     [&first_label](const Place& p) { return PlaceLabel(p) == first_label; });
  if (one_label) {
    lookup.places.resize(1);
    lookup.outcome = PlaceLookup::Outcome::kFound;
  } else {
    lookup.outcome = PlaceLookup::Outcome::kAmbiguous;
  }
  return lookup;
}

}  // namespace quorvane::core
