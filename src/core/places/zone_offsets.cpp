#include "places/zone_offsets.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <string>

namespace quorvane::core {
namespace {

// IANA names are made of letters, digits and "/_+-". The library would also read any file given by
// path, and "localtime" means the machine's own zone,
// which would make results depend on where the program runs.
bool LooksLikeZoneName(std::string_view zone) {
  if (zone.empty() || zone.size() > 64 || zone == "localtime") return false;
  if (zone.front() == '/' || zone.back() == '/' || zone.find("//") != std::string_view::npos) return false;
  for (const char c : zone) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '/' || c == '_' || c == '+' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

std::optional<cctz::time_zone> LoadZone(std::string_view zone) {
  if (!LooksLikeZoneName(zone)) return std::nullopt;
  cctz::time_zone loaded;
  // The library keeps every zone it has read, so later loads of the same name cost a look-up.
  if (!cctz::load_time_zone(std::string(zone), &loaded)) return std::nullopt;
  return loaded;
}

// Seconds east of Greenwich as hours west positive.
double ProgramHours(int seconds_east) { return -seconds_east / 3600.0; }

}  // namespace

bool IsKnownTimeZone(std::string_view zone) { return LoadZone(zone).has_value(); }

std::optional<LocalTimeOffset> ZoneOffsetAt(std::string_view zone, const LocalDateTime& local) {
  const std::optional<cctz::time_zone> loaded = LoadZone(zone);
  if (!loaded) return std::nullopt;
  const cctz::civil_second civil(local.year, local.month, local.day, local.hour, local.minute, 0);
  const cctz::time_zone::civil_lookup lookup = loaded->lookup(civil);
  LocalTimeOffset offset;
  if (lookup.kind == cctz::time_zone::civil_lookup::UNIQUE) {
    offset.hours = ProgramHours(loaded->lookup(lookup.pre).offset);
    offset.hours_after = offset.hours;
    return offset;
  }
  offset.kind = lookup.kind == cctz::time_zone::civil_lookup::SKIPPED ? LocalTimeKind::kSkipped
                                                                      : LocalTimeKind::kRepeated;
  offset.hours = ProgramHours(loaded->lookup(lookup.trans - cctz::seconds(1)).offset);
  offset.hours_after = ProgramHours(loaded->lookup(lookup.trans).offset);
  return offset;
}

}  // namespace quorvane::core
