#include "app/character_filter.h"

namespace quorvane::gui {

QValidator::State CharacterFilter::validate(QString& input, int& position) const {
  QString kept;
  kept.reserve(input.size());
  int kept_before_cursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    if (!allowed_.contains(input.at(i))) continue;
    kept.append(input.at(i));
    if (i < position) ++kept_before_cursor;
  }
  input = kept;
  position = kept_before_cursor;
  return Acceptable;
}

}  // namespace quorvane::gui
