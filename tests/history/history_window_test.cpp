// The shutdown history window (197): its list, sorts, help, export and the hidden clear, driven
// as the operator drives it, with the 1 s tick run by the test.
#include "panel/history/history_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include "panel/app/dialog_registry.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"
#include "support/usb_mount.h"

namespace kelvor::history_window {
namespace {

using history::ShutdownRecord;

// Answers the questions the window opens while a test step runs: each time a dialog of the
// given resource is open it gets the next scripted command (No when the script has run out),
// and every dialog seen is noted.
class QuestionAnswers {
 public:
  // A zero interval timer fires whenever an event loop runs, also the nested loop of a modal
  // dialog. That is how Look gets to answer a dialog while the click that opened it has not yet
  // returned.
  QuestionAnswers() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(0);
  }
  // Answers for the same resource are used in the order they were added; the order between
  // different resources does not matter.
  void Answer(int resource, int command) { script_.push_back({resource, command}); }
  // Called when a dialog of this resource opens, before it is answered.
  std::function<void(int)> onOpen;
  const std::vector<int>& seen() const { return seen_; }

 private:
  void Look() {
    for (int resource : {link::DialogId::kClearHistory, link::DialogId::kExportHistory,
                         link::DialogId::kNoUsbDrive, link::DialogId::kWarningHelp}) {
      platform::CeDialog* d = platform::CeDialog::OpenDialog(resource);
      // A dialog that exists but is not yet shown is left for a later timer shot.
      if (!d || !d->isVisible()) continue;
      seen_.push_back(resource);
      // Runs before the answer is sent, so a test can change what the answer will act on, such as
      // plugging in the drive before Yes.
      if (onOpen) onOpen(resource);
      // Stands for no scripted answer, so a scripted command must not be negative.
      int command = -1;
      for (auto it = script_.begin(); it != script_.end(); ++it) {
        if (it->first == resource) {
          command = it->second;
          // Erasing invalidates the iterator, so the command is copied out first and the loop is
          // left at once.
          script_.erase(it);
          break;
        }
      }
      if (command < 0) {
        d->reject();
      } else {
        d->sendCommand(command);
      }
      // One dialog per timer shot: the answer may have closed this one or opened another, so the
      // next shot looks them all up afresh.
      return;
    }
  }
  QTimer timer_;
  std::vector<std::pair<int, int>> script_;
  std::vector<int> seen_;
};

// Commands of the buttons in the question dialogs. They must match what those dialogs take, or a
// scripted answer would not press the button a test means.
constexpr int kClearYes = 1468, kClearNo = 1469;
constexpr int kExportYes = 1473;
constexpr int kNoDriveYes = 1477, kNoDriveNo = 1478;

// Tests fill panel->history first and then call Open, because an open window does not take in new
// records until a sort button is clicked.
class HistoryWindowTest : public kelvor::testing::PanelFixture {
 protected:
  kit::PanelContext& Context() { return main().context(); }
  void Record(std::u16string text, std::u16string node, platform::LocalTime t) {
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // record missing.
    ASSERT_TRUE(
        panel->history.RecordShutdown(ShutdownRecord{std::move(text), std::move(node), t}).ok());
  }
  // Recorded oldest first, while both the shutdown numbers and the node names fall from record to
  // record. The newest first list is therefore the exact reverse of the lists by warning and by
  // node.
  void RecordThree() {
    Record(u"0E0B LOW GAS PRESSURE", u"MAIN I/O", {2026, 10, 3, 7, 5, 0});
    Record(u"0305 HIGH LIMIT", u"FAN/HEATER #2", {2026, 10, 4, 13, 30, 0});
    Record(u"0201 FLAME FAILURE", u"FAN/HEATER #1", {2026, 10, 5, 0, 15, 0});
  }
  // The window as the view selection window opens it, through the registry.
  HistoryWindow& Open() {
    const kit::DialogEntry* entry = app::FindDialog(link::DialogId::kHistoryWindow);
    EXPECT_NE(entry, nullptr);
    context_.emplace(Context());
    // A second Open in the same test destroys the window of the first one here, so a reference
    // returned earlier must not be used afterwards.
    dialog_ = entry->make(&main(), *context_);
    // The registry hands out the base class; the cast checks that its entry for this number really
    // makes a HistoryWindow.
    auto* window = dynamic_cast<HistoryWindow*>(dialog_.get());
    EXPECT_NE(window, nullptr);
    window->show();
    // Lets the pending show and layout events run before a test reads the list or its geometry.
    QCoreApplication::processEvents();
    return *window;
  }
  // What the list shows in a column, from its first row.
  std::vector<QString> Column(HistoryWindow& w, int column) {
    // Suits short lists only: the model gives empty texts for rows far from those in sight, as the
    // long history test shows.
    std::vector<QString> out;
    const QAbstractItemModel* rows = w.list()->model();
    for (int i = 0; i < rows->rowCount(); ++i)
      out.push_back(rows->data(rows->index(i, column)).toString());
    return out;
  }
  static int RowCount(HistoryWindow& w) { return w.list()->model()->rowCount(); }
  static QAbstractButton* Button(HistoryWindow& w, int id) {
    return qobject_cast<QAbstractButton*>(w.control(id));
  }
  size_t RecordCount() {
    // Asks the stored history and not the list, so a test can tell a cleared history from a list
    // that was merely emptied.
    uint64_t n = 0;
    EXPECT_TRUE(panel->history.CountShutdownRecords(n).ok());
    return n;
  }

