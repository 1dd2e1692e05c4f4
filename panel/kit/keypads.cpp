/*
 * Carries a setting's limits and starting value into a keypad request and an accepted value back
 * out. The caller opens the keypad on the request; the accept functions check the entry, store it
 * in the request and raise the change request if a destination is set.
 */
#include "panel/kit/keypads.h"

#include <cassert>

#include "panel/kit/panel_context.h"
#include "panel/kit/temperature_keypad_dialog.h"
#include "panel/kit/timer_keypad_dialog.h"
#include "panel/model/link/link_shared.h"
#include "platform/widgets/message_box.h"

namespace kelvor::kit {

void ShowOutOfRange(QWidget* parent) {
  platform::ShowMessageBox(parent, QStringLiteral("The value entered is out of range."),
                           QStringLiteral("WARNING!"), platform::BoxButtons::kOk,
                           platform::BoxIcon::kExclamation);
}

TimerLimits TimerLimitsOf(const link::SettingDescriptor& setting) {
  assert(setting.keypad == link::KeypadKind::kTimer);
  const link::TimerParts minimum = link::TimerPartsOf(setting.limits.minimum);
  const link::TimerParts maximum = link::TimerPartsOf(setting.limits.maximum);
  const link::TimerParts defaultValue = link::TimerPartsOf(setting.limits.defaultValue);
  // The order follows the fields of TimerLimits: minimum, maximum, default. All six are ints, so a
  // swapped pair would still compile.
  return {minimum.first,  minimum.second,     maximum.first,
          maximum.second, defaultValue.first, defaultValue.second};
}

TemperatureLimits TemperatureLimitsOf(const link::SettingDescriptor& setting) {
  assert(setting.keypad == link::KeypadKind::kTemperature);
  return setting.limits;
}

TimerKeypadRequest TimerRequestEditing(const link::SettingDescriptor& setting,
                                       link::TimerParts working) {
  return {working.first, working.second, TimerLimitsOf(setting), std::nullopt, false};
}

TemperatureKeypadRequest TemperatureRequestEditing(const link::SettingDescriptor& setting,
                                                   int fahrenheit) {
  return {fahrenheit, TemperatureLimitsOf(setting), std::nullopt, false};
}

TimerKeypadRequest TimerRequestFor(const link::LinkShared& shared,
                                   const link::SettingDescriptor& setting) {
  TimerKeypadRequest request =
      TimerRequestEditing(setting, link::DecodeTimer(link::StartingBytes(shared, setting)));
  // Set here because the editing maker leaves the destination empty; without it, accepting would
  // change the request alone.
  request.destination = setting.request;
  return request;
}

TemperatureKeypadRequest TemperatureRequestFor(const link::LinkShared& shared,
                                               const link::SettingDescriptor& setting) {
  TemperatureKeypadRequest request = TemperatureRequestEditing(
      setting, link::DecodeFahrenheit(link::StartingBytes(shared, setting)));
  request.destination = setting.request;
  return request;
}

bool AcceptTimer(QWidget* parent, link::LinkShared& shared, TimerKeypadRequest& request,
                 const TimerEntry& entry) {
  // Comes before any write, so on refusal the request keeps its old value and its `changed` flag.
  if (!TimerEntryInRange(entry, request.limits)) {
    ShowOutOfRange(parent);
    return false;
  }
  request.firstPart = entry.firstPart;
  request.secondPart = entry.secondPart;
  request.changed = true;
  if (request.destination) {
    link::RaiseChangeRequest(shared, *request.destination,
                             link::EncodeTimer({entry.firstPart, entry.secondPart}));
  }
  return true;
}

bool AcceptTemperature(QWidget* parent, link::LinkShared& shared, TemperatureKeypadRequest& request,
                       const TemperatureEntry& entry) {
  // The value can differ from a plain conversion: an entry showing a limit in deg C can yield that
  // limit itself in deg F.
  const std::optional<int16_t> value = AcceptedFahrenheit(entry, request.limits);
  if (!value) {
    ShowOutOfRange(parent);
    return false;
  }
  request.fahrenheit = *value;
  request.changed = true;
  // Without a destination the accepted value stays in the request, where a caller editing a
  // working value picks it up.
  if (request.destination) {
    link::RaiseChangeRequest(shared, *request.destination, link::EncodeFahrenheit(*value));
  }
  return true;
}

// exec() blocks until the keypad closes, so the local dialog can work on the caller's request and
// the result is there on return.
void OpenTimerKeypad(QWidget* parent, kit::PanelContext& context, TimerKeypadRequest& request) {
  TimerKeypadDialog dialog(parent, context, request);
  dialog.exec();
}

void OpenTemperatureKeypad(QWidget* parent, kit::PanelContext& context,
                           TemperatureKeypadRequest& request) {
  TemperatureKeypadDialog dialog(parent, context, request);
  dialog.exec();
}

}  // namespace kelvor::kit
