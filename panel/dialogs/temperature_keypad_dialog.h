#pragma once

#include "panel/dialogs/keypad_entry.h"
#include "panel/dialogs/keypads.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::dialogs {

// Dialog 101: one digit pad for a whole number of degrees, shown and typed in deg C when the
// dryer shows SI units.
class TemperatureKeypadDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  TemperatureKeypadDialog(QWidget* owner, core::PanelContext& context,
                          TemperatureKeypadRequest& request);

  const TemperatureEntry& entry() const { return entry_; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  core::PanelContext& context_;
  TemperatureKeypadRequest& request_;
  TemperatureEntry entry_;
};

}  // namespace kelvor::dialogs
