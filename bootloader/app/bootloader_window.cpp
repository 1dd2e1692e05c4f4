/*
 * Runs the bootloader's main window, from which a technician scans the dryer's network, picks a
 * package, uploads it to the boards and leaves for the dryer program. The window holds no upload
 * logic: it passes button presses, timer ticks and port activity to programmer_, then copies its
 * lists and progress into whichever dialogs are open. Dialogs are deleted when they close, so code
 * that may run later tests their pointers first. A regular tick drives the work, a one-shot wake
 * timer covers shorter waits, and a notifier reacts to arriving bytes. The buttons follow an
 * order: a scan must have started before a package can be selected, and a package must be selected
 * before an upload.
 */
#include "bootloader/app/bootloader_window.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>

#include "bootloader/app/dialog_templates.h"
#include "bootloader/upload/fault_words.h"
#include "common/storage_root.h"
#include "platform/process_start.h"
#include "platform/program_copy.h"
#include "platform/widgets/message_box.h"

namespace kelvor::boot {
namespace {

// Gives null for a null dialog and for a control that is not a list. ShowLines accepts that null,
// which lets RefreshLists run while either dialog is closed.
QListWidget* List(platform::CeDialog* dialog, int id) {
  return dialog ? qobject_cast<QListWidget*>(dialog->control(id)) : nullptr;
}

constexpr int kProgressSteps = 1000;

void ShowShare(platform::CeDialog* dialog, int id, double share) {
  if (auto* bar = dialog ? qobject_cast<QProgressBar*>(dialog->control(id)) : nullptr) {
    bar->setRange(0, kProgressSteps);
    // The cast cuts off the fraction: a share of 0.9999 gives 999 of 1000 steps, so the bar is
    // full only when the share reaches 1.
    bar->setValue(static_cast<int>(share * kProgressSteps));
  }
}

// "Time left: 5:31", "Time left: 1:02:07".
QString TimeLeftText(std::optional<uint64_t> seconds) {
  // With no estimate the label keeps its words and shows no figure.
  if (!seconds) return "Time left:";
  char text[48];
  const uint64_t s = *seconds;
  // 3727 seconds gives 3727 / 3600 = 1, 62 % 60 = 2 and 3727 % 60 = 7, shown as 1:02:07. Below an
  // hour the minutes need no wrap: 331 seconds gives 5:31.
  if (s >= 3600) {
    std::snprintf(text, sizeof text, "Time left: %llu:%02llu:%02llu",
                  static_cast<unsigned long long>(s / 3600),
                  static_cast<unsigned long long>(s / 60 % 60),
                  static_cast<unsigned long long>(s % 60));
  } else {
    std::snprintf(text, sizeof text, "Time left: %llu:%02llu",
                  static_cast<unsigned long long>(s / 60), static_cast<unsigned long long>(s % 60));
  }
  return text;
}

// Brings the list to the lines, touching only the items that changed: the log changes by a line
// or the last line's percentage for each block.
void ShowLines(QListWidget* list, const std::vector<std::string>& lines) {
  if (!list) return;
  const int count = static_cast<int>(lines.size());
  // Taken before items are removed or added, and true for a shorter list as well as a longer one.
  // When only a line's text changes, the scroll position stays where the technician left it.
  const bool grew = list->count() != count;
  while (list->count() > count) delete list->takeItem(list->count() - 1);
  for (int i = 0; i < count; ++i) {
    const QString text = QString::fromStdString(lines[static_cast<size_t>(i)]);
    if (i < list->count()) {
      if (list->item(i)->text() != text) list->item(i)->setText(text);
    } else {
      list->addItem(text);
    }
  }
  if (grew) list->scrollToBottom();
}

// Top and bottom are pixel rows of the 480-row window, and both belong to the band: paintEvent
// builds the rectangle from two corner points, so 5 to 105 covers 101 rows.
struct Band {
  int top, bottom;
  QColor colour;
};
// The buttons take x 15 to 214, so text at 225 clears them by ten pixels.
constexpr int kBandLeft = 10, kBandRight = 630, kTextX = 225;
const Band kBands[4] = {
    {5, 105, QColor(20, 220, 20)},
    {125, 225, QColor(255, 255, 0)},
    {248, 348, QColor(50, 50, 220)},
    {373, 470, QColor(255, 25, 50)},
};
// Entries here and in kButtonText share one index, the same one that kScanButton and its
// companions use in the constructor. Reordering one means reordering all.
constexpr int kButtonY[4] = {25, 150, 275, 400};
const char* const kButtonText[4] = {"SCAN NETWORK", "SELECT PROGRAM", "START UPLOAD",
                                    "EXIT TO DRYER"};

// The splash picture: the product name on the colours of the main window's bands.
QImage SplashPicture() {
  QImage image(platform::DialogUnitsToPixelsX(180), platform::DialogUnitsToPixelsY(60),
               QImage::Format_RGB32);
  QPainter p(&image);
  const int h = image.height() / 4;
  for (int i = 0; i < 4; ++i) p.fillRect(0, i * h, image.width(), h + 1, kBands[i].colour);
  QFont font("Tahoma");
  font.setPixelSize(h * 2);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(image.rect(), Qt::AlignCenter, "KELVOR");
  return image;
}

}  // namespace

// The later initialisers read setup_, as the parameter has already been moved from, so setup_ has
// to be declared before faultLine_ and programmer_. The file system and the clock must not be
// null, since both are dereferenced here; the port may be null.
BootLoaderWindow::BootLoaderWindow(BootLoaderSetup setup)
    : QWidget(nullptr),
      setup_(std::move(setup)),
      faultLine_(FaultWordLine(setup_.commandLine)),
      programmer_(*setup_.fs, *setup_.clock, setup_.port) {
  setObjectName("BOOTLOADER");
  setWindowTitle("Bootloader");
  setFixedSize(640, 480);
  // paintEvent fills the whole rectangle itself, so Qt need not clear the background first. Any
  // change there must keep covering every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Defaults fill only the hooks left empty, so a caller can supply its own and run the window
  // without starting a process or ending the application.
  if (!setup_.startProgram) {
    setup_.startProgram = [](const std::filesystem::path& p) {
      return platform::StartProgram(p, nullptr);
    };
  }
  if (!setup_.quit) setup_.quit = [] { QApplication::quit(); };
  if (setup_.installedPrograms.empty()) setup_.installedPrograms = platform::ThisProgramsFolder();
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(kButtonText[i], this);
    // The object name comes from the caption, as in SCAN_NETWORK, so rewording a button also
    // renames it.
    buttons_[i]->setObjectName(QString(kButtonText[i]).replace(' ', '_'));
    buttons_[i]->setGeometry(15, kButtonY[i], 200, 50);
    buttons_[i]->setFocusPolicy(Qt::NoFocus);
  }
  connect(buttons_[kScanButton], &QPushButton::clicked, this, &BootLoaderWindow::ScanNetwork);
  connect(buttons_[kSelectButton], &QPushButton::clicked, this, &BootLoaderWindow::SelectProgram);
  connect(buttons_[kUploadButton], &QPushButton::clicked, this, &BootLoaderWindow::StartUpload);
  connect(buttons_[kExitButton], &QPushButton::clicked, this, &BootLoaderWindow::ExitToDryer);
  UpdateButtons();

