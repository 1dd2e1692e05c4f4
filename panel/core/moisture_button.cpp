/*
 * Decides what the moisture control button does from the dryer's status bytes, and carries out the
 * choice. ChooseMoistureButtonAction only reads the image and returns an action, so the decision
 * can be followed without a window; MainWindow::MoistureControlButton acts on it and sends the
 * temperature case back through Command.
 */
#include "panel/core/moisture_button.h"

#include "panel/core/command_ids.h"
#include "panel/core/main_window.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"

namespace kelvor::core {
namespace {

namespace status = link::status;


bool Bit(uint8_t value, int bit) { return (value >> bit) & 1; }

}  // namespace

bool LearningPeriodActive(const link::SharedBytes& image) {
  return image.Get(status::kLearningPeriodMinutes) > 0 && Bit(image.Get(status::kControlState), 2);
}

MoistureButtonAction ChooseMoistureButtonAction(const link::SharedBytes& image) {
  const uint8_t d = image.Get(status::kDryingMode);
  const uint8_t m = image.Get(status::kMoistureControl);
  const uint8_t b = image.Get(status::kDualMode);
  const int scheme = m & 0x07;
  // Checked before the scheme, so in drying mode 1 it overrides the switch, and the first match
  // inside wins. With d = 1, m = 0x86 and b = 0x40 the setpoint dialog is chosen; with m = 0x06, b
  // = 0x02 gives temps and b = 0 the grain keypad.
  if (((Bit(m, 1) && Bit(m, 2)) || Bit(b, 4) || Bit(b, 5)) && d == 1) {
    if (Bit(b, 6) && Bit(m, 7)) return MoistureButtonAction::kMoistureSetpointDialog;
    if (Bit(b, 1)) return MoistureButtonAction::kTemps;
    return MoistureButtonAction::kGrainSetpointKeypad;
  }
  switch (scheme) {
    case 1:
      return d == 3 ? MoistureButtonAction::kGrainLowThenHighKeypads
                    : MoistureButtonAction::kGrainSetpointKeypad;
    case 3:
      return LearningPeriodActive(image) ? MoistureButtonAction::kAskLearningPeriodFirst
                                         : MoistureButtonAction::kMoistureSetpointDialog;
    case 4: return MoistureButtonAction::kMoistureSetpointDialog;
    case 5: return MoistureButtonAction::kGrainSetpointKeypad;
    // Schemes 0 and 2 land here, and so do 6 and 7 when the drying mode is not 1, unless the block
    // above has already returned.
    default: return MoistureButtonAction::kNothing;
  }
}

void MainWindow::MoistureControlButton() {
  // With the panel-keys flag set the button first offers the meter roll speed setpoints dialog;
  // the flag and the dialog come with that screen.
  if (context_.shared.marks.moistureButtonDisabled.load(std::memory_order_relaxed)) return;
  switch (ChooseMoistureButtonAction(context_.shared.image)) {
    case MoistureButtonAction::kTemps:
      Command(kCommandTemps);
      break;
    case MoistureButtonAction::kAskLearningPeriodFirst:
    case MoistureButtonAction::kMoistureSetpointDialog:
    case MoistureButtonAction::kGrainSetpointKeypad:
    case MoistureButtonAction::kGrainLowThenHighKeypads:
    case MoistureButtonAction::kNothing:
      // The keypads and the moisture setpoint dialog come with their screens.
      break;
  }
}

}  // namespace kelvor::core
