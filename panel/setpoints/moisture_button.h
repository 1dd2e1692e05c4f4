#pragma once
// What the moisture control button (MISC) does, by the drying mode, the moisture control
// scheme and the dual-mode byte of the status image.

#include "panel/model/link/link_shared.h"

class QWidget;

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

enum class MoistureButtonAction {
  kNothing,
  kMoistureSetpointDialog,
  kTemps,                    // the whole TEMPS command
  kGrainSetpointKeypad,      // setting 149
  kGrainLowThenHighKeypads,  // settings 153, then 151
  kAskLearningPeriodFirst,   // the learning period question, then the moisture setpoint dialog
};

MoistureButtonAction ChooseMoistureButtonAction(const link::SharedBytes& image);
// A press of the button: nothing while the button is disabled, else the action above.
MoistureButtonAction ChooseMoistureButtonPress(const link::LinkShared& shared);

// The moisture control learning period is still running (minutes left and bit 2 of the control
// state byte).
bool LearningPeriodActive(const link::SharedBytes& image);

inline constexpr char kLearningPeriodText[] =
    "The Moisture Control learning period has not expired.  Modifying the MC Setpoint is not "
    "recommended until the learning period is complete.  Do wish to modify the moisture control "
    "setpoint?";
inline constexpr char kLearningPeriodCaption[] = "MOISTURE CONTROL LEARNING PERIOD STILL ACTIVE";

// The whole press of the button (its questions over `main`): the panel-keys question (the meter
// roll speed setpoints dialog on Yes), then the action above with its keypads, dialog or learning
// period question.
void PressMoistureButton(QWidget* main, kit::PanelContext& context);

// The knob on the dryer was used: the meter roll speed setpoints dialog, after the learning
// period question while moisture control (scheme 3) is still learning.
void OpenSpeedDialogFromKnob(QWidget* main, kit::PanelContext& context);

}  // namespace kelvor::setpoints