  // The dialog is looked up on each call, because the upload window may have closed since the
  // handlers were set.
  programmer_.events.highlightBoard = [this](int line) {
    if (auto* boards = List(upload_, kUploadBoards)) boards->setCurrentRow(line);
  };
  programmer_.events.closeUploadWindow = [this] {
    if (upload_) upload_->close();
  };
  // The text and caption are captured by value: the box opens from the event loop, after the
  // references passed in may have ended.
  programmer_.events.message = [this](const std::string& text, const std::string& caption) {
    // The tick goes on while the technician reads the box.
    QTimer::singleShot(0, this, [this, text, caption] {
      platform::ShowMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                               platform::BoxButtons::kOk, platform::BoxIcon::kExclamation);
    });
  };
  timer_.setInterval(kTickMillis);
  connect(&timer_, &QTimer::timeout, this, &BootLoaderWindow::Tick);
  // The line settles in milliseconds: a coarse timer would wait for most of a block's time.
  wakeTimer_.setSingleShot(true);
  wakeTimer_.setTimerType(Qt::PreciseTimer);
  connect(&wakeTimer_, &QTimer::timeout, this, &BootLoaderWindow::Wake);
}

BootLoaderWindow::~BootLoaderWindow() {
  // Hidden before they go, so that no list of open dialogs keeps them.
  for (platform::CeDialog* d :
       {splash_.data(), scan_.data(), select_.data(), upload_.data(), warnings_.data()}) {
    if (d) d->hide();
  }
}

