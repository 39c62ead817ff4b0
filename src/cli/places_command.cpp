#include "cli/places_command.h"

#include "base/quoted_text.h"
#include "cli/place_listing.h"

namespace quorvane::cli {

int RunPlacesCommand(const CommandLine& line, const PlaceLoader& load_places, std::ostream& out,
                     std::ostream& errors) {
  std::string prefix;
  for (const std::string& word : line.positionals) prefix += (prefix.empty() ? "" : " ") + word;
  if (prefix.find_first_not_of(" ,") == std::string::npos) {
    throw UsageError("places needs the beginning of a place name, such as: quorvane-cli places Seat");
  }
  const std::vector<core::Place> places = load_places().Search(prefix);
  if (places.empty()) {
    errors << "quorvane-cli: no place name begins with " << core::ShownValue(prefix) << "\n";
    return 1;
  }
  for (const std::string& text : PlaceListing(places)) out << text << "\n";
  return 0;
}

}  // namespace quorvane::cli
