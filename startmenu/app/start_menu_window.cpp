#include "startmenu/app/start_menu_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>

#include "platform/process_start.h"
#include "platform/program_copy.h"
#include "platform/usb_drive.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/message_box.h"
#include "startmenu/app/about_dialog.h"
#include "startmenu/app/dialog_templates.h"
#include "startmenu/app/dryer_settings.h"
#include "startmenu/app/search_dialog.h"
#include "startmenu/app/start_menu_bitmaps.h"
#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::ShowMessageBox;

namespace {

// One row of the menu: the command the button reports, its top edge, its picture number and its
// text. Left edge, width and height are the same for each row.
struct MenuButton {
  int command;
  int y;
  int picture;
  const char* text;
};
constexpr int kButtonX = 350, kButtonWidth = 250, kButtonHeight = 60;
constexpr MenuButton kButtons[] = {
    {kCommandStartDryer, 55, kBitmapStartDryer, "Start Dryer"},
    {kCommandInstallSoftware, 160, kBitmapInstallSoftware, "Install Software"},
    {kCommandGetSoftware, 235, kBitmapGetSoftware, "Get Software"},
    {kCommandWindows, 310, kBitmapWindows, "Windows"},
};
constexpr QPoint kPictureAt(20, 60);

}  // namespace

StartMenuWindow::StartMenuWindow(DryerSetup setup) : QWidget(nullptr), setup_(std::move(setup)) {
  setObjectName("COPYKELVORFILES");
  setWindowTitle("Copy Dryer Files");
  setFixedSize(640, 480);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!setup_.startProgram) {
    setup_.startProgram = [](const std::filesystem::path& p) {
      return platform::StartProgram(p, nullptr);
    };
  }
  if (!setup_.startShell) {
    setup_.startShell = [](const std::filesystem::path& p) {
      return platform::StartShell(p, nullptr);
    };
  }
  if (!setup_.quit) setup_.quit = [] { QApplication::quit(); };
  if (setup_.installedPrograms.empty()) setup_.installedPrograms = platform::ThisProgramsFolder();
  for (const MenuButton& b : kButtons) {
    auto* button = new platform::BitmapButton(this, b.command, b.text,
                                              QRect(kButtonX, b.y, kButtonWidth, kButtonHeight));
    button->setPicture(LoadStartMenuBitmap(b.picture));
    connect(button, &platform::BitmapButton::command, this, &StartMenuWindow::OnCommand);
    buttons_.push_back(button);
  }
  // The command bar's menu stays hidden; its commands are there all the same.
  menu_ = new QMenuBar(this);
  QMenu* file = menu_->addMenu("File");
  QAction* exit = file->addAction("Exit");
  exit->setObjectName("Exit");
  connect(exit, &QAction::triggered, this, [this] { setup_.quit(); });
  QMenu* help = menu_->addMenu("Help");
  QAction* about = help->addAction("About");
  about->setObjectName("About");
  connect(about, &QAction::triggered, this, &StartMenuWindow::ShowAbout);
  menu_->hide();

  UsbUpdateSetup update;
  update.fs = setup_.fs;
  update.settingsFile = setup_.settingsFile;
  update.freeBytes = setup_.freeBytes;
  update.beforeCopy = setup_.beforeCopy;
  update_ = new UsbUpdate(this, std::move(update));
  connect(update_, &UsbUpdate::installStarted, this, &StartMenuWindow::StopSearch);

  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &StartMenuWindow::Tick);
}

// Hides the dialogs while the members still exist. The child objects themselves are deleted later,
// in the base class destructor, when timer_, search_ and setup_ are already gone.
StartMenuWindow::~StartMenuWindow() {
  for (auto* d : findChildren<platform::CeDialog*>()) d->hide();
}

// Without runTimer the caller has to call Tick itself, or a search never advances.
void StartMenuWindow::Start() {
  show();
  if (setup_.runTimer) timer_.start();
}

platform::BitmapButton* StartMenuWindow::button(int commandId) const {
  for (auto* b : buttons_) {
    if (b->commandId() == commandId) return b;
  }
  return nullptr;
}

// Draws into an image and puts it on the screen in one step, so no half-painted state shows. The
// painter on the image is ended before the image is used as a source.
void StartMenuWindow::paintEvent(QPaintEvent*) {
  QImage frame(size(), QImage::Format_RGB32);
  frame.fill(Qt::white);
  QPainter p(&frame);
  p.drawImage(kPictureAt, LoadStartMenuBitmap(kBitmapProgram));
  p.end();
  QPainter(this).drawImage(0, 0, frame);
}

void StartMenuWindow::OnCommand(int id) {
  switch (id) {
    case kCommandStartDryer:
      StartDryer();
      break;
    case kCommandInstallSoftware:
      InstallSoftware();
      break;
    case kCommandGetSoftware:
      GetSoftware();
      break;
    case kCommandWindows:
      ExitToWindows();
      break;
    default:
      break;
  }
}

std::string StartMenuWindow::LayoutName() const {
  return setup_.fs->HardDiskExists() ? "ICOP" : "AB";
}

void StartMenuWindow::StartAndQuit(const char* program, const char* installedName,
                                   const char* what) {
  const auto path =
      platform::ProgramCopyToStart(*setup_.fs, program, setup_.installedPrograms / installedName);
  if (!path || !setup_.startProgram(*path)) {
    ShowMessageBox(
        this,
        QString("Make sure %1 file is properly installed in directory \"Hard Disk\".").arg(program),
        QString(" Could not execute %1 Program (%2)!       ")
            .arg(what, QString::fromStdString(LayoutName())),
        BoxButtons::kOk, BoxIcon::kError);
  }
  hide();
  setup_.quit();
}

