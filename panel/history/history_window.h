#pragma once
// The shutdown history window (dialog 197): every recorded shutdown in a list of four columns
// (read from the history as the rows come into sight),
// sorted three ways, each list shown in its order reversed (by date/time: the newest first).
// "Show Help File" opens the warning help of the selected row; the export button copies the
// history onto the USB flash drive after a question. Holding EXIT for five seconds of the 1 s
// tick and then releasing it offers to clear the history instead of closing the window.

#include <string_view>
#include <utility>

#include "panel/kit/panel_context.h"
#include "panel/main_screen/warning_help_dialog.h"
#include "panel/model/history/shutdown_history.h"
#include "platform/widgets/ce_dialog.h"

class QTreeView;

namespace kelvor::history_window {

class HistoryListModel;

inline constexpr int kHistoryList = 1380;
inline constexpr int kHistorySortByWarning = 1381;
inline constexpr int kHistorySortByDateTime = 1382;
inline constexpr int kHistorySortByNode = 1383;
inline constexpr int kHistorySortedByWarning = 1384;
inline constexpr int kHistorySortedByDateTime = 1385;
inline constexpr int kHistorySortedByNode = 1386;
inline constexpr int kHistoryExport = 1387;
inline constexpr int kHistoryShowHelp = 1388;
inline constexpr int kHistoryExit = 1389;
inline constexpr int kHistoryClear = 1390;  // in the template, never shown

// Seconds EXIT is held before its release offers the clear; the count after the offer.
inline constexpr int kClearGestureSeconds = 5;
inline constexpr int kClearGestureAfterOffer = 10;

// Node id and warning id from the four hex digits a shutdown text begins with ("0E0B": 14, 11).
// Only 0-9 and A-F count; any other character, or a missing one, counts as 0.
std::pair<uint8_t, uint8_t> ShutdownIdsOfText(std::u16string_view text);

class HistoryWindow : public platform::CeDialog {
  Q_OBJECT
 public:
  HistoryWindow(QWidget* owner, kit::PanelContext& context);

  // The 1 s tick: a second with EXIT held down counts the gesture down to 0, any other second
  // starts it again.
  void CountExitHeld();

  QTreeView* list() const;
  history::ShutdownSortOrder sortOrder() const { return order_; }
  bool exporting() const { return exporting_; }

 protected:
  void onCommand(int id) override;

 private:
  void Refill(history::ShutdownSortOrder order);
  // Reads the rows that the list shows now, when they are not held yet.
  void ReadShownRows();
  void MarkSort(history::ShutdownSortOrder order);
  void ShowHelpOfSelectedRow();
  void AskForExport();
  void Export();
  void OfferClear();
  // Opens a dialog by its resource number over this window; true when it closed with Yes.
  bool RunQuestion(int resource);

  kit::PanelContext context_;
  history::ShutdownSortOrder order_ = history::ShutdownSortOrder::kByTime;
  HistoryListModel* rows_;
  int exitGesture_ = kClearGestureSeconds;
  bool exporting_ = false;
};

}  // namespace kelvor::history_window
