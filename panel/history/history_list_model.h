#pragma once
// The rows of the shutdown history window, read from the history as they come into sight: the
// list knows how many rows it has and holds only a block of them around the ones shown, so that
// opening and scrolling cost the same for a hundred records as for a hundred thousand.
//
// Rows are read when the window asks for them (Reload, ShowRows), never while the list
// draws: a row outside the block is drawn empty until its block has been read.

#include <QAbstractTableModel>
#include <cstdint>

#include "panel/model/history/shutdown_history.h"

namespace kelvor::history_window {

class HistoryListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Rows read at a time: the list shows about a dozen, the rest is room to scroll both ways.
  static constexpr int kBlockRows = 128;
  // Rows of the block above the first one shown.
  static constexpr int kRowsAbove = 32;

  HistoryListModel(history::ShutdownHistory& history, QObject* parent);

  // Takes the list anew as it stands, in this order, and reads its first rows. False when the
  // history cannot be read; the list is then left as it was.
  bool Reload(history::ShutdownSortOrder order);
  // The list now shows `shownCount` rows from `firstShown`: reads a block around them unless
  // they are held already.
  void ShowRows(int firstShown, int shownCount);

  // The row as listed, when it is in the block held; nullptr otherwise.
  const history::ShutdownListRow* HeldRow(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  bool ReadBlock(uint64_t first);

  history::ShutdownHistory& history_;
  history::ShutdownSortOrder order_ = history::ShutdownSortOrder::kByTime;
  history::ShutdownListMark mark_;
  uint64_t blockFirst_ = 0;
  history::ShutdownList block_;
};

}  // namespace kelvor::history_window
