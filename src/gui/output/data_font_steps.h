#pragma once

namespace quorvane::gui {

// The data window's font size and its steps. The stored size is what the settings file keeps;
// the text box shows a size that follows it while it stays between 8 and 12 points. A step is
// half the font step factor (0.75 or 0.6 points).
class DataFontSteps {
 public:
  DataFontSteps(double stored_size, double font_step_factor)
      : stored_(stored_size), shown_(stored_size), step_(font_step_factor / 2.0) {}

  // "&Increase": below 12 points the text box grows by a step; the stored size grows by a step
  // either way.
  void Increase() {
    if (stored_ < kLargest) shown_ = stored_ + step_;
    stored_ += step_;
  }
  // "&Decrease": above 8 points the text box shrinks by a step; the stored size shrinks either way.
  void Decrease() {
    if (stored_ > kSmallest) shown_ = stored_ - step_;
    stored_ -= step_;
  }

  double stored_size() const { return stored_; }
  double shown_size() const { return shown_; }
  // Whether the menu items are enabled.
  bool CanIncrease() const { return stored_ < kLargest; }
  bool CanDecrease() const { return stored_ > kSmallest; }

 private:
  static constexpr double kSmallest = 8.0;
  static constexpr double kLargest = 12.0;

  double stored_;
  double shown_;
  double step_;
};

}  // namespace quorvane::gui
