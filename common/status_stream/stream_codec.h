#pragma once
// Encoding and decoding of the status stream's messages. The decoder takes bytes as they come
// from the socket, in pieces of any size, and hands out whole messages.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/status_stream/stream_messages.h"

namespace kelvor::status_stream {

// Appends the message's header and payload to out.
void Encode(const Message& message, std::vector<uint8_t>& out);
std::vector<uint8_t> Encode(const Message& message);

enum class DecodeError {
  kBadMagic,
  kUnknownVersion,
  kTooLong,
  kBadPayload,  // a payload shorter than its fields, or with bytes left over
};
std::string_view DecodeErrorText(DecodeError error);

class StreamDecoder {
 public:
  void Feed(std::span<const uint8_t> bytes);

  enum class Result { kMessage, kNeedMore, kError };
  // The next whole message. After kError the stream is broken for good: the decoder keeps
  // answering kError and the reader should drop the connection.
  Result Next(Message& message);
  std::optional<DecodeError> error() const { return error_; }
  // A message of a type this version does not know is skipped; how many were.
  uint64_t skipped() const { return skipped_; }

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  std::optional<DecodeError> error_;
  uint64_t skipped_ = 0;
};

}  // namespace kelvor::status_stream
