#pragma once
// The moisture setpoint dialog (225) and its keypad (224): the two moisture settings typed in
// tenths of a percent. The request is raised only when ACCEPT closes the keypad on a typed value
// inside the moisture range.

#include <cstdint>

#include "panel/model/link/settings.h"

class QWidget;

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

// The setting the dialog edits; the numbers are the panel's moisture entry modes.
enum class MoistureEntryMode : uint8_t {
  kMoistureSetpoint = 3,   // setting 199, high byte first
  kAutoStartMoisture = 4,  // setting 25 of the second code page, low byte first
};

const link::SettingDescriptor& SettingOf(MoistureEntryMode mode);

// The value in tenths the dialog shows: what the panel is sending while the request is
// pending, else the dryer's.
int CurrentMoistureTenths(const link::LinkShared& shared, MoistureEntryMode mode);

// Refuses a value outside the setting's limits with the keypads' out-of-range message, else raises
// the mode's setting with it in the setting's byte order. Returns whether it was raised.
bool AcceptMoisture(QWidget* parent, link::LinkShared& shared, MoistureEntryMode mode, int tenths);

void OpenMoistureSetpointDialog(QWidget* parent, kit::PanelContext& context,
                                MoistureEntryMode mode);

}  // namespace kelvor::setpoints
