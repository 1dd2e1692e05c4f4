/*
 * Works out which package on the USB drive to install, offers to delete surplus old packages on
 * the panel, then opens the install window. InstallFromUsb asks the question and either installs
 * the last name in the list or opens the selection window, whose choice leads to the same Install.
 * Install cleans up first and then starts the worker, which reads from the drive folder that
 * InstallFromUsb remembered. The two window pointers show whether a window is still open.
 */
#include "startmenu/app/usb_update.h"

#include <QTimer>
#include <QWidget>

#include "platform/files.h"
#include "platform/widgets/message_box.h"
#include "startmenu/app/dryer_settings.h"
#include "startmenu/app/install_window.h"
#include "startmenu/app/selection_dialog.h"
#include "startmenu/install/old_packages.h"
#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::ShowMessageBox;

UsbUpdate::UsbUpdate(QWidget* owner, UsbUpdateSetup setup)
    : QObject(owner), owner_(owner), setup_(std::move(setup)) {
  // CleanOldPackages calls freeBytes without testing it, and the install request is given the same
  // function, so an empty one is filled in here.
  if (!setup_.freeBytes) setup_.freeBytes = platform::FreeDiskBytes;
}

InstallWindow* UsbUpdate::installWindow() const {
  return install_;
}
SelectionDialog* UsbUpdate::selectionWindow() const {
  return selection_;
}

void UsbUpdate::InstallFromUsb(const std::string& driveFolder,
                               const std::vector<std::string>& packages) {
  // Both windows delete themselves on close and the QPointers then turn null, so a call made while
  // either is open is dropped. The test for an empty list has to come before back() below.
  if (packages.empty() || install_ || selection_) return;
  driveFolder_ = driveFolder;
  const QString newest = QString::fromStdString(packages.back());
  if (packages.size() == 1) {
    const QString text = QString(
                             "One program file was found on USB flash drive.\n "
                             "\t\t\t\t\t\t\t\t\t\tDo you wish to copy this "
                             "dryer program to the dryer hard drive?\n \t\t\t\t\t\t\t\t\t\tONLY "
                             "PROGRAM FOUND: %1 \n\n ")
                             .arg(newest);
    if (ShowMessageBox(owner_, text, " COPY PROGRAM FILE FROM USB FLASH DRIVE?",
                       BoxButtons::kYesNoCancel, BoxIcon::kQuestion) == BoxAnswer::kYes) {
      Install(packages.back());
    }
    // With a single package there is nothing to choose from, so No and Cancel both end here.
    return;
  }
  const QString text =
      QString(
          "Multiple (%1) program files were found on USB flash drive.\n \t\t\t\t\t\t\t\t\t\tDo you "
          "wish to copy "
          "the most recent dryer program found to the dryer hard drive?\n \t\t\t\t\t\t\t\t\t\tMOST "
          "RECENT "
          "PROGRAM FOUND: %2 \n\n \t\t\t\t\t\t\t\t\t\t(Pressing YES is recommended.)\n "
          "\t\t\t\t\t\t\t\t\t\t(Press NO to choose from a list.)")
          .arg(packages.size())
          .arg(newest);
  const BoxAnswer answer = ShowMessageBox(owner_, text, " COPY PROGRAM FILE FROM USB FLASH DRIVE?",
                                          BoxButtons::kYesNoCancel, BoxIcon::kQuestion);
  if (answer == BoxAnswer::kYes) {
    Install(packages.back());
  } else if (answer == BoxAnswer::kNo) {
    selection_ = new SelectionDialog(owner_, packages);
    selection_->setAttribute(Qt::WA_DeleteOnClose);
    connect(selection_, &SelectionDialog::chosen, this,
            [this](const QString& package) { Install(package.toStdString()); });
    selection_->centreOverOwner();
    selection_->open();
  }
}

