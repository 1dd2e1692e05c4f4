#pragma once
// Dryer's window (window class "COPYKELVORFILES", title "Copy Dryer Files"): white, filling the
// screen, the program's picture and four picture buttons: Start Dryer (Sequor), Install Software
// (BootLoader), Get Software (the USB update) and Windows (the shell). A hidden menu holds Exit
// and About. Its 1000 ms timer drives the search for a USB drive.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ce_path.h"
#include "startmenu/app/usb_update.h"

class QMenuBar;

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::startmenu {

class SearchDialog;

struct DryerSetup {
  const platform::CeFileSystem* fs = nullptr;
  std::filesystem::path settingsFile;  // see dryer_settings.h
  // Start a program by its file / open a folder in the shell; the platform's unless a test
  // watches.
  std::function<bool(const std::filesystem::path&)> startProgram;
  std::function<bool(const std::filesystem::path&)> startShell;
  // Where the package installed the programs (see platform/program_copy.h); this program's own
  // folder unless a test sets it.
  std::filesystem::path installedPrograms;
  std::function<void()> quit;  // Dryer ends
  std::function<std::optional<uint64_t>(const std::filesystem::path&)> freeBytes;
  std::function<void(const std::string&)> beforeCopy;
  bool runTimer = true;  // tests give the ticks themselves
};

class StartMenuWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StartMenuWindow(DryerSetup setup);
  ~StartMenuWindow() override;

  void Start();
  // One tick of the 1000 ms timer.
  void Tick();

  void StartDryer();
  void InstallSoftware();
  void GetSoftware();
  void ExitToWindows();
  void ShowAbout();

  platform::BitmapButton* button(int commandId) const;
  QMenuBar* menu() const { return menu_; }
  UsbUpdate& usbUpdate() { return *update_; }
  bool searching() const { return searching_; }
  int elapsedSeconds() const { return elapsed_; }

  // The drive's packages sorted by name, when a drive is mounted; empty otherwise.
  std::vector<std::string> FindUsbPackages(std::string* driveFolder) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnCommand(int id);
  void StartSearch();
  void StopSearch();
  void StartAndQuit(const char* program, const char* installedName, const char* what);
  std::string LayoutName() const;

  DryerSetup setup_;
  QTimer timer_;
  QMenuBar* menu_ = nullptr;
  std::vector<platform::BitmapButton*> buttons_;
  UsbUpdate* update_ = nullptr;
  QPointer<SearchDialog> search_;
  bool searching_ = false;
  int elapsed_ = 0;
};

}  // namespace kelvor::startmenu
