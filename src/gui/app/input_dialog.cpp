/*
 * Builds the "Election Data" dialog and moves data between its fields and the model through
 * core::ElectionForm: Fill writes a form into the fields and Form reads them back. A city chosen
 * by name sets named_zone_, and from then on FollowNamedZone rewrites the zone field and its
 * reading list each time the date or time changes. DropNamedZone ends that as soon as the user
 * edits the zone, the coordinates or a hemisphere. AcceptData checks the form and hands it to the
 * model, with the named zone when there is one. The MC and Asc labels show the chart's angles, and
 * "+" and "-" move only what is shown. eventFilter selects a field's text on entry and defers the
 * hour's normalisation until the focus settles.
 */
#include "app/input_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/character_filter.h"
#include "base/picture_format.h"
#include "engine/angles.h"
#include "engine/chart_computation.h"
#include "engine/chart_header.h"
#include "engine/own_astronomy.h"
#include "model/place_form.h"
#include "output/busy_state.h"

namespace quorvane::gui {
namespace {

// "+" and "-" move the MC by a quarter degree: one minute of sidereal time.
constexpr double kMidheavenNudge = 0.25;

// FinishHourEditing shows this only when the hour is empty and the user pressed Return or moved on
// to another field.
constexpr const char* kEmptyHourMessage = "Please fill in a value for birth hour.";

// QString::fromStdString and toStdString use UTF-8, so text round-trips between the fields and the
// core form.
QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// A label drawn with a sunken 3-D border.
QLabel* FramedLabel(const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMargin(2);
  return label;
}

// A pair of option buttons in a titled frame.
QGroupBox* OptionPair(const QString& title, QRadioButton* first, QRadioButton* second, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(first);
  layout->addWidget(second);
  return box;
}

}  // namespace

// own_places_ is declared before places_, so it is built first and places_ can bind to it.
// Swapping the two members would bind the reference through a null pointer.
InputDialog::InputDialog(core::ElectionModel& model, MessagePresenter& presenter, QWidget* parent,
                         PlaceCatalog* places)
    : QDialog(parent),
      model_(model),
      presenter_(presenter),
      own_places_(places ? nullptr : std::make_unique<PlaceCatalog>()),
      places_(places ? *places : *own_places_) {
  setWindowTitle(QStringLiteral("Election Data"));
  BuildLayout();
  // The fields are filled before the zone is followed, because FollowNamedZone reads the date and
  // time through Form().
  Fill(core::FormFromInput(model_.input()));
  // The data of a named zone goes on following it, until a zone or place is typed by hand.
  if (model_.clock_zone().is_named()) {
    named_zone_ = model_.clock_zone();
    // With keep_zone_text the zone field keeps the model's text, and the reading list selects the
    // entry that matches it.
    FollowNamedZone(true);
  }
  // Without a chart the angle labels stay blank.
  ShowChartAngles();
}

InputDialog::~InputDialog() = default;

void InputDialog::BuildLayout() {
  InputFields& f = fields_;
  // Each edit gets a CharacterFilter when allowed characters are given. Each one also gets this
  // dialog as its event filter, for the select-on-entry and hour handling in eventFilter.
  auto line_edit = [this](const QString* allowed) {
    auto* edit = new QLineEdit(this);
    if (allowed) edit->setValidator(new CharacterFilter(*allowed, edit));
    edit->installEventFilter(this);
    return edit;
  };
  f.event = line_edit(nullptr);
  f.place = new PlaceField(places_, presenter_, this);
  // This routes the place field's focus events through eventFilter as well.
  f.place->installEventFilter(this);
  f.zone_note = new QLabel(this);
  f.zone_note->setWordWrap(true);
  // Both zone lines stay hidden until a named zone or a place-list problem gives them something to
  // show.
  f.zone_note->hide();
  f.zone_reading = new QComboBox(this);
  f.zone_reading->hide();
  f.month = line_edit(&kDigits);
  f.day = line_edit(&kDigits);
  f.year = line_edit(&kDigits);
  f.hour = line_edit(&kDigits);
  f.minute = line_edit(&kDigits);
  f.time_zone = line_edit(&kZoneCharacters);
  f.long_deg = line_edit(&kDigits);
  f.long_min = line_edit(&kDigits);
  f.lat_deg = line_edit(&kDigits);
  f.lat_min = line_edit(&kDigits);
  f.am = new QRadioButton(QStringLiteral("Am"), this);
  f.pm = new QRadioButton(QStringLiteral("Pm"), this);
  f.east = new QRadioButton(QStringLiteral("East"), this);
  f.west = new QRadioButton(QStringLiteral("West"), this);
  f.north = new QRadioButton(QStringLiteral("North"), this);
  f.south = new QRadioButton(QStringLiteral("South"), this);
  f.midheaven = FramedLabel(QString(), this);
  f.ascendant = FramedLabel(QString(), this);
  f.plus = new QPushButton(QStringLiteral("+"), this);
  f.minus = new QPushButton(QStringLiteral("-"), this);
  f.new_angles = new QPushButton(QStringLiteral("New Angles"), this);
  f.ok = new QPushButton(QStringLiteral("OK"), this);
  f.cancel = new QPushButton(QStringLiteral("Cancel"), this);
  f.ok->setDefault(true);

  auto* grid = new QGridLayout;
  int row = 0;
  // Each caption goes in column 0 inside a sunken frame and its field in column 1, and the shared
  // row counter advances. Option pairs and the zone lines span both columns and advance row
  // themselves.
  auto add_row = [&](const QString& caption, QWidget* field) {
    grid->addWidget(FramedLabel(caption, this), row, 0);
    grid->addWidget(field, row, 1);
    ++row;
  };
  add_row(QStringLiteral("Event"), f.event);
  add_row(QStringLiteral("Place"), f.place);
  grid->addWidget(f.zone_note, row++, 0, 1, 2);
  grid->addWidget(f.zone_reading, row++, 0, 1, 2);
  add_row(QStringLiteral("Birth Month"), f.month);
  add_row(QStringLiteral("Birth Day"), f.day);
  add_row(QStringLiteral("Birth Year"), f.year);
  add_row(QStringLiteral("Birth Hour"), f.hour);
  add_row(QStringLiteral("Birth Minute"), f.minute);
  grid->addWidget(OptionPair(QStringLiteral("Am/Pm"), f.am, f.pm, this), row++, 0, 1, 2);
  add_row(QStringLiteral("Time Zone . . ."), f.time_zone);
  add_row(QStringLiteral("Long Degrees"), f.long_deg);
  add_row(QStringLiteral("Long Minutes"), f.long_min);
  grid->addWidget(OptionPair(QStringLiteral("Ea/We"), f.east, f.west, this), row++, 0, 1, 2);
  add_row(QStringLiteral("Lat Degrees"), f.lat_deg);
  add_row(QStringLiteral("Lat Minutes"), f.lat_min);
  grid->addWidget(OptionPair(QStringLiteral("No/So"), f.north, f.south, this), row++, 0, 1, 2);

  auto* angles = new QGridLayout;
  angles->addWidget(FramedLabel(QStringLiteral("MC"), this), 0, 0);
  angles->addWidget(f.midheaven, 0, 1);
  angles->addWidget(f.plus, 0, 2);
  angles->addWidget(f.minus, 0, 3);
  angles->addWidget(FramedLabel(QStringLiteral("Asc"), this), 1, 0);
  angles->addWidget(f.ascendant, 1, 1);
  angles->addWidget(f.new_angles, 1, 2, 1, 2);
  // The MC label is sized to fit the sample position text, so it does not resize as nudges change
  // it.
  f.midheaven->setMinimumWidth(f.midheaven->fontMetrics().horizontalAdvance(QStringLiteral("000 WWW 000")));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(f.ok);
  buttons->addWidget(f.cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(angles);
  layout->addLayout(buttons);

  // Tab follows the fields as they stand, the option buttons after the fields they belong to.
  QWidget* const tab_order[] = {f.event,    f.place,  f.zone_reading, f.month,      f.day,       f.year,
                                f.hour,     f.minute, f.am,           f.pm,         f.time_zone, f.long_deg,
                                f.long_min, f.east,   f.west,         f.lat_deg,    f.lat_min,   f.north,
                                f.south,    f.plus,   f.minus,        f.new_angles, f.ok,        f.cancel};
  // Each widget is chained to the next one. Qt's focus chain skips zone_reading while it is
  // hidden.
  for (std::size_t i = 1; i < std::size(tab_order); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);

  // The dialog closes only when the model took the data; otherwise it stays open with the messages
  // shown.
  connect(f.ok, &QPushButton::clicked, this, [this] {
    if (AcceptData()) accept();
  });
  connect(f.cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The data goes to the model first, so the angles shown come from the chart it has just
  // computed. The dialog stays open.
  connect(f.new_angles, &QPushButton::clicked, this, [this] {
    if (AcceptData()) ShowChartAngles();
  });
  connect(f.plus, &QPushButton::clicked, this, [this] { NudgeMidheaven(kMidheavenNudge); });
  connect(f.minus, &QPushButton::clicked, this, [this] { NudgeMidheaven(-kMidheavenNudge); });
  // These run on clicked, not toggled, so the setChecked calls in Fill never rewrite the zone
  // text.
  connect(f.east, &QRadioButton::clicked, this, [this] {
    fields_.time_zone->setText(Text(core::ZoneTextForHemisphere(Text(fields_.time_zone), false)));
  });
  connect(f.west, &QRadioButton::clicked, this, [this] {
    fields_.time_zone->setText(Text(core::ZoneTextForHemisphere(Text(fields_.time_zone), true)));
  });
  // Return in the hour field normalises it and warns when it is empty.
  connect(f.hour, &QLineEdit::returnPressed, this, [this] { FinishHourEditing(true); });

  connect(f.place, &PlaceField::placeChosen, this, &InputDialog::ChoosePlace);
  connect(f.place, &PlaceField::catalogUnavailable, this, &InputDialog::ShowPlaceListProblem);
  // activated fires only on a user choice. It copies the reading's hours text, stored as item
  // data, into the zone field; setText does not emit textEdited, so the named zone is kept.
  connect(f.zone_reading, &QComboBox::activated, this, [this](int index) {
    fields_.time_zone->setText(fields_.zone_reading->itemData(index).toString());
  });
  // The zone of a named zone follows the date and time.
  for (QLineEdit* edit : {f.month, f.day, f.year, f.hour, f.minute})
    connect(edit, &QLineEdit::textChanged, this, [this] { FollowNamedZone(); });
  // AM and PM are an exclusive pair, so watching pm alone catches a switch either way.
  connect(f.pm, &QRadioButton::toggled, this, [this] { FollowNamedZone(); });
  // The place and zone typed by hand.
  for (QLineEdit* edit : {f.time_zone, f.long_deg, f.long_min, f.lat_deg, f.lat_min})
    connect(edit, &QLineEdit::textEdited, this, &InputDialog::DropNamedZone);
  for (QRadioButton* button : {f.east, f.west, f.north, f.south})
    connect(button, &QRadioButton::clicked, this, &InputDialog::DropNamedZone);
}

// The form is read from the current fields, so the event, date and time survive and only the place
// fields are replaced.
void InputDialog::ChoosePlace(const core::Place& place) {
  core::ElectionForm form = Form();
  core::SetPlaceFields(place, form);
  Fill(form);
  fields_.place->setText(Text(core::PlaceLabel(place)));
  // Named gives nothing for a name the time-zone database lacks, and named_zone_ then stays empty,
  // so later edits follow nothing.
  named_zone_ = core::ClockZone::Named(place.zone);
  if (!named_zone_) {
    // A zone name the system's time-zone database lacks: the coordinates still hold.
    fields_.zone_note->setText(Text("The time zone " + place.zone + " of " + core::PlaceLabel(place) +
                                    " is not in the system's time-zone database: type its offset."));
    fields_.zone_note->show();
    fields_.zone_reading->hide();
    return;
  }
  FollowNamedZone();
}

// ZoneFieldAt gives nothing while the date or time is incomplete. Only the note is shown then, and
// the zone field is left as it is.
void InputDialog::FollowNamedZone(bool keep_zone_text) {
  if (!named_zone_) return;
  InputFields& f = fields_;
  const std::optional<core::ZoneField> zone = core::ZoneFieldAt(Form(), *named_zone_);
  f.zone_note->show();
  if (!zone) {
    f.zone_note->setText(
        Text(named_zone_->name() + ": the zone follows once the date and time are complete."));
    f.zone_reading->hide();
    return;
  }
  f.zone_note->setText(Text(zone->note));
  if (!keep_zone_text) f.time_zone->setText(Text(zone->text));
  f.zone_reading->clear();
  for (const core::ZoneReading& reading : zone->readings)
    f.zone_reading->addItem(Text(reading.label), Text(core::ZoneHoursText(reading.hours)));
  // findData gives -1 when no reading's hours text equals the zone field; the list then shows its
  // first entry.
  const int shown = f.zone_reading->findData(f.time_zone->text());
  f.zone_reading->setCurrentIndex(std::max(shown, 0));
  // The list appears only when the zone gives readings for the time entered.
  f.zone_reading->setVisible(!zone->readings.empty());
}

// The place text is cleared because the coordinates no longer come from a named place. Calling
// this with no named zone does nothing.
void InputDialog::DropNamedZone() {
  if (!named_zone_) return;
  named_zone_.reset();
  fields_.place->clear();
  fields_.zone_note->hide();
  fields_.zone_reading->hide();
}

void InputDialog::ShowPlaceListProblem(const QString& reason) {
  fields_.zone_note->setText(reason + QStringLiteral(" Type the time zone, longitude and latitude below."));
  fields_.zone_note->show();
}

// The setText calls emit textChanged, so a named zone is followed again. setChecked emits no
// clicked, so the hemisphere handlers stay silent.
void InputDialog::Fill(const core::ElectionForm& form) {
  InputFields& f = fields_;
  f.event->setText(Text(form.event));
  f.month->setText(Text(form.month));
  f.day->setText(Text(form.day));
  f.year->setText(Text(form.year));
  f.hour->setText(Text(form.hour));
  f.minute->setText(Text(form.minute));
  (form.is_pm ? f.pm : f.am)->setChecked(true);
  f.time_zone->setText(Text(form.time_zone));
  f.long_deg->setText(Text(form.long_deg));
  f.long_min->setText(Text(form.long_min));
  (form.is_west ? f.west : f.east)->setChecked(true);
  f.lat_deg->setText(Text(form.lat_deg));
  f.lat_min->setText(Text(form.lat_min));
  (form.is_south ? f.south : f.north)->setChecked(true);
}

// The fields are read as typed, with no checks; CheckElectionForm judges them.
core::ElectionForm InputDialog::Form() const {
  const InputFields& f = fields_;
  core::ElectionForm form;
  form.event = Text(f.event);
  form.month = Text(f.month);
  form.day = Text(f.day);
  form.year = Text(f.year);
  form.hour = Text(f.hour);
  form.minute = Text(f.minute);
  form.is_pm = f.pm->isChecked();
  form.time_zone = Text(f.time_zone);
  form.long_deg = Text(f.long_deg);
  form.long_min = Text(f.long_min);
  form.is_west = f.west->isChecked();
  form.lat_deg = Text(f.lat_deg);
  form.lat_min = Text(f.lat_min);
  form.is_south = f.south->isChecked();
  return form;
}

bool InputDialog::AcceptData() {
  // The hour is normalised first, so the check sees its final text and any P.M. it selects.
  FinishHourEditing(false);
  const core::FormCheck check = core::CheckElectionForm(Form(), model_.house_system());
  if (!check.input) {
    presenter_.ShowAll(check.notices);
    return false;
  }
  core::Outcome outcome;
  {
    // WaitCursor covers only the model's computation, so the cursor is back before any message
    // appears.
    WaitCursor wait;
    outcome = named_zone_ ? model_.SetElectionData(*check.input, model_.house_system(), *named_zone_)
                          : model_.SetElectionData(*check.input);
  }
  // Every notice is shown, whether the model took the data or refused it.
  presenter_.ShowAll(outcome.notices);
  if (!outcome.done) return false;
  // Once set, this stays true even if a later attempt fails.
  data_accepted_ = true;
  return true;
}

void InputDialog::ShowChartAngles() {
  if (!model_.has_chart()) return;
  ShowAngles(model_.chart().own_midheaven, model_.chart().own_ascendant);
}

void InputDialog::ShowAngles(double midheaven, double ascendant) {
  // The MC shown is kept, so successive nudges add up from it rather than from the chart.
  shown_midheaven_ = midheaven;
  fields_.midheaven->setText(Text(core::PositionText(midheaven)));
  fields_.ascendant->setText(Text(core::PositionText(ascendant)));
}

void InputDialog::NudgeMidheaven(double degrees) {
  if (!model_.has_chart()) return;
  const core::Chart& chart = model_.chart();
  // NormalizeDegrees keeps the nudged MC a normalised angle when a nudge crosses 0 or 360.
  const double midheaven = core::NormalizeDegrees(shown_midheaven_ + degrees);
  // The Ascendant uses the chart's obliquity and the latitude of the chart's input, not the fields
  // as typed now.
  ShowAngles(midheaven,
             core::AscendantForMidheaven(midheaven, chart.obliquity, core::LatitudeOf(chart.input)));
}

void InputDialog::FinishHourEditing(bool warn_if_empty) {
  // Rewriting the field or showing a message moves the focus: never handle that as new editing.
  if (finishing_hour_) return;
  // This guard stops the focus changes caused by setText, Show or setFocus from re-entering this
  // method.
  finishing_hour_ = true;
  // For example "13" gives "1" with P.M. selected, and "0" gives "12".
  const core::HourField hour = core::NormalizeHourField(Text(fields_.hour));
  if (hour.text.empty() && warn_if_empty) {
    presenter_.Show(core::WarningNotice(kEmptyHourMessage));
    // The focus goes back to the hour so the user can fill it in.
    fields_.hour->setFocus(Qt::OtherFocusReason);
  } else if (Text(fields_.hour) != hour.text) {
    fields_.hour->setText(Text(hour.text));
  }
  // This only ever selects P.M.; it never switches back to A.M.
  if (hour.selects_pm) fields_.pm->setChecked(true);
  finishing_hour_ = false;
}

bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit && event->type() == QEvent::FocusIn) {
    // Entering a field selects its text, so typing replaces it; after the click that placed the
    // cursor.
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  }
  if (edit == fields_.hour && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window coming up (a message box, a menu) does not end the editing. An empty hour
    // is named only when the user goes on to another field, not on the way to a button. The
    // handling waits until the focus has settled.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      // This reads the widget that is taking the focus; a button or another window makes to_field
      // false.
      QWidget* next = QApplication::focusWidget();
      const bool to_field = next && next->window() == this &&
                            (qobject_cast<QLineEdit*>(next) || qobject_cast<QRadioButton*>(next));
      // to_field is captured now, and the handling runs once the focus change is complete.
      QTimer::singleShot(0, this, [this, to_field] { FinishHourEditing(to_field); });
    }
  }
  // The event always goes on to its target; nothing is consumed here.
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvane::gui
