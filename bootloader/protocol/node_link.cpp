#include "bootloader/protocol/node_link.h"

#include <algorithm>
#include <cstdio>

#include "bootloader/protocol/node_texts.h"

namespace kelvor::boot {

NodeLink::NodeLink(platform::SerialPort* port, platform::Clock& clock, ProgrammerLists& lists)
    : port_(port), clock_(clock), lists_(lists) {}

void NodeLink::ResetLinkState() {
  rxCount_ = 0;
  receiving_ = false;
  rxTimeout_ = 0;
  frameComplete_ = false;
  holdUntil_.reset();
  pauseUntil_.reset();
  sendPending_ = false;
  sent_ = {};
  waiting_ = false;
  resendTimer_ = 0;
  resendCount_ = 0;
  negative_ = false;
  negativeCount_ = 0;
  noResponse_ = false;
  linkOpen_ = erased_ = startAccepted_ = allBlocksSent_ = linkClosed_ = closeConfirmed_ = false;
  imagePos_ = 0;
  blockNumber_ = 0;
  writeConfirmed_ = allWritesConfirmed_ = true;
}

void NodeLink::PrepareReceiving() {
  rxCount_ = 0;
  // A byte the answer does not bring reads as 0, never as a byte of the answer before.
  rx_.fill(0);
  if (port_) port_->PurgeOutput();
  receiving_ = true;
  rxTimeout_ = kReceiveTimeoutTicks;
}

void NodeLink::SendCommand(const CommandFrame& frame) {
  PrepareReceiving();
  sent_ = frame;
  sendPending_ = true;
  waiting_ = true;
}

void NodeLink::StartScan() {
  ResetLinkState();
  scanRunning_ = true;
  scanComplete_ = false;
  scanSent_ = false;
  scanTimer_ = kScanTimerTicks;
}

void NodeLink::StartNode(int node, std::span<const uint8_t> image) {
  ResetLinkState();
  node_ = node;
  image_ = image;
  outcome_ = NodeOutcome::kInProgress;
}

void NodeLink::StopNode() {
  ResetLinkState();
  if (outcome_ == NodeOutcome::kInProgress) outcome_ = NodeOutcome::kIdle;
}

// An answer is whole with as many bytes as its own length byte says (byte 1 + 4), and never
// longer than the command's answer; until its length byte is in, it needs the answer's length.
size_t NodeLink::WholeLength() const {
  const size_t expected = std::max<size_t>(sent_.expectedResponse, 1);
  if (rxCount_ < 2) return expected;
  return std::min(expected, size_t{rx_[1]} + 4);
}

void NodeLink::ReadAnswer() {
  if (!port_) return;
  while (receiving_) {
    const size_t expected = std::max<size_t>(sent_.expectedResponse, 1);
    const size_t room = std::min(expected, kReceiveBufferSize) - std::min(rxCount_, expected);
    if (room == 0) break;
    const ptrdiff_t n = port_->Read({rx_.data() + rxCount_, room});
    if (n < 0) readFailed_ = true;
    if (n <= 0) return;
    readFailed_ = false;
    rxCount_ += static_cast<size_t>(n);
    if (rxCount_ >= WholeLength()) {
      receiving_ = false;
      frameComplete_ = true;
    }
  }
}

void NodeLink::DiscardStaleInput() {
  if (!port_ || receiving_) return;
  std::array<uint8_t, 64> stale;
  for (;;) {
    const ptrdiff_t n = port_->Read(stale);
    if (n < 0) readFailed_ = true;
    if (n <= 0) return;
    readFailed_ = false;
    // More is still coming: the line has not settled yet.
    if (holding()) HoldUntil(clock_.MonotonicMillis() + kLineSettleMillis);
  }
}

void NodeLink::HoldUntil(uint64_t millis) {
  if (!holdUntil_ || *holdUntil_ < millis) holdUntil_ = millis;
}

void NodeLink::Pause(uint32_t millis) {
  pausedMillis_ += millis;
  pauseUntil_ = clock_.MonotonicMillis() + millis;
  HoldUntil(*pauseUntil_);
}

uint64_t NodeLink::pauseLeftMillis() const {
  const uint64_t now = clock_.MonotonicMillis();
  return pauseUntil_ && *pauseUntil_ > now ? *pauseUntil_ - now : 0;
}

void NodeLink::Service() {
  ReadAnswer();
  if (frameComplete_) {
    frameComplete_ = false;
    HandleResponse();
    HoldUntil(clock_.MonotonicMillis() + kLineSettleMillis);
  }
  DiscardStaleInput();
  if (holdUntil_ && clock_.MonotonicMillis() >= *holdUntil_) {
    holdUntil_.reset();
    pauseUntil_.reset();
    Proceed();
  }
}

void NodeLink::Proceed() {
  if (holding()) return;
  if (outcome_ == NodeOutcome::kInProgress) Advance();
  SendPending();
}

void NodeLink::ReceiveTimeout() {
  if (!receiving_) return;
  if (rxTimeout_ == 0) {
    receiving_ = false;
    lists_.AddBoth("No Response From Display I/O.");
    return;
  }
  --rxTimeout_;
}

bool NodeLink::LastSentWasLink(bool open) const {
  return sent_.length > 0 && sent_.bytes[0] == kLinkCommand &&
         sent_.bytes[3] == (open ? kLinkOpen : kLinkClose);
}

void NodeLink::HandleResponse() {
  waiting_ = false;
  const uint8_t code = rx_[0];
  switch (code) {
    case kLinkCommand | kResponseFlag: {
      const uint8_t answeredNode = rx_[kLinkResponseNodeByte];
      const uint8_t state = rx_[kLinkResponseStateByte];
      if (LastSentWasLink(true) && state == kLinkOpen) {
        // A link opened to another board than the one asked for must not receive this image.
        if (answeredNode != sent_.bytes[2]) {
          lists_.AddLog(NodeText(NodeEvent::kLinkFailed, sent_.bytes[2]));
          negative_ = true;
          break;
        }
        linkOpen_ = true;
        node_ = answeredNode;
        lists_.AddLog(NodeText(NodeEvent::kLinkOpen, node_));
        lists_.AddLog("  ");
      } else if (LastSentWasLink(true) && state != kLinkClose) {
        lists_.AddLog(NodeText(NodeEvent::kLinkFailed, node_));
        negative_ = true;
      } else {
        linkClosed_ = true;
        if (LastSentWasLink(false)) closeConfirmed_ = true;
        lists_.AddLog(NodeText(NodeEvent::kLinkClosed, answeredNode));
        lists_.AddLog("  ");
      }
      break;
    }
    case kEraseCommand | kResponseFlag:
      if (rx_[kEraseResponseStateByte] == 1) {
        lists_.AddLog(NodeText(NodeEvent::kErasingDone, node_));
        lists_.AddLog("  ");
        erased_ = true;
      } else {
        lists_.AddLog(NodeText(NodeEvent::kErasingFailed, node_));
        negative_ = true;
      }
      break;
    case kStartAddressCommand | kResponseFlag:
      if (rx_[kStartAddressStateByte] == 1) {
        lists_.AddLog(" >> Flash Start Address Accepted. [01]");
        lists_.AddLog("  ");
        Pause(kStepFailurePauseMillis);
        startAccepted_ = true;
      } else {
        lists_.AddLog(" >> Flash Start Address NOT Accepted. [02]");
        Pause(kStepFailurePauseMillis);
        negative_ = true;
      }
      break;
    case kWriteCommand | kResponseFlag:
      if (rx_[kWriteResponseStateByte] == 0) {
        lists_.AddLog(" >> Flash Write Failed! [03]");
        Pause(kStepFailurePauseMillis);
        negative_ = true;
      } else if (sent_.length > 0 && sent_.bytes[0] == kWriteCommand) {
        writeConfirmed_ = true;
      }
      break;
    case kScanCommand | kResponseFlag: {
      ScanReport report = BuildScanReport({rx_.data(), rxCount_});
      presence_ = report.presence;
      for (std::string& line : report.lines) lists_.AddScan(std::move(line));
      scanComplete_ = true;
      break;
    }
    default:
      // Not an answer at all: counted like a refusal, so that a line that only returns noise
      // ends the node instead of repeating its step for ever.
      if (outcome_ == NodeOutcome::kInProgress) negative_ = true;
      break;
  }
}

void NodeLink::Abandon(NodeOutcome why) {
  negativeCount_ = 0;
  lists_.AddLog("PROGRAMMING TERMINATED... MOVING ON TO NEXT NODE.");
  outcome_ = why;
  waiting_ = false;
  receiving_ = false;
}

// What an answer (or none yet) calls for: the last frame again after a refusal, or the next step.
void NodeLink::Advance() {
  if (negative_) {
    negative_ = false;
    if (negativeCount_ > kNegativeAnswersTolerated) return Abandon(NodeOutcome::kAbandoned);
    ++negativeCount_;
    SendCommand(sent_);
    return;
  }
  // Marking the last block sent is a step of its own that sends nothing; the close follows.
  while (!waiting_ && outcome_ == NodeOutcome::kInProgress) SendNextStep();
}

void NodeLink::StepMachine() {
  if (outcome_ != NodeOutcome::kInProgress || holding()) return;
  if (negative_ || !waiting_) return Advance();
  // Silent through every resend and the last answer's time-out: nothing more will come.
  if (resendCount_ >= kMaxResends && !receiving_) return Abandon(NodeOutcome::kNoAnswer);
  if (resendTimer_ > 0) --resendTimer_;
  if (resendTimer_ > 0) return;
  resendTimer_ = kResendTicks;
  const bool mayResend = resendCount_ < kMaxResends;
  ++resendCount_;
  if (mayResend) {
    noResponse_ = true;
    SendCommand(sent_);
  }
}

void NodeLink::SendNextStep() {
  negativeCount_ = 0;
  resendCount_ = 0;
  resendTimer_ = kResendTicks;
  const uint8_t node = static_cast<uint8_t>(node_);
  // An answer of another kind also ends the wait; a block it stood for was not confirmed.
  if (sent_.length > 0 && sent_.bytes[0] == kWriteCommand && !writeConfirmed_) {
    allWritesConfirmed_ = false;
  }
  if (!linkOpen_) {
    SendCommand(LinkCommand(node, true));
    lists_.AddLog(NodeText(NodeEvent::kOpenRequested, node_));
  } else if (!erased_) {
    SendCommand(EraseCommand());
    lists_.AddLog(NodeText(NodeEvent::kEraseRequested, node_));
  } else if (!startAccepted_) {
    SendCommand(StartAddressCommand());
    lists_.AddLog(" << Sending Flash Starting Address...");
  } else if (!allBlocksSent_) {
    if (imagePos_ >= image_.size()) {
      allBlocksSent_ = true;
      return;
    }
    const size_t n = std::min(kBlockSize, image_.size() - imagePos_);
    SendCommand(WriteCommand(blockNumber_, image_.subspan(imagePos_, n)));
    imagePos_ += n;
    ++blockNumber_;  // eight bits: wraps after 255
    writeConfirmed_ = false;
    char progress[64];
    std::snprintf(progress, sizeof progress, " >> File Upload Progress:  %3.1f %%",
                  100.0 * static_cast<double>(imagePos_) / static_cast<double>(image_.size()));
    lists_.ReplaceLastLog(progress);
    if (imagePos_ >= image_.size()) lists_.AddLog("  ");
  } else if (!closeConfirmed_) {
    SendCommand(LinkCommand(node, false));
    lists_.AddLog(NodeText(NodeEvent::kCloseRequested, node_));
  } else {
    const bool confirmed = erased_ && startAccepted_ && allWritesConfirmed_;
    outcome_ = confirmed ? NodeOutcome::kProgrammed : NodeOutcome::kUnconfirmed;
  }
}

void NodeLink::ScanStep() {
  if (!scanRunning_ || scanComplete_) return;
  if (--scanTimer_ <= 0) {
    scanTimer_ = kScanTimerTicks;
    const bool sent = scanSent_;
    ResetLinkState();
    scanSent_ = sent;
  }
  if (waiting_) return;
  scanTimer_ = kScanTimerTicks;
  if (scanSent_) return;
  scanSent_ = true;
  SendCommand(ScanCommand());
  lists_.AddScan("Scan of Network in Progress...");
  lists_.AddScan("  ");
}

void NodeLink::SendPending() {
  if (noResponse_) {
    noResponse_ = false;
    lists_.AddBoth("No Response... Trying Again.");
  }
  if (!sendPending_) return;
  sendPending_ = false;
  PrepareReceiving();
  if (!port_) return;
  // Bytes still unread belong to an earlier exchange (a late or overlong answer); read with
  // this frame's answer they would shift every answer after it.
  port_->Purge();
  port_->Write(sent_.wire());
}

}  // namespace kelvor::boot
