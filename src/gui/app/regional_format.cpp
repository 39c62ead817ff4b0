#include "app/regional_format.h"

#include <QLocale>

namespace quorvane::gui {

RegionalFormat RegionalFormatFromPatterns(std::string_view short_date, std::string_view time) {
  RegionalFormat format;
  const std::size_t day = short_date.find('d');
  const std::size_t month = short_date.find('M');
  const std::size_t year = short_date.find('y');
  constexpr std::size_t kNone = std::string_view::npos;
  if (day != kNone && month != kNone && year != kNone) {
    if (year < month && month < day) {
      format.date_order = core::DateOrder::kYearMonthDay;
    } else if (day < month) {
      format.date_order = core::DateOrder::kDayMonthYear;
    }
  }
  // "AP", "ap", "A" and "a" mark the morning/afternoon text of a 12-hour clock.
  format.twenty_four_hour = time.find_first_of("Aa") == kNone;
  return format;
}

RegionalFormat SystemRegionalFormat() {
  const QLocale locale = QLocale::system();
  return RegionalFormatFromPatterns(locale.dateFormat(QLocale::ShortFormat).toStdString(),
                                    locale.timeFormat(QLocale::ShortFormat).toStdString());
}

}  // namespace quorvane::gui
