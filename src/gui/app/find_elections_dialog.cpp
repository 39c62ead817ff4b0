/*
 * Collects the search for elections from the form's fields, checks it against the current election
 * data, runs it on ElectionSearchRunner's thread and shows what it found in two sortable tables,
 * best moments and the best of each day. A timer polls the runner's progress while a search runs,
 * and the runner's finished signal ends the run in FollowSearchEnd. result_, shown_search_ and
 * shown_zone_ are always replaced together from a successful search, so showing, graphing and
 * exporting use the search that produced the tables, not the form as edited since. A failed or
 * cancelled search leaves the previous result shown.
 */
#include "app/find_elections_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/character_filter.h"
#include "engine/body_names.h"
#include "finder/found_election_text.h"
#include "output/checked_save_file.h"
#include "scan/day_scan.h"

namespace quorvane::gui {
namespace {

constexpr int kProgressSteps = 1000;
constexpr int kProgressInterval = 100;  // milliseconds between looks at a running search's progress
// Upper bound of the number-of-results spin box.
constexpr int kMostResults = 100;
// Sort role of both proxies; each cell keeps a typed key there, so the rank and score sort as
// numbers rather than as their text.
constexpr int kSortRole = Qt::UserRole;
// MomentOfRow reads it back through the proxy, so the lookup holds whatever order the user sorted
// into.
constexpr int kMomentRole = Qt::UserRole + 1;  // the row's date and minute, on its first column
// Used by the header handler in BuildLayout so that the score column sorts descending when first
// chosen.
constexpr int kScoreColumn = 3;                // of the best moments; of the best of each day: 2

// The weekday boxes are reached with Tab; the access keys serve the other fields, each once.
constexpr const char* kWeekdayShort[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The filters' captions, in the order of core::kFinderFilters.
constexpr const char* kFilterCaptions[] = {
    "Moon &void of course",
    "Moon in the Via &Combusta (15 Libra to 15 Scorpio)",
    "Moon com&bust or under the Sun's beams",
    "Ascendant in the first or &last 3 degrees of its sign",
    "Saturn in the &1st or 7th house",
    "Any stricture or warning of the Basics re&port",
};

// Passes the length explicitly, since a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row's key for a moment: date and minute, so that any sort can find it again.
QVariant MomentKey(const core::CalendarDate& date, int minute_of_day) {
  // Year, month, day and minute, in that order; MomentOfRow accepts only a list of exactly four.
  return QVariantList{date.year, date.month, date.day, minute_of_day};
}

// A read-only cell whose shown text and sort key may differ: a date cell shows "2027-01-05 Tue"
// but sorts by its key.
QStandardItem* Cell(const QString& text, const QVariant& sort_key) {
  auto* item = new QStandardItem(text);
  item->setData(sort_key, kSortRole);
  item->setEditable(false);
  return item;
}

// Right-aligned, for ranks and scores.
QStandardItem* NumberCell(const QString& text, const QVariant& sort_key) {
  QStandardItem* item = Cell(text, sort_key);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The date with its weekday: "2027-01-05 Tue".
QString DateCellText(const core::CalendarDate& date) {
  // DayOfWeek indexes kWeekdayShort directly, so it must give 0..6 with 0 for Monday.
  return Text(core::IsoDateText(date)) + QLatin1Char(' ') +
         QLatin1String(kWeekdayShort[core::DayOfWeek(date)]);
}

// A read-only view that selects whole rows, one at a time, and sorts through the proxy; rows are
// the font's height plus 8 pixels.
QTableView* ResultTable(QWidget* parent, QSortFilterProxyModel* sorted) {
  auto* table = new QTableView(parent);
  table->setModel(sorted);
  table->setSortingEnabled(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setAlternatingRowColors(true);
  return table;
}

// The proxy sorts by kSortRole instead of the display text.
QSortFilterProxyModel* SortedModel(QStandardItemModel* model, QObject* parent) {
  auto* sorted = new QSortFilterProxyModel(parent);
  sorted->setSourceModel(model);
  sorted->setSortRole(kSortRole);
  return sorted;
}

// 1 gives "1 day", 3 gives "3 days".
QString DaysText(int days) { return days == 1 ? QObject::tr("1 day") : QObject::tr("%1 days").arg(days); }

// The default file chooser: nothing when the user cancels or no file is selected; "csv" is
// appended to a name typed without a suffix.
std::optional<QString> ChooseCsvFileWithDialog(const QString& proposed, QWidget* parent) {
  QFileDialog dialog(parent, QObject::tr("Export the Results"), proposed,
                     QObject::tr("CSV files (*.csv);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

// When the services bring no file chooser, the dialog's own QFileDialog is used. The first day is
// taken from the current election data's date; the other fields keep ElectionSearchForm's
// defaults. The timer is only started while a search runs.
FindElectionsDialog::FindElectionsDialog(FindElectionsServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
  setWindowTitle(tr("Find Elections"));
  if (!services_.choose_csv_file) services_.choose_csv_file = ChooseCsvFileWithDialog;
  BuildLayout();
  core::ElectionSearchForm form;
  const core::ChartInput& input = services_.model->input();
  form.first_day = core::IsoDateText({input.year, input.month, input.day});
  SetForm(form);
  progress_timer_.setInterval(kProgressInterval);
  connect(&progress_timer_, &QTimer::timeout, this,
          [this] { fields_.progress->setValue(static_cast<int>(runner_.Progress() * kProgressSteps)); });
  connect(&runner_, &ElectionSearchRunner::finished, this, &FindElectionsDialog::FollowSearchEnd);
  // Sets the starting enabled state: inputs on, Cancel off, result buttons off until there is a
  // result.
  SetSearching(false);
}

FindElectionsDialog::~FindElectionsDialog() = default;

void FindElectionsDialog::BuildLayout() {
  FindElectionsFields& f = fields_;
  f.place = new QLabel(this);
  f.place->setWordWrap(true);
  // A line edit that accepts only the given characters and at most as many as the widest text has
  // ("0000-00-00" allows 10); its width fits that text plus two digits and 16 pixels.
  auto text_field = [this](const QString& characters, const QString& widest, const QString& tip) {
    auto* edit = new QLineEdit(this);
    edit->setValidator(new CharacterFilter(characters, edit));
    edit->setMaxLength(static_cast<int>(widest.size()));
    edit->setToolTip(tip);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(widest + QStringLiteral("00")) + 16);
    return edit;
  };
  f.first_day = text_field(QStringLiteral("0123456789-"), QStringLiteral("0000-00-00"),
                           tr("The first local date searched, YYYY-MM-DD"));
  f.days = new QSpinBox(this);
  // At least one day, at most kMostSearchDays.
  f.days->setRange(1, core::kMostSearchDays);
  f.window_start = text_field(QStringLiteral("0123456789:"), QStringLiteral("00:00"),
                              tr("Local clock time, HH:MM (00:00 to 23:59)"));
  // The end allows 24:00 where the start stops at 23:59.
  f.window_end = text_field(
      QStringLiteral("0123456789:"), QStringLiteral("00:00"),
      tr("Local clock time, HH:MM (00:00 to 24:00); before the start the window runs past midnight"));
  for (int day = 0; day < 7; ++day) f.weekdays[day] = new QCheckBox(tr(kWeekdayShort[day]), this);
  f.with_angles = new QCheckBox(
      tr("Score with the &Ascendant and MC (as \"Graph\"; without them as \"Graph - no angles\")"), this);
  // The filter boxes take their captions by index, so kFilterCaptions must hold one caption for
  // each box, in the order of core::kFinderFilters that Form and SetForm use.
  for (std::size_t i = 0; i < f.filters.size(); ++i) {
    f.filters[i] = new QCheckBox(tr(kFilterCaptions[i]), this);
    f.filters[i]->setToolTip(tr("Excludes every moment for which the Basics report says so"));
  }
  f.count = new QSpinBox(this);
  f.count->setRange(1, kMostResults);
  f.gap = new QSpinBox(this);
  // From no gap up to a whole day in minutes.
  f.gap->setRange(0, core::kMinutesPerDay);
  f.gap->setSuffix(tr(" minutes"));
  f.search = new QPushButton(tr("&Search"), this);
  // Enter in the form starts a search.
  f.search->setDefault(true);
  f.cancel = new QPushButton(tr("Cancel"), this);
  f.progress = new QProgressBar(this);
  f.progress->setRange(0, kProgressSteps);
  f.progress->setValue(0);
  f.status = new QLabel(this);
  f.status->setWordWrap(true);
  // Plain text, so that file names and failure messages shown here are never read as markup.
  f.status->setTextFormat(Qt::PlainText);

  // Nine columns, in the order that FillTables builds each row.
  results_model_ = new QStandardItemModel(0, 9, this);
  results_model_->setHorizontalHeaderLabels({tr("#"), tr("Date"), tr("Time"), tr("Score"), tr("Moon in"),
                                             tr("Moon's next aspect"), tr("Passed"), tr("Adds most"),
                                             tr("Takes most")});
  results_sorted_ = SortedModel(results_model_, this);
  days_model_ = new QStandardItemModel(0, 3, this);
  days_model_->setHorizontalHeaderLabels({tr("Date"), tr("Time"), tr("Score")});
  days_sorted_ = SortedModel(days_model_, this);
  f.results = ResultTable(this, results_sorted_);
  f.days_best = ResultTable(this, days_sorted_);
  f.tabs = new QTabWidget(this);
  f.tabs->addTab(f.results, tr("Best mom&ents"));
  f.tabs->addTab(f.days_best, tr("Best of eac&h day"));
  f.show_moment = new QPushButton(tr("Show this &moment"), this);
  f.show_moment->setToolTip(
      tr("Makes the selected moment the election moment (a double click does the same)"));
  f.graph_day = new QPushButton(tr("&Graph this day"), this);
  f.export_csv = new QPushButton(tr("E&xport CSV..."), this);
  f.close = new QPushButton(tr("Close"), this);

  // The inputs.
  auto* when = new QGroupBox(tr("When"), this);
  auto* when_layout = new QGridLayout(when);
  auto* first_day_label = new QLabel(tr("&First day:"), when);
  // The label's access key moves the focus to its field.
  first_day_label->setBuddy(f.first_day);
  auto* days_label = new QLabel(tr("&Days:"), when);
  days_label->setBuddy(f.days);
  auto* window_label = new QLabel(tr("Daily &window from"), when);
  window_label->setBuddy(f.window_start);
  when_layout->addWidget(first_day_label, 0, 0);
  when_layout->addWidget(f.first_day, 0, 1);
  when_layout->addWidget(days_label, 0, 2);
  when_layout->addWidget(f.days, 0, 3);
  auto* window_row = new QHBoxLayout;
  window_row->addWidget(f.window_start);
  window_row->addWidget(new QLabel(tr("to"), when));
  window_row->addWidget(f.window_end);
  window_row->addWidget(new QLabel(tr("local time (24:00 is midnight at the day's end)"), when));
  window_row->addStretch();
  when_layout->addWidget(window_label, 1, 0);
  when_layout->addLayout(window_row, 1, 1, 1, 4);
  auto* weekday_row = new QHBoxLayout;
  for (QCheckBox* box : f.weekdays) weekday_row->addWidget(box);
  weekday_row->addStretch();
  when_layout->addWidget(new QLabel(tr("Weekdays:"), when), 2, 0);
  when_layout->addLayout(weekday_row, 2, 1, 1, 4);
  when_layout->setColumnStretch(4, 1);

  auto* judged = new QGroupBox(tr("Score and filters"), this);
  auto* judged_layout = new QVBoxLayout(judged);
  judged_layout->addWidget(f.with_angles);
  judged_layout->addWidget(new QLabel(tr("Leave out every moment with:"), judged));
  auto* filter_grid = new QGridLayout;
  // Filters fill columns of three: the first three go in column 0, the next three in column 1.
  for (std::size_t i = 0; i < f.filters.size(); ++i)
    filter_grid->addWidget(f.filters[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
  judged_layout->addLayout(filter_grid);
  auto* count_row = new QHBoxLayout;
  auto* count_label = new QLabel(tr("Number of &results:"), judged);
  count_label->setBuddy(f.count);
  auto* gap_label = new QLabel(tr("at least"), judged);
  gap_label->setBuddy(f.gap);
  count_row->addWidget(count_label);
  count_row->addWidget(f.count);
  count_row->addWidget(gap_label);
  count_row->addWidget(f.gap);
  count_row->addWidget(new QLabel(tr("apart"), judged));
  count_row->addStretch();
  judged_layout->addLayout(count_row);

  auto* run_row = new QHBoxLayout;
  run_row->addWidget(f.search);
  run_row->addWidget(f.cancel);
  run_row->addWidget(f.progress, 1);

  auto* result_buttons = new QHBoxLayout;
  result_buttons->addWidget(f.show_moment);
  result_buttons->addWidget(f.graph_day);
  result_buttons->addWidget(f.export_csv);
  result_buttons->addStretch();
  result_buttons->addWidget(f.close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(f.place);
  layout->addWidget(when);
  layout->addWidget(judged);
  layout->addLayout(run_row);
  layout->addWidget(f.status);
  layout->addWidget(f.tabs, 1);
  layout->addLayout(result_buttons);
  resize(1100, 760);

  connect(f.search, &QPushButton::clicked, this, &FindElectionsDialog::StartSearch);
  connect(f.cancel, &QPushButton::clicked, this, &FindElectionsDialog::CancelSearch);
  connect(f.close, &QPushButton::clicked, this, &QDialog::close);
  // The row is the proxy's row, which MomentOfRow also reads through the proxy.
  connect(f.results, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { ShowMomentOfRow(index.row(), false); });
  connect(f.days_best, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { ShowMomentOfRow(index.row(), true); });
  connect(f.show_moment, &QPushButton::clicked, this, [this] { ShowMoment(SelectedMoment()); });
  connect(f.graph_day, &QPushButton::clicked, this, &FindElectionsDialog::GraphSelectedDay);
  connect(f.export_csv, &QPushButton::clicked, this, &FindElectionsDialog::ExportCsv);
  // The result buttons follow the current tab and the current row of either table.
  connect(f.tabs, &QTabWidget::currentChanged, this, &FindElectionsDialog::UpdateButtons);
  for (QTableView* table : {f.results, f.days_best}) {
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FindElectionsDialog::UpdateButtons);
  }
  // The highest score first when the score column is chosen.
  const std::pair<QTableView*, int> score_columns[] = {{f.results, kScoreColumn},
                                                       {f.days_best, kScoreColumn - 1}};
  for (const auto& score_column : score_columns) {
    QTableView* table = score_column.first;
    const int column = score_column.second;
    QHeaderView* header = table->horizontalHeader();
    // previous keeps the sort column after each click, so only a click that moves the sort onto
    // the score column forces descending order (highest first); further clicks on it toggle as
    // usual. Starting at -1, the very first click on the score column also sorts descending.
    connect(header, &QHeaderView::sectionClicked, this, [table, column, previous = -1](int clicked) mutable {
      if (clicked == column && previous != column) table->sortByColumn(column, Qt::DescendingOrder);
      previous = table->horizontalHeader()->sortIndicatorSection();
    });
  }
}

// Takes the fields as typed, only trimmed; parsing and range checks are left to CheckSearchForm.
core::ElectionSearchForm FindElectionsDialog::Form() const {
  const FindElectionsFields& f = fields_;
  core::ElectionSearchForm form;
  form.first_day = f.first_day->text().trimmed().toStdString();
  form.day_count = f.days->value();
  form.window_start = f.window_start->text().trimmed().toStdString();
  form.window_end = f.window_end->text().trimmed().toStdString();
  for (int day = 0; day < 7; ++day) form.weekdays[day] = f.weekdays[day]->isChecked();
  form.with_angles = f.with_angles->isChecked();
  for (std::size_t i = 0; i < f.filters.size(); ++i) {
    // Each checked box adds its filter to the excluded set.
    if (f.filters[i]->isChecked()) form.excluded.Add(core::kFinderFilters[i]);
  }
  form.gap_minutes = f.gap->value();
  form.count = f.count->value();
  return form;
}

// The reverse of Form: every field is set from the form.
void FindElectionsDialog::SetForm(const core::ElectionSearchForm& form) {
  FindElectionsFields& f = fields_;
  f.first_day->setText(Text(form.first_day));
  f.days->setValue(form.day_count);
  f.window_start->setText(Text(form.window_start));
  f.window_end->setText(Text(form.window_end));
  for (int day = 0; day < 7; ++day) f.weekdays[day]->setChecked(form.weekdays[day]);
  f.with_angles->setChecked(form.with_angles);
  for (std::size_t i = 0; i < f.filters.size(); ++i)
    f.filters[i]->setChecked(form.excluded.Has(core::kFinderFilters[i]));
  f.gap->setValue(form.gap_minutes);
  f.count->setValue(form.count);
}

// The current election data may change while the dialog is open, so the place is shown anew on
// each show and before each search.
void FindElectionsDialog::RefreshPlace() {
  const core::ElectionModel& model = *services_.model;
  fields_.place->setText(tr("Place and zone of the current election data: %1")
                             .arg(Text(core::SearchPlaceText(model.input(), model.clock_zone()))));
}

// Refuses while a search runs. The form is checked against the current data, zone and house
// system; a problem is shown as a warning and nothing starts. The checked search and zone are kept
// as running_search_ and running_zone_ until the search ends, and the runner gets a detached copy
// of the model's state.
bool FindElectionsDialog::StartSearch() {
  if (runner_.IsRunning()) return false;
  RefreshPlace();
  const core::ElectionModel& model = *services_.model;
  const core::SearchFormCheck check =
      core::CheckSearchForm(Form(), model.input(), model.clock_zone(), model.house_system());
  if (!check.search) {
    services_.presenter->Show(core::WarningNotice(check.problem));
    return false;
  }
  running_search_ = check.search;
  running_zone_ = model.clock_zone();
  // If the runner refuses, the dialog stays in its idle state.
  if (!runner_.Start(model.DetachElectionSearch(*check.search))) return false;
  SetSearching(true);
  ShowStatus(tr("Searching %1...").arg(DaysText(check.search->day_count)));
  return true;
}

// Only asks the runner to stop; it stops at its next progress report, and FollowSearchEnd then
// finds a cancelled result.
void FindElectionsDialog::CancelSearch() {
  if (!runner_.IsRunning()) return;
  runner_.Cancel();
  ShowStatus(tr("Cancelling..."));
}

// While searching, every input, Search and the tabs are disabled, so the form and the shown table
// cannot change under the run; Cancel is enabled only then. The bar restarts from 0 either way.
void FindElectionsDialog::SetSearching(bool searching) {
  FindElectionsFields& f = fields_;
  for (QWidget* input : std::initializer_list<QWidget*>{f.first_day, f.days, f.window_start, f.window_end,
                                                        f.with_angles, f.count, f.gap, f.search, f.tabs}) {
    input->setEnabled(!searching);
  }
  for (QCheckBox* box : f.weekdays) box->setEnabled(!searching);
  for (QCheckBox* box : f.filters) box->setEnabled(!searching);
  f.cancel->setEnabled(searching);
  f.progress->setValue(0);
  if (searching) {
    progress_timer_.start();
  } else {
    progress_timer_.stop();
  }
  UpdateButtons();
}

// Three endings: a failure or a cancel keeps result_, shown_search_ and shown_zone_ of the search
// before; only a finished search replaces all three together. running_search_ is cleared in every
// case, and searchEnded is emitted after the buttons and focus are updated.
void FindElectionsDialog::FollowSearchEnd() {
  SetSearching(false);
  if (const std::optional<std::string>& failure = runner_.failure()) {
    ShowStatus(tr("The search failed; the results shown are those of the search before."));
    services_.presenter->Show(core::ErrorNotice("The search for elections failed: " + *failure + "."));
  } else if (runner_.result().cancelled) {
    ShowStatus(result_ ? tr("Search cancelled; the results shown are those of the search before.")
                       : tr("Search cancelled."));
  } else {
    // The timer was stopped and the bar reset to 0 above, so it is set full only for a search that
    // finished.
    fields_.progress->setValue(kProgressSteps);
    result_ = runner_.result();
    shown_search_ = running_search_;
    shown_zone_ = running_zone_;
    FillTables();
    // Bold when no moment passed the filters.
    ShowStatus(FoundText(), result_->elections.empty());
  }
  running_search_.reset();
  UpdateButtons();
  // Enter goes on searching or showing, never closes the window.
  if (result_ && !result_->elections.empty()) {
    fields_.results->setFocus();
  } else {
    fields_.search->setFocus();
  }
  emit searchEnded();
}

// Bold or normal as asked; the font is reset on every call.
void FindElectionsDialog::ShowStatus(const QString& text, bool emphasised) {
  QFont font = fields_.status->font();
  font.setBold(emphasised);
  fields_.status->setFont(font);
  fields_.status->setText(text);
}

// Uses shown_search_ and shown_zone_, so it describes the shown tables; it needs result_ and
// shown_search_ set. One election gives "The best moment of 7 days"; five give "The 5 best moments
// of 7 days, at least 30 minutes apart", followed by the place.
QString FindElectionsDialog::FoundText() const {
  const QString days = DaysText(shown_search_->day_count);
  const QString place = Text(core::SearchPlaceText(shown_search_->place, shown_zone_));
  if (result_->elections.empty()) {
    QString text =
        tr("No moment in the daily window of the %1 searched passes the filters (at %2).").arg(days, place);
    if (!result_->best_per_day.empty()) text += tr(" The best of each day, over whole days, is on its tab.");
    return text;
  }
  const QString found = result_->elections.size() == 1
                            ? tr("The best moment of %1").arg(days)
                            : tr("The %1 best moments of %2, at least %3 minutes apart")
                                  .arg(result_->elections.size())
                                  .arg(days)
                                  .arg(shown_search_->gap_minutes);
  return found + tr(", at %1. Double-click one to make it the election moment.").arg(place);
}

// Rebuilds both models from result_. Ranks count from 1 in the order of result_->elections; each
// cell gets a typed sort key (rank and minute as integers, score as double, text columns as their
// text).
void FindElectionsDialog::FillTables() {
  const core::BodyNames& names = services_.model->names();
  results_model_->removeRows(0, results_model_->rowCount());
  int rank = 0;
  for (const core::FoundElection& e : result_->elections) {
    ++rank;
    const core::ContributionLists contributions = core::ContributionListsOf(e, names, ", ");
    const QString date_key = Text(core::IsoDateText(e.date));
    QList<QStandardItem*> row = {
        NumberCell(QString::number(rank), rank),
        Cell(DateCellText(e.date), date_key),
        Cell(Text(core::ClockText(e.minute_of_day)), e.minute_of_day),
        NumberCell(Text(core::ScanValueText(e.score)), static_cast<double>(e.score)),
        Cell(Text(core::SignName(e.moon_sign)), e.moon_sign),
        Cell(Text(e.moon_next_aspect), Text(e.moon_next_aspect)),
        Cell(Text(core::FilterListText(e.passed, ", ")), Text(core::FilterListText(e.passed, ", "))),
        Cell(Text(contributions.adding), Text(contributions.adding)),
        Cell(Text(contributions.taking), Text(contributions.taking)),
    };
    // The date sorts with its time: the moment's order.
    row[1]->setData(date_key + QLatin1Char(' ') + Text(core::ClockText(e.minute_of_day)), kSortRole);
    // Only the first column carries the moment, which is the column MomentOfRow reads.
    row[0]->setData(MomentKey(e.date, e.minute_of_day), kMomentRole);
    results_model_->appendRow(row);
  }
  days_model_->removeRows(0, days_model_->rowCount());
  // The day table has no rank: its columns are date, time and score.
  for (const core::DayBest& best : result_->best_per_day) {
    QList<QStandardItem*> row = {
        Cell(DateCellText(best.date), Text(core::IsoDateText(best.date))),
        Cell(Text(core::ClockText(best.minute_of_day)), best.minute_of_day),
        NumberCell(Text(core::ScanValueText(best.score)), static_cast<double>(best.score)),
    };
    row[0]->setData(MomentKey(best.date, best.minute_of_day), kMomentRole);
    days_model_->appendRow(row);
  }
  // Best first, as found; the user sorts by any column.
  fields_.results->sortByColumn(0, Qt::AscendingOrder);
  // On the day table column 0 is the date, so it starts in date order.
  fields_.days_best->sortByColumn(0, Qt::AscendingOrder);
  fields_.results->resizeColumnsToContents();
  fields_.days_best->resizeColumnsToContents();
  // The first row of each table is selected, so a moment is at hand as soon as the results show.
  if (!result_->elections.empty()) fields_.results->selectRow(0);
  if (!result_->best_per_day.empty()) fields_.days_best->selectRow(0);
}

// Maps a proxy row to its moment: nothing without a shown search, for a row out of range or for a
// key that is not four values. A key of 2027, 1, 5, 570 gives 2027-01-05 at minute 570.
std::optional<FindElectionsDialog::FoundMoment> FindElectionsDialog::MomentOfRow(int row,
                                                                                 bool day_table) const {
  const QSortFilterProxyModel* sorted = day_table ? days_sorted_ : results_sorted_;
  if (!shown_search_ || row < 0 || row >= sorted->rowCount()) return std::nullopt;
  const QVariantList key = sorted->index(row, 0).data(kMomentRole).toList();
  if (key.size() != 4) return std::nullopt;
  return FoundMoment{{key[0].toInt(), key[1].toInt(), key[2].toInt()}, key[3].toInt()};
}

// Reads the current row of the table on the current tab.
std::optional<FindElectionsDialog::FoundMoment> FindElectionsDialog::SelectedMoment() const {
  const bool day_table = fields_.tabs->currentWidget() == fields_.days_best;
  const QModelIndex current = (day_table ? fields_.days_best : fields_.results)->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return MomentOfRow(current.row(), day_table);
}

bool FindElectionsDialog::ShowMomentOfRow(int row, bool day_table) {
  return ShowMoment(MomentOfRow(row, day_table));
}

// Refused while a search runs. The election input is built from the shown search with the row's
// date and minute, and the shown search's zone goes with it; the result is whatever set_moment
// returns.
bool FindElectionsDialog::ShowMoment(const std::optional<FoundMoment>& moment) {
  if (runner_.IsRunning() || !moment) return false;
  return services_.set_moment(core::ElectionInputAt(*shown_search_, moment->date, moment->minute_of_day),
                              shown_zone_);
}

// The day is graphed with or without the angles as the shown search was scored.
void FindElectionsDialog::GraphSelectedDay() {
  if (runner_.IsRunning()) return;
  const std::optional<FoundMoment> moment = SelectedMoment();
  if (!moment) return;
  services_.graph_day(core::ElectionInputAt(*shown_search_, moment->date, moment->minute_of_day), shown_zone_,
                      shown_search_->with_angles);
}

// Needs a shown result, which always comes with shown_search_. The proposed name lies in the user
// folder and carries the shown search's first day, as "elections-2027-01-05.csv". A write failure
// is shown as an error notice, and the status is left unchanged.
bool FindElectionsDialog::ExportCsv() {
  if (!result_) return false;
  const std::filesystem::path proposed =
      services_.model->folder().user / ("elections-" + core::IsoDateText(shown_search_->first_day) + ".csv");
  const std::optional<QString> file =
      services_.choose_csv_file(QString::fromStdString(proposed.string()), this);
  if (!file) return false;
  QString error;
  const std::string csv = core::FinderResultCsv(*result_, services_.model->names());
  if (!WriteFileChecked(*file, QByteArray::fromStdString(csv), &error)) {
    services_.presenter->Show(core::ErrorNotice(
        (tr("The results could not be written to %1: %2. Nothing was written.").arg(*file, error))
            .toStdString()));
    return false;
  }
  ShowStatus(tr("The results were written to %1.").arg(*file));
  return true;
}

// All three buttons are off while a search runs; showing and graphing also need a current row on
// the current tab, exporting a shown result.
void FindElectionsDialog::UpdateButtons() {
  const bool idle = !runner_.IsRunning();
  const bool has_moment = idle && SelectedMoment().has_value();
  fields_.show_moment->setEnabled(has_moment);
  fields_.graph_day->setEnabled(has_moment);
  fields_.export_csv->setEnabled(idle && result_.has_value());
}

// The place shown follows the current data each time the dialog opens.
void FindElectionsDialog::showEvent(QShowEvent* event) {
  RefreshPlace();
  QDialog::showEvent(event);
}

void FindElectionsDialog::closeEvent(QCloseEvent* event) {
  // A search nobody waits for is stopped.
  CancelSearch();
  QDialog::closeEvent(event);
}

// Escape reaches reject without a close event, so the running search is cancelled here too.
void FindElectionsDialog::reject() {
  CancelSearch();
  QDialog::reject();
}

}  // namespace quorvane::gui
