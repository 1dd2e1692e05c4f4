#pragma once
// BootLoader's main window (window class "BOOTLOADER"): four bands with their buttons, the
// 50 ms timer that drives the node programmer, and the scan, selection, warnings, upload and
// splash dialogs. The windows only show the programmer's lists and pass the technician's
// choices on; the work is NodeProgrammer's.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bootloader/upload/node_programmer.h"
#include "platform/widgets/ce_dialog.h"

class QPushButton;
class QListWidget;
class QSocketNotifier;

namespace kelvor::boot {

struct BootLoaderSetup {
  std::string commandLine;
  const platform::CeFileSystem* fs = nullptr;
  platform::Clock* clock = nullptr;
  platform::SerialPort* port = nullptr;  // nullptr when COM1 could not be opened
  // The port's descriptor, watched so that an answer is handled the moment it has arrived; -1:
  // the port is read on every tick only.
  int portFd = -1;
  // Starts a program by its file; platform::StartProgram unless a test watches.
  std::function<bool(const std::filesystem::path&)> startProgram;
  // Where the package installed the programs (see platform/program_copy.h); this program's own
  // folder unless a test sets it.
  std::filesystem::path installedPrograms;
  std::function<void()> closePort;  // leaving to the dryer program closes COM1
  std::function<void()> quit;       // BootLoader ends
  // The 50 ms timer drives the ticks, a single-shot timer the wake-ups the programmer asks for;
  // tests drive both themselves (Tick, Wake).
  bool runTimer = true;
};

class BootLoaderWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kScanButton = 0, kSelectButton = 1, kUploadButton = 2, kExitButton = 3;

  explicit BootLoaderWindow(BootLoaderSetup setup);
  ~BootLoaderWindow() override;

  // Reports a port that could not be opened, starts the timer, shows the window and, after a
  // fault word, opens the scan.
  void Start();
  // One 50 ms tick (the timer calls it; tests may too).
  void Tick();
  // A wake-up the programmer asked for (its timer calls it; tests may too).
  void Wake();

  NodeProgrammer& programmer() { return programmer_; }
  QPushButton* button(int which) const { return buttons_[which]; }

  void ScanNetwork();
  void SelectProgram();
  void StartUpload();
  void ExitToDryer();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateButtons();
  void RefreshLists();
  void RefreshProgress();
  void PortReadable();
  void ScheduleWake();
  void OpenUploadWindow();
  std::optional<std::filesystem::path> ProgramToStart(const char* storageName,
                                                      const char* installedName) const;
  void StartAndQuit(const char* storageName, const char* installedName);
  void ShowSelection(platform::CeDialog* dialog, int row);
  bool LanguageFolderExists() const;

  BootLoaderSetup setup_;
  std::optional<std::string_view> faultLine_;
  NodeProgrammer programmer_;
  QTimer timer_;
  QTimer wakeTimer_;
  QSocketNotifier* portNotifier_ = nullptr;
  QPushButton* buttons_[4] = {};
  int ticks_ = 0;
  bool painted_ = false;
  uint64_t shownRevision_ = 0;
  QPointer<platform::CeDialog> splash_, scan_, select_, upload_, warnings_;
};

}  // namespace kelvor::boot
