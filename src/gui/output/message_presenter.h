#pragma once

#include <string>

#include "notifier.h"

class QWidget;

namespace quorvane::gui {

// Shows the program's messages to the user. Windows hold one by reference, so tests can record
// the messages instead of answering boxes. It is also the notifier the windows tell their
// failures through: every notice becomes a message.
class MessagePresenter : public core::Notifier {
 public:
  // Shows one message and returns once the user has read it.
  virtual void Show(const core::Notice& notice) = 0;
  // Asks a question answered by yes or no; true for yes.
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;

  void ShowAll(const core::Notices& notices) {
    for (const core::Notice& notice : notices) Show(notice);
  }

  void Notify(core::Notice notice) override { Show(notice); }
};

// Modal message boxes over the active window, with the icon of the notice's severity. While a
// box is open the pointer is the normal arrow, even during a command that shows the hourglass.
class MessageBoxPresenter : public MessagePresenter {
 public:
  void Show(const core::Notice& notice) override;
  bool AskYesNo(const std::string& title, const std::string& text) override;
};

}  // namespace quorvane::gui
