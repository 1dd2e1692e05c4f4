// The server settings parser on arbitrary text: it accepts or refuses, and what it accepts
// never serves plain HTTP beyond the loopback address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "remote/common/server_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto settings = kelvor::remote::ParseServerSettings(text, &error);
  if (settings && !settings->tls && !kelvor::remote::IsLoopbackAddress(settings->address)) {
    std::abort();
  }
  return 0;
}