// A missing port is reported, yet the window carries on without a notifier. The link state is
// reset before the notifier exists, so no incoming bytes are handled ahead of the reset.
void BootLoaderWindow::Start() {
  show();
  if (!setup_.port) {
    platform::ShowMessageBox(this, "COULD NOT OPEN SERIAL PORT", "Bootloader",
                             platform::BoxButtons::kOk, platform::BoxIcon::kError);
  }
  programmer_.link().ResetLinkState();
  if (setup_.port && setup_.portFd >= 0) {
    portNotifier_ = new QSocketNotifier(setup_.portFd, QSocketNotifier::Read, this);
    connect(portNotifier_, &QSocketNotifier::activated, this, &BootLoaderWindow::PortReadable);
  }
  if (setup_.runTimer) timer_.start();
  // A fault line taken from the command line starts a scan at once, without a button press.
  if (faultLine_) ScanNetwork();
}

// The programmer moves first so that the lists and bars show this tick's result. The wake time is
// worked out last, since the work above may have changed it.
void BootLoaderWindow::Tick() {
  ++ticks_;
  if (splash_ && ticks_ >= kSplashTicks) splash_->close();
  programmer_.Tick();
  RefreshLists();
  RefreshProgress();
  // A port that failed is read by the ticks alone, so that its notifier cannot spin.
  if (portNotifier_ && !portNotifier_->isEnabled() && !programmer_.link().readFailed()) {
    portNotifier_->setEnabled(true);
  }
  ScheduleWake();
}

// Updates the lists but not the progress bars, which wait for the next tick.
void BootLoaderWindow::Wake() {
  programmer_.Service();
  RefreshLists();
  ScheduleWake();
}

void BootLoaderWindow::PortReadable() {
  programmer_.Service();
  // A failed descriptor can stay readable, and an enabled notifier would then fire again on every
  // pass of the event loop. Tick enables it once reads work again.
  if (programmer_.link().readFailed()) portNotifier_->setEnabled(false);
  ScheduleWake();
}

// Called after each piece of programmer work. Starting the single-shot timer again replaces the
// earlier wait, so at most one wake is pending.
void BootLoaderWindow::ScheduleWake() {
  if (!setup_.runTimer) return;
  const auto wake = programmer_.wakeAtMillis();
  if (!wake) return wakeTimer_.stop();
  const uint64_t now = setup_.clock->MonotonicMillis();
  // The comparison guards the unsigned subtraction: a wake at 1000 with the clock at 1005 gives 0,
  // an immediate wake, not a huge number. At 990 it gives 10.
  wakeTimer_.start(static_cast<int>(*wake > now ? *wake - now : 0));
}

void BootLoaderWindow::RefreshLists() {
  const ProgrammerLists& lists = programmer_.lists();
  // An unchanged revision skips the work. A newly opened dialog starts empty, so its opener sets
  // shownRevision_ to 0 to force a fill even if the programmer's lists have not changed.
  if (lists.revision == shownRevision_) return;
  shownRevision_ = lists.revision;
  ShowLines(List(scan_, kScanList), lists.scan);
  ShowLines(List(upload_, kUploadLog), lists.log);
}

