/*
 * Implements a modal folder-and-file picker. The tree's current index drives setFolder, which
 * refills the file list from FilesMatching, and select() turns the highlighted entry into result_
 * through ChosenPath. result_ starts as the preset and is emptied by reject(), so Cancel and
 * closing both leave it empty.
 */
#include "output/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "output/file_choice.h"

namespace quorvane::gui {

FileChooser::FileChooser(const QString& start_folder, const QStringList& patterns, const QString& preset_path,
                         QWidget* parent)
    : QDialog(parent), patterns_(patterns), preset_(preset_path), result_(preset_path) {
  setWindowTitle(QStringLiteral("Select a File"));
  folders_ = new QFileSystemModel(this);
  // The tree shows folders and drives only; files are listed in file_list_.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  folder_tree_ = new QTreeView(this);
  folder_tree_->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) folder_tree_->hideColumn(column);
  folder_tree_->header()->hide();
  folder_label_ = new QLabel(this);
  folder_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  file_list_ = new QListWidget(this);
  select_button_ = new QPushButton(QStringLiteral("Select"), this);
  select_button_->setDefault(true);
  cancel_button_ = new QPushButton(QStringLiteral("Cancel"), this);

  auto* lists = new QHBoxLayout;
  lists->addWidget(folder_tree_, 3);
  lists->addWidget(file_list_, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(select_button_);
  buttons->addWidget(cancel_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folder_label_);
  layout->addLayout(lists);
  layout->addLayout(buttons);
  resize(640, 420);

  connect(select_button_, &QPushButton::clicked, this, &FileChooser::select);
  connect(cancel_button_, &QPushButton::clicked, this, &FileChooser::cancel);
  connect(file_list_, &QListWidget::itemDoubleClicked, this, &FileChooser::select);
  // Invalid indexes are ignored, so the list keeps the last folder.
  connect(folder_tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) setFolder(folders_->filePath(current));
          });

  const QModelIndex start = folders_->index(start_folder);
  if (start.isValid()) {
    folder_tree_->setCurrentIndex(start);
    folder_tree_->scrollTo(start);
    // The tree reads folders in the background: show the start folder again once its parent is
    // read, since only then does it have its final place in the tree.
    const QString parent_folder = QFileInfo(folders_->filePath(start)).absolutePath();
    // A throwaway QObject owns the connection, so deleting it after the first matching
    // directoryLoaded also disconnects the handler.
    auto* once = new QObject(this);
    connect(folders_, &QFileSystemModel::directoryLoaded, once,
            [this, parent_folder, once](const QString& loaded) {
              if (loaded != parent_folder) return;
              // Deferred to the next event-loop pass so the view has laid out the newly read rows.
              // It scrolls to folder_, the folder shown at that moment, which need not be the
              // start folder.
              QTimer::singleShot(0, this, [this] {
                folder_tree_->scrollTo(folders_->index(folder_), QAbstractItemView::PositionAtCenter);
              });
              once->deleteLater();
            });
  }
  // When the tree has already switched to this same path, setFolder's equality check skips a
  // second refill; either way, the file list ends up filled.
  setFolder(start_folder);
  const int row = PreselectedRow(FilesMatching(folder_, patterns_), preset_);
  if (row >= 0) file_list_->setCurrentRow(row);
}

void FileChooser::setFolder(const QString& folder) {
  // A repeat of the current folder is ignored, so its highlighted file is kept.
  if (folder == folder_) return;
  folder_ = folder;
  folder_label_->setText(QDir::toNativeSeparators(folder));
  FillFileList();
}

void FileChooser::FillFileList() {
  file_list_->clear();
  file_list_->addItems(FilesMatching(folder_, patterns_));
  // Leaves nothing current or selected, so Select returns the preset until the user picks a file.
  file_list_->setCurrentRow(-1);
  file_list_->clearSelection();
}

void FileChooser::select() {
  // A current item without a selection counts as nothing highlighted.
  const QListWidgetItem* highlighted =
      file_list_->selectedItems().isEmpty() ? nullptr : file_list_->currentItem();
  result_ = ChosenPath(folder_, highlighted ? highlighted->text() : QString(), preset_);
  accept();
}

void FileChooser::cancel() { reject(); }

void FileChooser::reject() {
  result_.clear();
  QDialog::reject();
}

}  // namespace quorvane::gui
