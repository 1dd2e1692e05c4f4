// The dryer picture as the screen keeps it: each 100 ms step and each change of values repaints
// only the parts that changed over what the screen showed before, and the result must be the
// picture drawn whole, pixel for pixel, for every drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>
#include <string>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_picture_painter.h"
#include "panel/main_screen/dryer_still_ground.h"
#include "panel/resources/resource_bitmaps.h"
#include "support/panel_fixture.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::main_screen {
namespace {

constexpr const char* kScenarios[] = {"single-module", "two-modules", "three-modules", "tower"};

QImage Whole(const DryerPictureInputs& in, const AnimationFrames& frames, const TextOf& text) {
  // The screen's own pixel format.
  QImage image(kDryerPictureWidth, kDryerPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  PaintDryerPicture(p, in, frames, text);
  return image;
}

void RepaintOver(QImage& screen, const QRegion& changed, const DryerPictureState& picture) {
  QPainter p(&screen);
  p.setClipRegion(changed);
  PaintDryerPicture(p, picture);
}

int Area(const QRegion& region) {
  int area = 0;
  for (const QRect& r : region) area += r.width() * r.height();
  return area;
}

// A scenario's dryer as panel-shot draws it.
class ScenarioPicture {
 public:
  explicit ScenarioPicture(const std::string& scenario) {
    kelvor::testing::TestApp();
    std::string error;
    const auto values = sim::LoadScenarioFile(
        std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/" + scenario + ".txt",
        &error);
    EXPECT_TRUE(values) << error;
    if (!values) return;
    scene_.emplace(*values,
                   shot::SceneOptions{std::string(KELVOR_BINARY_DIR) + "/panel-root", "EN", -1});
    text = [this](unsigned n) { return scene_->texts.Text(n); };
    inputs = ReadDryerPictureInputs(scene_->shared.image, false, 0);
  }
  bool loaded() const { return scene_.has_value(); }
  const link::SharedBytes& image() const { return scene_->shared.image; }

  TextOf text;
  DryerPictureInputs inputs;

 private:
  std::optional<shot::Scene> scene_;
};

TEST(DryerPictureRepaint, StepsRepaintedOverThePreviousPictureEqualThePictureDrawnWhole) {
  for (const char* scenario : kScenarios) {
    SCOPED_TRACE(scenario);
    ScenarioPicture picture(scenario);
    ASSERT_TRUE(picture.loaded());
    const DryerPictureInputs& in = picture.inputs;
    DryerAnimation animation;
    DryerPictureState shown = ComposeDryerPicture(in, animation.frames(), picture.text);
    QImage screen = Whole(in, animation.frames(), picture.text);
    int severalApart = 0;
    for (int step = 0; step < 12; ++step) {
      SCOPED_TRACE(step);
      animation.Advance(picture.image());
      // As the window steps: the lines and texts of the values it shows are kept.
      const DryerPictureState next{in, animation.frames(), shown.marks};
      const QRegion changed = ChangedParts(shown, next);
      severalApart += changed.rectCount() > 1;
      RepaintOver(screen, changed, next);
      ASSERT_EQ(screen, Whole(in, animation.frames(), picture.text));
      shown = next;
    }
    EXPECT_GT(severalApart, 0) << "frames far apart moved in the same step";
  }
}

// The still bitmaps at the start of a drawing are composed apart once and copied on each
// paint; the copy must be the pixels that blending them where they land gives, in each format
// a screen may have.
TEST(DryerPictureRepaint, TheGroundComposedApartEqualsItsBitmapsBlendedInPlace) {
  for (const char* scenario : kScenarios) {
    SCOPED_TRACE(scenario);
    ScenarioPicture picture(scenario);
    ASSERT_TRUE(picture.loaded());
    const DrawingLayout layout = LayoutDryerPicture(picture.inputs);
    const size_t stills = StillPrefix(layout);
    EXPECT_GT(stills, 0u) << "the drawing of the dryer itself stands still";
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      SCOPED_TRACE(format);
      QImage inPlace(kDryerPictureWidth, kDryerPictureHeight, format);
      inPlace.fill(Qt::black);
      {
        QPainter p(&inPlace);
        for (const PlacedPicture& still : layout.pictures().first(stills)) {
          p.drawImage(still.x, still.y, resources::ResourceBitmap(still.frames[0]));
        }
      }
      EXPECT_EQ(StillGround(layout, format), inPlace);
    }
  }
}

// Changes of values as the status decoding brings them, one after the other, each with the
// 100 ms step that follows it. `reading` marks a change of one value, which must repaint its
// own place and the moving parts, well under half of the picture.
struct ValueChange {
  const char* what;
  std::function<void(DryerPictureInputs&)> change;
  bool reading;
};

const ValueChange kValueChanges[] = {
    {"incoming moisture", [](DryerPictureInputs& in) { in.incomingMoisture += 13; }, true},
    {"total bushels", [](DryerPictureInputs& in) { in.totalBushels += 3600 * 7; }, true},
    {"discharged moisture", [](DryerPictureInputs& in) { in.dischargedMoisture -= 21; }, true},
    {"grain temperature", [](DryerPictureInputs& in) { in.grainTemperature[0] += 9; }, true},
    {"capacity", [](DryerPictureInputs& in) { in.capacity += 250; }, true},
    {"moisture setpoint", [](DryerPictureInputs& in) { in.moistureSetpoint += 5; }, true},
    {"control state", [](DryerPictureInputs& in) { in.controlState ^= 0x02; }, false},
    {"discharge state", [](DryerPictureInputs& in) { in.dischargeSubState ^= 0x01; }, false},
    {"fan/heater #1 heats",
     [](DryerPictureInputs& in) {
       in.fanHeaterState[0] = 0x03;
       in.burnerState[0] = 0x04;
     },
     false},
    {"fan/heater #1 stops", [](DryerPictureInputs& in) { in.fanHeaterState[0] = 0; }, false},
    {"grain temperature control",
     [](DryerPictureInputs& in) { in.moistureControl = (in.moistureControl & 0xC0) | 1; }, false},
    {"staged batch", [](DryerPictureInputs& in) { in.dryingMode = 1; }, false},
    {"SI units", [](DryerPictureInputs& in) { in.siUnits = true; }, false},
    {"sampler", [](DryerPictureInputs& in) { in.samplerOptions ^= 0x80; }, false},
    {"moisture control", [](DryerPictureInputs& in) { in.moistureControl &= 0xC0; }, false},
    {"another drawing", [](DryerPictureInputs& in) { in.moduleCountIndex = 1; }, false},
    {"language", [](DryerPictureInputs& in) { in.language = 1; }, false},
};

// A scenario's picture on the screen as the window keeps it through changes of values.
class ChangingPicture {
 public:
  explicit ChangingPicture(const std::string& scenario) : picture_(scenario) {
    if (!picture_.loaded()) return;
    shown_ = ComposeDryerPicture(picture_.inputs, animation_.frames(), picture_.text);
    screen_ = Whole();
  }
  bool loaded() const { return picture_.loaded(); }

