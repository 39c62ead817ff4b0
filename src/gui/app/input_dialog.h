#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "model/election_form.h"
#include "model/election_model.h"
#include "output/message_presenter.h"
#include "places/place_catalog.h"
#include "places/place_field.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvane::gui {

// The dialog's controls, for the code that drives it.
struct InputFields {
  QLineEdit* event = nullptr;
  PlaceField* place = nullptr;
  QLabel* zone_note = nullptr;        // the named zone, or why the place list cannot be used
  QComboBox* zone_reading = nullptr;  // the two readings of a skipped or repeated time
  QLineEdit* month = nullptr;
  QLineEdit* day = nullptr;
  QLineEdit* year = nullptr;
  QLineEdit* hour = nullptr;
  QLineEdit* minute = nullptr;
  QRadioButton* am = nullptr;
  QRadioButton* pm = nullptr;
  QLineEdit* time_zone = nullptr;
  QLineEdit* long_deg = nullptr;
  QLineEdit* long_min = nullptr;
  QRadioButton* east = nullptr;
  QRadioButton* west = nullptr;
  QLineEdit* lat_deg = nullptr;
  QLineEdit* lat_min = nullptr;
  QRadioButton* north = nullptr;
  QRadioButton* south = nullptr;
  QLabel* midheaven = nullptr;
  QLabel* ascendant = nullptr;
  QPushButton* plus = nullptr;
  QPushButton* minus = nullptr;
  QPushButton* new_angles = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

// "Election Data": the election moment and place typed by hand, or the place chosen by name from
// the place database. A chosen city fills the longitude, latitude and hemispheres and brings its
// named time zone: the zone field then shows that zone's offset at the date and time entered, and
// follows them when they change; accepted data takes the named zone to the model, so that steps
// and day scans follow its clock changes. Typing the zone or the coordinates by hand (or choosing
// a hemisphere) drops the named zone: the typed zone then holds. Accepted data goes to the model,
// which switches the clock off and computes the chart; refused data keeps the dialog open with
// everything as typed.
class InputDialog : public QDialog {
  Q_OBJECT

 public:
  // `places` is the program's place database; without one the dialog reads its own when the
  // Place field first needs it.
  InputDialog(core::ElectionModel& model, MessagePresenter& presenter, QWidget* parent = nullptr,
              PlaceCatalog* places = nullptr);
  ~InputDialog() override;

  // OK and "New Angles": checks the fields, shows every message in order, and when all pass hands
  // the data to the model. True when the model took it.
  bool AcceptData();

  // "+" and "-": moves the shown MC by `degrees` and shows the Ascendant that rises with it. The
  // chart itself stays.
  void NudgeMidheaven(double degrees);

  // The hour field when editing ends: 0 becomes 12, 13..23 become 1..11 with P.M. An empty field
  // is named when `warn_if_empty`.
  void FinishHourEditing(bool warn_if_empty);

  // True once the model took data from this dialog (the main window then redraws, whichever
  // button closed the dialog).
  bool data_accepted() const { return data_accepted_; }

  const InputFields& fields() const { return fields_; }

  // A city chosen in the Place field: its coordinates, and its zone at the date and time entered.
  void ChoosePlace(const core::Place& place);

  // The named zone the zone field follows, if any: from a chosen city, or the model's zone when
  // the dialog opened.
  const std::optional<core::ClockZone>& named_zone() const { return named_zone_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void Fill(const core::ElectionForm& form);
  core::ElectionForm Form() const;
  void ShowChartAngles();
  void ShowAngles(double midheaven, double ascendant);
  // Shows the named zone's offset at the date and time entered (the zone field is kept as it is
  // when `keep_zone_text`, choosing the reading it holds).
  void FollowNamedZone(bool keep_zone_text = false);
  // A field typed by hand: the named zone no longer holds.
  void DropNamedZone();
  void ShowPlaceListProblem(const QString& reason);

  core::ElectionModel& model_;
  MessagePresenter& presenter_;
  std::unique_ptr<PlaceCatalog> own_places_;
  PlaceCatalog& places_;
  InputFields fields_;
  std::optional<core::ClockZone> named_zone_;
  double shown_midheaven_ = 0.0;
  bool data_accepted_ = false;
  bool finishing_hour_ = false;
};

}  // namespace quorvane::gui
