#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::core {

// Titles of the messages the program shows.
inline constexpr std::string_view kWarningTitle = "Warning!";
inline constexpr std::string_view kInformationTitle = "Information!";
inline constexpr std::string_view kPlainInformationTitle = "Information";

// How serious a message is; a front end picks its icon (or its exit code) from this alone.
enum class Severity {
  kInformation,  // something finished or was done as asked
  kWarning,      // the data or a file needs the user's attention; the program carried on
  kError,        // an action failed: nothing was written or computed
};

// One message for the user: its severity, the title its box carries and its text.
struct Notice {
  Severity severity = Severity::kInformation;
  std::string title;
  std::string text;
  friend bool operator==(const Notice&, const Notice&) = default;
};
using Notices = std::vector<Notice>;

// The program's notices by kind: a warning and a failure are titled "Warning!", information
// "Information!"; a few confirmations are titled "Information" without the mark.
inline Notice WarningNotice(std::string text) {
  return {Severity::kWarning, std::string(kWarningTitle), std::move(text)};
}
inline Notice ErrorNotice(std::string text) {
  return {Severity::kError, std::string(kWarningTitle), std::move(text)};
}
inline Notice InformationNotice(std::string text) {
  return {Severity::kInformation, std::string(kInformationTitle), std::move(text)};
}
inline Notice PlainInformationNotice(std::string text) {
  return {Severity::kInformation, std::string(kPlainInformationTitle), std::move(text)};
}

// Where the core's messages go while it works: the election model collects them and hands
// them to the front end; tests record them.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void Notify(Notice notice) = 0;
};

// Keeps every message in order.
class RecordingNotifier : public Notifier {
 public:
  void Notify(Notice notice) override { notices.push_back(std::move(notice)); }
  Notices notices;
};

}  // namespace quorvane::core
