// Any bytes from the line as the answers of a node's upload, arriving in pieces at any time:
// the node link reads and judges them without reading past its buffer, never sends past the
// image, and never counts more refusals than it tolerates. Each piece is a header byte (low
// four bits: bytes that follow, high four bits: milliseconds to wait, times 8) and its bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bootloader/protocol/node_link.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvor;
  platform::MemorySerialPort port;
  platform::FakeClock clock;
  boot::ProgrammerLists lists;
  boot::NodeLink link(&port, clock, lists);
  const std::vector<uint8_t> image(700, 0xA5);
  link.StartNode(3, image);
  link.Proceed();
  uint64_t nextTick = boot::kTickMillis;
  size_t at = 0;
  while (at < size && link.nodeInProgress()) {
    const uint8_t header = data[at++];
    const size_t count = std::min<size_t>(header & 0x0F, size - at);
    port.Feed({data + at, count});
    at += count;
    clock.Advance(static_cast<uint64_t>(header >> 4) * 8);
    link.Service();
    while (clock.MonotonicMillis() >= nextTick) {
      link.Service();
      link.ReceiveTimeout();
      link.StepMachine();
      link.ScanStep();
      link.SendPending();
      nextTick += boot::kTickMillis;
    }
    port.TakeWrites();
    if (link.imagePosition() > image.size() || link.negativeCount() > 6) std::abort();
  }
  return 0;
}
