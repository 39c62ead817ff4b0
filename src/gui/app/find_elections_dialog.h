#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "app/election_search_runner.h"
#include "finder/election_search.h"
#include "model/election_model.h"
#include "model/election_search_form.h"
#include "output/message_presenter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace quorvane::gui {

// What the "Find Elections" window asks of the main window.
struct FindElectionsServices {
  core::ElectionModel* model = nullptr;
  MessagePresenter* presenter = nullptr;
  // Makes a found moment the election moment (the clock off) and shows it: the wheel and the
  // current report. False when it was refused (the user has been told).
  std::function<bool(const core::ChartInput& moment, const core::ClockZone& zone)> set_moment;
  // "Graph this day": the moment set as above, then the day scan of its day and the graph.
  std::function<void(const core::ChartInput& moment, const core::ClockZone& zone, bool with_angles)>
      graph_day;
  // Where "Export CSV..." writes, proposed `proposed`; nothing for Cancel. A save dialog unless a
  // test answers.
  std::function<std::optional<QString>(const QString& proposed, QWidget* parent)> choose_csv_file;
};

// The window's controls, for the code that drives it.
struct FindElectionsFields {
  QLabel* place = nullptr;         // the place and zone searched: those of the current election data
  QLineEdit* first_day = nullptr;  // YYYY-MM-DD
  QSpinBox* days = nullptr;
  QLineEdit* window_start = nullptr;
  QLineEdit* window_end = nullptr;
  std::array<QCheckBox*, 7> weekdays{};  // Monday first
  QCheckBox* with_angles = nullptr;
  std::array<QCheckBox*, 6> filters{};  // in the order of core::kFinderFilters
  QSpinBox* count = nullptr;
  QSpinBox* gap = nullptr;
  QPushButton* search = nullptr;
  QPushButton* cancel = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* status = nullptr;
  QTabWidget* tabs = nullptr;
  QTableView* results = nullptr;    // the best moments
  QTableView* days_best = nullptr;  // the best of each day
  QPushButton* show_moment = nullptr;
  QPushButton* graph_day = nullptr;
  QPushButton* export_csv = nullptr;
  QPushButton* close = nullptr;
};

// "Find Elections": searches days or weeks at the place and zone of the current election data for
// the best moments by the Cosmodynes score, held to the chosen filters. The search runs on a
// thread of its own with a progress bar and Cancel; a cancelled search changes nothing. The
// results are listed best first and can be sorted by any column; a double click (or "Show this
// moment") makes a moment the election moment, "Graph this day" scans its day, and "Export CSV..."
// writes the rows the command line's `find --csv` prints. The window is modeless and keeps its
// inputs and results while hidden.
class FindElectionsDialog : public QDialog {
  Q_OBJECT

 public:
  FindElectionsDialog(FindElectionsServices services, QWidget* parent = nullptr);
  ~FindElectionsDialog() override;

  const FindElectionsFields& fields() const { return fields_; }

  // Replaces the question "Export CSV..." asks (a save dialog); for tests.
  void setCsvFileChooser(
      std::function<std::optional<QString>(const QString& proposed, QWidget* parent)> choose) {
    services_.choose_csv_file = std::move(choose);
  }

  // The form as the fields hold it, and the fields set from a form.
  core::ElectionSearchForm Form() const;
  void SetForm(const core::ElectionSearchForm& form);

  // "Search": checks the form (a problem is told and nothing starts) and starts the search at the
  // place and zone of the current election data. False when it did not start.
  bool StartSearch();
  // "Cancel": stops the running search; the results shown stay.
  void CancelSearch();
  bool searching() const { return runner_.IsRunning(); }

  // The result shown, and the search it came from (none before the first finished search).
  const std::optional<core::FinderResult>& result() const { return result_; }

  // Makes the moment of a row of the results (or, with `day_table`, of the best of each day)
  // the election moment. `row` is a row of the table as it is sorted now.
  bool ShowMomentOfRow(int row, bool day_table = false);
  // "Graph this day" for the selected row of the table shown.
  void GraphSelectedDay();
  // "Export CSV...": true when the file was written.
  bool ExportCsv();

  // The place and zone line, read again from the election data.
  void RefreshPlace();

 signals:
  // A search ended (finished, cancelled or failed) and the window shows its outcome.
  void searchEnded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildLayout();
  void FollowSearchEnd();
  void SetSearching(bool searching);
  void FillTables();
  // What the status line says about the result shown.
  QString FoundText() const;
  // The status line; emphasised in bold.
  void ShowStatus(const QString& text, bool emphasised = false);
  void UpdateButtons();
  // The date and minute of a row of a table as sorted now; nothing when there is none.
  struct FoundMoment {
    core::CalendarDate date;
    int minute_of_day = 0;
  };
  std::optional<FoundMoment> MomentOfRow(int row, bool day_table) const;
  std::optional<FoundMoment> SelectedMoment() const;
  // Makes a found moment the election moment; false when there is none or a search runs.
  bool ShowMoment(const std::optional<FoundMoment>& moment);

  FindElectionsServices services_;
  FindElectionsFields fields_;
  ElectionSearchRunner runner_;
  QTimer progress_timer_;
  QStandardItemModel* results_model_ = nullptr;
  QSortFilterProxyModel* results_sorted_ = nullptr;
  QStandardItemModel* days_model_ = nullptr;
  QSortFilterProxyModel* days_sorted_ = nullptr;
  // The search running now, and the one whose result is shown, with the zone it read times in.
  std::optional<core::ElectionSearch> running_search_;
  core::ClockZone running_zone_;
  std::optional<core::ElectionSearch> shown_search_;
  core::ClockZone shown_zone_;
  std::optional<core::FinderResult> result_;
};

}  // namespace quorvane::gui
