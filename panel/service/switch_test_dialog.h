#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
class SharedBytes;
}

namespace kelvor::service {

inline constexpr int kSwitchTestExit = 1126;

// The Display I/O board's switch inputs (connectors J3 to J6), the metering roll encoder, the
// three-position dipswitch and the dryer type switch bank, as the dryer controller reads them.
// Follows the status image while open.
class SwitchTestDialog : public platform::CeDialog {
 public:
  SwitchTestDialog(QWidget* owner, const link::SharedBytes& image, language::LanguageTexts& texts);

  void Refresh();
  // The status decoding asked for this dialog: it shows the dryer's values again.
  void statusChanged() override { Refresh(); }

 protected:
  void onCommand(int id) override;

 private:
  const link::SharedBytes& image_;
};

}  // namespace kelvor::service
