#include "places/geonames_places.h"

#include <dlfcn.h>
#include <geonames.h>

#include <cmath>
#include <vector>

namespace quorvane::core {
namespace {

// The library's functions, typed by its own header.
struct GeonamesFunctions {
  decltype(&geonames_get_n_cities) get_n_cities = nullptr;
  decltype(&geonames_get_city) get_city = nullptr;
  decltype(&geonames_city_free) city_free = nullptr;
  decltype(&geonames_city_get_name) get_name = nullptr;
  decltype(&geonames_city_get_state) get_state = nullptr;
  decltype(&geonames_city_get_country) get_country = nullptr;
  decltype(&geonames_city_get_country_code) get_country_code = nullptr;
  decltype(&geonames_city_get_timezone) get_timezone = nullptr;
  decltype(&geonames_city_get_latitude) get_latitude = nullptr;
  decltype(&geonames_city_get_longitude) get_longitude = nullptr;
  decltype(&geonames_city_get_population) get_population = nullptr;
};

template <typename Function>
bool Resolve(void* handle, const char* symbol, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, symbol));
  if (!function) missing = symbol;
  return function != nullptr;
}

bool ResolveAll(void* handle, GeonamesFunctions& f, std::string& missing) {
  return Resolve(handle, "geonames_get_n_cities", f.get_n_cities, missing) &&
         Resolve(handle, "geonames_get_city", f.get_city, missing) &&
         Resolve(handle, "geonames_city_free", f.city_free, missing) &&
         Resolve(handle, "geonames_city_get_name", f.get_name, missing) &&
         Resolve(handle, "geonames_city_get_state", f.get_state, missing) &&
         Resolve(handle, "geonames_city_get_country", f.get_country, missing) &&
         Resolve(handle, "geonames_city_get_country_code", f.get_country_code, missing) &&
         Resolve(handle, "geonames_city_get_timezone", f.get_timezone, missing) &&
         Resolve(handle, "geonames_city_get_latitude", f.get_latitude, missing) &&
         Resolve(handle, "geonames_city_get_longitude", f.get_longitude, missing) &&
         Resolve(handle, "geonames_city_get_population", f.get_population, missing);
}

std::string TextOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

// The city at `index`, or nullopt when the record cannot be used.
std::optional<Place> ReadCity(const GeonamesFunctions& f, int index) {
  GeonamesCity* city = f.get_city(index);
  if (!city) return std::nullopt;
  Place place;
  place.name = TextOrEmpty(f.get_name(city));
  place.region = TextOrEmpty(f.get_state(city));
  place.country = TextOrEmpty(f.get_country(city));
  place.country_code = TextOrEmpty(f.get_country_code(city));
  place.zone = TextOrEmpty(f.get_timezone(city));
  place.latitude = f.get_latitude(city);
  place.longitude = f.get_longitude(city);
  place.population = f.get_population(city);
  f.city_free(city);
  const bool on_globe = std::isfinite(place.latitude) && std::isfinite(place.longitude) &&
                        std::fabs(place.latitude) <= 90.0 && std::fabs(place.longitude) <= 180.0;
  if (place.name.empty() || place.zone.empty() || !on_globe) return std::nullopt;
  return place;
}

}  // namespace

std::optional<PlaceDatabase> LoadGeonamesPlaces(std::string& error, std::string_view library) {
  const std::string library_name(library);
  // Never closed: the library registers types with GLib, which cannot forget them again.
  void* handle = dlopen(library_name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = "The place database cannot be opened (" + std::string(reason ? reason : library_name) +
            "). Install the Debian package libgeonames0, or enter longitude, latitude and time zone by hand.";
    return std::nullopt;
  }
  GeonamesFunctions functions;
  std::string missing;
  if (!ResolveAll(handle, functions, missing)) {
    error = "The place database " + library_name + " is not the expected library (it lacks " + missing +
            "). Enter longitude, latitude and time zone by hand.";
    return std::nullopt;
  }
  const int count = functions.get_n_cities();
  std::vector<Place> places;
  places.reserve(count > 0 ? count : 0);
  for (int index = 0; index < count; ++index) {
    if (std::optional<Place> place = ReadCity(functions, index)) places.push_back(std::move(*place));
  }
  if (places.empty()) {
    error = "The place database " + library_name +
            " holds no usable place. Enter longitude, latitude and time zone by hand.";
    return std::nullopt;
  }
  return PlaceDatabase(std::move(places));
}

}  // namespace quorvane::core
