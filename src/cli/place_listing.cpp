#include "cli/place_listing.h"

#include <algorithm>

#include "base/picture_format.h"

namespace quorvane::cli {
namespace {

// "122w20", "47n36": degrees, hemisphere letter, two-digit minutes.
std::string CoordinateText(double degrees, char positive, char negative) {
  const core::DegreesAndMinutes angle = core::ToDegreesAndMinutes(degrees);
  return std::to_string(angle.degrees) + (angle.negative ? negative : positive) +
         core::FormatPicture(angle.minutes, "00");
}

// Characters a terminal shows for UTF-8 text: every byte but continuation bytes and the two-byte
// combining accents U+0300..U+036F, which sit on the letter before them.
std::size_t ShownWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    const bool combining = (byte == 0xCC || (byte == 0xCD && i + 1 < text.size() &&
                                             static_cast<unsigned char>(text[i + 1]) < 0xB0));
    if (!combining) ++width;
  }
  return width;
}

std::string PaddedTo(const std::string& text, std::size_t width) {
  const std::size_t shown = ShownWidth(text);
  return shown >= width ? text : text + std::string(width - shown, ' ');
}

}  // namespace

std::vector<std::string> PlaceListing(const std::vector<core::Place>& places) {
  std::vector<std::string> labels;
  std::size_t label_width = 0;
  for (const core::Place& place : places) {
    labels.push_back(core::PlaceLabel(place));
    label_width = std::max(label_width, ShownWidth(labels.back()));
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const core::Place& place = places[i];
    lines.push_back(PaddedTo(labels[i], label_width) + "  " +
                    core::PadLeft(CoordinateText(place.longitude, 'e', 'w'), 6) + "  " +
                    core::PadLeft(CoordinateText(place.latitude, 'n', 's'), 5) + "  " + place.zone);
  }
  return lines;
}

}  // namespace quorvane::cli
