#include "cli/regional_format.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace quorvane::cli {

core::DateOrder LocaleDateOrder() {
  std::setlocale(LC_TIME, "");
  const std::string_view format = nl_langinfo(D_FMT);
  const std::size_t day = format.find("%d");
  const std::size_t month = format.find("%m");
  std::size_t year = format.find("%Y");
  if (year == std::string_view::npos) year = format.find("%y");
  std::setlocale(LC_TIME, "C");
  return core::DateOrderOfPositions(day, month, year);
}

}  // namespace quorvane::cli