void StartMenuWindow::StartDryer() {
  StartAndQuit("Sequor.exe", "Sequor", "Sequor");
}
void StartMenuWindow::InstallSoftware() {
  StartAndQuit("BootLoader.exe", "BootLoader", "BootLoader");
}

void StartMenuWindow::ExitToWindows() {
  const BoxAnswer answer =
      ShowMessageBox(this,
                     "Exit to windows? (Dryer Program will not Start.)\n \t\t\t\t\t\t\t\t\t\t  To "
                     "start dryer later, either: "
                     "\n\t\t\t\t\t\t\t\t\t\t      1. Cycle power, or,\n \t\t\t\t\t\t\t\t\t\t\t  2. "
                     "Use Dryer Icon on desktop.",
                     " EXITING TO WINDOWS", BoxButtons::kYesNo, BoxIcon::kExclamation);
  if (answer != BoxAnswer::kYes) return;
  if (const auto folder =
          setup_.fs->Resolve(setup_.fs->HardDiskExists() ? "\\hard disk\\" : "\\")) {
    setup_.startShell(*folder);
  }
  hide();
  setup_.quit();
}

// An empty result means either no mounted drive or a drive without packages, and the callers treat
// both alike. driveFolder may be null and is written only when a drive is mounted.
std::vector<std::string> StartMenuWindow::FindUsbPackages(std::string* driveFolder) const {
  const auto drive = platform::MountedUsbDrive(*setup_.fs);
  if (!drive) return {};
  if (driveFolder) *driveFolder = *drive;
  return ListPackageFolders(*setup_.fs, *drive);
}

void StartMenuWindow::GetSoftware() {
  // Without a key no package can be trusted: the operator hears it now, not after a search and
  // a copy.
  if (const PackageKey key = ReadPackageKey(setup_.settingsFile); !key.key) {
    ShowMessageBox(this, QString::fromStdString(key.problem), " NO PACKAGE KEY", BoxButtons::kOk,
                   BoxIcon::kError);
    return;
  }
  std::string drive;
  const std::vector<std::string> packages = FindUsbPackages(&drive);
  if (!packages.empty()) {
    update_->InstallFromUsb(drive, packages);
    return;
  }
  if (ShowMessageBox(
          this,
          "USB flash drive was not found.  Be sure the \n \t\t\t\t\t\t\t\t\t\tUSB flash drive is "
          "inserted in the slot behind display. \n\n \t\t\t\t\t\t\t\t\t\tDo you wish to search for "
          "the USB drive?",
          " NO USB FLASH DRIVE FOUND", BoxButtons::kYesNo,
          BoxIcon::kInformation) == BoxAnswer::kYes) {
    StartSearch();
  }
}

// search_ is a QPointer and turns null once a closed window has deleted itself, so the next search
// builds a new one; a window that still exists is reused with its bar set back.
void StartMenuWindow::StartSearch() {
  searching_ = true;
  elapsed_ = 0;
  if (!search_) {
    search_ = new SearchDialog(this);
    search_->setAttribute(Qt::WA_DeleteOnClose);
    connect(search_, &SearchDialog::cancelSearch, this, &StartMenuWindow::StopSearch);
    // Escape rejects the window: the search ends with it.
    connect(search_, &QDialog::rejected, this, &StartMenuWindow::StopSearch);
  }
  search_->ResetProgress();
  search_->centreOverOwner();
  search_->open();
}

// Closing the window can emit rejected and so enter here again; searching_ is already false by
// then and the second pass changes nothing. Without a search it has no effect.
void StartMenuWindow::StopSearch() {
  searching_ = false;
  if (search_) search_->close();
}

void StartMenuWindow::Tick() {
  if (!searching_) return;
  if (elapsed_ >= kSearchSeconds) {
    searching_ = false;
    // Asked after the tick, so that the timer goes on while the box waits.
    QTimer::singleShot(0, this, [this] {
      const BoxAnswer answer = ShowMessageBox(
          this,
          "A USB flash drive cannot be found.\n Some large flash drives can take in excess of 90 "
          "seconds to "
          "detect. \n\n Press RETRY if you suspect this is the problem.",
          " COULD NOT DETECT A USB FLASH DRIVE", BoxButtons::kRetryCancel, BoxIcon::kExclamation);
      if (answer == BoxAnswer::kRetry && search_) {
        elapsed_ = 0;
        search_->ResetProgress();
        searching_ = true;
      } else {
        StopSearch();
      }
    });
    return;
  }
  ++elapsed_;
  if (search_) search_->SetElapsed(elapsed_);
  if (FindUsbPackages(nullptr).empty()) return;
  StopSearch();
  QTimer::singleShot(0, this, [this] {
    if (ShowMessageBox(
            this,
            "A USB flash drive was found. \n Do you wish to search for dryer program files now?",
            " USB FLASH CARD FOUND", BoxButtons::kYesNo, BoxIcon::kQuestion) == BoxAnswer::kYes) {
      GetSoftware();
    }
  });
}

// open() returns at once, so the dialog has to live on the heap and delete itself when it is
// closed.
void StartMenuWindow::ShowAbout() {
  auto* about = new AboutDialog(this);
  about->setAttribute(Qt::WA_DeleteOnClose);
  about->centreOverOwner();
  about->open();
}

}  // namespace kelvor::startmenu
