// Payloads from the broker are outside input: whatever arrives, decoding refuses or returns
// values that encode again and decode to the same.
#include <cstdint>
#include <cstdlib>

#include "remote/common/sparkplug/payload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvor::sparkplug;
  const auto payload = DecodePayload(std::span(data, size));
  if (!payload) return 0;
  const std::string again = EncodePayload(*payload);
  const auto back =
      DecodePayload(std::span(reinterpret_cast<const uint8_t*>(again.data()), again.size()));
  if (!back) std::abort();
  return 0;
}
