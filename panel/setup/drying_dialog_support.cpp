/*
 * Gives the drying dialogs small helpers for reading starting values, raising requests and setting
 * up controls. Values go from a starting read into the dialog's own copy, and on acceptance back
 * through the raise helpers, which compare before sending. The control helpers look widgets up by
 * id and pass over those that are missing or of another kind.
 */
#include "panel/setup/drying_dialog_support.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "panel/kit/keypads.h"
#include "panel/kit/radio_marks.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/settings.h"
#include "panel/model/link/units.h"
#include "panel/setup/drying_mode_dialog.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {

uint8_t StartingByte(const link::LinkShared& shared, link::ChangeRequest id) {
  uint8_t value = 0;
  link::ReadStartingValue(shared, id, {&value, 1});
  return value;
}

void RaiseIfChanged(link::LinkShared& shared, link::ChangeRequest id, uint8_t value) {
  link::RaiseIfChanged(shared, id, {&value, 1});
}

void RaiseBitsIfChanged(link::LinkShared& shared, link::ChangeRequest id, uint8_t value,
                        uint8_t mask) {
  // XOR leaves the bits that differ, and the mask drops those outside the setting. With value 4,
  // dryer byte 7 and mask 3, the difference is 3, so the request sets 0 and clears 3.
  if ((value ^ shared.image.Get(link::EntryOf(id).sourceOffset)) & mask) {
    link::RaiseSettingBits(shared, id, value & mask, static_cast<uint8_t>(~value & mask));
  }
}

int StartingMaximumGrainTemperature(const link::LinkShared& shared) {
  return link::DecodeFahrenheit(link::StartingBytes(shared, link::kMaximumGrainTemperatureSetting));
}

// The temperature is both input and result. It changes only if the keypad reports a change, and no
// request is raised here.
void EditMaximumGrainTemperature(QWidget* parent, kit::PanelContext& context, int& fahrenheit) {
  auto request = kit::TemperatureRequestEditing(link::kMaximumGrainTemperatureSetting, fahrenheit);
  kit::OpenTemperatureKeypad(parent, context, request);
  if (request.changed) fahrenheit = request.fahrenheit;
}

void RaiseMaximumGrainTemperatureIfChanged(link::LinkShared& shared, int fahrenheit) {
  link::RaiseSettingIfChanged(shared, link::kMaximumGrainTemperatureSetting,
                              link::EncodeFahrenheit(static_cast<int16_t>(fahrenheit)));
}

void MakeIndicators(platform::CeDialog& dialog, std::initializer_list<int> ids) {
  for (int id : ids) {
    auto* radio = qobject_cast<QAbstractButton*>(dialog.control(id));
    if (!radio) continue;
    kit::MakeIndicator(radio);
  }
}

void Mark(platform::CeDialog& dialog, int id, bool marked) {
  if (auto* radio = qobject_cast<QAbstractButton*>(dialog.control(id))) radio->setChecked(marked);
}

void KeepFocusOutOfBoxes(platform::CeDialog& dialog) {
  // Direct children only, so boxes nested inside other widgets keep their focus policy.
  for (auto* box : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    box->setFocusPolicy(Qt::NoFocus);
  }
}

void EnableControls(platform::CeDialog& dialog, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) {
    if (QWidget* w = dialog.control(id)) w->setEnabled(enabled);
  }
}

void CloseDryingModeDialog() {
  // The dialog is looked up by its number, and nothing happens if it is not open.
  if (platform::CeDialog* modeDialog =
          platform::CeDialog::OpenDialog(link::DialogId::kDryingMode)) {
    modeDialog->accept();
  }
}

QString TemperatureBoxText(int fahrenheit, bool siUnits) {
  if (siUnits) {
    return QString("%1 C").arg(link::DisplayCelsius(static_cast<int16_t>(fahrenheit)));
  }
  return QString("%1 F").arg(fahrenheit);
}

}  // namespace kelvor::setup
