/*
 * Drives a whole upload: it takes the boards in kUploadOrder one at a time, reads and converts
 * each file, lets the link program the board, then copies the PC programs and logs the result.
 * Tick and Service move everything forward, and pauses are stored as deadlines instead of
 * blocking. SequencerStep records the board that ended, then starts another or takes the next
 * finishing step. The results_ array ties it together: a planned board still at kNotAttempted is
 * the next to run, and the closing summary reads the same array.
 */
#include "bootloader/upload/node_programmer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/files.h"

namespace kelvor::boot {
namespace {

// "DISPLAY I/O", as the upload banner names the boards.
std::string_view BannerName(int node) {
  if (node == kNodeDisplayIo) return "DISPLAY I/O";
  if (IsFanHeater(node)) return "FAN/HEATER";
  if (node == kNodeMainIo) return "MAIN I/O";
  return "MOISTURE CONTROL";
}

std::string_view ResultText(BoardResult r) {
  switch (r) {
    case BoardResult::kRefused:
      return "refused seven times";
    case BoardResult::kNoAnswer:
      return "no answer";
    case BoardResult::kUnconfirmed:
      return "not every block was confirmed";
    case BoardResult::kStopped:
      return "upload stopped";
    // The file faults land here too; their text is in details_, which LogSummary prefers to this
    // one.
    default:
      return "";
  }
}

}  // namespace

// The link writes to this object's lists_, so its lines and the ones added here form one log.
NodeProgrammer::NodeProgrammer(const platform::CeFileSystem& fs, platform::Clock& clock,
                               platform::SerialPort* port)
    : fs_(fs), clock_(clock), link_(port, clock, lists_) {}

// The link goes first, so that an answer completing a board is seen by the last check in the same
// call and the next board need not wait for a tick.
void NodeProgrammer::Service() {
  link_.Service();
  const uint64_t now = clock_.MonotonicMillis();
  if (boardStartAt_ && now >= *boardStartAt_) BeginBoard();
  if (finishResumeAt_ && now >= *finishResumeAt_) EndFinishPause();
  // A board that has just finished hands over to the next at once.
  if (uploadRunning_ && boardInProgress_ && !link_.nodeInProgress()) SequencerStep();
}

// Gives the earliest of the link's own deadline and the two pauses kept here, or nullopt when none
// is set. With the link at 900 and a board start at 700 the result is 700.
std::optional<uint64_t> NodeProgrammer::wakeAtMillis() const {
  std::optional<uint64_t> wake = link_.wakeAtMillis();
  for (const auto& at : {boardStartAt_, finishResumeAt_}) {
    if (at && (!wake || *at < *wake)) wake = at;
  }
  return wake;
}

void NodeProgrammer::Tick() {
  // Decided before Service(), so that what a pause's end does there (a board starting, the
  // upload's last line) has a tick of its own before the sequencer moves on.
  const bool sequencerDue =
      uploadRunning_ && !link_.nodeInProgress() && !boardStartAt_ && !finishResumeAt_;
  Service();
  link_.ReceiveTimeout();
  // The state is tested again because Service() may have moved on by itself. If it has just read
  // the next board's file, that board stays kNotAttempted until its pause ends, and a second step
  // here would read it again.
  if (sequencerDue && uploadRunning_ && !link_.nodeInProgress() && !boardStartAt_) SequencerStep();
  if (uploadRunning_) link_.StepMachine();
  link_.ScanStep();
  link_.SendPending();
}

void NodeProgrammer::StartScan(std::optional<std::string_view> faultLine) {
  scanStarted_ = true;
  lists_.ClearScan();
  if (faultLine) {
    lists_.AddScan(std::string(*faultLine));
    lists_.AddScan(" ");
    lists_.AddScan("    Searching for it now...");
    lists_.AddScan(" ");
  }
  link_.StartScan();
}

void NodeProgrammer::ListPackages() {
  // The qualifier is needed: without it the name would find this member function instead of the
  // free one.
  packages_ = boot::ListPackages(fs_);
  // A shorter list can leave the old index past its end; the choice then falls back to the first
  // package.
  if (chosen_ >= static_cast<int>(packages_.size())) chosen_ = 0;
  ListChosenFiles();
}

void NodeProgrammer::ChoosePackage(int index) {
  if (index < 0 || index >= static_cast<int>(packages_.size())) return;
  chosen_ = index;
  programSelected_ = true;
  ListChosenFiles();
}

// With no packages this is an empty string, which ListChosenFiles turns into an empty file list.
std::string NodeProgrammer::chosenPackage() const {
  return chosen_ < static_cast<int>(packages_.size()) ? packages_[static_cast<size_t>(chosen_)]
                                                      : std::string();
}

void NodeProgrammer::ListChosenFiles() {
  const std::string package = chosenPackage();
  files_ = package.empty() ? std::vector<FirmwareFile>{} : ListFirmwareFiles(fs_, package);
}

bool NodeProgrammer::HasFile(int node) const {
  // The name depends on the generation learned from the scan, so the answer for the Moisture
  // Control can change after a new scan.
  const std::string_view name = FirmwareFileName(node, presence().moistureControlGeneration);
  return !name.empty() && FindFirmwareFile(files_, name) != nullptr;
}

std::vector<std::string> NodeProgrammer::MissingFileWarnings() const {
  std::vector<std::string> lines;
  // Only boards the scan found are worth a warning; a board that is absent needs no file.
  auto missing = [&](int node) {
    return presence().present[static_cast<size_t>(node)] && !HasFile(node);
  };
  if (missing(kNodeDisplayIo)) {
    lines.push_back("Display IO Program File Not present... Display IO will not be programmed!");
  }
  if (missing(kNodeMainIo)) {
    lines.push_back("Main IO Program File Not present... Main IO will not be programmed!");
  }
  if (missing(kNodeMoistureControl)) {
    lines.push_back("Moisture Control Program File not present... M/C will not be programmed!");
  }
  for (int node = kNodeFanHeater1; node <= kNodeFanHeater6; ++node) {
    if (!missing(node)) continue;
    const std::string n = std::to_string(node - kNodeFanHeater1 + 1);
    lines.push_back("Fan/Heater #" + n + " Program File Not present... Fan/Heater #" + n +
                    " will not be progammed!");
  }
  return lines;
}

// Filters the same order by the same test as StartNextBoard, so the row number passed to
// highlightBoard, which counts boards from 0, matches the line here.
std::vector<std::string> NodeProgrammer::BoardListLines() const {
  std::vector<std::string> lines;
  for (int node : kUploadOrder) {
    if (!WillProgram(node)) continue;
    if (node == kNodeMoistureControl) {
      lines.push_back(presence().moistureControlGeneration == 2 ? "Moisture Control (Gen 2)"
                                                                : "Moisture Control (Gen 1)");
    } else {
      lines.push_back(std::string(NodeName(node)) + " (Gen 1)");
    }
  }
  return lines;
}

void NodeProgrammer::StartUpload() {
  // The folder is read again before PlanUpload, so the plan and the listing below rest on the
  // files as they are now.
  ListChosenFiles();
  link_.StopScan();
  lists_.ClearLog();
  lists_.AddLog("Starting Program Upload...  Please Wait.");
  lists_.AddLog("   ");
  lists_.AddLog("Program Selection is " + chosenPackage());
  lists_.AddLog("   ");
  lists_.AddLog("  This Program File Contains:");
  for (const FirmwareFile& f : files_) {
    std::string line = "         " + f.name;
    // Dots fill the line to 40 characters so that the sizes line up: a line of 30 gets 10 dots,
    // one of 40 or more gets none.
    if (line.size() < 40) line.append(40 - line.size(), '.');
    char size[32];
    std::snprintf(size, sizeof size, "%.6d", static_cast<int>(f.size));
    lists_.AddLog(line + size);
  }
  lists_.AddLog(std::string(86, '-'));
  PlanUpload();
  results_.fill(BoardResult::kNotAttempted);
  confirmedBytes_.fill(0);
  incomplete_ = false;
  for (auto& d : details_) d.clear();
  boardStartAt_.reset();
  finishResumeAt_.reset();
  boardInProgress_ = false;
  boardsStarted_ = 0;
  finishStep_ = 0;
  // Nothing is sent yet. The first board is picked by a later Tick, which finds the upload
  // running, no node in progress and no pause set.
  uploadRunning_ = true;
}

// Can be called at any stage. The result must be stored before StopNode, because it depends on the
// link still having a node in progress. A board waiting out its file pause has not begun and stays
// kNotAttempted.
void NodeProgrammer::StopUpload() {
  if (boardInProgress_ && link_.nodeInProgress()) {
    results_[static_cast<size_t>(link_.node())] = BoardResult::kStopped;
  }
  boardInProgress_ = false;
  boardStartAt_.reset();
  finishResumeAt_.reset();
  uploadRunning_ = false;
  link_.StopNode();
}

void NodeProgrammer::RecordNodeOutcome() {
  BoardResult r = BoardResult::kUnconfirmed;
  switch (link_.outcome()) {
    case NodeOutcome::kProgrammed:
      r = BoardResult::kProgrammed;
      break;
    case NodeOutcome::kAbandoned:
      r = BoardResult::kRefused;
      break;
    case NodeOutcome::kNoAnswer:
      r = BoardResult::kNoAnswer;
      break;
    default:
      break;
  }
  results_[static_cast<size_t>(currentNode_)] = r;
  // A block counts once its answer came: the one sent last is in doubt unless the board
  // finished.
  const size_t sent = link_.imagePosition();
  // With 512 bytes sent, (512 - 1) / 256 * 256 gives 256: the second block is left out. With 600
  // sent, 512 count. Subtracting one first is what drops a last block that was exactly full.
  confirmedBytes_[static_cast<size_t>(currentNode_)] =
      r == BoardResult::kProgrammed ? link_.imageLength()
                                    : (sent == 0 ? 0 : (sent - 1) / kBlockSize * kBlockSize);
}

bool NodeProgrammer::ReadFirmwareText(const FirmwareFile& file, std::string* text) const {
  const auto host = fs_.Resolve(PackagePath(fs_, chosenPackage()) + "\\" + file.name);
  if (!host) return false;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return false;
  // One byte past the limit is enough to tell an oversized file.
  text->resize(kImageSize + 1);
  in.read(text->data(), static_cast<std::streamsize>(text->size()));
  text->resize(static_cast<size_t>(in.gcount()));
  // A file shorter than the buffer ends the read with the end-of-file and fail bits set, which is
  // normal here. Only the bad bit means a real read error.
  return !in.bad();
}

void NodeProgrammer::SequencerStep() {
  if (boardInProgress_) {
    // Must come before StartNextBoard, which resets the link and with it the outcome and position
    // read here.
    RecordNodeOutcome();
    boardInProgress_ = false;
  }
  // Once finishing has begun no further board is looked for. StartNextBoard also returns true for
  // a board refused over its file, so the one after it waits for a later tick.
  if (finishStep_ == 0 && StartNextBoard()) return;
  FinishStep();
}

bool NodeProgrammer::StartNextBoard() {
  int node = 0;
  for (int candidate : kUploadOrder) {
    if (WillProgram(candidate) &&
        results_[static_cast<size_t>(candidate)] == BoardResult::kNotAttempted) {
      node = candidate;
      break;
    }
  }
  // Board ids start at 1, so 0 means that no planned board is left.
  if (node == 0) return false;

  link_.ResetLinkState();
  lists_.ClearLog();
  const std::string_view fileName = FirmwareFileName(node, presence().moistureControlGeneration);
  const FirmwareFile* file = FindFirmwareFile(files_, fileName);
  const int line = boardsStarted_++;
  currentNode_ = node;
  boardLine_ = line;
  lists_.AddLog("***** UPLOADING PROGRAM TO " + std::string(BannerName(node)) + " NODE *****");
  lists_.AddLog("  ");
  lists_.AddLog(" - Reading " + file->name + " File...");

  std::string text;
  const bool readable = ReadFirmwareText(*file, &text);
  const std::string name(NodeName(node));
  // Storing a result keeps the board from being picked again. The detail is kept as well, because
  // the log is cleared for the next board while the summary still needs the reason.
  auto refuse = [&](BoardResult why, const std::string& detail) {
    results_[static_cast<size_t>(node)] = why;
    details_[static_cast<size_t>(node)] = detail;
    lists_.AddLog(" *** " + detail + " " + name + " will not be programmed!");
    lists_.AddLog("  ");
    if (events.highlightBoard) events.highlightBoard(line);
    return true;
  };
  if (!readable) return refuse(BoardResult::kFileUnreadable, "Could not read " + file->name + ".");
  lists_.AddLog("     Number of Bytes Read:  " + std::to_string(text.size()));
  lists_.AddLog("  ");
  // The converted image goes into a member because the link only holds a span on it and reads from
  // it for as long as the board is being written.
  const HexResult converted = ConvertIntelHex(text, &image_);
  if (!converted.ok)
    return refuse(BoardResult::kFileDamaged, DescribeHexFault(file->name, converted));

  pausedMillis_ += kReadFilePauseMillis;
  // A deadline, not a wait: Service() calls BeginBoard once it has passed, and until then Tick
  // holds the sequencer back.
  boardStartAt_ = clock_.MonotonicMillis() + kReadFilePauseMillis;
  return true;
}

void NodeProgrammer::BeginBoard() {
  boardStartAt_.reset();
  if (events.highlightBoard) events.highlightBoard(boardLine_);
  link_.StartNode(currentNode_, std::span<const uint8_t>(image_.bytes.data(), image_.length));
  // Provisional, and it takes the board out of the kNotAttempted ones. RecordNodeOutcome or
  // StopUpload replaces it when the board ends.
  results_[static_cast<size_t>(currentNode_)] = BoardResult::kUnconfirmed;
  boardInProgress_ = true;
  link_.Proceed();  // the open request goes out at once
}

// Each call takes one step and moves the counter on, so the "Please Wait" line is in the log a
// call before the copying starts, which blocks until it is done.
void NodeProgrammer::FinishStep() {
  switch (finishStep_++) {
    case 0:
      lists_.AddLog("Copying Dryer.exe, KelvorDryer.exe, Sequor.exe to Hard Disk...  Please Wait.");
      break;
    case 1:
      CopyPrograms();
      break;
    case 2:
      pausedMillis_ += kFinishPauseMillis;
      finishResumeAt_ = clock_.MonotonicMillis() + kFinishPauseMillis;
      break;
    // Reached only when every attempted board was programmed; otherwise EndFinishPause has already
    // ended the upload and the window stays open.
    default:
      uploadRunning_ = false;
      link_.ResetLinkState();
      if (events.closeUploadWindow) events.closeUploadWindow();
      break;
  }
}

void NodeProgrammer::EndFinishPause() {
  finishResumeAt_.reset();
  lists_.AddLog(" ");
  bool allProgrammed = true;
  for (int node : kUploadOrder) {
    const BoardResult r = results_[static_cast<size_t>(node)];
    // A board without a file or not found by the scan stays kNotAttempted and does not count
    // against the upload.
    if (r != BoardResult::kNotAttempted && r != BoardResult::kProgrammed) allProgrammed = false;
  }
  if (allProgrammed) {
    lists_.AddLog("PROGRAM UPLOAD TO DRYER COMPLETE.");
  } else {
    LogSummary();
    // The window stays open so that the technician reads which boards were not written.
    uploadRunning_ = false;
    incomplete_ = true;
  }
}

void NodeProgrammer::LogSummary() {
  lists_.AddLog("PROGRAM UPLOAD TO DRYER NOT COMPLETE.");
  std::string programmed;
  for (int node : kUploadOrder) {
    if (results_[static_cast<size_t>(node)] != BoardResult::kProgrammed) continue;
    // The separator goes before each name except the first, so the list has no trailing comma.
    programmed += (programmed.empty() ? "" : ", ") + std::string(NodeName(node));
  }
  lists_.AddLog("Programmed: " + (programmed.empty() ? std::string("none") : programmed));
  for (int node : kUploadOrder) {
    const BoardResult r = results_[static_cast<size_t>(node)];
    if (r == BoardResult::kNotAttempted || r == BoardResult::kProgrammed) continue;
    const std::string& detail = details_[static_cast<size_t>(node)];
    lists_.AddLog("NOT PROGRAMMED: " + std::string(NodeName(node)) + " - " +
                  (detail.empty() ? std::string(ResultText(r)) : detail));
  }
}

// Runs before the board results are judged, so the programs are copied even when a board failed. A
// failed copy is reported by message only and does not change the upload's verdict.
void NodeProgrammer::CopyPrograms() {
  const std::string package = PackagePath(fs_, chosenPackage());
  for (const char* program : {"Dryer.exe", "Sequor.exe", "KelvorDryer.exe"}) {
    const std::string source = package + "\\" + program;
    const std::string target = fs_.RootedPath(program);
    const auto sourceHost = fs_.Resolve(source);
    const auto targetHost = fs_.Resolve(target);
    std::string error;
    // A path that does not resolve to a host path is treated like a copy that failed.
    if (sourceHost && targetHost &&
        platform::CopyFileAtomically(*sourceHost, *targetHost, &error)) {
      lists_.AddLog(std::string(program) + " successfully copied to Hard Disk.");
      continue;
    }
    if (!events.message) continue;
    // For this program a first message gives the source and target paths, ahead of the general
    // failure message.
    if (std::string_view(program) == "Dryer.exe") events.message(source, target);
    events.message("Failure to copy " + std::string(program) + " to Hard Disk!",
                   " FILE COPY FAILURE");
  }
}

}  // namespace kelvor::boot