void BootLoaderWindow::RefreshProgress() {
  if (!upload_) return;
  const UploadProgress progress = programmer_.Progress();
  ShowShare(upload_, kUploadBoardProgress, progress.board);
  ShowShare(upload_, kUploadNetworkProgress, progress.network);
  // After an incomplete upload the label names the board that failed, otherwise the one in turn.
  // Node 0 stands for no board and shows the plain word.
  const int node = progress.incomplete ? progress.failedBoard : programmer_.boardInTurn();
  const std::string_view name = node ? NodeName(node) : std::string_view("Board");
  // The length is passed along because a string_view need not end in a null character.
  upload_->setControlText(kUploadBoardLabel,
                          QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  upload_->setControlText(kUploadTimeLeft, progress.incomplete
                                               ? QString("NOT COMPLETE")
                                               : TimeLeftText(progress.secondsLeft));
}

// Select opens as soon as a scan has started, not when it completes.
void BootLoaderWindow::UpdateButtons() {
  buttons_[kSelectButton]->setEnabled(programmer_.scanStarted());
  buttons_[kUploadButton]->setEnabled(programmer_.programSelected());
}

void BootLoaderWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont font("Tahoma");
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  for (const Band& b : kBands)
    p.fillRect(QRect(QPoint(kBandLeft, b.top), QPoint(kBandRight, b.bottom)), b.colour);
  p.setPen(QPen(Qt::black, 2));
  for (int y : {112, 237, 362}) p.drawLine(kBandLeft, y, kBandRight, y);
  auto text = [&](int y, const QString& s, int x = kTextX) { p.drawText(x, y, s); };
  text(45, "Scan the network for all nodes present.");
  text(75, "(This will also report address conflicts for Fan/Heaters.)");
  text(165, "Select program to upload.");
  if (programmer_.programSelected()) {
    const QString label = "PROGRAM TO UPLOAD -->";
    text(195, label);
    // The name goes at x 375 unless the label, in the font this machine has, reaches past it.
    const int labelEnd = kTextX + p.fontMetrics().horizontalAdvance(label + " ");
    // A label 140 pixels wide ends at 365, so the name stays at 375; one 170 wide ends at 395 and
    // pushes the name there.
    text(195, QString::fromStdString(programmer_.chosenPackage()), std::max(375, labelEnd));
  } else {
    text(195, "(Must select PROGRAM prior to upload.)");
  }
  text(290, "Start uploading new program to dryer.");
  text(320, "(Once started this cannot be cancelled!)");
  text(428, "Exit Bootloader and Start Dryer.");
  // Catches a selection made directly on the programmer, without the selection dialog.
  if (buttons_[kUploadButton]->isEnabled() != programmer_.programSelected()) UpdateButtons();
  if (!painted_) {
    painted_ = true;
    // Queued so that the splash dialog is not created and opened in the middle of painting.
    QTimer::singleShot(0, this, [this] {
      splash_ = new platform::CeDialog(SplashTemplate(), this);
      splash_->setAttribute(Qt::WA_DeleteOnClose);
      splash_->setControlImage(kSplashPicture, SplashPicture());
      splash_->centreOverOwner();
      splash_->open();
      // The ticks may have run out before the first paint; the splash then closes at once without
      // waiting for another tick.
      if (ticks_ >= kSplashTicks) splash_->close();
    });
  }
}

void BootLoaderWindow::ScanNetwork() {
  // SelectProgram decides whether any installation exists from this list before it opens its
  // dialog, so the list is read here.
  programmer_.ListPackages();
  // Pressing the button with the dialog open restarts the scan in the same dialog, and its handler
  // is connected only once.
  if (!scan_) {
    scan_ = new platform::CeDialog(ScanTemplate(), this);
    scan_->setAttribute(Qt::WA_DeleteOnClose);
    connect(scan_, &platform::CeDialog::commandSent, this, [this](int id) {
      if (id == kScanAgainButton) {
        // A repeated scan leaves out the fault line, which only ScanNetwork passes on.
        programmer_.StartScan();
        RefreshLists();
      } else if (id == kScanExitButton) {
        programmer_.link().StopScan();
        scan_->close();
      }
    });
  }
  scan_->centreOverOwner();
  programmer_.StartScan(faultLine_);
  UpdateButtons();
  scan_->open();
  shownRevision_ = 0;
  RefreshLists();
}

// Reads the packages afresh on each call, so the wanted row may no longer exist and is clamped.
// With three packages, row -1 becomes 0 and row 3 becomes 2. An empty list is left without a
// current row, as the clamp would have no valid range.
void BootLoaderWindow::ShowSelection(platform::CeDialog* dialog, int row) {
  QListWidget* list = List(dialog, kSelectList);
  programmer_.ListPackages();
  QStringList names;
  for (const std::string& p : programmer_.packages()) names << QString::fromStdString(p);
  list->clear();
  list->addItems(names);
  if (!names.isEmpty()) list->setCurrentRow(std::clamp(row, 0, static_cast<int>(names.size()) - 1));
}

void BootLoaderWindow::SelectProgram() {
  if (programmer_.packages().empty()) {
    platform::ShowMessageBox(this, "No Dryer Installations found... Starting Bootloader.",
                             "NO DRYER FILES FOUND", platform::BoxButtons::kOk);
    StartAndQuit("KelvorDryer.exe", "KelvorDryer");
    return;
  }
  if (select_) return;
  select_ = new platform::CeDialog(SelectTemplate(), this);
  select_->setAttribute(Qt::WA_DeleteOnClose);
  ShowSelection(select_, programmer_.chosenIndex());
  connect(select_, &platform::CeDialog::commandSent, this, [this](int id) {
    QListWidget* list = List(select_, kSelectList);
    // Read before ShowSelection clears the list, which would lose the row.
    const int row = list->currentRow();
    if (id == kMoveUpButton) ShowSelection(select_, row - 1);
    if (id == kMoveDownButton) ShowSelection(select_, row + 1);
    if (id == kAcceptButton) {
      // The list is refreshed before the choice, so the row handed to ChoosePackage is an index
      // into the programmer's current packages. Moving up or down changes only the highlight.
      ShowSelection(select_, row);
      programmer_.ChoosePackage(list->currentRow());
      select_->close();
      UpdateButtons();
      // The main window paints the chosen package's name, so it must be drawn again.
      update();
    }
  });
  select_->centreOverOwner();
  select_->open();
}

