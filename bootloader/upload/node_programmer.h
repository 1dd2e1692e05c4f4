#pragma once
// What BootLoader does, without its windows: the scan, the program packages and the chosen one,
// the upload of each board's firmware in turn, copying the package's programs, and what drives
// it all: Service() whenever bytes arrive on the port or wakeAtMillis() has come, and the 50 ms
// Tick(). The windows call in here and show `lists()`; anything that needs a message box or a
// window change comes out through `events`, which the windows post to themselves so that
// nothing here runs a modal loop.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bootloader/protocol/hex_image.h"
#include "bootloader/protocol/node_link.h"
#include "bootloader/upload/package_files.h"
#include "bootloader/upload/upload_time.h"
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
  kRefused,  // seven negative answers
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

  // Bytes arrived, or a wake-up came: answers are judged and the next command sent at once; a
  // board whose pause has run out starts, a board that has finished hands over to the next.
  void Service();
  // When Service() has work although no byte arrives (a pause ends, the line has settled).
  std::optional<uint64_t> wakeAtMillis() const;
  // One 50 ms tick: Service, the receive time-out, the upload sequencer, the step machine with
  // its resend timer, the scan step and sending.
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
  bool WillProgram(int node) const {
    return presence().present[static_cast<size_t>(node)] && HasFile(node);
  }
  std::vector<std::string> MissingFileWarnings() const;
  std::vector<std::string> BoardListLines() const;

  void StartUpload();
  void StopUpload();
  bool uploadRunning() const { return uploadRunning_; }
  BoardResult result(int node) const { return results_[static_cast<size_t>(node)]; }
  // How far the upload has come and the time it still takes, for the progress bars.
  UploadProgress Progress() const;
  // The board whose turn it is (its file read, or in progress); 0 between boards.
  int boardInTurn() const { return boardStartAt_ || boardInProgress_ ? currentNode_ : 0; }
  // Milliseconds of pauses the boards were given so far (read-file, start address, write
  // failed, the finish).
  uint64_t pausedMillis() const { return pausedMillis_ + link_.pausedMillis(); }
  const std::string& resultDetail(int node) const { return details_[static_cast<size_t>(node)]; }

 private:
  struct PlannedBoard {
    int node;
    size_t imageLength;
  };

  bool ReadFirmwareText(const FirmwareFile& file, std::string* text) const;
  void PlanUpload();
  uint64_t RemainingMicros() const;
  void SequencerStep();
  bool StartNextBoard();
  void BeginBoard();
  void EndFinishPause();
  void FinishStep();
  void CopyPrograms();
  void LogSummary();
  void RecordNodeOutcome();
  UploadProgress IncompleteProgress() const;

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
  int boardLine_ = 0;                       // the board list's line of the board in progress
  std::optional<uint64_t> boardStartAt_;    // the board's file is read; it starts then
  std::optional<uint64_t> finishResumeAt_;  // the pause before the upload's last line ends then
  uint64_t pausedMillis_ = 0;
  std::vector<PlannedBoard> plan_;  // the boards with a readable file, in programming order
  uint64_t planFloorMicros_ = 0;
  uint64_t uploadStartedAt_ = 0;
  std::array<BoardResult, kNodeCount + 1> results_{};
  std::array<size_t, kNodeCount + 1> confirmedBytes_{};  // of each board's image, by its answers
  bool incomplete_ = false;                              // the upload ended NOT COMPLETE
  std::array<std::string, kNodeCount + 1> details_{};
  HexImage image_;
};

}  // namespace kelvor::boot
