/*
 * Bounds one reader's backlog and tracks how much of its front message is already written.
 */
#include "panel/model/stream/reader_queue.h"

namespace kelvor::stream {

bool ReaderQueue::Push(EncodedMessage message) {
  if (messages_.size() >= kMessageLimit) return false;
  messages_.push_back(std::move(message));
  return true;
}

void ReaderQueue::Consume(size_t bytes) {
  sent_ += bytes;
  // With sent_ at 6 of a 10-byte front, consuming 4 pops it and leaves 0.
  while (!messages_.empty() && sent_ >= messages_.front()->size()) {
    sent_ -= messages_.front()->size();
    messages_.pop_front();
  }
}

}  // namespace kelvor::stream
