#pragma once
// The about box (dialog 103): the program's picture and "Copy Dryer Files Ver 2.00".

#include "platform/widgets/ce_dialog.h"

namespace kelvor::startmenu {

class AboutDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* owner);

 protected:
  void onCommand(int id) override;
};

}  // namespace kelvor::startmenu
