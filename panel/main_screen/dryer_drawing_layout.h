#pragma once
// The four drawings of the dryer picture as data: which bitmap stands where, in the order they
// are drawn, and which animation frame moves it. The paint draws the list; the window uses it to
// repaint only the parts whose frame changed.

#include <array>
#include <cstdint>
#include <span>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_picture_inputs.h"

namespace kelvor::main_screen {

enum class Motion : uint8_t {
  kStill,
  kFan1,
  kFan2,
  kFan3,
  kFan4,
  kFan5,
  kFan6,  // by the fan phase of that fan/heater
  kTopWheel,
  kBottomWheel,
  kHopper,
  kRollA,
  kRollB,
};

struct PlacedPicture {
  std::array<int, kFrameCount> frames{};  // bitmap number for frame 0, 1, 2
  int x = 0, y = 0;                       // top left, client pixels of the 240 x 420 window
  Motion motion = Motion::kStill;
};

class DrawingLayout {
 public:
  explicit DrawingLayout(Drawing drawing) : drawing_(drawing) {}
  Drawing drawing() const { return drawing_; }
  std::span<const PlacedPicture> pictures() const { return {pictures_.data(), count_}; }
  void Add(const PlacedPicture& p) {
    if (count_ < pictures_.size()) pictures_[count_++] = p;
  }

 private:
  Drawing drawing_;
  std::array<PlacedPicture, 16> pictures_{};
  size_t count_ = 0;
};

// The chosen drawing with every element of it, the telephone icon last.
DrawingLayout LayoutDryerPicture(const DryerPictureInputs& in);

// The frame a moving picture shows (0 for still ones).
int FrameOf(Motion motion, const AnimationFrames& frames);
inline int BitmapOf(const PlacedPicture& p, const AnimationFrames& frames) {
  return p.frames[static_cast<size_t>(FrameOf(p.motion, frames))];
}

}  // namespace kelvor::main_screen
