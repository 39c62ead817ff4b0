/*
 * A line edit that completes city names from the shared PlaceCatalog and turns the typed text into
 * one place. Typing runs UpdateCompletions, which searches the database and fills the popup.
 * Activating an entry or pressing Enter puts a label in the field and runs ChooseTyped, which
 * emits placeChosen only when LookUp finds exactly one place. Lookup problems go to the notifier,
 * while a missing database is signalled once per field through catalogUnavailable.
 */
#include "places/place_field.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QStringListModel>

namespace quorvane::gui {
namespace {

// Entries the completion list shows at most: the largest cities of that beginning.
constexpr std::size_t kMostCompletions = 12;
// Places a message names at most.
constexpr std::size_t kMostNamed = 8;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Names at most eight places, each on its own indented line, with "..." when there are more. Ten
// places give eight lines and then "...".
std::string NamedPlaces(const std::vector<core::Place>& places) {
  std::string text;
  for (std::size_t i = 0; i < places.size() && i < kMostNamed; ++i)
    text += "\n   " + core::PlaceLabel(places[i]);
  if (places.size() > kMostNamed) text += "\n   ...";
  return text;
}

// An ambiguous result lists the places found. Otherwise, any places the lookup carries are listed
// after the not-found sentence.
std::string LookupProblem(const std::string& query, const core::PlaceLookup& lookup) {
  if (lookup.outcome == core::PlaceLookup::Outcome::kAmbiguous) {
    return std::to_string(lookup.places.size()) + " places are called \"" + query +
           "\". Choose one from the list, or add its region or country after a comma:" +
           NamedPlaces(lookup.places);
  }
  std::string problem = "There is no place called \"" + query + "\" in the place list.";
  if (!lookup.places.empty()) problem += " Names that begin so:" + NamedPlaces(lookup.places);
  return problem;
}

}  // namespace

PlaceField::PlaceField(PlaceCatalog& catalog, core::Notifier& notifier, QWidget* parent)
    : QLineEdit(parent), catalog_(catalog), notifier_(notifier) {
  setPlaceholderText(tr("Type a city, such as Seattle"));
  completions_ = new QStringListModel(this);
  auto* completer = new QCompleter(completions_, this);
  // The list is already the matching places: accents and qualifiers are matched by the database.
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setMaxVisibleItems(static_cast<int>(kMostCompletions));
  setCompleter(completer);
  connect(this, &QLineEdit::textEdited, this, &PlaceField::UpdateCompletions);
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& label) {
    setText(label);
    ChooseTyped();
  });
}

const core::PlaceDatabase* PlaceField::Database() {
  const core::PlaceDatabase* database = catalog_.Database();
  // unavailable_said_ limits the signal to this field's first failure, while the catalog itself
  // tries loading only once.
  if (!database && !unavailable_said_) {
    unavailable_said_ = true;
    emit catalogUnavailable(Text(catalog_.Problem()));
  }
  return database;
}

void PlaceField::UpdateCompletions(const QString& text) {
  QStringList labels;
  // Blank or whitespace-only text clears the list without touching the database.
  if (!text.trimmed().isEmpty()) {
    if (const core::PlaceDatabase* database = Database()) {
      for (const core::Place& place : database->Search(text.toStdString(), kMostCompletions))
        labels.append(Text(core::PlaceLabel(place)));
    }
  }
  completions_->setStringList(labels);
  // An empty list hides the popup. A non-empty one opens only while the field has focus, so
  // calling this from code does not pop it up over another widget.
  if (labels.isEmpty()) {
    completer()->popup()->hide();
  } else if (hasFocus()) {
    completer()->complete();
  }
}

QStringList PlaceField::Completions() const { return completions_->stringList(); }

std::optional<core::Place> PlaceField::LookUp() {
  const std::string query = text().trimmed().toStdString();
  // Whitespace-only text gives nullopt without any message.
  if (query.empty()) return std::nullopt;
  const core::PlaceDatabase* database = Database();
  if (!database) {
    // Unlike the one-time signal, every lookup without a database warns again through the
    // notifier.
    notifier_.Notify(core::WarningNotice(catalog_.Problem() +
                                         " Type the longitude, latitude and time zone in their fields."));
    return std::nullopt;
  }
  const core::PlaceLookup lookup = database->Find(query);
  // Only kFound returns a place, the front of the list. Every other outcome warns and returns
  // nullopt.
  if (lookup.outcome == core::PlaceLookup::Outcome::kFound) return lookup.places.front();
  notifier_.Notify(core::WarningNotice(LookupProblem(query, lookup)));
  return std::nullopt;
}

void PlaceField::ChooseTyped() {
  if (const std::optional<core::Place> place = LookUp()) {
    // The field is set to the place's full label before placeChosen is emitted.
    setText(Text(core::PlaceLabel(*place)));
    emit placeChosen(*place);
  }
}

void PlaceField::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Enter chooses the place (the one highlighted in the list, if any), never the window's
  // default button.
  QAbstractItemView* list = completer()->popup();
  if (list->isVisible()) {
    // A highlighted entry replaces the typed text. With none highlighted, the typed text is looked
    // up as it stands.
    if (list->currentIndex().isValid()) setText(list->currentIndex().data().toString());
    list->hide();
  }
  ChooseTyped();
  event->accept();
}

}  // namespace quorvane::gui
