#pragma once
// What BootLoader does, without its windows: the scan, the program packages and the chosen one,
// the upload of each board's firmware in turn, copying the package's programs, and the tick
// that drives it all. The windows call in here and show `lists()`; anything that needs a
// message box or a window change comes out through `events`, which the windows post to
// themselves so that the tick never runs a modal loop.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bootloader/protocol/hex_image.h"
#include "bootloader/protocol/node_link.h"
#include "bootloader/upload/package_files.h"
#include "common/node_ids.h"
#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace kelvor::boot {

// The programming order.
inline constexpr std::array<int, 9> kUploadOrder = {1, 2, 3, 4, 5, 6, 7, 14, 15};

enum class BoardResult {
  kNotAttempted,
  kProgrammed,
  kFileUnreadable,
  kFileDamaged,
  kRefused,      // seven negative answers
  kNoAnswer,
  kUnconfirmed,  // a block's answer was missing or of another kind
  kStopped,      // the technician left the upload window
};

struct ProgrammerEvents {
  std::function<void(int line)> highlightBoard;  // line of the board list, from 0
  std::function<void(const std::string& text, const std::string& caption)> message;
  std::function<void()> closeUploadWindow;
};

class NodeProgrammer {
 public:
  NodeProgrammer(const platform::CeFileSystem& fs, platform::Clock& clock,
                 platform::SerialPort* port);

  ProgrammerLists& lists() { return lists_; }
  NodeLink& link() { return link_; }
  ProgrammerEvents events;

  // One 50 ms tick: receiving, the upload sequencer, the step machine, the scan step, response
  // handling and sending.
  void Tick();

  // Scan: empties the scan list, shows the fault's lines first when given, starts a scan.
  void StartScan(std::optional<std::string_view> faultLine = std::nullopt);
  bool scanStarted() const { return scanStarted_; }
  const NetworkPresence& presence() const { return link_.presence(); }

  // Packages: listed anew by each scan; the chosen one's files are listed anew on request.
  void ListPackages();
  const std::vector<std::string>& packages() const { return packages_; }
  int chosenIndex() const { return chosen_; }
  bool programSelected() const { return programSelected_; }
  void ChoosePackage(int index);
  std::string chosenPackage() const;
  void ListChosenFiles();
  const std::vector<FirmwareFile>& chosenFiles() const { return files_; }

  // A board found by the scan for which the chosen package has its file.
  bool HasFile(int node) const;
  bool WillProgram(int node) const { return presence().present[static_cast<size_t>(node)] && HasFile(node); }
  std::vector<std::string> MissingFileWarnings() const;
  std::vector<std::string> BoardListLines() const;

  void StartUpload();
  void StopUpload();
  bool uploadRunning() const { return uploadRunning_; }
  BoardResult result(int node) const { return results_[static_cast<size_t>(node)]; }
  const std::string& resultDetail(int node) const { return details_[static_cast<size_t>(node)]; }

 private:
  void SequencerStep();
  bool StartNextBoard();
  void FinishStep();
  void CopyPrograms();
  void LogSummary();
  void RecordNodeOutcome();

  const platform::CeFileSystem& fs_;
  platform::Clock& clock_;
  ProgrammerLists lists_;
  NodeLink link_;

  bool scanStarted_ = false;
  std::vector<std::string> packages_;
  int chosen_ = 0;
  bool programSelected_ = false;
  std::vector<FirmwareFile> files_;

  bool uploadRunning_ = false;
  bool boardInProgress_ = false;
  int boardsStarted_ = 0;
  int currentNode_ = 0;
  int finishStep_ = 0;
  std::array<BoardResult, kNodeCount + 1> results_{};
  std::array<std::string, kNodeCount + 1> details_{};
  HexImage image_;
};

}  // namespace kelvor::boot
