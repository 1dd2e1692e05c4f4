#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
class SharedBytes;
}

namespace kelvor::service {

inline constexpr int kLightOutputsHelp = 1044;
inline constexpr int kLightOutputsExit = 1124;

// The Display I/O board's sixteen switch-light outputs: switched on, and shorted, as the dryer
// controller reads them. Follows the status image while open.
class LightOutputsDialog : public platform::CeDialog {
 public:
  LightOutputsDialog(QWidget* owner, const link::SharedBytes& image,
                     language::LanguageTexts& texts);

  void Refresh();
  // The status decoding asked for this dialog: it shows the dryer's values again.
  void statusChanged() override { Refresh(); }

 protected:
  void onCommand(int id) override;

 private:
  const link::SharedBytes& image_;
  language::LanguageTexts& texts_;
};

}  // namespace kelvor::service
