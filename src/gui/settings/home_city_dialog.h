#pragma once

#include <QDialog>
#include <optional>

#include "notifier.h"
#include "places/place.h"
#include "places/place_catalog.h"

class QLabel;
class QPushButton;

namespace quorvane::gui {

class PlaceField;

// "Choose Home City": a Place field completed from the place database, with OK and Cancel. OK
// takes the city chosen from the list, or looks the typed name up; a name that finds no single
// city is said and the dialog stays open.
class HomeCityDialog : public QDialog {
  Q_OBJECT

 public:
  HomeCityDialog(PlaceCatalog& places, core::Notifier& notifier, QWidget* parent = nullptr);

  // Shows the dialog modally; the chosen city, or nothing for Cancel.
  static std::optional<core::Place> Choose(PlaceCatalog& places, core::Notifier& notifier, QWidget* parent);

  PlaceField* placeField() const { return place_field_; }
  QPushButton* okButton() const { return ok_button_; }
  const std::optional<core::Place>& chosen() const { return chosen_; }

 private:
  void TakeTypedCity();

  PlaceField* place_field_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  std::optional<core::Place> chosen_;
};

}  // namespace quorvane::gui