  // Declared before dialog_, so at the end of a test the window goes first and the context it was
  // made with is still there.
  std::optional<kit::PanelContext> context_;
  std::unique_ptr<platform::CeDialog> dialog_;
};

TEST_F(HistoryWindowTest, OpensWithFourColumnsNewestFirstSortedByDateTime) {
  RecordThree();
  HistoryWindow& w = Open();
  ASSERT_EQ(w.list()->model()->columnCount(), 4);
  const QStringList headers{"Shutdown ID", "Node ID", "Date", "Time"};
  const int widths[] = {325, 90, 90, 90};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(w.list()->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    EXPECT_EQ(w.list()->columnWidth(c), widths[c]);
  }
  EXPECT_EQ(Column(w, 0), (std::vector<QString>{"0201 FLAME FAILURE", "0305 HIGH LIMIT",
                                                "0E0B LOW GAS PRESSURE"}));
  EXPECT_EQ(Column(w, 2), (std::vector<QString>{"Oct 05, 2026", "Oct 04, 2026", "Oct 03, 2026"}));
  // Covers the edges of the 12-hour clock: 00:15 becomes 12:15 AM, 13:30 becomes 1:30 PM, and 7:05
  // gets no leading zero.
  EXPECT_EQ(Column(w, 3), (std::vector<QString>{"12:15 AM", "1:30 PM", "7:05 AM"}));
  EXPECT_TRUE(Button(w, kHistorySortedByDateTime)->isChecked());
  EXPECT_FALSE(w.control(kHistoryClear)->isVisible());
}

TEST_F(HistoryWindowTest, EachSortButtonListsItsOrderReversedAndMarksOnlyItsIndicator) {
  RecordThree();
  HistoryWindow& w = Open();
  struct Case {
    int button;
    int indicator;
    std::vector<QString> texts;
  };
  // Date and time comes last because the window opens in that order: its click has to bring the
  // order back, not just leave it. The first two cases expect the same list, and the next test
  // tells those two sorts apart.
  const Case cases[] = {
      {kHistorySortByWarning,
       kHistorySortedByWarning,
       {"0E0B LOW GAS PRESSURE", "0305 HIGH LIMIT", "0201 FLAME FAILURE"}},
      {kHistorySortByNode,
       kHistorySortedByNode,  // MAIN I/O > FAN/HEATER #2 > FAN/HEATER #1
       {"0E0B LOW GAS PRESSURE", "0305 HIGH LIMIT", "0201 FLAME FAILURE"}},
      {kHistorySortByDateTime,
       kHistorySortedByDateTime,
       {"0201 FLAME FAILURE", "0305 HIGH LIMIT", "0E0B LOW GAS PRESSURE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Button(w, c.button)->click();
    EXPECT_EQ(Column(w, 0), c.texts);
    for (int indicator :
         {kHistorySortedByWarning, kHistorySortedByDateTime, kHistorySortedByNode}) {
      EXPECT_EQ(Button(w, indicator)->isChecked(), indicator == c.indicator) << indicator;
    }
  }
}

// Where node order and warning order disagree.
TEST_F(HistoryWindowTest, SortByNodeAndByWarningDiffer) {
  // The record with the lower shutdown number has the higher node name, so the two descending
  // sorts must put different rows on top.
  Record(u"0201 B", u"MAIN I/O", {2026, 10, 3, 7, 5, 0});
  Record(u"0E0B A", u"FAN/HEATER #1", {2026, 10, 4, 7, 5, 0});
  HistoryWindow& w = Open();
  Button(w, kHistorySortByWarning)->click();
  EXPECT_EQ(Column(w, 0), (std::vector<QString>{"0E0B A", "0201 B"}));
  Button(w, kHistorySortByNode)->click();
  EXPECT_EQ(Column(w, 1), (std::vector<QString>{"MAIN I/O", "FAN/HEATER #1"}));
}

// A history far longer than the list: the rows come into sight as the list scrolls, a row far
// down opens its own help, and records made while the window is open wait for the next sort.
TEST_F(HistoryWindowTest, ALongHistoryScrollsToItsOldestRowAndTakesNewRecordsAtTheNextSort) {
  std::vector<ShutdownRecord> many;
  // Used as a calendar: it carries the hours over into days and months for the records below.
  platform::FakeClock when({2026, 1, 1, 0, 0, 0});
  many.push_back({u"0E01 THE OLDEST", u"MAIN I/O", when.Now()});
  for (int i = 1; i < 1000; ++i) {
    // One hour in milliseconds. Record 999 is thus 999 hours, or 41 days and 15 hours, after the
    // start of Jan 1, which gives the Feb 11 expected below.
    when.Advance(3600 * 1000);
    many.push_back(
        {u"0305 HIGH LIMIT #" + QString::number(i).toStdU16String(), u"FAN/HEATER #2", when.Now()});
  }
  ASSERT_TRUE(panel->history.RecordShutdowns(many).ok());
  HistoryWindow& w = Open();
  QTreeView* view = w.list();
  ASSERT_EQ(RowCount(w), 1000);
  const QAbstractItemModel* rows = view->model();
  EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "0305 HIGH LIMIT #999");
  EXPECT_EQ(rows->data(rows->index(0, 2)).toString(), "Feb 11, 2026");

  // A record made now would be the new top row: the list stays as it was opened.
  Record(u"0E0B LOW GAS PRESSURE", u"MAIN I/O", {2026, 12, 1, 7, 5, 0});
  view->scrollToBottom();
  QCoreApplication::processEvents();
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(rows->index(999, 0)).center()))
      << "the last row in sight";
  // The row at the top edge of the view. With the list at its end, a number above 900 shows that
  // the view holds fewer than 100 rows.
  const QModelIndex top = view->indexAt(QPoint(1, 1));
  ASSERT_TRUE(top.isValid());
  EXPECT_GT(top.row(), 900);
  // Every row in sight has its texts when the list draws.
  for (int row = top.row(); row < 1000; ++row) {
    EXPECT_FALSE(rows->data(rows->index(row, 0)).toString().isEmpty()) << row;
  }
  EXPECT_EQ(rows->data(rows->index(999, 0)).toString(), "0E01 THE OLDEST");
  EXPECT_EQ(rows->data(rows->index(999, 2)).toString(), "Jan 01, 2026");
  EXPECT_EQ(rows->data(rows->index(998, 0)).toString(), "0305 HIGH LIMIT #1");

