#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::link {
struct DeferredCommands;
}

namespace kelvor::service {

inline constexpr int kDipswitchExit = 1101;

// Reminds the operator to switch the RESET DEFAULTS dipswitch back off. EXIT dismisses the
// reminder for the rest of the run.
class DipswitchReminderDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  DipswitchReminderDialog(QWidget* owner, link::DeferredCommands& deferred);

 protected:
  void onCommand(int id) override;

 private:
  link::DeferredCommands& deferred_;
};

}  // namespace kelvor::service
