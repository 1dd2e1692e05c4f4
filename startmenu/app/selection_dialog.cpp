#include "startmenu/app/selection_dialog.h"

#include <QListWidget>
#include <algorithm>

#include "startmenu/app/dialog_templates.h"

namespace kelvor::startmenu {

SelectionDialog::SelectionDialog(QWidget* owner, const std::vector<std::string>& packages)
    : CeDialog(SelectionTemplate(), owner) {
  for (const std::string& p : packages) list()->addItem(QString::fromStdString(p));
  Select(list()->count() - 1);
}

QListWidget* SelectionDialog::list() const {
  return qobject_cast<QListWidget*>(control(kSelectionList));
}

// Clamping makes a move past either end stay put: with 3 packages, DOWN on row 2 asks for 3 and
// gets 2. An empty list returns first, because its upper bound would be -1.
void SelectionDialog::Select(int row) {
  if (list()->count() == 0) return;
  list()->setCurrentRow(std::clamp(row, 0, list()->count() - 1));
}

void SelectionDialog::onCommand(int id) {
  CeDialog::onCommand(id);
  const int row = list()->currentRow();
  switch (id) {
    case kSelectionUp:
      Select(row - 1);
      break;
    case kSelectionDown:
      Select(row + 1);
      break;
    case kSelectionNewest:
      Select(list()->count() - 1);
      break;
    case kSelectionCopy:
      if (row >= 0) {
        const QString package = list()->item(row)->text();
        close();
        emit chosen(package);
      }
      break;
    case kSelectionCancel:
      close();
      break;
    default:
      break;
  }
}

}  // namespace kelvor::startmenu
