#pragma once
// The timer and temperature keypads that every screen editing a time or a temperature opens.
// The caller fills a request from the setting's row (TimerRequestFor / TemperatureRequestFor),
// opens the keypad modally and, when it returns, reads `changed`. With a destination the keypad
// itself raises that setting's change request on ACCEPT; without one (a dialog's working value,
// the ...Editing makers) the caller takes the value.
//
//   auto request = kit::TemperatureRequestFor(context.shared, link::kPlenumSetpoint1Setting);
//   kit::OpenTemperatureKeypad(this, context, request);
//
// The entry stays inside the keypad until ACCEPT: CANCEL and a refused value leave the setting's
// outgoing value and its pending request as they were.

#include <optional>

#include "panel/kit/keypad_entry.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/settings.h"

class QWidget;

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::kit {

struct TimerKeypadRequest {
  int firstPart = 0;   // the current value: minutes (or hours)
  int secondPart = 0;  // seconds (or minutes)
  TimerLimits limits{};
  // Raised on ACCEPT with two bytes, first part then second part.
  std::optional<link::ChangeRequest> destination;
  // Set by ACCEPT with a value inside the limits; firstPart/secondPart then hold it.
  bool changed = false;
};

struct TemperatureKeypadRequest {
  int fahrenheit = 0;  // the current value in whole deg F, signed
  TemperatureLimits limits{};
  // Raised on ACCEPT with the 16-bit deg F value, low byte first.
  std::optional<link::ChangeRequest> destination;
  // Set by ACCEPT with a value inside the limits; fahrenheit then holds it.
  bool changed = false;
};

// The keypad's limits as the setting's row gives them.
TimerLimits TimerLimitsOf(const link::SettingDescriptor& setting);
TemperatureLimits TemperatureLimitsOf(const link::SettingDescriptor& setting);

// A request for a setting, raised on ACCEPT: the value it starts from is the one the panel is
// sending while the setting's request is pending (the operator's last change, not yet echoed),
// else the dryer's.
TimerKeypadRequest TimerRequestFor(const link::LinkShared& shared,
                                   const link::SettingDescriptor& setting);
TemperatureKeypadRequest TemperatureRequestFor(const link::LinkShared& shared,
                                               const link::SettingDescriptor& setting);

// A request on a dialog's working value of the setting, inside the setting's limits; nothing is
// raised on ACCEPT.
TimerKeypadRequest TimerRequestEditing(const link::SettingDescriptor& setting,
                                       link::TimerParts working);
TemperatureKeypadRequest TemperatureRequestEditing(const link::SettingDescriptor& setting,
                                                   int fahrenheit);

// "The value entered is out of range." / "WARNING!", the answer of every keypad to a value
// outside its limits.
void ShowOutOfRange(QWidget* parent);

// Open the keypad modally over `parent` (centred on it) and return when it closes.
void OpenTimerKeypad(QWidget* parent, kit::PanelContext& context, TimerKeypadRequest& request);
void OpenTemperatureKeypad(QWidget* parent, kit::PanelContext& context,
                           TemperatureKeypadRequest& request);

// What ACCEPT does once the keypad has its value: refuse it with the out-of-range message, or
// store it into the request and raise the destination. Returns whether it was taken.
bool AcceptTimer(QWidget* parent, link::LinkShared& shared, TimerKeypadRequest& request,
                 const TimerEntry& entry);
bool AcceptTemperature(QWidget* parent, link::LinkShared& shared, TemperatureKeypadRequest& request,
                       const TemperatureEntry& entry);

}  // namespace kelvor::kit
