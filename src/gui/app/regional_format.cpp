#include "app/regional_format.h"

#include <QLocale>

namespace quorvane::gui {

RegionalFormat RegionalFormatFromPatterns(std::string_view short_date, std::string_view time) {
  RegionalFormat format;
  format.date_order =
      core::DateOrderOfPositions(short_date.find('d'), short_date.find('M'), short_date.find('y'));
  // "AP", "ap", "A" and "a" mark the morning/afternoon text of a 12-hour clock.
  format.twenty_four_hour = time.find_first_of("Aa") == std::string_view::npos;
  return format;
}

RegionalFormat SystemRegionalFormat() {
  const QLocale locale = QLocale::system();
  return RegionalFormatFromPatterns(locale.dateFormat(QLocale::ShortFormat).toStdString(),
                                    locale.timeFormat(QLocale::ShortFormat).toStdString());
}

}  // namespace quorvane::gui