  // The window's refresh after `c` and the 100 ms step that follows it: the area to repaint.
  QRegion Refresh(const ValueChange& c) {
    DryerPictureInputs now = shown_.inputs;
    c.change(now);
    animation_.Advance(picture_.image());
    const DryerPictureState next = ComposeDryerPicture(now, animation_.frames(), picture_.text);
    const QRegion changed = ChangedParts(shown_, next);
    shown_ = next;
    return changed;
  }
  // The paint the window asked for, over what the screen showed.
  const QImage& Repaint(const QRegion& changed) {
    RepaintOver(screen_, changed, shown_);
    return screen_;
  }
  QImage Whole() const { return main_screen::Whole(shown_.inputs, shown_.frames, picture_.text); }

 private:
  ScenarioPicture picture_;
  DryerAnimation animation_;
  DryerPictureState shown_;
  QImage screen_;
};

TEST(DryerPictureRepaint, ChangesOfValuesRepaintedOverThePreviousPictureEqualThePictureDrawnWhole) {
  for (const char* scenario : kScenarios) {
    SCOPED_TRACE(scenario);
    ChangingPicture picture(scenario);
    ASSERT_TRUE(picture.loaded());
    for (const ValueChange& c : kValueChanges) {
      SCOPED_TRACE(c.what);
      const QRegion changed = picture.Refresh(c);
      if (c.reading) {
        EXPECT_LT(Area(changed), kDryerPictureWidth * kDryerPictureHeight / 2)
            << "a reading repaints its own place and the moving parts only";
      }
      ASSERT_EQ(picture.Repaint(changed), picture.Whole());
    }
  }
}

TEST(DryerPictureRepaint, ChangesPendingTogetherRepaintedInOnePaintEqualThePictureDrawnWhole) {
  for (const char* scenario : kScenarios) {
    SCOPED_TRACE(scenario);
    ChangingPicture picture(scenario);
    ASSERT_TRUE(picture.loaded());
    // Refreshes before the paint runs: the window's pending area is what they all touched.
    QRegion pending;
    for (const ValueChange& c : {kValueChanges[0], kValueChanges[6], kValueChanges[8]}) {
      pending += picture.Refresh(c);
    }
    EXPECT_EQ(picture.Repaint(pending), picture.Whole());
  }
}

}  // namespace
}  // namespace kelvor::main_screen