void UsbUpdate::Install(const std::string& package) {
  // The clean-up comes first, so that the space it frees counts when the worker checks the disk.
  CleanOldPackages();
  StartInstallWorker(package);
}

// Fewer than two packages raise no question. Declining the first question leads to a second one
// when the free space can be read and is low.
void UsbUpdate::CleanOldPackages() {
  const platform::CeFileSystem& fs = *setup_.fs;
  const size_t count = ListPanelPackages(fs).size();
  if (count < 2) return;
  if (ShowMessageBox(
          owner_,
          "More than one OLD set of dryer files were found on \n the Dryer's hard disk.  It is "
          "recommended that all but one \n be deleted.  Delete the old files?",
          " TOO MANY OLD DRYER PROGRAM FILES!", BoxButtons::kYesNo,
          BoxIcon::kExclamation) == BoxAnswer::kYes) {
    DeletionPasses(count);
    return;
  }
  const auto root = fs.Resolve(StorageRootFolder(fs));
  const auto free = root ? setup_.freeBytes(*root) : std::nullopt;
  // The limit is in whole kilobytes, rounded down: 2097151 free bytes count as 2047 kB.
  if (!free || *free / 1024 >= kLowStorageKilobytes) return;
  const QString text =
      QString(
          "Memory is low (%1 kB) due to old dryer program files. \n It is recommended that all "
          "but one of the old files \n be deleted.  Delete the old files?")
          .arg(*free / 1024);
  if (ShowMessageBox(owner_, text, " REMOVE OLD DRYER FILES?", BoxButtons::kYesNo) ==
      BoxAnswer::kYes) {
    DeletionPasses(count);
  }
}

void UsbUpdate::DeletionPasses(size_t packageCount) {
  // One pass fewer than there are packages, so three packages allow two deletions and one stays.
  // The list is read anew in each pass, because a deletion changes which package is the oldest.
  for (size_t pass = 1; pass < packageCount; ++pass) {
    const auto oldest = OldestPackage(ListPanelPackages(*setup_.fs));
    if (!oldest) return;
    if (ShowMessageBox(owner_, QString::fromStdString(*oldest), "Delete the following?",
                       BoxButtons::kYesNo, BoxIcon::kExclamation) == BoxAnswer::kYes) {
      DeletePackageFolder(*setup_.fs, *oldest);
    }
  }
}

void UsbUpdate::StartInstallWorker(const std::string& package) {
  InstallRequest request;
  request.fs = setup_.fs;
  request.driveFolder = driveFolder_;
  request.package = package;
  // When there is no key, the request carries the reason instead, and the worker fails with that
  // text.
  PackageKey key = ReadPackageKey(setup_.settingsFile);
  request.publicKey = key.key;
  request.keyProblem = std::move(key.problem);
  request.freeBytes = setup_.freeBytes;
  request.beforeCopy = setup_.beforeCopy;
  install_ = new InstallWindow(owner_, std::move(request));
  install_->setAttribute(Qt::WA_DeleteOnClose);
  connect(install_, &InstallWindow::ended, this, &UsbUpdate::InstallEnded);
  // The selection's own chosen signal may have led here. WA_DeleteOnClose deletes through the
  // event loop, so the dialog still exists when that signal returns.
  if (selection_) selection_->close();
  emit installStarted();
  install_->Start();
}

// Looks at the panel's storage and not at the outcome, so the message can follow a failed or
// cancelled install too.
void UsbUpdate::InstallEnded() {
  // After the window has gone, as a box of its own.
  QTimer::singleShot(0, this, [this] {
    const platform::CeFileSystem& fs = *setup_.fs;
    if (fs.IsFolder(InStorageRoot(fs, "Languages"))) return;
    ShowMessageBox(
        nullptr,
        "Languages are not present \n on this dryer. \n \nCreate new flash stick with selected "
        "language \n and install.",
        " LANGUAGE IS MISSING...", BoxButtons::kOk);
  });
}

}  // namespace kelvor::startmenu
