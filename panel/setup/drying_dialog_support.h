#pragma once
// What the drying mode and drying criteria dialogs share: the value a dialog starts its edit
// from, radios that only show a state, enabling groups of controls, and closing the drying mode
// selection left open underneath a setup.

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "panel/kit/help_box.h"
#include "panel/model/link/change_requests.h"

class QWidget;

namespace kelvor::kit {
struct PanelContext;
}
namespace kelvor::platform {
class CeDialog;
}

namespace kelvor::setup {

// A one-byte setting as a dialog starts editing it: the value the panel is still sending while
// its request is pending (an earlier change not yet echoed), else the dryer's.
uint8_t StartingByte(const link::LinkShared& shared, link::ChangeRequest id);

// ACCEPT: a one-byte setting goes to the dryer where the dialog's value differs from the dryer's;
// with a mask, only those bits, the others as the dryer holds them.
void RaiseIfChanged(link::LinkShared& shared, link::ChangeRequest id, uint8_t value);
void RaiseBitsIfChanged(link::LinkShared& shared, link::ChangeRequest id, uint8_t value,
                        uint8_t mask);

// The maximum grain temperature of both setups' safety limits, whole deg F inside its setting's
// limits: its starting value, its edit on the temperature keypad, and its request on ACCEPT
// where it differs from the dryer's.
int StartingMaximumGrainTemperature(const link::LinkShared& shared);
void EditMaximumGrainTemperature(QWidget* parent, kit::PanelContext& context, int& fahrenheit);
void RaiseMaximumGrainTemperatureIfChanged(link::LinkShared& shared, int fahrenheit);

// Radios that follow the working bytes: the operator changes them with the buttons beside them.
void MakeIndicators(platform::CeDialog& dialog, std::initializer_list<int> ids);
void Mark(platform::CeDialog& dialog, int id, bool marked);

// The value boxes only show values: no caret or focus frame in them.
void KeepFocusOutOfBoxes(platform::CeDialog& dialog);

void EnableControls(platform::CeDialog& dialog, std::initializer_list<int> ids, bool enabled);

// An accepted setup also closes the drying mode selection it was opened from.
void CloseDryingModeDialog();

// A whole deg F value of a setting box: "150 F", or in deg C while SI units are shown.
QString TemperatureBoxText(int fahrenheit, bool siUnits);

}  // namespace kelvor::setup
