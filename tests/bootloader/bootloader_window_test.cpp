/*
 * Drives the bootloader's main window and its dialogs through button clicks and dialog commands,
 * against simulated boards, a storage root the tests fill and a fake clock. A Session owns the
 * window and records program starts, the closing of the port and the quit through callbacks, while
 * free helpers look up open dialogs by number and read their lists, labels and bars. The window's
 * own timer is off, so boards and dialogs make progress through Ticks. The order of a run is
 * Start, scan, choice of a package, upload: the select button is disabled before the scan and the
 * upload button before a package is chosen.
 */
#include "bootloader/app/bootloader_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include "bootloader/app/dialog_templates.h"
#include "platform/widgets/message_box.h"
#include "upload_bench.h"

namespace kelvor::testing {
namespace {

using boot::BootLoaderWindow;
using platform::CeDialog;

// The application lives in main, so that it ends before Qt's own statics.
void App() {
  // ASSERT needs a function that returns void, which a constructor is not, hence this helper. A
  // failure leaves only App; the Session constructor carries on after it.
  ASSERT_NE(QApplication::instance(), nullptr);
}

// Looks the dialog up afresh on each call. A closed dialog, or a control that is not a list, gives
// an empty result, so an empty result alone does not tell a closed dialog from an empty list.
QStringList Lines(int dialog, int list) {
  QStringList lines;
  CeDialog* d = CeDialog::OpenDialog(dialog);
  if (!d) return lines;
  auto* l = qobject_cast<QListWidget*>(d->control(list));
  for (int i = 0; l && i < l->count(); ++i) lines << l->item(i)->text();
  return lines;
}

// Matches a whole line, not a part of one. It turns false again once the dialog has closed, so
// loops that wait on it also need a limit.
bool UploadLogHas(const char* line) {
  return Lines(boot::kUploadDialog, boot::kUploadLog).contains(line);
}

// Calls back when a widget is hidden (a dialog closing), while its controls are still there.
class OnHide : public QObject {
 public:
  // The widget does not own the filter. QObject takes a destroyed filter off by itself, so a
  // watcher on the stack may go before its widget.
  OnHide(QWidget* widget, std::function<void()> hidden) : hidden_(std::move(hidden)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // The exchange empties hidden_ before the call, so the callback runs at most once, even when
    // the widget is hidden again.
    if (event->type() == QEvent::Hide && hidden_) std::exchange(hidden_, nullptr)();
    // False passes the event on to the widget, so watching does not change how the dialog closes.
    return false;
  }

