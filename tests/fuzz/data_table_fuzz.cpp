// One data table (QUORVANE_FUZZ_TABLE names its file): the numbers parser, the table's own checks
// and lookups anywhere in it.

#include "fuzz_input.h"
#include "settings/data_tables.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kFile = QUORVANE_FUZZ_TABLE;
  const int entries = kFile == core::kHcDataFile ? core::kHcDataEntries : core::kDegreeTableEntries;
  core::ParsedDataTable parsed = core::ParseDataTable(fuzz::TextOf(data, size), entries);
  fuzz::Require(static_cast<int>(parsed.values.size()) <= entries);
  core::DataTable table;
  table.file_name = std::string(kFile);
  table.problem = parsed.problem.empty() ? core::DataTableProblem(kFile, parsed.values) : parsed.problem;
  table.values = std::move(parsed.values);
  for (int index = -1; index <= entries; ++index) table.At(index);
  return 0;
}
