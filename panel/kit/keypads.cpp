#include "panel/kit/keypads.h"

#include <array>

#include "panel/kit/panel_context.h"
#include "panel/kit/temperature_keypad_dialog.h"
#include "panel/kit/timer_keypad_dialog.h"
#include "panel/model/link/link_shared.h"
#include "platform/widgets/message_box.h"

namespace kelvor::kit {
namespace {

// The setting's two bytes as the keypad should start from them.
std::array<uint8_t, 2> StartingBytes(const link::LinkShared& shared, link::ChangeRequest setting) {
  std::array<uint8_t, 2> bytes{};
  if (link::IsChangeRequestPending(shared, setting)) {
    link::ReadOutgoing(shared, setting, bytes);
  } else {
    const size_t offset = link::EntryOf(setting).sourceOffset;
    bytes = {shared.image.Get(offset), shared.image.Get(offset + 1)};
  }
  return bytes;
}

}  // namespace

void ShowOutOfRange(QWidget* parent) {
  platform::ShowMessageBox(parent, QStringLiteral("The value entered is out of range."),
                           QStringLiteral("WARNING!"), platform::BoxButtons::kOk,
                           platform::BoxIcon::kExclamation);
}

TimerKeypadRequest TimerRequestFor(const link::LinkShared& shared, link::ChangeRequest setting,
                                   const TimerLimits& limits) {
  const auto bytes = StartingBytes(shared, setting);
  return {bytes[0], bytes[1], limits, setting, false};
}

TemperatureKeypadRequest TemperatureRequestFor(const link::LinkShared& shared,
                                               link::ChangeRequest setting,
                                               const TemperatureLimits& limits) {
  const auto bytes = StartingBytes(shared, setting);
  const auto value = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
  return {value, limits, setting, false};
}

bool AcceptTimer(QWidget* parent, link::LinkShared& shared, TimerKeypadRequest& request,
                 const TimerEntry& entry) {
  if (!TimerEntryInRange(entry, request.limits)) {
    ShowOutOfRange(parent);
    return false;
  }
  request.firstPart = entry.firstPart;
  request.secondPart = entry.secondPart;
  request.changed = true;
  if (request.destination) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(entry.firstPart),
                              static_cast<uint8_t>(entry.secondPart)};
    link::RaiseChangeRequest(shared, *request.destination, bytes);
  }
  return true;
}

bool AcceptTemperature(QWidget* parent, link::LinkShared& shared, TemperatureKeypadRequest& request,
                       const TemperatureEntry& entry) {
  const std::optional<int16_t> value = AcceptedFahrenheit(entry, request.limits);
  if (!value) {
    ShowOutOfRange(parent);
    return false;
  }
  request.fahrenheit = *value;
  request.changed = true;
  if (request.destination) {
    const auto u = static_cast<uint16_t>(*value);
    const uint8_t bytes[2] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)};
    link::RaiseChangeRequest(shared, *request.destination, bytes);
  }
  return true;
}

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
