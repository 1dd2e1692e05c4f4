/*
 * Feeds a table view from a mark of the whole list and one block of rows read from the history.
 * The mark gives the row count, so the view can scroll over rows that are not held, and data()
 * answers from the block alone. blockFirst_ and block_ belong together: HeldRow finds a row by its
 * distance from blockFirst_, so both change only after a successful read.
 */
#include "panel/history/history_list_model.h"

#include <algorithm>
#include <limits>

namespace kelvor::history_window {
namespace {

constexpr int kColumns = 4;
constexpr const char* kHeaders[kColumns] = {"Shutdown ID", "Node ID", "Date", "Time"};

}  // namespace

HistoryListModel::HistoryListModel(history::ShutdownHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history) {}

bool HistoryListModel::Reload(history::ShutdownSortOrder order) {
  history::ShutdownListMark mark;
  if (!history_.MarkShutdownList(mark).ok()) return false;
  // A list longer than a view can count is shown up to its limit.
  mark.rows = std::min<uint64_t>(mark.rows, std::numeric_limits<int>::max());
  history::ShutdownList first;
  if (!history_.FillShutdownRows(mark, order, 0, kBlockRows, first).ok()) return false;
  // Both reads have succeeded by now, so a failure above leaves the old list whole. The reset
  // tells views that count and order change together; they drop their selection.
  beginResetModel();
  order_ = order;
  mark_ = mark;
  blockFirst_ = 0;
  block_.swap(first);
  endResetModel();
  return true;
}

void HistoryListModel::ShowRows(int firstShown, int shownCount) {
  const uint64_t first = static_cast<uint64_t>(std::max(firstShown, 0));
  // The end is capped at the row count, so a short list or its last rows can count as held.
  const uint64_t end =
      std::min<uint64_t>(first + static_cast<uint64_t>(std::max(shownCount, 1)), mark_.rows);
  if (first >= blockFirst_ && end <= blockFirst_ + block_.size()) return;
  // With rows 0 to 127 held, showing 12 rows from 120 ends at 132, so a new block starts at 88.
  // The comparison keeps the unsigned subtraction from wrapping: a first row of 20 starts the
  // block at 0.
  ReadBlock(first > static_cast<uint64_t>(kRowsAbove) ? first - kRowsAbove : 0);
}

bool HistoryListModel::ReadBlock(uint64_t first) {
  history::ShutdownList rows;
  if (!history_.FillShutdownRows(mark_, order_, first, kBlockRows, rows).ok()) return false;
  blockFirst_ = first;
  block_.swap(rows);
  // An empty block has no last row to name. Otherwise the signal makes views redraw these rows,
  // without the reset that would lose the selection.
  if (!block_.empty()) {
    emit dataChanged(index(static_cast<int>(blockFirst_), 0),
                     index(static_cast<int>(blockFirst_ + block_.size() - 1), kColumns - 1),
                     {Qt::DisplayRole});
  }
  return true;
}

const history::ShutdownListRow* HistoryListModel::HeldRow(int row) const {
  // A negative row must be turned away before the cast, which would make it a huge number.
  if (row < 0) return nullptr;
  const uint64_t r = static_cast<uint64_t>(row);
  if (r < blockFirst_ || r >= blockFirst_ + block_.size()) return nullptr;
  return &block_[r - blockFirst_];
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
  // Rows have no children, which a tree view asks about. The count fits an int because Reload
  // capped it.
  return parent.isValid() ? 0 : static_cast<int>(mark_.rows);
}

int HistoryListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole) return {};
  const history::ShutdownListRow* row = HeldRow(index.row());
  if (!row) return {};
  switch (index.column()) {
    case 0:
      return QString::fromStdU16String(row->shutdownId);
    case 1:
      return QString::fromStdU16String(row->nodeId);
    case 2:
      return QString::fromStdU16String(row->date);
    case 3:
      return QString::fromStdU16String(row->time);
    default:
      return {};
  }
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumns) {
    return {};
  }
  return QString::fromUtf8(kHeaders[section]);
}

}  // namespace kelvor::history_window
