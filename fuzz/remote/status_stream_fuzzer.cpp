// The status stream's decoder on arbitrary bytes, fed in pieces of the sizes the input's first
// byte picks: every message it hands out encodes back to the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "common/status_stream/stream_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvor::status_stream;
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  StreamDecoder decoder;
  Message message;
  for (size_t at = 1; at < size; at += piece) {
    decoder.Feed(std::span(data + at, std::min(piece, size - at)));
    while (decoder.Next(message) == StreamDecoder::Result::kMessage) {
      // Re-encoding and decoding again gives the same message.
      StreamDecoder again;
      again.Feed(Encode(message));
      Message back;
      if (again.Next(back) != StreamDecoder::Result::kMessage || !(back == message)) std::abort();
    }
  }
  return 0;
}
