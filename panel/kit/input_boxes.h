#pragma once
// Check boxes that show bits of the status image: marked while the bit is set, and not for the
// operator to click.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvor::link {
class SharedBytes;
}
namespace kelvor::platform {
class CeDialog;
}

namespace kelvor::kit {

struct InputBox {
  int box;
  size_t offset;
  uint8_t bit;  // 0..7
};

// Makes the boxes display-only (they keep their normal look).
void MakeDisplayOnly(platform::CeDialog& dialog, std::span<const InputBox> boxes);
void ShowInputs(platform::CeDialog& dialog, std::span<const InputBox> boxes,
                const link::SharedBytes& image);

}  // namespace kelvor::kit
