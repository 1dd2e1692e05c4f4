#pragma once
// The package selection window (dialog 115): the packages on the USB drive, sorted by name with
// the most recent (the last) selected; UP and DOWN move the selection, NEWEST selects the last,
// COPY TO DRYER installs the selected package, CANCEL returns to the menu.

#include <string>
#include <vector>

#include "platform/widgets/ce_dialog.h"

class QListWidget;

namespace kelvor::startmenu {

class SelectionDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  SelectionDialog(QWidget* owner, const std::vector<std::string>& packages);
  QListWidget* list() const;

 signals:
  void chosen(const QString& package);

 protected:
  void onCommand(int id) override;

 private:
  void Select(int row);
};

}  // namespace kelvor::startmenu
