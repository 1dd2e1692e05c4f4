/*
 * Turns one record of dryer readings into the ordered list of bitmaps that make up its picture.
 * LayoutDryerPicture lets ChooseDrawing name the drawing, then hands the list to one builder,
 * which appends the dryer body first and the parts that lie on it afterwards. List order is
 * painting order, so a later entry covers an earlier one where they overlap. An entry carries all
 * three frames and a motion instead of a current bitmap; FrameOf matches that motion to the
 * animation later, so nothing in the list depends on the tick.
 */
#include "panel/main_screen/dryer_drawing_layout.h"

#include "panel/resources/resource_bitmaps.h"

namespace kelvor::main_screen {
namespace {

using namespace resources;

enum class FanSize { kLarge, kMedium, kSmall };

// Three consecutive bitmap numbers from `first`.
constexpr std::array<int, kFrameCount> Run(int first) {
  // Callers name only the first frame, so the other two bitmaps must keep the next two numbers in
  // the resources.
  return {first, first + 1, first + 2};
}
constexpr std::array<int, kFrameCount> Still(int bitmap) {
  // Every slot holds the same number, so whichever frame is asked for finds the bitmap.
  return {bitmap, bitmap, bitmap};
}

// The look of fan/heater #n: hot or heating while its heater is on, else running or stopped.
std::array<int, kFrameCount> FanFrames(const DryerPictureInputs& in, int n, FanSize size) {
  // n runs from 1 to 6 while the arrays start at 0; an n of 0 would wrap to a huge index.
  const uint8_t state = in.fanHeaterState[static_cast<size_t>(n - 1)];
  const uint8_t burner = in.burnerState[static_cast<size_t>(n - 1)];
  enum { kStopped, kRunning, kHeating, kHot } look = kStopped;
  // The heater bit is tested before the fan bit, so a fan/heater reporting both is drawn heating
  // or hot. The burner's hot bit has no effect while the heater is off.
  if (state & link::status::kHeaterOn) {
    look = (burner & link::status::kBurnerHot) ? kHot : kHeating;
  } else if (state & link::status::kFanOn) {
    look = kRunning;
  }
  // Rows follow FanSize and columns follow the order of look, so a change to either enum must be
  // matched here. A medium fan whose heater is on but whose burner is not hot takes row 1, column
  // 2.
  static constexpr int kFirst[3][4] = {
      {kBitmapLargeFanStopped, kBitmapLargeFanRunning, kBitmapLargeFanHeating, kBitmapLargeFanHot},
      {kBitmapMediumFanStopped, kBitmapMediumFanRunning, kBitmapMediumFanHeating,
       kBitmapMediumFanHot},
      {kBitmapSmallFanStopped, kBitmapSmallFanRunning, kBitmapSmallFanHeating, kBitmapSmallFanHot},
  };
  return Run(kFirst[static_cast<int>(size)][look]);
}

Motion FanMotion(int n) {
  // Needs kFan1 to kFan6 to stay consecutive in Motion: n = 3 gives kFan1 + 2, which is kFan3.
  // FrameOf relies on the same order to get back to the array index.
  return static_cast<Motion>(static_cast<int>(Motion::kFan1) + n - 1);
}

void AddFan(DrawingLayout& l, const DryerPictureInputs& in, int n, FanSize size, int x, int y) {
  l.Add({FanFrames(in, n, size), x, y, FanMotion(n)});
}

int Logo(const DryerPictureInputs& in, bool light) {
  const bool oval = in.meterRollByte & link::status::kFourInchRolls;
  if (oval) return light ? kBitmapOvalLogoLight : kBitmapOvalLogoDark;
  return light ? kBitmapRoundLogoLight : kBitmapRoundLogoDark;
}

void SingleModule(DrawingLayout& l, const DryerPictureInputs& in) {
  const uint8_t count = in.fanHeaterCountIndex;
  l.Add({Still(kBitmapSingleModuleDryer), 0, 25});
  if (count == 0) {
    l.Add({Still(Logo(in, true)), 75, 100});
  } else {
    l.Add({Still(Logo(in, false)), 185, 100});
  }
  // Three fan/heaters at most fit this drawing; larger counts show none.
  switch (count) {
    // Fan/heater #1 is the lowest and the others stack above it, with y growing downwards: index 2
    // puts #3 at 95, #2 at 155 and #1 at 215.
    case 0:
      AddFan(l, in, 1, FanSize::kLarge, 48, 145);
      break;
    case 1:
      AddFan(l, in, 2, FanSize::kLarge, 48, 100);
      AddFan(l, in, 1, FanSize::kLarge, 48, 190);
      break;
    case 2:
      AddFan(l, in, 3, FanSize::kMedium, 63, 95);
      AddFan(l, in, 2, FanSize::kMedium, 63, 155);
      AddFan(l, in, 1, FanSize::kMedium, 63, 215);
      break;
    default:
      break;
  }
  constexpr std::array<int, kFrameCount> kWheel = {kBitmapLargeWheel0, kBitmapLargeWheel1,
                                                   kBitmapLargeWheel2};
  l.Add({kWheel, 75, 35, Motion::kTopWheel});
  l.Add({kWheel, 75, 292, Motion::kBottomWheel});
  // Both rolls use the same three bitmaps; their separate motions let them show different frames
  // at the same moment.
  l.Add({Run(kBitmapLargeRoll), 55, 282, Motion::kRollA});
  l.Add({Run(kBitmapLargeRoll), 107, 282, Motion::kRollB});
}

void TwoModules(DrawingLayout& l, const DryerPictureInputs& in) {
  const uint8_t count = in.fanHeaterCountIndex;
  l.Add({Still(kBitmapTwoModuleDryer), 15, 0});
  if (count == 2) {
    l.Add({Still(Logo(in, true)), 60, 65});
  } else {
    l.Add({Still(Logo(in, false)), 175, 65});
  }
  // #1 and #2 are always drawn; an index beyond six fan/heaters draws only them.
  if (count == 3) AddFan(l, in, 4, FanSize::kMedium, 48, 60);
  // The spacing depends on the index: from the top, index 1 gives y 92 and 277, index 2 gives 92,
  // 245 and 310, and index 3 gives 60, 125, 245 and 310.
  if (count >= 2 && count <= 4) AddFan(l, in, 3, FanSize::kMedium, 48, count == 2 ? 92 : 125);
  AddFan(l, in, 2, FanSize::kMedium, 48, count == 1 ? 92 : 245);
  AddFan(l, in, 1, FanSize::kMedium, 48, count == 1 ? 277 : 310);
  l.Add({Run(kBitmapMediumWheel), 63, 12, Motion::kTopWheel});
  l.Add({Run(kBitmapMediumWheel), 67, 380, Motion::kBottomWheel});
  l.Add({Run(kBitmapMediumRoll), 49, 368, Motion::kRollA});
  l.Add({Run(kBitmapMediumRoll), 91, 368, Motion::kRollB});
}

void ThreeModules(DrawingLayout& l, const DryerPictureInputs& in) {
  const uint8_t count = in.fanHeaterCountIndex;
  l.Add({Still(kBitmapThreeModuleDryer), 25, 0});
  if (count == 3) {
    l.Add({Still(Logo(in, true)), 52, 165});
  } else {
    l.Add({Still(Logo(in, false)), 152, 165});
  }
  // y of fan/heaters #6 down to #1 per count index; 0 = not drawn. An index beyond six
  // fan/heaters is drawn like the smallest configuration.
  static constexpr int kY[5][6] = {
      {0, 0, 0, 0, 295, 343},        // index 0 or 1
      {0, 0, 0, 63, 191, 319},       // index 2
      {0, 0, 63, 191, 295, 343},     // index 3
      {39, 87, 167, 215, 295, 343},  // index 4
      {0, 0, 0, 0, 295, 343},        // anything else
  };
  // Indexes 0 and 1 share row 0, 2 to 4 take rows 1 to 3, and larger ones take row 4. Index 3
  // reads row 2, which leaves out #6 and #5 and puts #4 at 63 and #1 at 343. Index 4 draws six
  // fan/heaters, so the index is not simply the count less one.
  const int row = count <= 1 ? 0 : count <= 4 ? count - 1 : 4;
  for (int n = 6; n >= 1; --n) {
    const int y = kY[row][6 - n];
    if (y > 0) AddFan(l, in, n, FanSize::kSmall, 46, y);
  }
  l.Add({Run(kBitmapSmallWheel), 60, 5, Motion::kTopWheel});
  l.Add({Run(kBitmapSmallWheel), 62, 395, Motion::kBottomWheel});
  l.Add({Run(kBitmapSmallRoll), 52, 388, Motion::kRollA});
  l.Add({Run(kBitmapSmallRoll), 77, 388, Motion::kRollB});
}

void Tower(DrawingLayout& l, const DryerPictureInputs& in) {
  // A tower has one fan/heater whatever the count index says.
  l.Add({Still(kBitmapTowerDryer), 0, 0});
  l.Add({Run(kBitmapTowerFanHousing), 51, 232, Motion::kFan1});
  // The flame is in the list only while the heater is on, and it shares the housing's motion so
  // that both show the same frame.
  if (in.fanHeaterState[0] & link::status::kHeaterOn)
    l.Add({Run(kBitmapTowerFlame), 52, 175, Motion::kFan1});
  l.Add({Run(kBitmapTowerFillAuger), 43, 10, Motion::kTopWheel});
  l.Add({Run(kBitmapTowerUnloadAuger), 66, 326, Motion::kBottomWheel});
  l.Add({Run(kBitmapTowerHopper), 55, 308, Motion::kHopper});
  l.Add({Still((in.towerIndicator & link::status::kTowerIndicatorRed) ? kBitmapTowerIndicatorRed
                                                                      : kBitmapTowerIndicatorGreen),
         118, 80});
  l.Add({Still((in.towerArrow & link::status::kTowerArrowActive) ? kBitmapTowerArrowsActive
                                                                 : kBitmapTowerArrows),
         93, 53});
}

}  // namespace

// The painter calls ChooseDrawing on the same inputs to pick the overlay, so the values written
// over the picture match the drawing built here.
DrawingLayout LayoutDryerPicture(const DryerPictureInputs& in) {
  DrawingLayout layout(ChooseDrawing(in));
  switch (layout.drawing()) {
    case Drawing::kSingleModule:
      SingleModule(layout, in);
      break;
    case Drawing::kTwoModules:
      TwoModules(layout, in);
      break;
    case Drawing::kThreeModules:
      ThreeModules(layout, in);
      break;
    case Drawing::kTower:
      Tower(layout, in);
      break;
  }
  // DrawingLayout drops entries past its 16 places without notice. The fullest case is three
  // modules with six fan/heaters: 12 entries, 13 with the telephone.
  if (in.dryerState & link::status::kRemoteConnection) layout.Add({Still(kBitmapTelephone), 0, 0});
  return layout;
}

int FrameOf(Motion motion, const AnimationFrames& f) {
  uint8_t frame = 0;
  switch (motion) {
    case Motion::kStill:
      frame = 0;
      break;
    case Motion::kFan1:
    case Motion::kFan2:
    case Motion::kFan3:
    case Motion::kFan4:
    case Motion::kFan5:
    case Motion::kFan6:
      // The distance from kFan1 is the array index: kFan3 reads fan[2], the phase of fan/heater
      // #3.
      frame =
          f.fan[static_cast<size_t>(static_cast<int>(motion) - static_cast<int>(Motion::kFan1))];
      break;
    case Motion::kTopWheel:
      frame = f.topWheel;
      break;
    case Motion::kBottomWheel:
      frame = f.bottomWheel;
      break;
    case Motion::kHopper:
      frame = f.hopper;
      break;
    case Motion::kRollA:
      frame = f.rollA;
      break;
    case Motion::kRollB:
      frame = f.rollB;
      break;
  }
  // Keeps the result within the three slots of PlacedPicture::frames, which BitmapOf indexes
  // without a check; a 4 would become 1.
  return frame % kFrameCount;
}

}  // namespace kelvor::main_screen
