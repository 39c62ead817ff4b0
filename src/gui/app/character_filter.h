#pragma once

#include <QString>
#include <QValidator>

namespace quorvane::gui {

// A key filter for a text field that also filters pasted text: characters outside `allowed` are
// dropped as they arrive, and what remains is always acceptable.
class CharacterFilter : public QValidator {
  Q_OBJECT

 public:
  CharacterFilter(QString allowed, QObject* parent) : QValidator(parent), allowed_(std::move(allowed)) {}

  State validate(QString& input, int& position) const override;

 private:
  QString allowed_;
};

// The characters of the date, time and coordinate fields, and of the time zone.
inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kZoneCharacters = QStringLiteral("0123456789-.");

}  // namespace quorvane::gui
