#include "cli/place_options.h"

#include <stdexcept>

#include "base/picture_format.h"
#include "base/quoted_text.h"
#include "cli/place_listing.h"
#include "engine/moment_steps.h"
#include "engine/zoned_moment.h"
#include "places/geonames_places.h"

namespace quorvane::cli {
namespace {

std::string Indented(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// "2027-03-28 02:30"
std::string LocalTimeText(const core::ChartInput& input) {
  return std::to_string(input.year) + "-" + core::FormatPicture(input.month, "00") + "-" +
         core::FormatPicture(input.day, "00") + " " + core::FormatPicture(core::Hour24(input), "00") + ":" +
         core::FormatPicture(input.minute, "00");
}

std::string SkippedOrRepeatedMessage(const core::ChartInput& input, const std::string& zone,
                                     const core::LocalTimeOffset& offset) {
  const std::string before = core::ZoneHoursText(offset.hours);
  const std::string after = core::ZoneHoursText(offset.hours_after);
  if (offset.kind == core::LocalTimeKind::kSkipped) {
    return LocalTimeText(input) + " does not exist in " + zone + " (the clocks go forward from zone " +
           before + " to " + after + "); give the zone yourself: --zone " + before + " or --zone " + after;
  }
  return LocalTimeText(input) + " occurs twice in " + zone + " (the clocks go back from zone " + before +
         " to " + after + "); choose one: --zone " + before + " (the first) or --zone " + after +
         " (the second)";
}

struct ZoneRequest {
  std::string name;
  std::string source;  // the option or file line that asked for it, for messages
};

// The named zone the options ask for, if any.
std::optional<ZoneRequest> RequestedZone(const MomentArguments& moment, const core::OptionValues& options,
                                         const std::optional<core::Place>& place) {
  if (moment.tz) return ZoneRequest{*moment.tz, "--tz " + core::ShownValue(*moment.tz)};
  if (moment.zone) return std::nullopt;
  if (place) return ZoneRequest{place->zone, "--place " + core::ShownValue(*moment.place)};
  if (!options.HomeZoneName().empty()) {
    return ZoneRequest{options.HomeZoneName(),
                       "OPTIONS.OPT line " + std::to_string(core::kHomeZoneNameLine) + " (home time zone)"};
  }
  return std::nullopt;
}

}  // namespace

core::PlaceDatabase LoadSystemPlaces() {
  std::string error;
  std::optional<core::PlaceDatabase> places = core::LoadGeonamesPlaces(error);
  if (!places) throw std::runtime_error(error);
  return std::move(*places);
}

core::Place FindPlace(const std::string& query, const core::PlaceDatabase& places) {
  const core::PlaceLookup lookup = places.Find(query);
  switch (lookup.outcome) {
    case core::PlaceLookup::Outcome::kFound:
      return lookup.places.front();
    case core::PlaceLookup::Outcome::kAmbiguous:
      throw UsageError("--place " + core::ShownValue(query) + ": " + std::to_string(lookup.places.size()) +
                       " places have that name; give one of these (or its name with the region or country "
                       "code):" +
                       Indented(PlaceListing(lookup.places)));
    case core::PlaceLookup::Outcome::kUnknown:
      break;
  }
  std::string message =
      "--place " + core::ShownValue(query) + ": no place of that name in the place database";
  if (!lookup.places.empty()) message += "; names that begin so:" + Indented(PlaceListing(lookup.places));
  throw UsageError(message);
}

void ApplyPlaceAndZone(const MomentArguments& moment, const core::OptionValues& options,
                       const PlaceLoader& load_places, ChartRequest& request) {
  if (moment.place && (moment.longitude || moment.latitude)) {
    throw UsageError("--place gives longitude and latitude: leave out --lon and --lat");
  }
  if (moment.tz && moment.zone) throw UsageError("--tz and --zone both give the zone: use one of them");
  core::ChartInput& input = request.input;
  std::optional<core::Place> place;
  if (moment.place) {
    if (moment.place->find_first_not_of(" ,") == std::string::npos) throw UsageError("--place needs a name");
    place = FindPlace(*moment.place, load_places());
    core::SetCoordinates(place->longitude, place->latitude, input);
  }

  request.zone = core::ClockZone::Fixed(input.time_zone);
  const std::optional<ZoneRequest> requested = RequestedZone(moment, options, place);
  if (!requested) return;
  const std::optional<core::ClockZone> zone = core::ClockZone::Named(requested->name);
  if (!zone) {
    throw UsageError(
        requested->source + ": " + core::ShownValue(requested->name) +
        " is not a zone of the time-zone database (such as Europe/Berlin or America/Los_Angeles)");
  }
  request.zone = *zone;
  // An impossible date has no offset; the election data checks that follow report it.
  if (input.month < 1 || input.month > 12 || input.day < 1 ||
      input.day > core::DaysInMonth(input.month, input.year)) {
    return;
  }
  const core::LocalTimeOffset offset = core::ApplyClockZone(*zone, input);
  if (offset.kind != core::LocalTimeKind::kUnique && moment.date) {
    throw UsageError(SkippedOrRepeatedMessage(input, requested->name, offset));
  }
  // A few zones lie beyond what the chart takes (Pacific/Kiritimati is 14 hours east).
  if (!core::IsChartZone(input.time_zone)) {
    throw UsageError(requested->source + ": on " + LocalTimeText(input).substr(0, 10) + " its zone is " +
                     core::ZoneHoursText(input.time_zone) + ", outside the zones a chart takes (-13 to 12)");
  }
}

}  // namespace quorvane::cli
