#pragma once

#include <QDialog>

#include "model/election_form.h"
#include "model/election_model.h"
#include "output/message_presenter.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvane::gui {

// The dialog's controls, for the code that drives it.
struct InputFields {
  QLineEdit* event = nullptr;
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

// "Election Data": the election moment and place typed by hand. Accepted data goes to the model,
// which switches the clock off and computes the chart; refused data keeps the dialog open with
// everything as typed.
class InputDialog : public QDialog {
  Q_OBJECT

 public:
  InputDialog(core::ElectionModel& model, MessagePresenter& presenter, QWidget* parent = nullptr);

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void Fill(const core::ElectionForm& form);
  core::ElectionForm Form() const;
  void ShowChartAngles();
  void ShowAngles(double midheaven, double ascendant);

  core::ElectionModel& model_;
  MessagePresenter& presenter_;
  InputFields fields_;
  double shown_midheaven_ = 0.0;
  bool data_accepted_ = false;
  bool finishing_hour_ = false;
};

}  // namespace quorvane::gui
