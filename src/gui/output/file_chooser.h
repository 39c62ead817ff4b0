#pragma once

#include <QDialog>
#include <QStringList>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace quorvane::gui {

// "Select a File": a folder tree and the list of the chosen folder's files matching the
// patterns in any letter case, with "Select" and "Cancel". Run it modally (exec()); then
// result() is the chosen file, the preset when Select was pressed with nothing highlighted,
// or empty after Cancel (or closing the window).
class FileChooser : public QDialog {
  Q_OBJECT

 public:
  // Opens on `start_folder` (the folder of the current orb file, say), listing the files that
  // match `patterns` ({"*.ORB"}), with the result preset to `preset_path` and its file
  // highlighted when exactly one entry has that name.
  FileChooser(const QString& start_folder, const QStringList& patterns, const QString& preset_path,
              QWidget* parent = nullptr);

  QString result() const { return result_; }
  QString folder() const { return folder_; }
  // Lists another folder; nothing is highlighted in it.
  void setFolder(const QString& folder);

  QListWidget* fileList() const { return file_list_; }
  QTreeView* folderTree() const { return folder_tree_; }
  QPushButton* selectButton() const { return select_button_; }
  QPushButton* cancelButton() const { return cancel_button_; }

 public slots:
  void select();
  void cancel();
  void reject() override;

 private:
  void FillFileList();

  QStringList patterns_;
  QString preset_;
  QString result_;
  QString folder_;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* folder_tree_ = nullptr;
  QLabel* folder_label_ = nullptr;
  QListWidget* file_list_ = nullptr;
  QPushButton* select_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
};

}  // namespace quorvane::gui
