#pragma once
// The node programmer's side of the link: sending a command and receiving its answer, judging
// the answer, the per-node step machine (link, erase, start address, blocks, close) with its
// resend timer and negative-answer count, and the network scan.
//
// An answer is handled as soon as its last byte has arrived: whoever learns that bytes came (a
// notifier on the port, or the tick) calls Service(), which judges the whole answer, lets the
// line settle and sends the next command at once. An answer that never becomes whole (cut
// short) is not judged at all: the resend timer asks again, as for a lost answer. The pauses
// the boards are given are deadlines that Service() honours; wakeAtMillis() says when.
//
// Per 50 ms tick the caller runs, in this order: Service, ReceiveTimeout, its own sequencer,
// StepMachine (while an upload runs), ScanStep, SendPending.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "bootloader/protocol/command_frames.h"
#include "bootloader/protocol/programmer_lists.h"
#include "bootloader/protocol/protocol_constants.h"
#include "bootloader/protocol/scan_report.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace kelvor::boot {

enum class NodeOutcome {
  kIdle,
  kInProgress,
  kProgrammed,   // every step and block confirmed, link closed
  kAbandoned,    // refused seven times
  kNoAnswer,     // silent through all resends
  kUnconfirmed,  // finished, but not every block was confirmed by its answer
};

class NodeLink {
 public:
  NodeLink(platform::SerialPort* port, platform::Clock& clock, ProgrammerLists& lists);

  void SetPort(platform::SerialPort* port) { port_ = port; }
  platform::SerialPort* port() const { return port_; }

  // Everything about the current exchange and node, as before a scan or a node.
  void ResetLinkState();

  // Prepares receiving and marks the frame to be written by the next SendPending.
  void SendCommand(const CommandFrame& frame);

  // Scan: resets the link state; the next ScanStep sends the scan command.
  void StartScan();
  bool scanRunning() const { return scanRunning_; }
  bool scanComplete() const { return scanComplete_; }
  void StopScan() { scanRunning_ = false; }
  const NetworkPresence& presence() const { return presence_; }

  // Node: resets the link state and starts the steps for `node` with this image, which must
  // outlive the node. Proceed() then sends the first step.
  void StartNode(int node, std::span<const uint8_t> image);
  // The technician left the upload: the node's steps end where they are.
  void StopNode();
  bool nodeInProgress() const { return outcome_ == NodeOutcome::kInProgress; }
  NodeOutcome outcome() const { return outcome_; }
  int node() const { return node_; }

  // Reads what has arrived, judges an answer once it is whole, and when the line has settled
  // after it (and any pause has run out) takes the node's next step and sends it at once.
  void Service();
  // When Service() has work although no byte arrives; nullopt: only when bytes arrive.
  std::optional<uint64_t> wakeAtMillis() const { return holdUntil_; }
  // Takes the node's next step and sends it now, unless the link is holding.
  void Proceed();

  // The parts of the 50 ms tick.
  void ReceiveTimeout();
  void StepMachine();
  void ScanStep();
  void SendPending();

  // A pause runs, or the line settles after an answer: the steps wait.
  bool holding() const { return holdUntil_.has_value(); }
  // An answer is awaited and not yet whole.
  bool awaitingAnswer() const { return receiving_; }
  bool readFailed() const { return readFailed_; }

  // For tests, the progress and the time the upload takes.
  int negativeCount() const { return negativeCount_; }
  int resendCount() const { return resendCount_; }
  bool waitingForResponse() const { return waiting_; }
  size_t imagePosition() const { return imagePos_; }
  size_t imageLength() const { return image_.size(); }
  bool startAccepted() const { return startAccepted_; }
  uint64_t pausedMillis() const { return pausedMillis_; }
  // Milliseconds left of a pause that runs (not of the line settling).
  uint64_t pauseLeftMillis() const;

 private:
  void PrepareReceiving();
  size_t WholeLength() const;
  void ReadAnswer();
  void DiscardStaleInput();
  void HoldUntil(uint64_t millis);
  void Pause(uint32_t millis);
  void HandleResponse();
  void Advance();
  void SendNextStep();
  void Abandon(NodeOutcome why);
  bool LastSentWasLink(bool open) const;

  platform::SerialPort* port_;
  platform::Clock& clock_;
  ProgrammerLists& lists_;

  std::array<uint8_t, kReceiveBufferSize> rx_{};
  size_t rxCount_ = 0;
  bool receiving_ = false;
  int rxTimeout_ = 0;
  bool frameComplete_ = false;
  bool readFailed_ = false;
  std::optional<uint64_t> holdUntil_;
  std::optional<uint64_t> pauseUntil_;
  uint64_t pausedMillis_ = 0;

  CommandFrame sent_{};
  bool sendPending_ = false;
  bool waiting_ = false;
  int resendTimer_ = 0;
  int resendCount_ = 0;
  bool negative_ = false;
  int negativeCount_ = 0;
  bool noResponse_ = false;

  bool linkOpen_ = false;
  bool erased_ = false;
  bool startAccepted_ = false;
  bool allBlocksSent_ = false;
  bool linkClosed_ = false;
  bool closeConfirmed_ = false;
  size_t imagePos_ = 0;
  uint8_t blockNumber_ = 0;
  bool writeConfirmed_ = true;  // the answer to the last write said written
  bool allWritesConfirmed_ = true;

  int node_ = 0;
  std::span<const uint8_t> image_;
  NodeOutcome outcome_ = NodeOutcome::kIdle;

  bool scanRunning_ = false;
  bool scanComplete_ = false;
  bool scanSent_ = false;
  int scanTimer_ = kScanTimerTicks;
  NetworkPresence presence_{};
};

}  // namespace kelvor::boot
