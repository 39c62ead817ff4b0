#pragma once

// Helpers of the desktop program's tests: recorded messages instead of boxes, program folders of
// a test's own, and a home folder that is never the user's.

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "output/message_presenter.h"
#include "support/options_file_edits.h"
#include "support/shipped_data.h"

namespace quorvane::gui::testing {

// Records every message instead of showing a box; a hook runs while the "box" is open, as the
// nested event loop of a real one would let the clock tick.
class RecordingPresenter : public MessagePresenter {
 public:
  void Show(const core::Notice& notice) override {
    notices.push_back(notice);
    if (while_shown) while_shown(notice);
  }
  bool AskYesNo(const std::string&, const std::string& text) override {
    questions.push_back(text);
    return answer;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const core::Notice& notice : notices) texts.push_back(notice.text);
    return texts;
  }

  core::Notices notices;
  std::vector<std::string> questions;
  bool answer = true;
  std::function<void(const core::Notice&)> while_shown;
};

using testing_support::CopyShippedData;

// Points HOME and the XDG data folder at `home`, so nothing reaches the user's own files.
inline void UseHome(const std::filesystem::path& home) {
  qputenv("HOME", QByteArray::fromStdString(home.string()));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / ".local" / "share").string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
}

using testing_support::SetHomeZoneName;
using testing_support::SetOption;

}  // namespace quorvane::gui::testing
