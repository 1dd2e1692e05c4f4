/*
 * Carries out the node programmer's commands on flash images held in memory. HandleNodeCommand
 * takes the lock, Command does the work and builds the answer, and the answer then passes through
 * the faults of the board that gave it; scan answers and refusals for want of an open link bypass
 * them. A link must be opened before erase, start address or write has a board to act on. The
 * query methods below and DumpFlash lock the same mutex, so they must not be called from within
 * Command.
 */
#include "tools/dryer-sim/network/dryer_network.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "common/crc16.h"

namespace kelvor::sim {
namespace {

constexpr uint8_t kResponseFlag = 0x80;
constexpr size_t kBlock = 256;
constexpr size_t kBlockWrap = 256 * kBlock;  // block numbers repeat every 64 KB
constexpr size_t kScanResponseLength = 164;

}  // namespace

DryerNetwork::DryerNetwork(std::vector<SimNodeConfig> nodes) {
  boards_.reserve(nodes.size());
  for (SimNodeConfig& c : nodes) {
    // Each board its own noise, the same in every run.
    Board& b = boards_.emplace_back(c, 0x5eed0000u + static_cast<uint32_t>(boards_.size()));
    b.flash.assign(kFlashSize, 0xFF);
    b.refusalsLeft = c.refuseCount;
  }
}

// Only the low four bits of the address count, so a board at address 0x12 answers as node 2. Of
// several matching boards the first configured one wins.
DryerNetwork::Board* DryerNetwork::BoardAnswering(int node) {
  for (Board& b : boards_) {
    if ((b.config.address & 0x0F) == node && !b.vanished) return &b;
  }
  return nullptr;
}

// Each call that returns true uses up one refusal, so it must be asked once per command. With
// refuse=2:erase the first two erases fail and the third succeeds.
bool DryerNetwork::Refuses(Board& b, uint8_t command) {
  if (b.config.refuseCommand != command || b.refusalsLeft <= 0) return false;
  --b.refusalsLeft;
  return true;
}

size_t DryerNetwork::Answer(std::span<uint8_t> response,
                            std::initializer_list<uint8_t> bytes) const {
  std::copy(bytes.begin(), bytes.end(), response.begin());
  AppendFrameCrc(response.data(), bytes.size());
  return bytes.size() + 2;
}

size_t DryerNetwork::ScanResponse(std::span<uint8_t> response) const {
  std::fill_n(response.begin(), kScanResponseLength, 0);
  response[0] = 5 | kResponseFlag;
  // The second byte counts what lies between itself and the CRC: 164 less 2 leading bytes and 2 of
  // CRC leaves 160.
  response[1] = kScanResponseLength - 4;
  size_t entry = 0;
  for (const Board& b : boards_) {
    // A silent board is still listed, a vanished one is not. Slots without a board stay zero from
    // the fill above.
    if (b.vanished || entry == 15) continue;
    uint8_t* e = response.data() + 2 + 5 * entry++;
    e[0] = b.config.boot;
    e[1] = b.config.firmware;
    e[2] = b.config.address;
    e[3] = b.config.type;
    e[4] = b.config.StatusByte();
  }
  AppendFrameCrc(response.data(), kScanResponseLength - 2);
  return kScanResponseLength;
}

NodeReply DryerNetwork::HandleNodeCommand(std::span<const uint8_t> command,
                                          std::span<uint8_t> response) {
  std::lock_guard lock(mutex_);
  // Room for a scan answer also covers a board's answer with its faults applied: the longest, for
  // an erase, has 7 bytes, and RoomFor(7) is 2 * 7 + 40 = 54.
  if (command.empty() || response.size() < kScanResponseLength) return {};
  Board* answering = nullptr;
  const size_t length = Command(command, response, &answering);
  if (!answering) return {length, 0};
  return answering->faults.Apply(response, length, answering->blocksWritten);
}

size_t DryerNetwork::Command(std::span<const uint8_t> command, std::span<uint8_t> response,
                             Board** answering) {
  const uint8_t code = command[0];
  const uint8_t reply = code | kResponseFlag;
  switch (code) {
    case 1: {  // link: node id, 1 open / 0 close
      const int node = command[2];
      Board* b = BoardAnswering(node);
      if (!b || b->config.silent) return 0;
      *answering = b;
      if (command[3] == 1) {
        if (Refuses(*b, 1)) return Answer(response, {reply, 2, static_cast<uint8_t>(node), 2});
        // Opening replaces any link that was open before, whereas a close clears the link only if
        // it belongs to the same board.
        linked_ = b;
        return Answer(response, {reply, 2, static_cast<uint8_t>(node), 1});
      }
      if (linked_ == b) linked_ = nullptr;
      return Answer(response, {reply, 2, static_cast<uint8_t>(node), 0});
    }
    case 2: {  // erase
      if (!linked_) return Answer(response, {reply, 3, 0, 0, 0});
      if (linked_->vanished || linked_->config.silent) return 0;
      *answering = linked_;
      if (Refuses(*linked_, 2)) return Answer(response, {reply, 3, 0, 0, 0});
      std::fill(linked_->flash.begin(), linked_->flash.end(), 0xFF);
      // The next write starts again in the first 64 KB. blocksWritten is kept, so vanish-after and
      // silent-after count across erases.
      linked_->positioned = false;
      return Answer(response, {reply, 3, 0, 0, 1});
    }
    case 3: {  // start address
      if (!linked_) return Answer(response, {reply, 2, 0, 0});
      if (linked_->vanished || linked_->config.silent) return 0;
      *answering = linked_;
      if (Refuses(*linked_, 3)) return Answer(response, {reply, 2, 0, 0});
      linked_->positioned = false;
      return Answer(response, {reply, 2, 0, 1});
    }
    case 4: {  // write: block number, 256 bytes
      if (!linked_) return Answer(response, {reply, 1, 0});
      Board& b = *linked_;
      if (b.vanished || b.config.silent) return 0;
      *answering = &b;
      if (Refuses(b, 4)) return Answer(response, {reply, 1, 0});
      const size_t offset = command[2] * kBlock;
      size_t position = offset;
      if (b.positioned) {
        // The same block again is a resend; otherwise the next block with this number.
        position = (b.position / kBlockWrap) * kBlockWrap + offset;
        // The position only stays or moves forward. After block 255 at 65280, block 0 first works
        // out as 0, which is less, and becomes 65536; block 255 sent again gives 65280 and
        // overwrites itself.
        if (position < b.position) position += kBlockWrap;
      }
      if (position + kBlock > kFlashSize) return Answer(response, {reply, 1, 0});
      std::copy_n(command.begin() + 3, kBlock, b.flash.begin() + static_cast<ptrdiff_t>(position));
      // A resend is not counted, or the faults that wait for a number of blocks would set in too
      // early.
      if (!b.positioned || position != b.position) ++b.blocksWritten;
      b.positioned = true;
      b.position = position;
      // The block is already in flash when the board vanishes; only its answer is missing. linked_
      // still points to the board, and the vanished checks leave later commands unanswered.
      if (b.config.vanishAfterBlocks >= 0 &&
          b.blocksWritten >= static_cast<size_t>(b.config.vanishAfterBlocks)) {
        b.vanished = true;
        return 0;
      }
      return Answer(response, {reply, 1, 1});
    }
    case 5:
      return ScanResponse(response);
    default:
      return 0;
  }
}

// Copied under the lock, so a command cannot change the image halfway; at() throws for a board
// number that does not exist.
std::vector<uint8_t> DryerNetwork::Flash(size_t board) const {
  std::lock_guard lock(mutex_);
  return boards_.at(board).flash;
}

size_t DryerNetwork::blocksWritten(size_t board) const {
  std::lock_guard lock(mutex_);
  return boards_.at(board).blocksWritten;
}

bool DryerNetwork::vanished(size_t board) const {
  std::lock_guard lock(mutex_);
  return boards_.at(board).vanished;
}

uint64_t DryerNetwork::answersGiven(size_t board) const {
  std::lock_guard lock(mutex_);
  return boards_.at(board).faults.answersGiven();
}

uint64_t DryerNetwork::answersLost(size_t board) const {
  std::lock_guard lock(mutex_);
  return boards_.at(board).faults.answersLost();
}

bool DryerNetwork::DumpFlash(const std::filesystem::path& dir, std::string* error) const {
  std::lock_guard lock(mutex_);
  // Files are named by node id, not by address. Ids run from 1 to 15, hence 16 counters. A second
  // board with id 2 finds its counter at 1, raises it to 2 and goes to NID_02_2.bin.
  std::vector<int> seen(16, 0);
  for (const Board& b : boards_) {
    const int n = b.config.node;
    char name[32];
    if (seen[static_cast<size_t>(n)]++ == 0) {
      std::snprintf(name, sizeof name, "NID_%02d.bin", n);
    } else {
      std::snprintf(name, sizeof name, "NID_%02d_%d.bin", n, seen[static_cast<size_t>(n)]);
    }
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.flash.data()),
              static_cast<std::streamsize>(b.flash.size()));
    if (!out) {
      if (error) *error = "cannot write " + (dir / name).string();
      return false;
    }
  }
  return true;
}

}  // namespace kelvor::sim
