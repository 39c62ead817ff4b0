#pragma once

#include <QApplication>
#include <QGuiApplication>

namespace quorvane::gui {

// Whether the program is in the middle of something: a command runs or a modal window (message
// box, dialog) is open. Qt runs nested event loops inside modal windows and the one-second timer
// keeps firing there; while busy, the timer only rewrites the caption.
class BusyState {
 public:
  bool IsBusy() const { return depth_ > 0 || QApplication::activeModalWidget() != nullptr; }

 private:
  friend class BusyScope;
  int depth_ = 0;
};

// Marks the program busy for the life of a command.
class BusyScope {
 public:
  explicit BusyScope(BusyState& state) : state_(state) { ++state_.depth_; }
  ~BusyScope() { --state_.depth_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyState& state_;
};

// A pointer shape for the life of the guard. The override cursor is a stack, so nested guards
// restore each other.
class OverrideCursor {
 public:
  explicit OverrideCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
  ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
  OverrideCursor(const OverrideCursor&) = delete;
  OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// The hourglass pointer while a computation runs: one guard per command.
class WaitCursor : public OverrideCursor {
 public:
  WaitCursor() : OverrideCursor(Qt::WaitCursor) {}
};

}  // namespace quorvane::gui
