#include "startmenu/app/search_dialog.h"

#include <QProgressBar>

#include "startmenu/app/dialog_templates.h"

namespace kelvor::startmenu {

SearchDialog::SearchDialog(QWidget* owner) : CeDialog(SearchTemplate(), owner) {
  progress()->setTextVisible(false);
  ResetProgress();
}

QProgressBar* SearchDialog::progress() const {
  return qobject_cast<QProgressBar*>(control(kSearchProgress));
}

void SearchDialog::ResetProgress() {
  progress()->setRange(0, kSearchSeconds);
  progress()->setValue(0);
}

void SearchDialog::SetElapsed(int seconds) {
  progress()->setValue(seconds);
}

void SearchDialog::onCommand(int id) {
  CeDialog::onCommand(id);
  if (id == kSearchCancel) emit cancelSearch();
}

}  // namespace kelvor::startmenu
