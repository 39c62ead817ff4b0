// The command line's parser: the arguments are the input's words (split at NUL). A refusal is a
// UsageError whose message never holds a line break of the user's.

#include "cli/command_line.h"
#include "fuzz_input.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments = fuzz::WordsOf(data, size);
  try {
    const cli::CommandLine line = cli::ParseCommandLine(arguments);
    fuzz::Require(!line.command.empty());
  } catch (const cli::UsageError& error) {
    fuzz::Require(std::string_view(error.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}
