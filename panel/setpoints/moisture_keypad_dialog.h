#pragma once

#include <functional>

#include "panel/kit/keypad_entry.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

// Dialog 224: digits, DELETE and ACCEPT for a moisture value in tenths of a percent. It shows
// the entry in its own line and hands every change to `shown` (the box of the dialog that
// opened it); it stores nothing itself.
class MoistureKeypadDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  MoistureKeypadDialog(QWidget* owner, kit::PanelContext& context, int startTenths,
                       std::function<void(int tenths)> shown = {});

  const kit::MoistureEntry& entry() const { return entry_; }
  // ACCEPT closed the keypad after at least one key.
  bool acceptedTyped() const { return accepted_ && entry_.typed; }

 protected:
  void onCommand(int id) override;

 private:
  void ShowEntry();

  kit::MoistureEntry entry_;
  std::function<void(int)> shown_;
  bool accepted_ = false;
};

// "%02d.%01d %" of a value in tenths, as the keypad shows what is typed.
QString TypedMoistureText(int tenths);

}  // namespace kelvor::setpoints