 private:
  std::function<void()> hidden_;
};

// BootLoader's windows on a simulated network, with every program start and the end recorded.
class Session {
 public:
  // Builds the window without starting it, so that a test can put its files in the storage root
  // before it calls Start.
  explicit Session(const std::string& commandLine,
                   std::vector<sim::SimNodeConfig> nodes = {Node("1")}, bool withPort = true)
      : bench(std::move(nodes)) {
    App();
    boot::BootLoaderSetup setup;
    setup.commandLine = commandLine;
    // The window gets plain pointers into bench, which therefore has to outlive it.
    setup.fs = &bench.root.fs();
    setup.clock = &bench.clock;
    // A null port stands for a serial port that could not be opened.
    setup.port = withPort ? &bench.port : nullptr;
    // The name is recorded before the outcome is returned, so a start that fails is listed in
    // started too. Only the file name is kept, which lets one expectation serve both folder
    // layouts.
    setup.startProgram = [this](const std::filesystem::path& p) {
      started.push_back(p.filename().string());
      return startSucceeds;
    };
    setup.closePort = [this] { ++portClosed; };
    setup.quit = [this] { ++quit; };
    setup.runTimer = false;  // the test gives every tick
    window = std::make_unique<BootLoaderWindow>(std::move(setup));
  }
  ~Session() {
    // The callbacks use started and the counters, which are declared after window and so would be
    // destroyed before it. Resetting the window first keeps them alive for as long as it can call
    // back.
    window.reset();
    // Events still queued are delivered here, while bench and boxes exist, and not in the middle
    // of the next test.
    QApplication::processEvents();
  }
  // n ticks of the window's timer, 50 ms of the fake clock each; the wake-ups the programmer asks
  // for in between (a pause's end, the line settled) come when they fall due.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      // With the clock at 1000 the tick is due at 1050. A wake-up at 1020 advances the clock by 20
      // and calls Wake, then the remaining 30 pass and Tick runs. A wake-up at exactly 1050 is
      // left to the tick. The wake-up time is read again after each Wake, which has to clear it or
      // move it on, or the loop would not end.
      const uint64_t tickAt = bench.clock.MonotonicMillis() + boot::kTickMillis;
      for (auto wake = window->programmer().wakeAtMillis(); wake && *wake < tickAt;
           wake = window->programmer().wakeAtMillis()) {
        // A wake-up already overdue advances the clock by 0; the unsigned subtraction would
        // otherwise wrap to a huge step.
        bench.clock.Advance(
            *wake > bench.clock.MonotonicMillis() ? *wake - bench.clock.MonotonicMillis() : 0);
        window->Wake();
      }
      bench.clock.Advance(tickAt - bench.clock.MonotonicMillis());
      window->Tick();
    }
    // This delivers queued events after all n ticks, not between them; loops that have to look at
    // the dialogs after each tick call Ticks(1).
    QApplication::processEvents();
  }
  // A scan, then the package the selection offers first.
  void ScanAndChooseThePackage() {
    // Needs a started window and at least one package in the storage root: without a package the
    // select button starts another program instead of offering a choice.
    window->button(BootLoaderWindow::kScanButton)->click();
    // Five ticks are 250 ms of the fake clock, enough for the simulated boards to answer the scan.
    Ticks(5);
    Command(boot::kScanDialog, boot::kScanExitButton);
    window->button(BootLoaderWindow::kSelectButton)->click();
    Command(boot::kSelectDialog, boot::kAcceptButton);
  }
  // The dialog must be open already. A failed ASSERT leaves only this method, so the calling test
  // goes on and its later checks fail as well.
  void Command(int dialog, int id) {
    CeDialog* d = CeDialog::OpenDialog(dialog);
    ASSERT_NE(d, nullptr) << "dialog " << dialog << " is not open";
    d->sendCommand(id);
    QApplication::processEvents();
  }

  // Declared before window, so that it is in place when the window is made and still there when
  // the window goes.
  platform::MessageBoxScript boxes;
  UploadBench bench;
  std::unique_ptr<BootLoaderWindow> window;
  std::vector<std::string> started;
  // Read at the moment of each start, so a test may change it after the window has been built.
  bool startSucceeds = true;
  int portClosed = 0, quit = 0;
};

