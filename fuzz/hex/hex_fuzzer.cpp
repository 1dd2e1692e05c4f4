// Any bytes as a firmware file: the converter either refuses them with a line number or fills
// an image whose length stays inside the flash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bootloader/protocol/hex_image.h"
#include "bootloader/protocol/protocol_constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kelvor::boot::HexImage image;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kelvor::boot::HexResult r = kelvor::boot::ConvertIntelHex(text, &image);
  if (image.bytes.size() != kelvor::boot::kImageSize) std::abort();
  if (r.ok && image.length > kelvor::boot::kImageSize) std::abort();
  if (!r.ok && (r.problem.empty() || r.line < 0)) std::abort();
  return 0;
}
