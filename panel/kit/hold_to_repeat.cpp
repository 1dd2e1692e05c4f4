/*
 * Finds the held button of each open dialog in the table and sends its command once the dialog's
 * delay has run out. The buttons of one dialog share that delay.
 */
#include "panel/kit/hold_to_repeat.h"

#include <QAbstractButton>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
namespace {

constexpr int kMoistureCalibrationButtons[] = {1149, 1150, 1045, 1046, 1154, 1155, 1047, 1048};
constexpr int kMeterRollSpeedButtons[] = {1047, 1046};  // INCREASE, DECREASE
constexpr int kUnloadBushelsButtons[] = {1171, 1172};   // INCREASE, DECREASE

// A row's position is its index in delays_, so a fourth row needs a fourth delay there.
constexpr RepeatingDialog kDialogs[] = {
    {223, kMoistureCalibrationButtons},
    {166, kMeterRollSpeedButtons},
    {226, kUnloadBushelsButtons},
};

}  // namespace

void HoldToRepeat::Tick() {
  for (size_t d = 0; d < std::size(kDialogs); ++d) {
    platform::CeDialog* dialog = platform::CeDialog::OpenDialog(kDialogs[d].resource);
    if (!dialog) continue;
    int held = 0;
    for (int id : kDialogs[d].buttons) {
      auto* b = qobject_cast<QAbstractButton*>(dialog->control(id));
      if (b && b->isDown()) {
        held = id;
        break;
      }
    }
    if (held == 0) {
      delays_[d] = kRepeatDelayTicks;
    } else if (delays_[d] > 0) {
      // From 5, five held ticks count down to 0 and the sixth is the first to send; a tick with no
      // button held sets 5 again.
      --delays_[d];
    } else {
      dialog->sendCommand(held);
    }
  }
}

}  // namespace kelvor::kit
