/*
 * Puts the nearly full log question to the operator as a message box and returns true for Yes
 * alone, so whatever other answer the box gives counts as No.
 */
#include "panel/logs/size_warning.h"

#include "platform/widgets/message_box.h"

namespace kelvor::logging {

bool AskDataLogSizeWarning(QWidget* parent) {
  return platform::ShowMessageBox(
             parent, "Data Logger close to full.  Do you wish to open Data Logger \n Setup Window?",
             "DATA LOG FILE SIZE WARNING", platform::BoxButtons::kYesNo,
             platform::BoxIcon::kExclamation) == platform::BoxAnswer::kYes;
}

}  // namespace kelvor::logging
