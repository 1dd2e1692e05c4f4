#pragma once
// UNLOAD_STATUS_WINDOW: the unload rate, the three metering roll speed settings with the one in
// use highlighted, and the capacity and total in bushels. Touching the speeds opens the dialog
// that changes them.

#include <functional>

#include "panel/main_screen/reading_button.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

inline constexpr int kUnloadStatusButton = 36871;
inline constexpr int kUnloadSpeedButton = 36883;

// The unload rate as the dryer picture shows it: hundredths for the dryers described by their
// model (bit 5 of the dryer family byte), else tenths with the whole part padded to two places.
QString UnloadRateText(uint16_t rate, uint8_t dryerFamily);

class UnloadStatusWindow : public StatusWindow {
  Q_OBJECT
 public:
  UnloadStatusWindow(QWidget* parent, const WindowPlace& place, const link::SharedBytes& image,
                     std::function<void(QWidget*)> openSpeedDialog);
  ReadingButton* speedButton() const { return speed_; }

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  const link::SharedBytes& image_;
  ReadingButton* status_ = nullptr;
  ReadingButton* speed_ = nullptr;
};

}  // namespace kelvor::main_screen