  // The help of the oldest row, chosen and then scrolled out of sight.
  view->setCurrentIndex(rows->index(999, 0));
  // Takes the chosen row out of sight, so the help has to work for a record that is no longer
  // among the rows shown.
  view->scrollToTop();
  QCoreApplication::processEvents();
  platform::MessageBoxScript boxes;
  QuestionAnswers answers;
  Button(w, kHistoryShowHelp)->click();
  // The chosen text begins with 0E01: hex 0E is node 14 and hex 01 is warning 1.
  EXPECT_EQ(panel->state.helpNodeId, 14);
  EXPECT_EQ(panel->state.helpWarningId, 1);
  EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "0305 HIGH LIMIT #999")
      << "the rows in sight are still there after the help";

  Button(w, kHistorySortByDateTime)->click();
  // The 1000 rows from the start plus the record of Dec 1, which the sort has now read in and put
  // on top.
  ASSERT_EQ(RowCount(w), 1001);
  EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "0E0B LOW GAS PRESSURE");
  EXPECT_EQ(rows->data(rows->index(1000, 0)).toString(), "")
      << "out of sight, not read: the list holds only a block around the rows shown";
  // Scrolling brings the last row into sight, which makes the list read it: the same index that
  // gave an empty text now has one.
  view->scrollToBottom();
  QCoreApplication::processEvents();
  EXPECT_EQ(rows->data(rows->index(1000, 0)).toString(), "0E01 THE OLDEST");
}

