#pragma once
// The search window (dialog 114): "Searching... Please wait.", a progress bar of the 90 seconds
// the search lasts, two lines of advice and "CANCEL SEARCH". The start menu's timer drives it.

#include "platform/widgets/ce_dialog.h"

class QProgressBar;

namespace kelvor::startmenu {

inline constexpr int kSearchSeconds = 90;

class SearchDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  explicit SearchDialog(QWidget* owner);

  // Range 0 to 90, position 0.
  void ResetProgress();
  void SetElapsed(int seconds);
  QProgressBar* progress() const;

 signals:
  void cancelSearch();

 protected:
  void onCommand(int id) override;
};

}  // namespace kelvor::startmenu
