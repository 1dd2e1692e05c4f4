#pragma once

#include "panel/kit/keypad_entry.h"
#include "panel/kit/keypads.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

// Dialog 101: one digit pad for a whole number of degrees, shown and typed in deg C when the
// dryer shows SI units.
class TemperatureKeypadDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  TemperatureKeypadDialog(QWidget* owner, kit::PanelContext& context,
                          TemperatureKeypadRequest& request);

  const TemperatureEntry& entry() const { return entry_; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  kit::PanelContext& context_;
  TemperatureKeypadRequest& request_;
  TemperatureEntry entry_;
};

}  // namespace kelvor::kit
