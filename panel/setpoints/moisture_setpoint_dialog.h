#pragma once

#include <optional>

#include "panel/setpoints/moisture_setpoint.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setpoints {

// Dialog 225: the current moisture value of one setting, MODIFY SETPOINT (the moisture keypad)
// and EXIT.
class MoistureSetpointDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  MoistureSetpointDialog(QWidget* owner, kit::PanelContext& context, MoistureEntryMode mode);

  MoistureEntryMode mode() const { return mode_; }
  // The status decoding saw the setting change: show the new value (not while the keypad is
  // open, whose entry the box shows then).
  void statusChanged() override;

 protected:
  void onCommand(int id) override;

 private:
  void ShowCurrentValue();
  void ModifySetpoint();

  kit::PanelContext& context_;
  MoistureEntryMode mode_;
  bool keypadOpen_ = false;
};

}  // namespace kelvor::setpoints
