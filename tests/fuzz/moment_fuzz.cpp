// Moment resolution: the values of --date, --time, --zone, --lon, --lat, --house, --mode, --event,
// --place and --tz are the input's words in that order (split at NUL; an empty word leaves the
// option out), resolved against the shipped options at a fixed "now" with a small place list.
// A request that resolves must pass the election data checks of the chart computation.

#include "cli/command_line.h"
#include "engine/election_data_checks.h"
#include "fuzz_input.h"
#include "settings/option_values.h"

using namespace quorvane;

namespace {

const core::OptionValues& ShippedOptions() {
  static const core::OptionValues options = [] {
    core::OptionValues values;
    core::LoadOptions(std::filesystem::path(QUORVANE_SOURCE_DATA_DIR) / "OPTIONS.OPT", values);
    return values;
  }();
  return options;
}

core::PlaceDatabase SomePlaces() {
  return core::PlaceDatabase({
      {"Seattle", "Washington", "United States of America", "US", 47.6062, -122.3321, "America/Los_Angeles",
       737015},
      {"Berlin", "Berlin", "Germany", "DE", 52.5244, 13.4105, "Europe/Berlin", 3426354},
      {"London", "England", "United Kingdom", "GB", 51.5085, -0.1257, "Europe/London", 8961989},
      {"London", "Ontario", "Canada", "CA", 42.9834, -81.2330, "America/Toronto", 346765},
      {"São Paulo", "São Paulo", "Brazil", "BR", -23.5475, -46.6361, "America/Sao_Paulo", 10021295},
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = fuzz::WordsOf(data, size);
  std::optional<std::string>* fields[] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr};
  cli::MomentArguments moment;
  fields[0] = &moment.date;
  fields[1] = &moment.time;
  fields[2] = &moment.zone;
  fields[3] = &moment.longitude;
  fields[4] = &moment.latitude;
  fields[5] = &moment.house;
  fields[6] = &moment.mode;
  fields[7] = &moment.event;
  fields[8] = &moment.place;
  fields[9] = &moment.tz;
  for (std::size_t i = 0; i < words.size() && i < std::size(fields); ++i) {
    if (!words[i].empty()) *fields[i] = words[i];
  }
  const core::FixedClock clock(core::LocalDateTime{2026, 12, 13, 14, 5, 0});
  try {
    const cli::ChartRequest request =
        cli::ResolveChartRequest(moment, ShippedOptions(), clock, core::DateOrder::kDayMonthYear, SomePlaces);
    if (!request.settings.clock_running) {
      fuzz::Require(core::ElectionDataProblems(request.input, request.settings.house_system).empty());
    }
  } catch (const cli::UsageError& error) {
    fuzz::Require(std::string_view(error.what()).find("\n  ") != std::string_view::npos ||
                  std::string_view(error.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}
