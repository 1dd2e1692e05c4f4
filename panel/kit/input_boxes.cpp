/*
 * Ties check boxes to bits of the status image: one function takes mouse and keyboard focus away
 * from them, the other copies the bits into their marks.
 */
#include "panel/kit/input_boxes.h"

#include <QCheckBox>

#include "panel/model/link/shared_bytes.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

void MakeDisplayOnly(platform::CeDialog& dialog, std::span<const InputBox> boxes) {
  for (const InputBox& b : boxes) {
    if (QWidget* w = dialog.control(b.box)) {
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      w->setFocusPolicy(Qt::NoFocus);
    }
  }
}

void ShowInputs(platform::CeDialog& dialog, std::span<const InputBox> boxes,
                const link::SharedBytes& image) {
  for (const InputBox& b : boxes) {
    if (auto* box = qobject_cast<QCheckBox*>(dialog.control(b.box))) {
      // Byte 0x28 with bit 3 gives 0x28 >> 3 = 5, and 5 & 1 = 1, so the box is marked.
      box->setChecked((image.Get(b.offset) >> b.bit) & 1);
    }
  }
}

}  // namespace kelvor::kit
