#pragma once
// DRYER_RIGHT_STATUS_BAR_WINDOW: the one-line headline across the top right of the main screen.
// The 175 ms tick and the status decoding refresh it; it repaints only when the message, its
// colour or its blink state changed.

#include <atomic>
#include <cstdint>

#include "panel/main_screen/status_bar_message.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

class RightStatusBarWindow : public StatusWindow {
  Q_OBJECT
 public:
  RightStatusBarWindow(QWidget* parent, const WindowPlace& place, const link::SharedBytes& image,
                       const std::atomic<uint8_t>& siUnits, const uint8_t& blinkPhase, TextOf text);

  void Refresh() override;
  const StatusBarMessage& message() const { return shown_; }

  // Draws a message as the bar shows it (the bar's client is 400 x 40).
  static void PaintMessage(QPainter& p, const StatusBarMessage& message);

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  StatusBarMessage Choose() const;

  const link::SharedBytes& image_;
  const std::atomic<uint8_t>& siUnits_;
  const uint8_t& blinkPhase_;
  TextOf text_;
  StatusBarMessage shown_;
};

}  // namespace kelvor::main_screen
