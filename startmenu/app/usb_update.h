#pragma once
// The Get Software action once packages are on the USB drive: which package to install (the one,
// the most recent, or one chosen from the selection window), the clean-up of old packages on the
// panel, and the install window.

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ce_path.h"
#include "startmenu/install/install_worker.h"

class QWidget;

namespace kelvor::startmenu {

class InstallWindow;
class SelectionDialog;

struct UsbUpdateSetup {
  const platform::CeFileSystem* fs = nullptr;
  std::filesystem::path settingsFile;
  std::function<std::optional<uint64_t>(const std::filesystem::path&)> freeBytes;
  std::function<void(const std::string&)> beforeCopy;  // see InstallRequest
};

class UsbUpdate : public QObject {
  Q_OBJECT
 public:
  UsbUpdate(QWidget* owner, UsbUpdateSetup setup);

  // `packages` are the drive's, sorted by name (the last is the most recent).
  void InstallFromUsb(const std::string& driveFolder, const std::vector<std::string>& packages);
  // The clean-up questions and deletions, before every install.
  void CleanOldPackages();
  void StartInstallWorker(const std::string& package);

  InstallWindow* installWindow() const;
  SelectionDialog* selectionWindow() const;

 signals:
  // The install window opened; the start menu closes its search window.
  void installStarted();

 private:
  void Install(const std::string& package);
  void DeletionPasses(size_t packageCount);
  void InstallEnded();

  QWidget* owner_;
  UsbUpdateSetup setup_;
  std::string driveFolder_;
  QPointer<SelectionDialog> selection_;
  QPointer<InstallWindow> install_;
};

}  // namespace kelvor::startmenu
