#pragma once

#include <string>

namespace quorvane::core {

// The time of day of a minute (taken modulo a day) on the 12-hour clock in lower case:
// "12:00 am" for midnight, "06:30 pm", "12:00 pm" for noon. Each label is computed from its own
// whole minute, so labels never drift.
std::string TimeLabel(int minute_of_day);

// The graph's read-out: the value in the picture "###0.00", " dynes at " and the time label:
// "12.35 dynes at 06:30 pm".
std::string ReadOutText(double value, const std::string& time_label);

// The caption line of the graph: "Reduzuzi Dizuvuzada on " and the scanned date.
std::string GraphDateCaption(const std::string& date_text);

// The window caption: "Reduzuzi Dizuvuzada - v", the version text, " - ", the house system that
// was scanned and " houses".
std::string GraphWindowCaption(const std::string& version_text, const std::string& house_system_name);

}  // namespace quorvane::core
