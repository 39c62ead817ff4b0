/*
 * Asks for a home city through a PlaceField and keeps the answer in chosen_. Picking from the
 * field's list fills chosen_ and shows the city and its zone in the note label; typing again
 * clears both. OK accepts only once chosen_ holds a place, and looks the typed text up when
 * nothing was picked. Choose runs the dialog modally on the stack and returns chosen_ after OK.
 */
#include "settings/home_city_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "places/place_field.h"

namespace quorvane::gui {

HomeCityDialog::HomeCityDialog(PlaceCatalog& places, core::Notifier& notifier, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Choose Home City"));
  auto* explanation = new QLabel(
      tr("The city's longitude and latitude go into options 19 to 24, its time zone's offset now into "
         "option 18, and the zone's name into line 131, so that the clock chart follows daylight saving "
         "time. The options text changes; Save keeps it."),
      this);
  explanation->setWordWrap(true);
  place_field_ = new PlaceField(places, notifier, this);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  note_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_button_ = buttons->button(QDialogButtonBox::Ok);

  auto* city_label = new QLabel(tr("&City:"), this);
  city_label->setBuddy(place_field_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addWidget(city_label);
  layout->addWidget(place_field_);
  layout->addWidget(note_);
  layout->addStretch();
  layout->addWidget(buttons);
  // 460 pixels wide and only as tall as the layout asks for.
  resize(460, sizeHint().height());

  connect(place_field_, &PlaceField::placeChosen, this, [this](const core::Place& place) {
    chosen_ = place;
    note_->setText(QString::fromStdString(core::PlaceLabel(place) + ": time zone " + place.zone));
    note_->show();
    // Enter now takes it.
    ok_button_->setFocus();
  });
  // The same note label carries the reason when the place database cannot be used.
  connect(place_field_, &PlaceField::catalogUnavailable, this, [this](const QString& reason) {
    note_->setText(reason);
    note_->show();
  });
  // Typing again forgets the city chosen before.
  connect(place_field_, &QLineEdit::textEdited, this, [this] {
    chosen_.reset();
    note_->hide();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &HomeCityDialog::TakeTypedCity);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void HomeCityDialog::TakeTypedCity() {
  // A city picked from the list wins over the typed text. When LookUp also gives nothing, accept
  // is not called and the dialog stays open.
  if (!chosen_) chosen_ = place_field_->LookUp();
  if (chosen_) accept();
}

std::optional<core::Place> HomeCityDialog::Choose(PlaceCatalog& places, core::Notifier& notifier,
                                                  QWidget* parent) {
  HomeCityDialog dialog(places, notifier, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog is destroyed on return, so the optional is returned by value from the accessor's
  // reference.
  return dialog.chosen();
}

}  // namespace quorvane::gui
