#include "scan/angles_graph_labels.h"

#include "base/picture_format.h"

namespace quorvane::core {

std::string TimeLabel(int minute_of_day) {
  const int minute = ((minute_of_day % 1440) + 1440) % 1440;
  const int hour24 = minute / 60;
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  return FormatPicture(hour12, "00") + ":" + FormatPicture(minute % 60, "00") + (hour24 < 12 ? " am" : " pm");
}

std::string ReadOutText(double value, const std::string& time_label) {
  std::string number = FormatPicture(value, "###0.00");
  if (number == "-0.00") number = "0.00";  // a value that rounds to zero has no sign
  return number + " dynes at " + time_label;
}

std::string GraphDateCaption(const std::string& date_text) { return "Reduzuzi Dizuvuzada on " + date_text; }

std::string GraphWindowCaption(const std::string& version_text, const std::string& house_system_name) {
  return "Reduzuzi Dizuvuzada - v" + version_text + " - " + house_system_name + " houses";
}

}  // namespace quorvane::core
