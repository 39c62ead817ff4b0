#pragma once

#include <functional>
#include <optional>

#include "engine/clock.h"
#include "places/place.h"
#include "places/place_catalog.h"
#include "settings/text_file_editor.h"

class QLabel;

namespace quorvane::gui {

// What "Choose home city" works with: the place database, the clock whose present moment gives
// the zone's offset now, and the question that picks the city (HomeCityDialog unless a test
// answers it).
struct HomeCityServices {
  PlaceCatalog* places = nullptr;
  const core::Clock* clock = nullptr;
  std::function<std::optional<core::Place>(PlaceCatalog&, core::Notifier&, QWidget*)> choose_city;
};

// The options editor: OPTIONS.OPT as text (caption "Edit: OPTIONS.OPT"), with "&Save",
// "Restore Default Settings", "Choose &home city..." and "&Quit".
class OptionsEditor : public TextFileEditor {
  Q_OBJECT

 public:
  // Opens the editor on `options_path` (the writable OPTIONS.OPT) with `master_path`
  // (OPTIONS.MST) for the defaults. When OPTIONS.OPT cannot be read the user is told
  // "OPTIONS.OPT File Not Found" and nothing opens (nullptr). The window is not shown yet.
  static OptionsEditor* Open(const QString& options_path, const QString& master_path,
                             core::Notifier& notifier, QWidget* parent = nullptr);

  QPushButton* restoreButton() const { return restore_button_; }
  QPushButton* homeCityButton() const { return home_city_button_; }
  QLabel* noteLabel() const { return note_; }

  // Gives "Choose home city" its place database and clock; until then it says it has none.
  void setHomeCityServices(HomeCityServices services);

  // "Choose home city...": asks for a city and writes it into the text (see applyHomeCity).
  void chooseHomeCity();

  // Writes `place` into the text as the home place: options 18 to 24 (the zone's offset at the
  // clock's present moment, read as the zone's local time, and the coordinates) and line 131 (the
  // zone's name); every other line stays as it is. The file changes only when the user saves.
  // False, after telling the user why, when the text has too few lines or the zone cannot be used.
  bool applyHomeCity(const core::Place& place);

  // "Restore Default Settings": copies OPTIONS.MST over OPTIONS.OPT and shows the result. The
  // options in memory stay as they are until Save. A missing OPTIONS.MST or a failed copy
  // changes nothing and is told.
  void restoreDefaults();

 signals:
  // OPTIONS.OPT was written: reload the options and rebuild the main window's caption.
  void optionsSaved();

 protected:
  void announceSaved() override { emit optionsSaved(); }

 private:
  OptionsEditor(const QString& options_path, const QString& master_path, const EditorText& loaded,
                core::Notifier& notifier, QWidget* parent);

  QString master_path_;
  QPushButton* restore_button_ = nullptr;
  QPushButton* home_city_button_ = nullptr;
  QLabel* note_ = nullptr;
  HomeCityServices home_city_;
  bool applying_home_city_ = false;
};

}  // namespace quorvane::gui
