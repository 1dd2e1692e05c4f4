/*
 * Links the two moisture entry modes to their link settings, for reading and for sending. The mode
 * picks a descriptor, and that descriptor supplies the encoding, the limits and the request, so a
 * value is decoded and encoded by the same rule. The dialog reads the current value here and hands
 * back the accepted one.
 */
#include "panel/setpoints/moisture_setpoint.h"

#include "panel/kit/keypads.h"
#include "panel/model/link/link_shared.h"
#include "panel/setpoints/moisture_setpoint_dialog.h"

namespace kelvor::setpoints {

const link::SettingDescriptor& SettingOf(MoistureEntryMode mode) {
  if (mode == MoistureEntryMode::kAutoStartMoisture) return link::kAutoStartMoistureSetting;
  return link::kMoistureSetpointSetting;
}

int CurrentMoistureTenths(const link::LinkShared& shared, MoistureEntryMode mode) {
  const link::SettingDescriptor& setting = SettingOf(mode);
  return link::DecodeTenths(setting.encoding, link::StartingBytes(shared, setting));
}

bool AcceptMoisture(QWidget* parent, link::LinkShared& shared, MoistureEntryMode mode, int tenths) {
  const link::SettingDescriptor& setting = SettingOf(mode);
  // Checked before encoding, so a refused value raises no request.
  if (!link::InLimits(setting, tenths)) {
    kit::ShowOutOfRange(parent);
    return false;
  }
  link::RaiseChangeRequest(shared, setting.request, link::EncodeTenths(setting.encoding, tenths));
  return true;
}

void OpenMoistureSetpointDialog(QWidget* parent, kit::PanelContext& context,
                                MoistureEntryMode mode) {
  MoistureSetpointDialog dialog(parent, context, mode);
  dialog.exec();
}

}  // namespace kelvor::setpoints
