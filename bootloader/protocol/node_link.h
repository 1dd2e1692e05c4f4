#pragma once
// The node programmer's side of the link: sending a command and receiving its answer once per
// 50 ms tick, judging the answer, the per-node step machine (link, erase, start address, blocks,
// close) with its resend timer and negative-answer count, and the network scan.
//
// Per tick the caller runs, in this order: Receive, its own sequencer, StepMachine (while an
// upload runs), ScanStep, HandleResponse, FinishTick.

#include <array>
#include <cstddef>
#include <cstdint>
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

  // Prepares receiving and marks the frame to be written at the end of the tick.
  void SendCommand(const CommandFrame& frame);

  // Scan: resets the link state; the next ScanStep sends the scan command.
  void StartScan();
  bool scanRunning() const { return scanRunning_; }
  bool scanComplete() const { return scanComplete_; }
  void StopScan() { scanRunning_ = false; }
  const NetworkPresence& presence() const { return presence_; }

  // Node: resets the link state and starts the steps for `node` with this image, which must
  // outlive the node.
  void StartNode(int node, std::span<const uint8_t> image);
  bool nodeInProgress() const { return outcome_ == NodeOutcome::kInProgress; }
  NodeOutcome outcome() const { return outcome_; }
  int node() const { return node_; }

  // The parts of one tick.
  void Receive();
  void StepMachine();
  void ScanStep();
  void HandleResponse();
  void FinishTick();

  // For tests and the progress line.
  int negativeCount() const { return negativeCount_; }
  int resendCount() const { return resendCount_; }
  bool waitingForResponse() const { return waiting_; }

 private:
  void PrepareReceiving();
  void ReadRestOfResponse(size_t wanted);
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
  bool writeConfirmed_ = true;     // the answer to the last write said written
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
