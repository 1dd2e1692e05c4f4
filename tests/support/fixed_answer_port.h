#pragma once
// The board on the other end without a heap: answers every read with the frame it was given
// last and keeps only the length of what was written, so that a link cycle run on it can be
// shown to allocate nothing.

#include <array>
#include <cstdint>
#include <span>

#include "platform/serial_port.h"

namespace kelvor::testing {

class FixedAnswerPort final : public platform::SerialPort {
 public:
  explicit FixedAnswerPort(const uint8_t* answer, size_t length) { Answer(answer, length); }
  void Answer(const uint8_t* answer, size_t length) {
    answer_ = answer;
    length_ = length;
  }
  ptrdiff_t Read(std::span<uint8_t> buffer) override {
    const size_t n = buffer.size() < length_ ? buffer.size() : length_;
    for (size_t i = 0; i < n; ++i) buffer[i] = answer_[i];
    return static_cast<ptrdiff_t>(n);
  }
  ptrdiff_t Write(std::span<const uint8_t> bytes) override {
    written_ = bytes.size();
    return static_cast<ptrdiff_t>(bytes.size());
  }
  void Purge() override {}
  void PurgeOutput() override {}
  size_t written() const { return written_; }

 private:
  const uint8_t* answer_ = nullptr;
  size_t length_ = 0;
  size_t written_ = 0;
};

}  // namespace kelvor::testing