TEST(BootLoaderWindow, AFaultWordOpensTheScanAtStartOnlyWhenExact) {
  struct Case {
    const char* commandLine;
    bool scanOpens;
  } cases[] = {{"INVALID_FH_ADDRESS", true},
               {"invalid_fh_address", false},
               {"", false},
               {"INVALID_FH_ADDRESS now", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    // The second board reports an invalid address, so the scan has something to mark in its list.
    Session s(c.commandLine, {Node("1"), Node("2 invalid")});
    s.window->Start();
    QApplication::processEvents();
    EXPECT_EQ(CeDialog::OpenDialog(boot::kScanDialog) != nullptr, c.scanOpens);
    if (!c.scanOpens) continue;
    s.Ticks(5);
    const QStringList lines = Lines(boot::kScanDialog, boot::kScanList);
    ASSERT_GE(lines.size(), 12);
    // The first three lines belong to the fault word; the ones after them are what a scan from the
    // button shows as well.
    EXPECT_EQ(lines.mid(0, 7),
              (QStringList{"A Fan/Heater address is set incorrectly.", " ",
                           "    Searching for it now...", " ", "Scan of Network in Progress...",
                           "  ", "Scan Complete... Results Listed Below."}));
    EXPECT_EQ(lines[13],
              "2.01 .... 2.15 ........ 01 ....... FAN/HEATER (GEN1) ......... ** INVALID ADDRESS");
    EXPECT_TRUE(s.window->button(BootLoaderWindow::kSelectButton)->isEnabled());
    s.Command(boot::kScanDialog, boot::kScanExitButton);
    EXPECT_EQ(CeDialog::OpenDialog(boot::kScanDialog), nullptr);
  }
}

TEST(BootLoaderWindow, SplashClosesAfterFiftyTicks) {
  Session s("");
  s.window->Start();
  s.window->grab();  // the first painting opens the splash
  QApplication::processEvents();
  ASSERT_NE(CeDialog::OpenDialog(boot::kSplashDialog), nullptr);
  EXPECT_TRUE(s.boxes.shown().empty());  // the port is open
  // 55 ticks are 2.75 s, five ticks more than the splash needs, so the test does not depend on the
  // exact tick that closes it.
  s.Ticks(55);
  EXPECT_EQ(CeDialog::OpenDialog(boot::kSplashDialog), nullptr);
}

TEST(BootLoaderWindow, WithoutAPortTheProgramGoesOnAndScansFindNobody) {
  Session s("", {Node("1")}, false);
  s.window->Start();
  ASSERT_EQ(s.boxes.shown().size(), 1u);
  EXPECT_EQ(s.boxes.shown()[0].text, "COULD NOT OPEN SERIAL PORT");
  s.window->button(BootLoaderWindow::kScanButton)->click();
  // 100 ticks are exactly 5000 ms after the click, and the wait must still be running then; the
  // verdict has to be there by 5100 ms.
  s.Ticks(100);
  EXPECT_EQ(Lines(boot::kScanDialog, boot::kScanList),
            (QStringList{"Scan of Network in Progress...", "  "}));
  s.Ticks(2);  // five seconds after the scan command
  EXPECT_EQ(Lines(boot::kScanDialog, boot::kScanList).back(), "No Response From Display I/O.");
  // Another 20 s would show a repeated scan as further lines; the count stays at the two opening
  // lines and the one verdict.
  s.Ticks(400);
  EXPECT_EQ(Lines(boot::kScanDialog, boot::kScanList).size(), 3);  // a scan sends its command once
}

TEST(BootLoaderWindow, ExitToDryerStartsSequorOnlyWithALanguageFolder) {
  // The field started names the program that was tried, whether or not it came up. When Sequor
  // fails the list still holds one name, so KelvorDryer is not tried in its place.
  struct Case {
    const char* what;
    const char* folder;  // made in the storage root, or nullptr
    bool startSucceeds;
    const char* started;
    const char* caption;  // of the one message box, or nullptr
  } cases[] = {
      {"no language folder", nullptr, true, "KelvorDryer.exe", " MUST INSTALL LANGUAGE FIRST..."},
      {"languages at the root", "Languages/EN", true, "Sequor.exe", nullptr},
      {"ICOP layout", "Hard Disk/languages", true, "Sequor.exe", nullptr},
      {"Languages at the root of an ICOP panel do not count", "Hard Disk/x", true,
       "KelvorDryer.exe", " MUST INSTALL LANGUAGE FIRST..."},
      {"Sequor cannot start", "Languages", false, "Sequor.exe",
       " Could not execute Dryer Program (AB)!       "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s("");
    if (c.folder) s.bench.root.MakeFolder(c.folder);
    // The case is recognised by the words of its what text. Rewording that text would drop the
    // folder at the root, and the case would no longer test that such a folder is ignored.
    if (std::string(c.what).find("do not count") != std::string::npos)
      s.bench.root.MakeFolder("Languages");
    // Both programs are present in every case, so the choice between them rests on the language
    // folder and not on a missing file.
    for (const char* p : {"Sequor.exe", "KelvorDryer.exe"}) {
      // HardDiskExists depends on the folder made above, so the folders have to come before the
      // programs.
      s.bench.root.Write(s.bench.root.fs().HardDiskExists() ? std::string("Hard Disk/") + p : p,
                         "x");
    }
    s.startSucceeds = c.startSucceeds;
    s.window->Start();
    const uint64_t before = s.bench.clock.MonotonicMillis();
    s.window->button(BootLoaderWindow::kExitButton)->click();
    EXPECT_EQ(s.started, std::vector<std::string>{c.started});
    EXPECT_EQ(s.portClosed, 1);
    EXPECT_EQ(s.quit, 1);
    // No tick is given here: the exit itself lets at least 2.5 s of the fake clock pass before the
    // click returns.
    EXPECT_GE(s.bench.clock.MonotonicMillis() - before, 2500u);
    if (c.caption) {
      ASSERT_EQ(s.boxes.shown().size(), 1u);
      EXPECT_EQ(s.boxes.shown()[0].caption.toStdString(), c.caption);
    } else {
      EXPECT_TRUE(s.boxes.shown().empty());
    }
  }
}

TEST(BootLoaderWindow, SelectProgramWithoutPackagesStartsKelvorDryer) {
  Session s("");
  s.bench.root.Write("KelvorDryer.exe", "x");
  s.window->Start();
  s.window->button(BootLoaderWindow::kScanButton)->click();
  // No tick runs between opening and closing the scan, yet the select button has to be enabled
  // afterwards, as click() does nothing on a disabled button.
  s.Command(boot::kScanDialog, boot::kScanExitButton);
  s.window->button(BootLoaderWindow::kSelectButton)->click();
  ASSERT_EQ(s.boxes.shown().size(), 1u);
  EXPECT_EQ(s.boxes.shown()[0].caption, "NO DRYER FILES FOUND");
  EXPECT_EQ(s.boxes.shown()[0].text, "No Dryer Installations found... Starting Bootloader.");
  EXPECT_EQ(s.started, std::vector<std::string>{"KelvorDryer.exe"});
  EXPECT_EQ(s.quit, 1);
}

TEST(BootLoaderWindow, UploadThroughTheWindows) {
  // Display I/O is node 1, the Fan/Heaters are 2 and 3, Main I/O is 14. The package gets no file
  // for Main I/O, which leads to the warning below and keeps that board off the upload list.
  Session s("", {Node("1"), Node("2"), Node("3"), Node("14")});
  const auto di = FirmwareImage(2000, 61);
  const auto fh = FirmwareImage(1000, 62);
  s.bench.AddFirmware("DI.HEX", di, "CAN_DRYER_P007");
  s.bench.AddFirmware("FH.HEX", fh, "CAN_DRYER_P007");
  // An empty package folder is listed too, which gives the selection two rows to move between.
  s.bench.root.MakeFolder("CAN_DRYER_P001");
  s.window->Start();
  EXPECT_FALSE(s.window->button(BootLoaderWindow::kSelectButton)->isEnabled());
  EXPECT_FALSE(s.window->button(BootLoaderWindow::kUploadButton)->isEnabled());
  s.window->button(BootLoaderWindow::kScanButton)->click();
  s.Ticks(5);
  s.Command(boot::kScanDialog, boot::kScanExitButton);

  s.window->button(BootLoaderWindow::kSelectButton)->click();
  QStringList packages = Lines(boot::kSelectDialog, boot::kSelectList);
  // The order of the folders in the list is not relied on: the names are sorted for the
  // comparison, and the row to choose is read from the list itself.
  packages.sort();
  EXPECT_EQ(packages, (QStringList{"CAN_DRYER_P001", "CAN_DRYER_P007"}));
  auto* list = qobject_cast<QListWidget*>(
      CeDialog::OpenDialog(boot::kSelectDialog)->control(boot::kSelectList));
  const int wanted = list->item(0)->text() == "CAN_DRYER_P007" ? 0 : 1;
  // The selection begins on row 0. If the wanted package is there, moving up must leave the
  // selection where it is; otherwise one move down reaches row 1.
  s.Command(boot::kSelectDialog, wanted == 0 ? boot::kMoveUpButton : boot::kMoveDownButton);
  EXPECT_EQ(list->currentRow(), wanted);
  s.Command(boot::kSelectDialog, boot::kAcceptButton);
  EXPECT_EQ(s.window->programmer().chosenPackage(), "CAN_DRYER_P007");
  s.window->repaint();
  EXPECT_TRUE(s.window->button(BootLoaderWindow::kUploadButton)->isEnabled());

  s.window->button(BootLoaderWindow::kUploadButton)->click();
  EXPECT_EQ(Lines(boot::kWarningsDialog, boot::kWarningsList),
            QStringList{"Main IO Program File Not present... Main IO will not be programmed!"});
  s.Command(boot::kWarningsDialog, boot::kWarningsOkButton);
  EXPECT_EQ(Lines(boot::kUploadDialog, boot::kUploadBoards),
            (QStringList{"Display I/O (Gen 1)", "Fan/Heater #1 (Gen 1)", "Fan/Heater #2 (Gen 1)"}));
  // What the log showed when the window closed.
  QStringList lastLog;
  auto* log = qobject_cast<QListWidget*>(
      CeDialog::OpenDialog(boot::kUploadDialog)->control(boot::kUploadLog));
  ASSERT_NE(log, nullptr);
  // The dialog closes by itself during a tick, too late for the loop below to read its log. The
  // hide event comes while log still points at a live list, so the lines are copied there.
  OnHide watch(CeDialog::OpenDialog(boot::kUploadDialog), [&] {
    for (int i = 0; i < log->count(); ++i) lastLog << log->item(i)->text();
  });
  // 5000 ticks, 250 s of the fake clock, only keep a stuck upload from looping for good; the check
  // after the loop tells the two ends apart.
  for (int i = 0; i < 5000 && CeDialog::OpenDialog(boot::kUploadDialog); ++i) s.Ticks(1);
  EXPECT_EQ(CeDialog::OpenDialog(boot::kUploadDialog), nullptr);
  ASSERT_FALSE(lastLog.isEmpty());
  EXPECT_EQ(lastLog.back(), "PROGRAM UPLOAD TO DRYER COMPLETE.");
  // FlashHolds takes the board's place in the Session's node list, not its node number: 3 is Main
  // I/O, which is expected to hold no image bytes.
  EXPECT_TRUE(s.bench.FlashHolds(0, di));
  EXPECT_TRUE(s.bench.FlashHolds(1, fh));
  EXPECT_TRUE(s.bench.FlashHolds(2, fh));
  EXPECT_TRUE(s.bench.FlashHolds(3, {}));
  // The copy failures (the package has no programs) come as boxes after the tick.
  ASSERT_EQ(s.boxes.shown().size(), 4u);
  EXPECT_EQ(s.boxes.shown()[1].text, "Failure to copy Dryer.exe to Hard Disk!");
}

// A closed dialog gives an empty text, so a loop that waits for a label to change also ends when
// the dialog closes.
QString Text(int dialog, int id) {
  CeDialog* d = CeDialog::OpenDialog(dialog);
  auto* label = d ? qobject_cast<QLabel*>(d->control(id)) : nullptr;
  return label ? label->text() : QString();
}

// Percent, rounded down: 512 of 2000 gives 25. A missing bar or a maximum of 0 gives -1, which no
// filled bar can show and which avoids dividing by zero.
int Bar(int dialog, int id) {
  CeDialog* d = CeDialog::OpenDialog(dialog);
  auto* bar = d ? qobject_cast<QProgressBar*>(d->control(id)) : nullptr;
  return bar && bar->maximum() > 0 ? bar->value() * 100 / bar->maximum() : -1;
}

// Beside the log the upload window shows the board in progress and the whole network as bars
// with the time left; through the 2.5 s pause after the start address it goes on drawing (the
// time left counts down) while nothing is sent.
TEST(BootLoaderWindow, TheUploadWindowShowsProgressAndDrawsThroughThePauses) {
  Session s("", {Node("1"), Node("2")});
  s.bench.AddFirmware("DI.HEX", FirmwareImage(6000, 111));
  s.bench.AddFirmware("FH.HEX", FirmwareImage(2000, 112));
  s.bench.AddPrograms();
  s.window->Start();
  s.ScanAndChooseThePackage();
  s.window->button(BootLoaderWindow::kUploadButton)->click();
  ASSERT_NE(CeDialog::OpenDialog(boot::kUploadDialog), nullptr);
  EXPECT_EQ(Bar(boot::kUploadDialog, boot::kUploadNetworkProgress), 0);
  EXPECT_EQ(Text(boot::kUploadDialog, boot::kUploadNetworkLabel), "All boards");
  const QString atStart = Text(boot::kUploadDialog, boot::kUploadTimeLeft);
  EXPECT_TRUE(QRegularExpression("^Time left: [0-9]+:[0-5][0-9]$").match(atStart).hasMatch())
      << atStart.toStdString();

  // The limit of 200 ticks is 10 s; the ASSERT after the loop tells whether the line came or the
  // limit was reached.
  for (int i = 0; i < 200 && !UploadLogHas(" >> Flash Start Address Accepted. [01]"); ++i)
    s.Ticks(1);
  ASSERT_TRUE(UploadLogHas(" >> Flash Start Address Accepted. [01]"));
  EXPECT_EQ(Text(boot::kUploadDialog, boot::kUploadBoardLabel), "Display I/O");
  EXPECT_EQ(Bar(boot::kUploadDialog, boot::kUploadBoardProgress), 0);
  const size_t frames = s.bench.port.writes.size();
  QStringList timesLeft;
  // 45 ticks stay inside the 2.5 s pause, so the first write after it cannot fall into the counted
  // stretch.
  for (int i = 0; i < 45; ++i) {  // 2.25 s of the pause
    s.Ticks(1);
    const QString t = Text(boot::kUploadDialog, boot::kUploadTimeLeft);
    // Only a changed text is added, so two entries mean that the display moved at least once.
    if (timesLeft.isEmpty() || timesLeft.back() != t) timesLeft << t;
  }
  EXPECT_EQ(s.bench.port.writes.size(), frames) << "nothing is sent during the pause";
  EXPECT_GE(timesLeft.size(), 2) << "the time left counts down";

  int boardBar = 0, networkBar = 0;
  for (int i = 0; i < 200 && Text(boot::kUploadDialog, boot::kUploadBoardLabel) == "Display I/O";
       ++i) {
    s.Ticks(1);
    // The tick may have gone on to the next board, whose bar starts again at 0. Comparing it with
    // this board's last value would fail, so the loop stops before reading the bars.
    if (Text(boot::kUploadDialog, boot::kUploadBoardLabel) != "Display I/O") break;
    EXPECT_GE(Bar(boot::kUploadDialog, boot::kUploadBoardProgress), boardBar);
    EXPECT_GE(Bar(boot::kUploadDialog, boot::kUploadNetworkProgress), networkBar);
    boardBar = Bar(boot::kUploadDialog, boot::kUploadBoardProgress);
    networkBar = Bar(boot::kUploadDialog, boot::kUploadNetworkProgress);
  }
  // The last reading before the label changed: the bar must have been seen full, not replaced
  // shortly before its end.
  EXPECT_EQ(boardBar, 100);
  // Display I/O has 6000 of the 8000 image bytes, 75 percent. The wide bounds ask only that the
  // network bar is well on its way and not yet full.
  EXPECT_GT(networkBar, 30);
  EXPECT_LT(networkBar, 80);
  // The label may show something else between the two boards, so the loop waits for the name
  // itself.
  for (int i = 0; i < 400 && Text(boot::kUploadDialog, boot::kUploadBoardLabel) != "Fan/Heater #1";
       ++i)
    s.Ticks(1);
  EXPECT_EQ(Bar(boot::kUploadDialog, boot::kUploadBoardProgress), 0)
      << "the next board's bar starts empty";
  for (int i = 0; i < 400 && CeDialog::OpenDialog(boot::kUploadDialog); ++i) s.Ticks(1);
  EXPECT_EQ(CeDialog::OpenDialog(boot::kUploadDialog), nullptr);
  // Here the argument is the node number, so 2 is Fan/Heater #1.
  EXPECT_EQ(s.window->programmer().result(2), boot::BoardResult::kProgrammed);
}

// A board that falls silent in the middle of its image: once the log says NOT COMPLETE the bars
// show the image bytes the boards confirmed and the time left gives way to the failure.
TEST(BootLoaderWindow, AfterAnUploadThatIsNotCompleteTheBarsShowWhatWasWritten) {
  Session s("", {Node("1"), Node("2 silent-after=3")});
  s.bench.AddFirmware("DI.HEX", FirmwareImage(6000, 111));  // 24 blocks
  // 8 blocks: the board writes 3, and its answers stop with the third, so 2 are confirmed.
  s.bench.AddFirmware("FH.HEX", FirmwareImage(2000, 112));
  s.bench.AddPrograms();
  s.window->Start();
  s.ScanAndChooseThePackage();
  s.window->button(BootLoaderWindow::kUploadButton)->click();
  for (int i = 0; i < 5000 && !UploadLogHas("PROGRAM UPLOAD TO DRYER NOT COMPLETE."); ++i)
    s.Ticks(1);
  ASSERT_TRUE(UploadLogHas("PROGRAM UPLOAD TO DRYER NOT COMPLETE."));
  // One more second, to see that the dialog stays open and that later ticks do not change the
  // final bars.
  s.Ticks(20);
  ASSERT_NE(CeDialog::OpenDialog(boot::kUploadDialog), nullptr) << "the window stays for the log";
  EXPECT_EQ(s.window->programmer().result(1), boot::BoardResult::kProgrammed);
  EXPECT_NE(s.window->programmer().result(2), boot::BoardResult::kProgrammed);
  EXPECT_EQ(Text(boot::kUploadDialog, boot::kUploadBoardLabel), "Fan/Heater #1");
  // Two confirmed blocks are 512 of 2000 bytes; the integer division gives 25, rounded down as in
  // Bar.
  EXPECT_EQ(Bar(boot::kUploadDialog, boot::kUploadBoardProgress), 2 * 256 * 100 / 2000);
  // All of Display I/O and the two blocks: 6512 of 8000 bytes, which gives 81.
  EXPECT_EQ(Bar(boot::kUploadDialog, boot::kUploadNetworkProgress), (6000 + 2 * 256) * 100 / 8000);
  EXPECT_EQ(Text(boot::kUploadDialog, boot::kUploadTimeLeft), "NOT COMPLETE");
}

// The chosen package's name begins at x 375, or past the label where the label reaches further.
TEST(BootLoaderWindow, TheChosenPackageIsNotDrawnOverItsLabel) {
  Session s("");
  s.bench.AddFirmware("DI.HEX", FirmwareImage(100, 1), "CAN_DRYER_P007");
  s.window->Start();
  s.ScanAndChooseThePackage();
  ASSERT_TRUE(s.window->programmer().programSelected());
  const QImage shot = s.window->grab().toImage();
  // The row of "PROGRAM TO UPLOAD --> CAN_DRYER_P007": five words apart, the last (the name,
  // whose underscores join it) beginning at x 375 or later. A name drawn over the label joins
  // words and leaves fewer gaps.
  std::vector<bool> dark;
  // A column counts as dark when at least one pixel of the text row in it is dark, which reduces
  // the row to a line of dark and light columns.
  for (int x = 225; x < 630; ++x) {
    bool any = false;
    for (int y = 180; y <= 198 && !any; ++y) any = shot.pixelColor(x, y).lightness() < 100;
    dark.push_back(any);
  }
  std::vector<int> wordStarts;
  // Far enough back that the first dark column starts a word, even at index 0.
  int lastDark = -100;
  for (int i = 0; i < static_cast<int>(dark.size()); ++i) {
    if (!dark[static_cast<size_t>(i)]) continue;
    // Three light columns or more part two words: dark at 10 and 14 makes two, dark at 10 and 13
    // is still one, so the gaps between letters do not count. Adding 225 turns the index back into
    // an x of the window.
    if (i - lastDark > 3) wordStarts.push_back(225 + i);
    lastDark = i;
  }
  ASSERT_EQ(wordStarts.size(), 5u) << "the label and the name run together";
  EXPECT_GE(wordStarts.back(), 375);
}

TEST(BootLoaderWindow, BandsAndTheirTexts) {
  Session s("");
  s.window->Start();
  const QImage shot = s.window->grab().toImage();
  // The samples are taken at x 620, well to the right of the upload button, which ends before x
  // 215. The one at y 112 lies between the green and the yellow sample and must be black.
  EXPECT_EQ(shot.pixelColor(620, 10), QColor(20, 220, 20));
  EXPECT_EQ(shot.pixelColor(620, 130), QColor(255, 255, 0));
  EXPECT_EQ(shot.pixelColor(620, 260), QColor(50, 50, 220));
  EXPECT_EQ(shot.pixelColor(620, 460), QColor(255, 25, 50));
  EXPECT_EQ(shot.pixelColor(620, 112), QColor(Qt::black));
  EXPECT_EQ(s.window->objectName(), "BOOTLOADER");
  EXPECT_EQ(s.window->windowTitle(), "Bootloader");
  EXPECT_EQ(s.window->button(BootLoaderWindow::kUploadButton)->geometry(), QRect(15, 275, 200, 50));
}

}  // namespace
}  // namespace kelvor::testing

// GoogleTest takes its own flags out of argv first, so Qt sees only the rest. The platform is set
// before the QApplication is made, because its constructor loads it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens without the test environment, and Qt needs a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