void BootLoaderWindow::StartUpload() {
  // Allows one upload or warning window at a time, so a second press cannot start another upload.
  if (!programmer_.programSelected() || upload_ || warnings_) return;
  programmer_.ListChosenFiles();
  const auto warnings = programmer_.MissingFileWarnings();
  // Missing files do not block the upload: they are listed, and the OK button goes on. Closing the
  // warnings any other way starts nothing.
  if (warnings.empty()) return OpenUploadWindow();
  warnings_ = new platform::CeDialog(WarningsTemplate(), this);
  warnings_->setAttribute(Qt::WA_DeleteOnClose);
  ShowLines(List(warnings_, kWarningsList), warnings);
  connect(warnings_, &platform::CeDialog::commandSent, this, [this](int id) {
    if (id != kWarningsOkButton) return;
    warnings_->close();
    // Goes straight to the upload window: a closed dialog is deleted later by the event loop, so
    // the guard in StartUpload could still see warnings_ and return.
    OpenUploadWindow();
  });
  warnings_->centreOverOwner();
  warnings_->open();
}

void BootLoaderWindow::OpenUploadWindow() {
  upload_ = new platform::CeDialog(UploadTemplate(), this);
  upload_->setAttribute(Qt::WA_DeleteOnClose);
  ShowLines(List(upload_, kUploadBoards), programmer_.BoardListLines());
  connect(upload_, &platform::CeDialog::commandSent, this, [this](int id) {
    if (id != kUploadExitButton) return;
    programmer_.StopUpload();
    upload_->close();
  });
  upload_->centreOverOwner();
  upload_->open();
  // Started only once upload_ is set and its board list filled, so that the programmer's events
  // find the window and its rows.
  programmer_.StartUpload();
  shownRevision_ = 0;
  RefreshLists();
  RefreshProgress();
}

bool BootLoaderWindow::LanguageFolderExists() const {
  return setup_.fs->IsFolder(setup_.fs->RootedPath("Languages"));
}

std::optional<std::filesystem::path> BootLoaderWindow::ProgramToStart(
    const char* storageName, const char* installedName) const {
  return platform::ProgramCopyToStart(*setup_.fs, storageName,
                                      setup_.installedPrograms / installedName);
}

// Quits even when no program was found or it did not start.
void BootLoaderWindow::StartAndQuit(const char* storageName, const char* installedName) {
  if (auto program = ProgramToStart(storageName, installedName)) setup_.startProgram(*program);
  setup_.quit();
}

// The order matters: timers and notifier stop first so that nothing services the port, the link
// then lets go of it, and only after that is it closed. The pause follows the close and comes
// before any program is started.
void BootLoaderWindow::ExitToDryer() {
  timer_.stop();
  wakeTimer_.stop();
  delete portNotifier_;  // before the port it watches closes
  portNotifier_ = nullptr;
  programmer_.link().SetPort(nullptr);
  if (setup_.closePort) setup_.closePort();
  setup_.clock->Pause(kPortClosePauseMillis);
  if (LanguageFolderExists()) {
    const auto sequor = ProgramToStart("Sequor.exe", "Sequor");
    if (!sequor || !setup_.startProgram(*sequor)) {
      // Affects only the caption of the error box; the bootloader quits after it either way.
      const bool icop = setup_.fs->HardDiskExists();
      platform::ShowMessageBox(
          this, "Make sure Sequor.exe file is properly installed in directory \"Hard Disk\".",
          icop ? " Could not execute Dryer Program (ICOP)!       "
               : " Could not execute Dryer Program (AB)!       ",
          platform::BoxButtons::kOk, platform::BoxIcon::kError);
    }
    setup_.quit();
    return;
  }
  platform::ShowMessageBox(
      this,
      "A language must be installed first... Restarting system.  Select and install a language.",
      " MUST INSTALL LANGUAGE FIRST...", platform::BoxButtons::kOk);
  StartAndQuit("KelvorDryer.exe", "KelvorDryer");
}

}  // namespace kelvor::boot
