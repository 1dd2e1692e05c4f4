/*
 * Checks which action the moisture button takes, going by five bytes of the status image alone.
 * Each table row is written into an image, handed to the chooser and compared with the action it
 * names. No window, keypad or message box takes part, so a failing row points at the decision
 * itself.
 */
#include "panel/setpoints/moisture_button.h"

#include <gtest/gtest.h>

namespace kelvor::app {
namespace {

using A = setpoints::MoistureButtonAction;

TEST(MoistureButton, ActionByModeSchemeAndDualMode) {
  struct Case {
    const char* name;
    uint8_t dryingMode, moistureControl, dualMode, learningMinutes, controlState;
    A action;
  };
  // Rows that differ in one input show what decides: with scheme 3 and 12 minutes, control state
  // 0x04 asks first and 0x00 goes straight to the dialog.
  const Case cases[] = {
      {"scheme 1", 0, 0x01, 0, 0, 0, A::kGrainSetpointKeypad},
      {"scheme 1, mode 3", 3, 0x01, 0, 0, 0, A::kGrainLowThenHighKeypads},
      {"scheme 2", 0, 0x02, 0, 0, 0, A::kNothing},
      {"scheme 3, no learning period", 0, 0x03, 0, 0, 0x04, A::kMoistureSetpointDialog},
      {"scheme 3, minutes but bit 2 clear", 0, 0x03, 0, 12, 0x00, A::kMoistureSetpointDialog},
      {"scheme 3, learning period", 0, 0x03, 0, 12, 0x04, A::kAskLearningPeriodFirst},
      {"scheme 4", 0, 0x04, 0, 0, 0, A::kMoistureSetpointDialog},
      {"scheme 5", 0, 0x05, 0, 0, 0, A::kGrainSetpointKeypad},
      {"scheme 6", 0, 0x06, 0, 0, 0, A::kNothing},
      {"batch, time criterion", 1, 0x00, 0x10, 0, 0, A::kGrainSetpointKeypad},
      {"batch, moisture criterion, automatic", 1, 0x80, 0x60, 0, 0, A::kMoistureSetpointDialog},
      {"batch, dual plenum mode", 1, 0x06, 0x02, 0, 0, A::kTemps},
      {"bits 1 and 2 outside batch use the scheme", 0, 0x06, 0x02, 0, 0, A::kNothing},
  };
  for (const auto& c : cases) {
    // A new image for each row keeps bytes of the previous row out of the decision.
    link::SharedBytes image;
    image.Set(8, c.dryingMode);
    image.Set(187, c.moistureControl);
    image.Set(257, c.dualMode);
    image.Set(52, c.learningMinutes);
    image.Set(179, c.controlState);
    EXPECT_EQ(setpoints::ChooseMoistureButtonAction(image), c.action) << c.name;
  }
}

}  // namespace
}  // namespace kelvor::app
