// The dryer picture as the screen keeps it while it animates: each 100 ms step repaints only the
// frames that moved over what the screen showed before, and the result must be the picture
// drawn whole, pixel for pixel, for every drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "panel/screens/dryer_animation.h"
#include "panel/screens/dryer_picture_painter.h"
#include "support/panel_fixture.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::screens {
namespace {

QImage Whole(const DryerPictureInputs& in, const AnimationFrames& frames, const TextOf& text) {
  // The screen's own pixel format.
  QImage image(kDryerPictureWidth, kDryerPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  PaintDryerPicture(p, in, frames, text);
  return image;
}

TEST(DryerPictureRepaint, StepsRepaintedOverThePreviousPictureEqualThePictureDrawnWhole) {
  kelvor::testing::TestApp();
  for (const char* scenario : {"single-module", "two-modules", "three-modules", "tower"}) {
    SCOPED_TRACE(scenario);
    std::string error;
    const auto values = sim::LoadScenarioFile(
        std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/" + scenario + ".txt",
        &error);
    ASSERT_TRUE(values) << error;
    shot::Scene scene(*values,
                      shot::SceneOptions{std::string(KELVOR_BINARY_DIR) + "/panel-root", "EN", -1});
    const TextOf text = [&scene](unsigned n) { return scene.texts.Text(n); };
    const DryerPictureInputs in = ReadDryerPictureInputs(scene.shared.image, false, 0);
    const DrawingLayout layout = LayoutDryerPicture(in);
    DryerAnimation animation;
    QImage screen = Whole(in, animation.frames(), text);
    int severalApart = 0;
    for (int step = 0; step < 12; ++step) {
      SCOPED_TRACE(step);
      const AnimationFrames before = animation.frames();
      animation.Advance(scene.shared.image);
      const QRegion changed = ChangedFrames(layout, before, animation.frames());
      severalApart += changed.rectCount() > 1;
      {
        QPainter p(&screen);
        p.setClipRegion(changed);
        PaintDryerPicture(p, in, animation.frames(), text);
      }
      ASSERT_EQ(screen, Whole(in, animation.frames(), text));
    }
    EXPECT_GT(severalApart, 0) << "frames far apart moved in the same step";
  }
}

}  // namespace
}  // namespace kelvor::screens
