#pragma once

#include <QLineEdit>
#include <optional>

#include "notifier.h"
#include "places/place.h"
#include "places/place_catalog.h"

class QStringListModel;

namespace quorvane::gui {

// A text field for a city, completed from the place database: the list offers the places whose
// names begin with what is typed (case and accents do not matter), largest first, each by its
// label ("Seattle, Washington, US"). Choosing one from the list, or pressing Enter on a name that
// finds exactly one place, chooses it; Enter never closes the window the field is in.
class PlaceField : public QLineEdit {
  Q_OBJECT

 public:
  PlaceField(PlaceCatalog& catalog, core::Notifier& notifier, QWidget* parent = nullptr);

  // Looks the typed name up, as Enter does: the place when the name (with a region or country
  // after commas, if need be) finds exactly one. Otherwise the user is told why (no such place,
  // several of that name, no place database) and nothing is chosen. Empty text: nothing.
  std::optional<core::Place> LookUp();

  // Fills the completion list for `text` and shows it, as typing does.
  void UpdateCompletions(const QString& text);

  // The labels the completion list offers now.
  QStringList Completions() const;

 signals:
  // A place was chosen from the list or by Enter.
  void placeChosen(const core::Place& place);
  // The place database cannot be read (said once, the first time the field needs it).
  void catalogUnavailable(const QString& reason);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const core::PlaceDatabase* Database();
  void ChooseTyped();

  PlaceCatalog& catalog_;
  core::Notifier& notifier_;
  QStringListModel* completions_ = nullptr;
  bool unavailable_said_ = false;
};

}  // namespace quorvane::gui