// The first two characters and the next two are read apart, so 0F1A gives 15 and 26. Only upper
// case hex digits count, which makes 0e0b zero twice. A bad or missing pair zeroes its own number
// and leaves the other: 0G05 gives 0 and 5, 0E gives 14 and 0.
TEST(ShutdownIdsOfText, ReadsTwoHexNumbersAndCountsAnythingElseAsZero) {
  struct Case {
    std::u16string_view text;
    int node, warning;
  } const cases[] = {
      {u"0E0B LOW GAS", 14, 11},
      {u"0305", 3, 5},
      {u"0F1A", 15, 26},
      {u"0e0b", 0, 0},
      {u"0G05", 0, 5},
      {u"0E", 14, 0},
      {u"", 0, 0},
      {u"User Accepted Auto-Start MC Setup", 0, 0},
  };
  for (const Case& c : cases) {
    const auto [node, warning] = ShutdownIdsOfText(c.text);
    // Copying the UTF-16 units into chars one by one is enough for the failure message, since the
    // texts above are plain ASCII.
    EXPECT_EQ(node, c.node) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(warning, c.warning) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(HistoryWindowTest, ShowHelpFileOpensTheWarningHelpOfTheSelectedRow) {
  Record(u"0E0B LOW GAS PRESSURE", u"MAIN I/O", {2026, 10, 3, 7, 5, 0});
  HistoryWindow& w = Open();
  platform::MessageBoxScript boxes;
  QuestionAnswers answers;
  bool markedWhileOpen = false;
  // The mark is gone again once the click returns, so it has to be read while the help is open.
  answers.onOpen = [&](int resource) {
    if (resource == link::DialogId::kWarningHelp)
      markedWhileOpen = panel->state.helpOpenedByHistory;
  };

  // Nothing selected: the message instead.
  Button(w, kHistoryShowHelp)->click();
  // The box list keeps growing through the test, so this first message stays at index 0 and the
  // later loop starts at 1.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, QString::fromStdU16String(panel->texts.Text(471)));
  EXPECT_EQ(boxes.shown()[0].caption, QString::fromStdU16String(panel->texts.Text(472)));
  EXPECT_EQ(boxes.shown()[0].buttons, platform::BoxButtons::kOkCancel);

  w.list()->setCurrentIndex(w.list()->model()->index(0, 0));
  Button(w, kHistoryShowHelp)->click();
  // No second "no row selected"; this root holds no warning pictures, so the help itself may
  // have asked about its missing picture.
  for (size_t i = 1; i < boxes.shown().size(); ++i) {
    EXPECT_EQ(boxes.shown()[i].caption, QString::fromStdU16String(panel->texts.Text(468)));
  }
  // From the text 0E0B: hex 0E is 14 and hex 0B is 11.
  EXPECT_EQ(panel->state.helpNodeId, 14);
  EXPECT_EQ(panel->state.helpWarningId, 11);
  EXPECT_FALSE(panel->state.helpOpenedByHistory) << "the mark is cleared after the help";
  // These checks apply only where the registry has a warning help dialog to open.
  if (app::FindDialog(link::DialogId::kWarningHelp)) {
    EXPECT_EQ(answers.seen(), std::vector<int>{link::DialogId::kWarningHelp});
    EXPECT_TRUE(markedWhileOpen);
  }
}

// Clearing is offered when EXIT was down in at least five ticks in a row up to its release. A tick
// that finds it up starts the count again: two ticks, a gap and three ticks count as three, while
// one tick, a gap and five ticks count as five.
TEST_F(HistoryWindowTest, ExitGestureOverTicks) {
  struct Case {
    const char* name;
    std::vector<bool> heldTicks;  // EXIT down (true) or up in each 1 s tick before the release
    bool offersClear;
  } const cases[] = {
      {"a plain click", {}, false},
      {"held through four ticks", {true, true, true, true}, false},
      {"held through five ticks", {true, true, true, true, true}, true},
      {"held through seven ticks", {true, true, true, true, true, true, true}, true},
      {"five ticks with a release between", {true, true, false, true, true, true}, false},
      {"released for a tick, then five", {true, false, true, true, true, true, true}, true},
  };
  // One record is enough for RecordCount to show if a case cleared the history by mistake.
  Record(u"0305 HIGH LIMIT", u"FAN/HEATER #2", {2026, 10, 4, 13, 30, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryWindow& w = Open();
    QuestionAnswers answers;
    answers.Answer(link::DialogId::kClearHistory, kClearNo);
    for (bool held : c.heldTicks) {
      // setDown changes the button's state without a click, so the tick sees it held and the
      // window gets no command yet.
      Button(w, kHistoryExit)->setDown(held);
      ticks().Tick1s();
    }
    Button(w, kHistoryExit)->setDown(false);
    w.sendCommand(kHistoryExit);  // the release's click
    QCoreApplication::processEvents();
    // The release closes the window after a short hold, but leaves it open when clearing was
    // offered.
    EXPECT_EQ(w.isVisible(), c.offersClear);
    EXPECT_EQ(answers.seen(),
              c.offersClear ? std::vector<int>{link::DialogId::kClearHistory} : std::vector<int>{});
    EXPECT_EQ(RecordCount(), 1u) << "No clears nothing";
    if (c.offersClear) {
      // Right after the offer a plain click closes again.
      w.sendCommand(kHistoryExit);
      // Had the count of held ticks survived the offer, this click would offer the clear again and
      // leave the window open.
      EXPECT_FALSE(w.isVisible());
    }
  }
}

TEST_F(HistoryWindowTest, ClearConfirmedEmptiesTheHistoryAndKeepsTheColumnsAndIndicators) {
  RecordThree();
  HistoryWindow& w = Open();
  // Moves the indicator away from the one set at opening, so the check after the clear cannot pass
  // through a reset to the default.
  Button(w, kHistorySortByNode)->click();
  QuestionAnswers answers;
  answers.Answer(link::DialogId::kClearHistory, kClearYes);
  Button(w, kHistoryExit)->setDown(true);
  for (int i = 0; i < kClearGestureSeconds; ++i) ticks().Tick1s();
  Button(w, kHistoryExit)->setDown(false);
  // The question opens and is answered inside this call, so the results can be checked straight
  // after it.
  w.sendCommand(kHistoryExit);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(RecordCount(), 0u);
  EXPECT_EQ(RowCount(w), 0);
  EXPECT_EQ(w.list()->model()->columnCount(), 4);
  EXPECT_TRUE(Button(w, kHistorySortedByNode)->isChecked());

  // The history records on after the clear.
  Record(u"0201 FLAME FAILURE", u"FAN/HEATER #1", {2026, 10, 5, 0, 15, 0});
  // The list does not follow new records by itself; this click makes it read the history again.
  Button(w, kHistorySortByDateTime)->click();
  EXPECT_EQ(Column(w, 0), std::vector<QString>{"0201 FLAME FAILURE"});
}

TEST_F(HistoryWindowTest, ExportWithoutADriveAsksAgainAndWritesNothing) {
  RecordThree();
  root.MakeFolder("Hard Disk2");  // an empty mount point is no drive
  HistoryWindow& w = Open();
  QuestionAnswers answers;
  answers.Answer(link::DialogId::kNoUsbDrive,
                 kNoDriveYes);  // still no drive: the same question again
  // Ends the asking: Yes looks for the drive again, No gives up the export.
  answers.Answer(link::DialogId::kNoUsbDrive, kNoDriveNo);
  Button(w, kHistoryExport)->click();
  // Further rounds of the event loop, so that a third question or a late write would show up in
  // the checks below.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(answers.seen(),
            (std::vector<int>{link::DialogId::kNoUsbDrive, link::DialogId::kNoUsbDrive}));
  EXPECT_TRUE(std::filesystem::is_empty(root.path() / "Hard Disk2"));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(HistoryWindowTest, ExportOfThreeRecordsThroughTheWindow) {
  RecordThree();
  HistoryWindow& w = Open();
  QuestionAnswers answers;
  answers.Answer(link::DialogId::kNoUsbDrive, kNoDriveYes);  // the drive goes in before Yes
  answers.Answer(link::DialogId::kExportHistory, kExportYes);
  answers.onOpen = [&](int resource) {
    // Plugs the drive in while the question is still open, so the Yes that follows finds it and
    // the export question comes next.
    if (resource == link::DialogId::kNoUsbDrive) kelvor::testing::PlugInUsbDrive(root);
  };
  platform::MessageBoxScript boxes;
  Button(w, kHistoryExport)->click();
  // Stops as soon as the export runs or both questions were seen, and after five rounds at the
  // latest, so a missing question fails the check below and does not hang the test.
  for (int i = 0; i < 5 && !w.exporting() && answers.seen().size() < 2; ++i) {
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(answers.seen(),
            (std::vector<int>{link::DialogId::kNoUsbDrive, link::DialogId::kExportHistory}));
  EXPECT_TRUE(boxes.shown().empty());
  // The file runs from the oldest record to the newest, the reverse of the list on screen, and a
  // semicolon also follows the last field of each line.
  EXPECT_EQ(root.Read("Hard Disk2/DryerShutdownHistory.txt"),
            "0E0B LOW GAS PRESSURE;MAIN I/O;Oct 03, 2026;7:05 AM;\n"
            "0305 HIGH LIMIT;FAN/HEATER #2;Oct 04, 2026;1:30 PM;\n"
            "0201 FLAME FAILURE;FAN/HEATER #1;Oct 05, 2026;12:15 AM;\n");
  EXPECT_FALSE(w.exporting());
}

TEST_F(HistoryWindowTest, AFailedExportShowsItsMessage) {
  RecordThree();
  kelvor::testing::PlugInUsbDrive(root);
  // The drive's file cannot be replaced: a folder stands in its place.
  root.MakeFolder("Hard Disk2/DryerShutdownHistory.txt");
  HistoryWindow& w = Open();
  QuestionAnswers answers;
  // The drive is in from the start, so the export question is the one answer needed.
  answers.Answer(link::DialogId::kExportHistory, kExportYes);
  platform::MessageBoxScript boxes;
  Button(w, kHistoryExport)->click();
  // Must stop the test when no box came up, because the lines below read the first entry.
  ASSERT_EQ(boxes.shown().size(), 1u);
  // Compares just the start of the message, so the rest of its wording is left open.
  EXPECT_TRUE(boxes.shown()[0].text.startsWith("ERROR")) << boxes.shown()[0].text.toStdString();
  EXPECT_TRUE(boxes.shown()[0].caption.isEmpty());
}

}  // namespace
}  // namespace kelvor::history_window
