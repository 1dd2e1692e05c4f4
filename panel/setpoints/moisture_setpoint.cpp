#include "panel/setpoints/moisture_setpoint.h"

#include "panel/kit/keypads.h"
#include "panel/model/link/link_shared.h"
#include "panel/setpoints/moisture_setpoint_dialog.h"

namespace kelvor::dialogs {

MoistureSetting SettingOf(MoistureEntryMode mode) {
  if (mode == MoistureEntryMode::kAutoStartMoisture) {
    return {link::ChangeRequest::kAutoStartMoisture, false};
  }
  return {link::ChangeRequest::kMoistureSetpoint, true};
}

int CurrentMoistureTenths(const link::LinkShared& shared, MoistureEntryMode mode) {
  const MoistureSetting setting = SettingOf(mode);
  uint8_t b[2]{};
  if (link::IsChangeRequestPending(shared, setting.request)) {
    link::ReadOutgoing(shared, setting.request, b);
  } else {
    const size_t offset = link::EntryOf(setting.request).sourceOffset;
    b[0] = shared.image.Get(offset);
    b[1] = shared.image.Get(offset + 1);
  }
  return setting.highByteFirst ? (b[0] << 8 | b[1]) : (b[1] << 8 | b[0]);
}

bool AcceptMoisture(QWidget* parent, link::LinkShared& shared, MoistureEntryMode mode, int tenths) {
  if (!kit::MoistureInRange(tenths)) {
    kit::ShowOutOfRange(parent);
    return false;
  }
  const MoistureSetting setting = SettingOf(mode);
  const auto high = static_cast<uint8_t>(tenths >> 8);
  const auto low = static_cast<uint8_t>(tenths);
  const uint8_t bytes[2] = {setting.highByteFirst ? high : low, setting.highByteFirst ? low : high};
  link::RaiseChangeRequest(shared, setting.request, bytes);
  return true;
}

void OpenMoistureSetpointDialog(QWidget* parent, kit::PanelContext& context,
                                MoistureEntryMode mode) {
  MoistureSetpointDialog dialog(parent, context, mode);
  dialog.exec();
}

}  // namespace kelvor::dialogs
