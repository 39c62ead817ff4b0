// OPTIONS.OPT: the options parser, the warning for a file that ends early, and every option
// rounded as the chart and the steps take them.

#include <cmath>

#include "fuzz_input.h"
#include "settings/option_values.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::OptionValues options;
  const core::OptionsReading reading = core::ParseOptions(fuzz::TextOf(data, size), options);
  fuzz::Require(reading.options_read >= 0 && reading.options_read <= core::OptionValues::kCount);
  const auto warning = core::OptionsEndedEarly("OPTIONS.OPT", reading);
  fuzz::Require(warning.has_value() == (reading.options_read < core::OptionValues::kCount));
  for (int option = 1; option <= core::OptionValues::kCount; ++option) {
    fuzz::Require(std::isfinite(options[option]));
    options.Rounded(option);
  }
  fuzz::Require(options.HomeZoneName().find_first_of(" \t\r\n") == std::string::npos);
  return 0;
}
