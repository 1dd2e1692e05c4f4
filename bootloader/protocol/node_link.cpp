#include "bootloader/protocol/node_link.h"

#include <algorithm>
#include <cstdio>

#include "bootloader/protocol/node_texts.h"
#include "common/line_settings.h"

namespace kelvor::boot {

NodeLink::NodeLink(platform::SerialPort* port, platform::Clock& clock, ProgrammerLists& lists)
    : port_(port), clock_(clock), lists_(lists) {}

void NodeLink::ResetLinkState() {
  rxCount_ = 0;
  receiving_ = false;
  rxTimeout_ = 0;
  frameComplete_ = false;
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

void NodeLink::ReadRestOfResponse(size_t wanted) {
  // The first byte came in this tick; the rest is on its way. Wait no longer than the line
  // needs to carry it, so that a whole answer is judged and never a torn one.
  const uint64_t deadline =
      clock_.MonotonicMillis() + line::WireTimeMicros(wanted) / 1000 + 2 * kTickMillis / 5;
  size_t got = 0;
  while (got < wanted) {
    const ptrdiff_t n = port_->Read({rx_.data() + rxCount_ + got, wanted - got});
    if (n > 0) {
      got += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 || clock_.MonotonicMillis() >= deadline) break;
    clock_.Pause(1);
  }
  rxCount_ += got;
}

void NodeLink::Receive() {
  if (!receiving_) return;
  if (rxTimeout_ == 0) {
    receiving_ = false;
    lists_.AddBoth("No Response From Display I/O.");
    return;
  }
  --rxTimeout_;
  if (rxCount_ > 0) {
    receiving_ = false;
    frameComplete_ = true;
    return;
  }
  if (!port_ || rxCount_ >= kReceiveBufferSize) return;
  if (port_->Read({rx_.data(), 1}) != 1) return;
  rxCount_ = 1;
  const size_t expected = std::max<size_t>(sent_.expectedResponse, 1);
  ReadRestOfResponse(std::min(expected - 1, kReceiveBufferSize - rxCount_));
}

bool NodeLink::LastSentWasLink(bool open) const {
  return sent_.length > 0 && sent_.bytes[0] == kLinkCommand &&
         sent_.bytes[3] == (open ? kLinkOpen : kLinkClose);
}

void NodeLink::HandleResponse() {
  if (!frameComplete_) return;
  frameComplete_ = false;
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
        clock_.Pause(kStepFailurePauseMillis);
        startAccepted_ = true;
      } else {
        lists_.AddLog(" >> Flash Start Address NOT Accepted. [02]");
        clock_.Pause(kStepFailurePauseMillis);
        negative_ = true;
      }
      break;
    case kWriteCommand | kResponseFlag:
      if (rx_[kWriteResponseStateByte] == 0) {
        lists_.AddLog(" >> Flash Write Failed! [03]");
        clock_.Pause(kStepFailurePauseMillis);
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

void NodeLink::StepMachine() {
  if (outcome_ != NodeOutcome::kInProgress) return;
  if (negative_) {
    negative_ = false;
    if (negativeCount_ > kNegativeAnswersTolerated) return Abandon(NodeOutcome::kAbandoned);
    ++negativeCount_;
    SendCommand(sent_);
    return;
  }
  if (!waiting_) return SendNextStep();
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

void NodeLink::FinishTick() {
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
