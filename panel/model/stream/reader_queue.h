#pragma once
// What is still to be sent to one reader of the status stream. Messages are encoded once and
// shared by every queue; a queue holds a few of them, and a reader whose queue is full has
// fallen behind and is dropped rather than waited for.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace kelvor::stream {

using EncodedMessage = std::shared_ptr<const std::vector<uint8_t>>;

class ReaderQueue {
 public:
  // Enough for a few seconds of snapshots with warnings and history records among them.
  static constexpr size_t kMessageLimit = 8;

  // False when the queue is full: the reader is to be dropped.
  bool Push(EncodedMessage message);
  bool Empty() const { return messages_.empty(); }
  // The bytes not yet sent of the oldest message.
  const uint8_t* data() const { return messages_.front()->data() + sent_; }
  size_t size() const { return messages_.front()->size() - sent_; }
  // `bytes` of the front were written.
  void Consume(size_t bytes);

 private:
  std::deque<EncodedMessage> messages_;
  size_t sent_ = 0;
};

}  // namespace kelvor::stream
