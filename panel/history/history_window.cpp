#include "panel/history/history_window.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "panel/history/history_list_model.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/usb_drive.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_box.h"

namespace kelvor::history_window {
namespace {

using history::ShutdownSortOrder;
using platform::ControlKind;

constexpr unsigned kTextHistoryTitle = 427;
constexpr unsigned kTextSortByWarning = 429;
constexpr unsigned kTextSortByDateTime = 430;
constexpr unsigned kTextSortByNode = 431;
constexpr unsigned kTextExportFirstHalf = 434;
constexpr unsigned kTextExportSecondHalf = 435;
constexpr unsigned kTextShowHelpFile = 3;
constexpr unsigned kTextExit = 145;
constexpr unsigned kTextNoRowSelected = 471;
constexpr unsigned kTextNoRowSelectedCaption = 472;

// The English captions are replaced from the language when the window opens.
constexpr platform::ControlTemplate kControls[] = {
    {kHistoryList, ControlKind::kListView, "", 4, 4, 352, 150},
    {kHistorySortByWarning, ControlKind::kPushButton, "SORT BY WARNING", 4, 160, 80, 24,
     kTextSortByWarning},
    {kHistorySortByDateTime, ControlKind::kPushButton, "SORT BY DATE/TIME", 88, 160, 80, 24,
     kTextSortByDateTime},
    {kHistorySortByNode, ControlKind::kPushButton, "SORT BY    NODE ID", 172, 160, 80, 24,
     kTextSortByNode},
    {kHistorySortedByWarning, ControlKind::kRadioButton, "Sorted by warning.", 4, 188, 84, 10,
     kTextSortByWarning},
    {kHistorySortedByDateTime, ControlKind::kRadioButton, "Sorted by date/time.", 88, 188, 84, 10,
     kTextSortByDateTime},
    {kHistorySortedByNode, ControlKind::kRadioButton, "Sorted by node id.", 172, 188, 84, 10,
     kTextSortByNode},
    {kHistoryClear, ControlKind::kPushButton, "CLEAR HISTORY", 260, 160, 96, 24},
    {kHistoryExport, ControlKind::kPushButton,
     "COPY TO USB FLASH CARD AS \"DryerShutdownHistory.txt\"", 4, 204, 248, 22},
    {kHistoryShowHelp, ControlKind::kPushButton, "Show Help File", 260, 204, 46, 22,
     kTextShowHelpFile},
    {kHistoryExit, ControlKind::kPushButton, "EXIT", 310, 204, 46, 22, kTextExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kHistoryWindow,
                                             360,
                                             230,
                                             "Shutdown History",
                                             "System",
                                             8,
                                             kControls,
                                             kTextHistoryTitle};

constexpr int kColumnWidths[] = {325, 90, 90, 90};
// How often the window thread looks whether the export has finished.
constexpr int kExportLookMillis = 20;

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;
}

int IndicatorOf(ShutdownSortOrder order) {
  switch (order) {
    case ShutdownSortOrder::kByWarning:
      return kHistorySortedByWarning;
    case ShutdownSortOrder::kByNode:
      return kHistorySortedByNode;
    case ShutdownSortOrder::kByTime:
      break;
  }
  return kHistorySortedByDateTime;
}

}  // namespace

std::pair<uint8_t, uint8_t> ShutdownIdsOfText(std::u16string_view text) {
  auto digit = [&](size_t i) { return i < text.size() ? HexDigit(text[i]) : 0; };
  return {static_cast<uint8_t>(digit(0) * 16 + digit(1)),
          static_cast<uint8_t>(digit(2) * 16 + digit(3))};
}

HistoryWindow::HistoryWindow(QWidget* owner, kit::PanelContext& context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
      context_(context),
      rows_(new HistoryListModel(context.history, this)) {
  // The indicators only show the sort; the buttons choose it.
  for (int indicator : {kHistorySortedByWarning, kHistorySortedByDateTime, kHistorySortedByNode}) {
    control(indicator)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  setControlText(kHistoryExport,
                 QString("%1 %2").arg(kit::Tr(context.texts, kTextExportFirstHalf),
                                      kit::Tr(context.texts, kTextExportSecondHalf)));
  control(kHistoryClear)->hide();

  // The panel's list and button font is smaller than the caption's: the columns hold a date or
  // a node name in their 90 pixels, the sort buttons their two words.
  const QFont small = platform::PanelFont(platform::FontFace::kTahoma, 13, 400);
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setFont(small);

  // The four columns are made once; a clear only refills the rows.
  QTreeView* view = list();
  view->setModel(rows_);
  view->header()->setStretchLastSection(false);
  for (int c = 0; c < 4; ++c) view->setColumnWidth(c, kColumnWidths[c]);
  // Scrolling (by the bar, or to a row chosen) brings other rows into sight: they are read
  // before the list draws them.
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ReadShownRows(); });

  Refill(ShutdownSortOrder::kByTime);
  MarkSort(ShutdownSortOrder::kByTime);
  centreOverOwner();
}

QTreeView* HistoryWindow::list() const {
  return qobject_cast<QTreeView*>(control(kHistoryList));
}

void HistoryWindow::Refill(ShutdownSortOrder order) {
  order_ = order;
  // A history that cannot be read leaves the list as it was.
  rows_->Reload(order);
}

void HistoryWindow::ReadShownRows() {
  QTreeView* view = list();
  const QModelIndex top = view->indexAt(QPoint(0, 0));
  if (!top.isValid()) return;
  const int rowHeight = std::max(1, view->visualRect(top).height());
  rows_->ShowRows(top.row(), view->viewport()->height() / rowHeight + 1);
}

void HistoryWindow::MarkSort(ShutdownSortOrder order) {
  for (int indicator : {kHistorySortedByWarning, kHistorySortedByDateTime, kHistorySortedByNode}) {
    qobject_cast<QAbstractButton*>(control(indicator))->setAutoExclusive(false);
    qobject_cast<QAbstractButton*>(control(indicator))->setChecked(indicator == IndicatorOf(order));
  }
}

void HistoryWindow::CountExitHeld() {
  const bool held = qobject_cast<QAbstractButton*>(control(kHistoryExit))->isDown();
  if (!held) {
    exitGesture_ = kClearGestureSeconds;
  } else if (exitGesture_ > 0) {
    --exitGesture_;
  }
}

void HistoryWindow::onCommand(int id) {
  platform::CeDialog::onCommand(id);
  // While the export runs the window draws on, but takes no other command.
  if (exporting_) return;
  switch (id) {
    case kHistorySortByWarning:
    case kHistorySortByDateTime:
    case kHistorySortByNode: {
      const ShutdownSortOrder order = id == kHistorySortByWarning ? ShutdownSortOrder::kByWarning
                                      : id == kHistorySortByNode  ? ShutdownSortOrder::kByNode
                                                                  : ShutdownSortOrder::kByTime;
      Refill(order);
      MarkSort(order);
      break;
    }
    case kHistoryShowHelp:
      ShowHelpOfSelectedRow();
      break;
    case kHistoryExport:
      AskForExport();
      break;
    case kHistoryExit:
      if (exitGesture_ == 0) {
        OfferClear();
      } else {
        accept();
      }
      break;
    default:
      break;
  }
}

void HistoryWindow::ShowHelpOfSelectedRow() {
  const QModelIndexList selected = list()->selectionModel()->selectedRows();
  const int row = selected.isEmpty() ? -1 : selected.front().row();
  std::u16string chosen;
  if (row >= 0) {
    // A row chosen and then scrolled out of sight may have left the rows held: its block is
    // read for its text, then the block of the rows in sight again.
    rows_->ShowRows(row, 1);
    if (const history::ShutdownListRow* held = rows_->HeldRow(row)) chosen = held->shutdownId;
    ReadShownRows();
  }
  if (chosen.empty()) {
    platform::ShowMessageBox(this, kit::Tr(context_.texts, kTextNoRowSelected),
                             kit::Tr(context_.texts, kTextNoRowSelectedCaption),
                             platform::BoxButtons::kOkCancel);
    return;
  }
  const auto [node, warning] = ShutdownIdsOfText(chosen);
  kit::PanelState& help = context_.state;
  help.helpNodeId = node;
  help.helpWarningId = warning;
  // The mark keeps the help's own check from closing a help that no current warning asks for.
  help.helpOpenedByHistory = 1;
  const bool shown = kit::RunDialog(link::DialogId::kWarningHelp, this, context_);
  help.helpOpenedByHistory = 0;
  if (!shown) {
    std::fprintf(stderr, "KelvorDryer: the warning help (dialog %d) is not in this program\n",
                 link::DialogId::kWarningHelp);
  }
}

bool HistoryWindow::RunQuestion(int resource) {
  std::unique_ptr<platform::CeDialog> question = kit::MakeDialog(resource, this, context_);
  return question && question->exec() == QDialog::Accepted;
}

void HistoryWindow::AskForExport() {
  if (!platform::IsMountedDrive(context_.fs, history::kUsbDriveFolder)) {
    // Yes asks again once this question has closed, as the export button would: with the drive
    // still missing the same question comes back, never one over the other.
    if (RunQuestion(link::DialogId::kNoUsbDrive)) {
      QTimer::singleShot(0, this, [this] { sendCommand(kHistoryExport); });
    }
    return;
  }
  if (RunQuestion(link::DialogId::kExportHistory)) Export();
}

void HistoryWindow::Export() {
  // The export reads every record and writes the drive: on its own thread, so that this window
  // and the screen behind it go on drawing. Commands wait until it is done. The worker only
  // sets a flag (no Qt call off the window thread); the window thread looks at it.
  exporting_ = true;
  history::HistoryResult result;
  std::atomic<bool> done{false};
  history::ShutdownHistory& store = context_.history;
  const int language = context_.texts.GetLanguageIndex();
  std::thread worker([&store, &result, &done, language] {
    result = store.ExportShutdownHistory(language);
    done.store(true, std::memory_order_release);
  });
  QEventLoop wait;
  QTimer look;
  look.setInterval(kExportLookMillis);
  connect(&look, &QTimer::timeout, &wait, [&] {
    if (done.load(std::memory_order_acquire)) wait.quit();
  });
  look.start();
  wait.exec();
  worker.join();
  exporting_ = false;
  if (!result.ok()) {
    platform::ShowMessageBox(this, QString::fromStdString(result.message), QString(),
                             platform::BoxButtons::kOk);
  }
}

void HistoryWindow::OfferClear() {
  // The window stays; the gesture must be made again for another offer.
  exitGesture_ = kClearGestureAfterOffer;
  if (!RunQuestion(link::DialogId::kClearHistory)) return;
  const history::HistoryResult cleared = context_.history.ClearShutdownHistory();
  if (!cleared.ok() && !cleared.message.empty()) {
    platform::ShowMessageBox(this, QString::fromStdString(cleared.message), QString(),
                             platform::BoxButtons::kOk);
  }
  // The sort indicators stay as they were.
  Refill(ShutdownSortOrder::kByTime);
}

kit::DialogMaker MakeHistoryWindow;
std::unique_ptr<platform::CeDialog> MakeHistoryWindow(QWidget* owner, kit::PanelContext& context) {
  return std::make_unique<HistoryWindow>(owner, context);
}

}  // namespace kelvor::history_window
