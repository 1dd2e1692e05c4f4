// The dryer picture's drawings as data: which drawing a dryer gets, where its fan/heaters stand
// and how its parts are animated, also for values no dryer should send.
#include <gtest/gtest.h>

#include <vector>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_drawing_layout.h"
#include "panel/model/link/link_shared.h"
#include "panel/resources/resource_bitmaps.h"

namespace kelvor::main_screen {
namespace {

// One fan picture of a layout, with its number counted from 1. The defaulted comparison lets whole
// lists be checked at once, so a test fails on a wrong position, a missing fan or a different
// drawing order.
struct Fan {
  int number, x, y;
  bool operator==(const Fan&) const = default;
};

// Reduces a layout to its fans, keeping the order in which the layout lists its pictures. The
// expected lists in the tests therefore fix that order too, not just the positions.
std::vector<Fan> FansOf(const DrawingLayout& layout) {
  std::vector<Fan> fans;
  for (const PlacedPicture& p : layout.pictures()) {
    // The fan number comes from the distance to kFan1, so the six fan motions must stay
    // consecutive in the enum. A picture moving as the third of them gives 2 and is listed as fan
    // 3; other motions fall below 0 or above 5 and are dropped.
    const int m = static_cast<int>(p.motion) - static_cast<int>(Motion::kFan1);
    // The tower's flame moves with fan #1 as well; only fan pictures count here.
    if (m >= 0 && m < 6 && p.frames[0] != resources::kBitmapTowerFlame) {
      fans.push_back({m + 1, p.x, p.y});
    }
  }
  return fans;
}

// Sets only the three values that choose a drawing and its fans; the other inputs keep their
// defaults. Both counts are indexes, not quantities: module index 0 means one module, and fan
// index 1 on it gives two fans.
DryerPictureInputs Dryer(uint8_t modules, uint8_t fanCount, uint8_t family = 0) {
  DryerPictureInputs in;
  in.moduleCountIndex = modules;
  in.fanHeaterCountIndex = fanCount;
  in.dryerFamily = family;
  return in;
}

// Family 0x20 gives the tower only where the module index does not name two or three modules,
// which is why index 255 still gives a tower. With 0x80 added, as in 0xA0, the same module index
// gives the single module drawing.
TEST(DryerPicture, DrawingByModulesAndFamily) {
  const struct {
    uint8_t modules, family;
    Drawing drawing;
  } cases[] = {
      {0, 0x00, Drawing::kSingleModule}, {1, 0x20, Drawing::kTwoModules},
      {2, 0x20, Drawing::kThreeModules}, {0, 0x20, Drawing::kTower},
      {0, 0xA0, Drawing::kSingleModule},  // described by length: a column dryer
      {7, 0x00, Drawing::kSingleModule},  // no such module count
      {255, 0x20, Drawing::kTower},
  };
  for (const auto& c : cases) {
    // The casts in the message matter because a uint8_t would be printed as a character instead of
    // a number.
    EXPECT_EQ(ChooseDrawing(Dryer(c.modules, 0, c.family)), c.drawing)
        << int(c.modules) << " " << int(c.family);
  }
}

// Each list runs from the highest fan number down to #1, the order the layout must keep. The last
// index does not follow the pattern of the others: on three modules, index 3 gives four fans and
// index 4 gives six. The single module draws no fans at all for indexes 3 and 4.
TEST(DryerPicture, FanHeatersStandWhereTheirCountPutsThem) {
  const struct {
    uint8_t modules, count, family;
    std::vector<Fan> fans;
  } cases[] = {
      {0, 0, 0, {{1, 48, 145}}},
      {0, 1, 0, {{2, 48, 100}, {1, 48, 190}}},
      {0, 2, 0, {{3, 63, 95}, {2, 63, 155}, {1, 63, 215}}},
      {0, 3, 0, {}},
      {0, 4, 0, {}},
      {1, 0, 0, {{2, 48, 245}, {1, 48, 310}}},
      {1, 1, 0, {{2, 48, 92}, {1, 48, 277}}},
      {1, 2, 0, {{3, 48, 92}, {2, 48, 245}, {1, 48, 310}}},
      {1, 3, 0, {{4, 48, 60}, {3, 48, 125}, {2, 48, 245}, {1, 48, 310}}},
      {1, 4, 0, {{3, 48, 125}, {2, 48, 245}, {1, 48, 310}}},
      {2, 1, 0, {{2, 46, 295}, {1, 46, 343}}},
      {2, 2, 0, {{3, 46, 63}, {2, 46, 191}, {1, 46, 319}}},
      {2, 3, 0, {{4, 46, 63}, {3, 46, 191}, {2, 46, 295}, {1, 46, 343}}},
      {2, 4, 0, {{6, 46, 39}, {5, 46, 87}, {4, 46, 167}, {3, 46, 215}, {2, 46, 295}, {1, 46, 343}}},
      {0, 4, 0x20, {{1, 51, 232}}},  // the tower has one fan/heater whatever the count
      // Counts no dryer has: the fan/heaters every configuration of that drawing shows.
      {0, 9, 0, {}},
      {1, 200, 0, {{2, 48, 245}, {1, 48, 310}}},
      {2, 5, 0, {{2, 46, 295}, {1, 46, 343}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FansOf(LayoutDryerPicture(Dryer(c.modules, c.count, c.family))), c.fans)
        << "modules " << int(c.modules) << ", count " << int(c.count);
  }
}

// Bit 0x02 of the state selects the heating look, and burner bit 0x04 then turns it into the hot
// one. State 0x02 with burner 0x04 is hot even without state bit 0x01, while state 0x01 with the
// same burner byte is only running.
TEST(DryerPicture, FanLookFollowsItsStateAndBurner) {
  const struct {
    uint8_t state, burner;
    int firstFrame;
  } cases[] = {
      {0x00, 0x00, resources::kBitmapLargeFanStopped},
      {0x01, 0x01, resources::kBitmapLargeFanRunning},
      {0x03, 0x03, resources::kBitmapLargeFanHeating},
      {0x03, 0x07, resources::kBitmapLargeFanHot},
      {0x02, 0x04, resources::kBitmapLargeFanHot},
      {0x01, 0x04, resources::kBitmapLargeFanRunning},  // hot only while heating
  };
  for (const auto& c : cases) {
    // Module index 0 with fan index 0 shows fan #1 alone, and that fan reads entry 0 of both
    // arrays.
    DryerPictureInputs in = Dryer(0, 0);
    in.fanHeaterState[0] = c.state;
    in.burnerState[0] = c.burner;
    const DrawingLayout layout = LayoutDryerPicture(in);
    // The frame check sits inside the loop, so without this flag a layout that has no picture for
    // fan #1 would pass unnoticed.
    bool found = false;
    for (const PlacedPicture& p : layout.pictures()) {
      if (p.motion != Motion::kFan1) continue;
      found = true;
      // The three frames must be neighbouring bitmap numbers starting at the expected one. The
      // extra parentheses keep the commas of the array from being taken as separate macro
      // arguments.
      EXPECT_EQ(p.frames, (std::array<int, 3>{c.firstFrame, c.firstFrame + 1, c.firstFrame + 2}))
          << int(c.state) << " " << int(c.burner);
    }
    EXPECT_TRUE(found);
  }
}

TEST(DryerPicture, LogoTelephoneAndTowerSignals) {
  // Counts a picture only when its first frame and both coordinates agree, so a drawing that has
  // moved by one pixel is reported as absent.
  const auto has = [](const DrawingLayout& l, int bitmap, int x, int y) {
    for (const PlacedPicture& p : l.pictures()) {
      if (p.frames[0] == bitmap && p.x == x && p.y == y) return true;
    }
    return false;
  };
  DryerPictureInputs in = Dryer(0, 0);
  EXPECT_TRUE(has(LayoutDryerPicture(in), resources::kBitmapRoundLogoLight, 75, 100));
  // The two inputs change together and the next check covers the pair: the oval dark logo at x
  // 185, where the inputs before gave the round light one at x 75.
  in.meterRollByte = 0x02;
  in.fanHeaterCountIndex = 1;
  EXPECT_TRUE(has(LayoutDryerPicture(in), resources::kBitmapOvalLogoDark, 185, 100));
  EXPECT_FALSE(has(LayoutDryerPicture(in), resources::kBitmapTelephone, 0, 0));
  in.dryerState = 0x80;
  const DrawingLayout withPhone = LayoutDryerPicture(in);
  EXPECT_EQ(withPhone.pictures().back().frames[0], resources::kBitmapTelephone)
      << "drawn last, before the values";

  // With its signal bytes left at their defaults, a tower shows the green indicator and the plain
  // arrows.
  DryerPictureInputs tower = Dryer(0, 0, 0x20);
  EXPECT_TRUE(has(LayoutDryerPicture(tower), resources::kBitmapTowerIndicatorGreen, 118, 80));
  EXPECT_TRUE(has(LayoutDryerPicture(tower), resources::kBitmapTowerArrows, 93, 53));
  // Each bit swaps a bitmap at an unchanged position: 0x08 turns the indicator red and 0x04 makes
  // the arrows active.
  tower.towerIndicator = 0x08;
  tower.towerArrow = 0x04;
  EXPECT_TRUE(has(LayoutDryerPicture(tower), resources::kBitmapTowerIndicatorRed, 118, 80));
  EXPECT_TRUE(has(LayoutDryerPicture(tower), resources::kBitmapTowerArrowsActive, 93, 53));
  EXPECT_FALSE(has(LayoutDryerPicture(tower), resources::kBitmapTowerFlame, 52, 175));
  // State bit 0x02, the one that gives an ordinary fan its heating look, is what brings the
  // tower's flame into the layout.
  tower.fanHeaterState[0] = 0x02;
  EXPECT_TRUE(has(LayoutDryerPicture(tower), resources::kBitmapTowerFlame, 52, 175));
}

TEST(DryerAnimation, PartsMoveWhileTheirBitsSaySo) {
  link::LinkShared shared;
  DryerAnimation animation;
  shared.image.Set(130, 0x01);  // burner #1: fan turning
  shared.image.Set(129, 0x06);  // burner #2: burning, fan not turning
  shared.image.Set(171, 0x40);  // loading (top conveyor) and unloading
  std::string fan1, fan2, top, bottom, hopper;
  for (int tick = 0; tick < 10; ++tick) {
    // Frames are recorded after the step, so the starting frame 0 is not in the strings. A forward
    // part begins with 1 and a backward one with 2.
    animation.Advance(shared.image);
    const AnimationFrames& f = animation.frames();
    fan1 += char('0' + f.fan[0]);
    fan2 += char('0' + f.fan[1]);
    top += char('0' + f.topWheel);
    bottom += char('0' + f.bottomWheel);
    hopper += char('0' + f.hopper);
  }
  EXPECT_EQ(fan1, "1201201201");
  EXPECT_EQ(fan2, "0000000000") << "a fan stands while its burner says it does not turn";
  EXPECT_EQ(top, "2102102102") << "the top wheel runs backwards through its frames";
  EXPECT_EQ(bottom, "1201201201");
  // Ticks 1 to 4 show frame 0, tick 5 brings frame 1 and tick 10 frame 2.
  EXPECT_EQ(hopper, "0000111112") << "the hopper moves on every fifth unloading tick";

  shared.image.Set(130, 0x00);
  shared.image.Set(171, 0x80);  // conveyor stopped, not unloading
  // A copy, so that the next Advance cannot change what it is compared with. After ten ticks the
  // moving parts stand on frames other than 0, which tells holding a frame apart from resetting
  // it.
  const AnimationFrames before = animation.frames();
  animation.Advance(shared.image);
  EXPECT_EQ(animation.frames(), before) << "everything keeps the frame it last had";
}

// Bit 0x08 makes the rolls turn and 0x04 swaps their directions; 0x04 alone moves nothing. For
// 0x08, roll A stays on 0 for two ticks, goes to 2 on the third, 1 on the sixth and 0 on the
// ninth, while roll B goes 1, 2, 0 on the same ticks.
TEST(DryerAnimation, MeteringRollsTurnOppositeWaysEveryThirdTick) {
  for (const auto& [motion, a, b] :
       {std::tuple{0x08, "002221110", "001112220"}, std::tuple{0x0C, "001112220", "002221110"},
        std::tuple{0x04, "000000000", "000000000"}}) {
    link::LinkShared shared;
    shared.image.Set(58, static_cast<uint8_t>(motion));
    // A new animation for each motion byte starts the three-tick count and both rolls from the
    // beginning.
    DryerAnimation animation;
    std::string rollA, rollB;
    for (int tick = 0; tick < 9; ++tick) {
      animation.Advance(shared.image);
      rollA += char('0' + animation.frames().rollA);
      rollB += char('0' + animation.frames().rollB);
    }
    EXPECT_EQ(rollA, a) << motion;
    EXPECT_EQ(rollB, b) << motion;
  }
}

}  // namespace
}  // namespace kelvor::main_screen
