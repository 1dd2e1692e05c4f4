#pragma once
// DRYER_PIC_WINDOW: the animated dryer down the left of the main screen with its values. The
// 100 ms tick animates it and the status decoding refreshes it; it repaints only the moving
// parts whose frame changed and the values, lines and pictures that a change of values touched.
//
// The single-module drawing also tells the operator, once each time it happens, that the unload
// switch holds a staged batch at medium speed; the box opens after the tick that found it.

#include <atomic>
#include <cstdint>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_picture_inputs.h"
#include "panel/main_screen/dryer_picture_painter.h"
#include "panel/main_screen/screen_text.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::main_screen {

inline constexpr unsigned kTextBatchMessage = 451;
inline constexpr unsigned kTextBatchMessageCaption = 452;

class DryerPictureWindow : public StatusWindow {
  Q_OBJECT
 public:
  DryerPictureWindow(QWidget* parent, const WindowPlace& place, const link::SharedBytes& image,
                     const std::atomic<uint8_t>& siUnits, language::LanguageTexts& texts);

  // The 100 ms tick: the animation advances, then what changed is repainted.
  void Animate();
  void Refresh() override;

  const DryerAnimation& animation() const { return animation_; }
  bool batchMessageLatched() const { return batchMessageLatched_; }

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  void FollowBatchMessage(const DryerPictureInputs& in);

  const link::SharedBytes& image_;
  const std::atomic<uint8_t>& siUnits_;
  language::LanguageTexts& texts_;
  TextOf text_;
  DryerAnimation animation_;
  // What the window shows (or is about to show once the pending paint has run).
  DryerPictureState shown_;
  bool batchMessageLatched_ = false;
};

}  // namespace kelvor::main_screen
