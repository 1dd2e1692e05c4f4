// What the main screen shows, looked at in its pixels as panel-shot draws it: fan/heaters that
// turn and change their look with their status bits, the tower's flame, the status bar's colours,
// texts and icons at their places. And how the windows repaint: only what changed, never a box
// opened from a paint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>

#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/app/window_request_pump.h"
#include "panel/main_screen/dryer_picture_window.h"
#include "panel/model/history/shutdown_history.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::main_screen {
namespace {

using kit::PanelWindow;

// Text N of the test language reads "Text N".
std::vector<std::u16string> NumberedTexts() {
  std::vector<std::u16string> lines;
  for (int n = 1; n <= 518; ++n) lines.push_back(Format(u"Text %d", {Num(n)}));
  return lines;
}

// Counts exact matches only, so blended pixels at the edge of a glyph or shape are not counted.
// The area is first cut to the image, and an area wholly outside it gives 0.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  const QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

// Draws the panel from scenario text. SetUp() writes the language file, Panel() then builds a
// scene and a panel from it, and Picture() and StatusBar() fetch window images from the panel
// built last. A test therefore calls Panel() before it asks for an image.
class ShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    root_.Write("Languages/EN/EnglishStrings.txt", kelvor::testing::Utf16File(NumberedTexts()));
  }
  // The panel for these status values ("set" lines of a scenario).
  shot::ShotPanel& Panel(const std::string& values, int ticks = 0, bool blink = true) {
    std::string error;
    const auto scenario = sim::ParseScenario(values, &error);
    EXPECT_TRUE(scenario) << error;
    // The old panel was built on the old scene, so it has to go before scene_ is replaced on the
    // next line.
    panel_.reset();
    scene_ = std::make_unique<shot::Scene>(*scenario, shot::SceneOptions{root_.path(), "EN", -1});
    // Ticks and the blink phase are set here, so a test picks the lit or dark half of a blink
    // without waiting for it.
    panel_ = std::make_unique<shot::ShotPanel>(*scene_, shot::ShotOptions{ticks, blink});
    return *panel_;
  }
  // Returned by value, so a test can keep a picture from before a tick or a new Panel() and
  // compare it with a later one.
  QImage Picture() { return *panel_->Window("DRYER_PIC_WINDOW"); }
  QImage StatusBar() { return *panel_->Window("DRYER_RIGHT_STATUS_BAR_WINDOW"); }

  // The order of these three matters: members are destroyed from the last to the first, so the
  // panel goes before its scene and the scene before the folder it was given.
  kelvor::testing::TempRoot root_;
  std::unique_ptr<shot::Scene> scene_;
  std::unique_ptr<shot::ShotPanel> panel_;
};

struct FanCase {
  // Names the case in failure messages. The look test also compares it with "tower" to leave that
  // case out.
  const char* drawing;
  std::string dryer;  // scenario lines of the dryer
  QRect fan;          // where fan/heater #1 (the tower: its fan housing) stands
};

// Module indexes count from 0, so index 1 is two modules. The tower is chosen by byte 225 instead.
// The rectangles are in window pixels and must follow the drawing: the fan shrinks from 83x84 to
// 56x57 to 44x45 as modules are added.
const FanCase kFanCases[] = {
    {"single module", "set fan_heater_count_index 0\n", {48, 145, 83, 84}},
    {"two modules", "set module_count_index 1\nset fan_heater_count_index 1\n", {48, 277, 56, 57}},
    {"three modules",
     "set module_count_index 2\nset fan_heater_count_index 4\n",
     {46, 343, 44, 45}},
    {"tower", "set 225 0x20\n", {51, 232, 46, 28}},
};

// The fan/heater state stays 0x01 in both runs and only the burner state changes, so a difference
// between the runs comes from the burner bit.
TEST_F(ShotTest, FanTurnsWhileItsBurnerSaysSoAndStandsOtherwise) {
  for (const FanCase& c : kFanCases) {
    for (const bool turning : {true, false}) {
      Panel(c.dryer + "set fan_heater_state_1 0x01\nset burner_state_1 " +
            (turning ? "0x01" : "0x00") + "\n");
      // Cut down to the fan, so that something else changing in the picture cannot pass for a
      // turning fan.
      const QImage before = Picture().copy(c.fan);
      panel_->Tick100();
      const QImage after = Picture().copy(c.fan);
      EXPECT_EQ(before != after, turning) << c.drawing << (turning ? ": turns" : ": stands");
      panel_->Tick100();
      panel_->Tick100();
      // One tick before and two here make three, which brings a turning fan back to its first
      // frame. For a standing fan the check holds as well, since no frame differs.
      EXPECT_EQ(Picture().copy(c.fan), before) << c.drawing << ": three frames make a turn";
    }
  }
}

// Each state has to show its own main colour and lack the others, so every row tests all three
// colours and the glow. "Heating" and "hot" share the fan/heater state 0x03 and differ only in the
// burner state, 0x03 against 0x07.
TEST_F(ShotTest, FanLookShowsWhatTheFanHeaterDoes) {
  const QColor white(240, 240, 240), blue(30, 95, 225), red(225, 35, 20);
  const struct {
    const char* look;
    const char* state;
    const char* burner;
    bool white, blue, red, glow;
  } cases[] = {
      {"stopped", "0x00", "0x00", true, false, false, false},
      {"running", "0x01", "0x01", false, true, false, false},
      {"heating", "0x03", "0x03", false, true, false, true},
      {"hot", "0x03", "0x07", false, false, true, false},
  };
  for (const FanCase& fan : kFanCases) {
    if (std::string(fan.drawing) == "tower") continue;  // its fan housing has one look
    for (const auto& c : cases) {
      Panel(fan.dryer + "set fan_heater_state_1 " + c.state + "\nset burner_state_1 " + c.burner +
            "\n");
      const QImage picture = Picture();
      // A tenth of the fan's box, so one rule fits each size: 83 x 84 / 10 is 697 pixels, 44 x 45
      // / 10 is 198. Small spots of the same colour stay below it.
      const int minimum = fan.fan.width() * fan.fan.height() / 10;
      EXPECT_EQ(CountColour(picture, fan.fan, white) > minimum, c.white)
          << fan.drawing << " " << c.look;
      EXPECT_EQ(CountColour(picture, fan.fan, blue) > minimum, c.blue)
          << fan.drawing << " " << c.look;
      EXPECT_EQ(CountColour(picture, fan.fan, red) > minimum, c.red)
          << fan.drawing << " " << c.look;
      int glow = 0;
      const QImage area = picture.copy(fan.fan);
      for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
          const QColor p = area.pixelColor(x, y);
          // The glow is matched by a range of orange, not by one colour. The red of a hot fan,
          // (225, 35, 20), falls outside it because its red is not above 240, so "hot" does not
          // count as glowing.
          glow += p.red() > 240 && p.green() > 50 && p.green() < 130 && p.blue() < 40;
        }
      }
      EXPECT_EQ(glow > 20, c.glow) << fan.drawing << " " << c.look;
    }
  }
}

// The lit case needs more than 50 pixels of the exact flame colour, the unlit one none at all. A
// single pixel left over from the flame would fail the second check.
TEST_F(ShotTest, TowerFlameBurnsOnlyWhileTheHeaterIsOn) {
  const QRect flame(52, 175, 42, 42);
  const QColor flameColour(255, 110, 0);
  Panel("set 225 0x20\nset fan_heater_state_1 0x03\nset burner_state_1 0x07\n");
  EXPECT_GT(CountColour(Picture(), flame, flameColour), 50);
  Panel("set 225 0x20\nset fan_heater_state_1 0x01\nset burner_state_1 0x01\n");
  EXPECT_EQ(CountColour(Picture(), flame, flameColour), 0);
}

TEST_F(ShotTest, StatusBarTextColourByCase) {
  // 0xA0 in motion_a has bits 5 and 7 set, which keeps the loading message away so that the other
  // cases can show. The loading rows use 0x20, with bit 7 clear, and differ in the share of time
  // left: 7:00 of 8:00 is 420 of 480 seconds, 4:00 is exactly half and 2:00 exactly a quarter.
  // Exactly half is already yellow and exactly a quarter already red.
  const struct {
    const char* name;
    const char* values;
    QColor colour;
  } cases[] = {
      {"stopped", "set motion_a 0xA0\n", QColor(0, 0, 255)},
      {"shut down", "set motion_a 0xA0\nset 271 1\n", QColor(255, 0, 0)},
      {"running", "set dryer_state 0x40\nset motion_a 0xA0\n", QColor(0, 255, 0)},
      {"unloading", "set motion_a 0xA0\nset motion_b 1\n", QColor(0, 0, 255)},
      {"loading, most of the timer left",
       "set motion_a 0x20\nset out_of_grain_timer 7:00\n"
       "set out_of_grain_setpoint 8:00\n",
       QColor(0, 255, 0)},
      {"loading, half left",
       "set motion_a 0x20\nset out_of_grain_timer 4:00\n"
       "set out_of_grain_setpoint 8:00\n",
       QColor(255, 255, 0)},
      {"loading, a quarter left",
       "set motion_a 0x20\nset out_of_grain_timer 2:00\n"
       "set out_of_grain_setpoint 8:00\n",
       QColor(255, 0, 0)},
      {"auto-start", "set auto_start_state 1\nset motion_a 0xA0\n", QColor(255, 255, 255)},
      {"learning period",
       "set learning_period_minutes 9\nset control_state 4\nset motion_a 0xA8\n"
       "set moisture_control 3\n",
       QColor(100, 255, 0)},
      {"alarm", "set motion_a 0xA0\nset alarm_flags 0x20\n", QColor(255, 0, 0)},
  };
  for (const auto& c : cases) {
    Panel(c.values);
    const QImage bar = StatusBar();
    // The size is asserted first because the dark check below counts on 400 x 40 pixels.
    ASSERT_EQ(bar.size(), QSize(400, 40));
    // Some 40 pixels of the pure colour are enough to tell which colour the text has; the edges of
    // letters may be blended with the background.
    EXPECT_GT(CountColour(bar, bar.rect(), c.colour), 40) << c.name;
  }
  // A blinking alarm in its dark phase leaves the bar black.
  Panel("set alarm_flags 0x20\n", 0, false);
  const QImage dark = StatusBar();
  // All 16000 pixels have to be black, so neither the text nor any part of it may remain in the
  // dark phase.
  EXPECT_EQ(CountColour(dark, dark.rect(), Qt::black), 400 * 40);
}

// The pixels that differ between two pictures of the same size.
QRect ChangedArea(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Grows the result to the smallest rectangle around the changes, so unchanged pixels can lie
      // inside it. Changes at (3, 4) and (10, 6) give an 8x3 box at (3, 4). Without a change the
      // rectangle stays null.
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

// Draws the same dryer twice with one value changed and looks at where the pixels differ. This
// finds the place of a text without reading it, and also shows that the value touches nothing
// outside its box.
TEST_F(ShotTest, TextsAndIconsAtTheirPlaces) {
  const struct {
    const char* what;
    // An empty "before" is the dryer without the icon, so the difference is the icon itself.
    std::string dryer, before, after;
    // A QRect made from two points includes both: (192, 40) to (239, 59) is 48x20. The window is
    // 240 wide, so 239 is its last column.
    QRect place;  // (left, top)-(right, bottom) of its box, inside the window
  } cases[] = {
      {"single module: incoming moisture", "", "set incoming_moisture 221\n",
       "set incoming_moisture 188\n", QRect(QPoint(192, 40), QPoint(239, 59))},
      {"single module: grain temperature", "", "set grain_temperature_1 105\n",
       "set grain_temperature_1 98\n", QRect(QPoint(195, 200), QPoint(239, 219))},
      {"single module: discharged moisture", "", "set discharged_moisture 152\n",
       "set discharged_moisture 99\n", QRect(QPoint(0, 335), QPoint(139, 414))},
      {"single module: capacity", "", "set capacity 850\n", "set capacity 120\n",
       QRect(QPoint(180, 320), QPoint(239, 339))},
      {"telephone", "", "", "set dryer_state 0x80\n", QRect(0, 0, 25, 25)},
      {"two modules: total", "set module_count_index 1\n", "set total_bushels 3600\n",
       "set total_bushels 72000000\n", QRect(QPoint(155, 332), QPoint(239, 351))},
      {"three modules: grain temperature", "set module_count_index 2\n",
       "set grain_temperature_1 105\n", "set grain_temperature_1 98\n",
       QRect(QPoint(142, 200), QPoint(239, 239))},
      {"tower: indicator", "set 225 0x20\n", "", "set 168 0x08\n", QRect(118, 80, 7, 9)},
      {"tower: arrows", "set 225 0x20\n", "", "set 169 0x04\n", QRect(93, 53, 11, 9)},
      {"tower: discharged moisture", "set 225 0x20\n", "set discharged_moisture 152\n",
       "set discharged_moisture 99\n", QRect(QPoint(0, 355), QPoint(119, 419))},
  };
  for (const auto& c : cases) {
    Panel(c.dryer + c.before);
    const QImage before = Picture();
    Panel(c.dryer + c.after);
    const QRect changed = ChangedArea(before, Picture());
    // Checked apart from the place, so that a value that is not drawn at all is told from one
    // drawn in the wrong spot.
    EXPECT_FALSE(changed.isEmpty()) << c.what;
    EXPECT_TRUE(c.place.contains(changed))
        << c.what << ": changed " << changed.x() << "," << changed.y() << " " << changed.width()
        << "x" << changed.height();
  }
}

// Changes one reading at a time and asks whether the big number moved. Each scheme is tried with
// both readings, so the test also catches a big number that follows the wrong one.
TEST_F(ShotTest, BigReadingIsTheGrainTemperatureOnlyWhenTheDryerControlsOnIt) {
  const QRect bigReading(QPoint(0, 335), QPoint(139, 414));
  const auto changes = [&](const std::string& dryer, const std::string& before,
                           const std::string& after) {
    Panel(dryer + before);
    const QImage a = Picture();
    Panel(dryer + after);
    // Only an overlap with the big reading counts. The grain temperature also has its small line
    // at (195, 200), which changes under each scheme but lies outside this box.
    return ChangedArea(a, Picture()).intersects(bigReading);
  };
  // Bit 7 is set in all three schemes used here, so the low bits decide: 1 and 5 show the grain
  // temperature, 4 the moisture.
  for (const char* scheme : {"set moisture_control 0x81\n", "set moisture_control 0x85\n"}) {
    EXPECT_TRUE(changes(scheme, "set grain_temperature_1 105\n", "set grain_temperature_1 98\n"))
        << scheme;
    EXPECT_FALSE(changes(scheme, "set discharged_moisture 152\n", "set discharged_moisture 99\n"))
        << scheme;
  }
  const std::string moisture = "set moisture_control 0x84\n";
  EXPECT_FALSE(changes(moisture, "set grain_temperature_1 105\n", "set grain_temperature_1 98\n"));
  EXPECT_TRUE(changes(moisture, "set discharged_moisture 152\n", "set discharged_moisture 99\n"));
  // The moisture setpoint line "SP 15.5%" then stands beside it.
  Panel(moisture + "set moisture_setpoint 155\n");
  const QImage a = Picture();
  Panel(moisture + "set moisture_setpoint 120\n");
  // contains() is false for a null rectangle, so this also demands that the setpoint line changed
  // at all.
  EXPECT_TRUE(QRect(QPoint(165, 395), QPoint(239, 414)).contains(ChangedArea(a, Picture())));
}

TEST_F(ShotTest, EveryDrawingSurvivesValuesNoDryerSends) {
  // Indexes beyond every table, 0xFFFF readings and phases run long: something sensible is
  // drawn, nothing is read out of bounds (the sanitizer builds run this too).
  const std::string wild =
      "set fan_heater_count_index 255\nset 184 255\nset moisture_control 0xFF\n"
      "set incoming_moisture 0xFFFF\nset discharged_moisture 0xFFFF\n"
      "set discharged_grain_temperature 0xFFFF\nset grain_temperature_1 0xFFFF\n"
      "set 131 0xFF\nset 125 0xFF\nset burner_state_1 0xFF\nset fan_heater_state_1 0xFF\n"
      "set motion_a 0x40\nset motion_b 0xFF\nset metering_roll_motion 0xFF\nset 201 255\n"
      "set 220 255\nset 155 255\nset 293 0xFF\nset 292 0xFF\nset 8 255\nset 257 0xFF\n";
  // The wild values meet each drawing in turn. Index 200 and byte 225 at 0xFF put the choice of
  // the drawing itself out of its normal range.
  for (const char* dryer :
       {"set module_count_index 0\n", "set module_count_index 1\n", "set module_count_index 2\n",
        "set module_count_index 200\n", "set 225 0x20\n", "set 225 0xFF\n"}) {
    // 40 ticks carry the animation phases well past one turn, which takes three.
    Panel(std::string(dryer) + wild, 40);
    const QImage picture = Picture();
    EXPECT_EQ(picture.size(), QSize(240, 420)) << dryer;
    // A loose check that a picture was painted: 1000 of the 100800 pixels, as the exact look for
    // such values is not laid down here.
    EXPECT_GT(CountColour(picture, picture.rect(), Qt::black), 1000) << dryer;
  }
}

// Counts the paints of one window and the area each repainted.
class PaintWatch : public QObject {
 public:
  // The watch may live on the stack of a test: Qt drops an event filter by itself when the filter
  // object is destroyed.
  explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
  // Sees only the events of the one widget it is installed on, and before the widget does.
  // Returning false lets the paint go on, so watching does not alter what is drawn.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
    return false;
  }
  // One entry for each paint event, in order. Tests clear it to begin a new count.
  std::vector<QRegion> regions;
};

class ScreenWindowTest : public kelvor::testing::PanelFixture {
 protected:
  // A widget's update() only queues a paint, and several of them merge into one. Nothing reaches
  // the PaintWatch until the events are run here.
  void Settle() { QCoreApplication::processEvents(); }
};

TEST_F(ScreenWindowTest, DryerPictureRepaintsOnlyWhatChanged) {
  auto* picture = main().window(PanelWindow::kDryerPicture);
  // Gets the first drawing over before the watch is set, so it is not counted as a needless
  // repaint.
  ticks().Tick100();
  Settle();
  PaintWatch watch(picture);
  for (int i = 0; i < 5; ++i) ticks().Tick100();
  Settle();
  EXPECT_TRUE(watch.regions.empty()) << "a dryer that does nothing is not drawn again";

  panel->shared.image.Set(130, 0x01);  // fan/heater #1 turns
  ticks().Tick100();
  Settle();
  // The first tick after the change may redraw for the new look of the fan, so its paints are
  // thrown away. The next tick only turns the fan, and that is the one measured.
  watch.regions.clear();
  ticks().Tick100();
  Settle();
  ASSERT_EQ(watch.regions.size(), 1u);
  EXPECT_EQ(watch.regions[0].boundingRect(), QRect(48, 145, 83, 84)) << "only the fan";

  watch.regions.clear();
  // High byte first: 250 is 0x00FA, so byte 191 becomes 0x00 and byte 192 becomes 0xFA.
  panel->shared.image.SetU16HighFirst(191, 250);  // the incoming moisture
  panel->shared.windows.Repaint(link::kRepaintDryerPicture);
  // The repaint is first noted as a request, then carried out by Apply(), and painted in Settle().
  // The order of the three has to stay.
  panel->requests->Apply();
  Settle();
  ASSERT_FALSE(watch.regions.empty());
  EXPECT_EQ(watch.regions.back().boundingRect(), QRect(192, 40, 48, 20))
      << "only the reading's line, as far as the window goes";
}

TEST_F(ScreenWindowTest, StatusBarRepaintsWhenItsMessageOrBlinkChanges) {
  auto* bar = main().window(PanelWindow::kRightStatusBar);
  // Lets the bar reach its steady message first, so that the 16 ticks watched next start from a
  // finished drawing.
  for (int i = 0; i < 8; ++i) ticks().Tick175();
  Settle();
  PaintWatch watch(bar);
  for (int i = 0; i < 16; ++i) ticks().Tick175();
  Settle();
  EXPECT_TRUE(watch.regions.empty()) << "a steady message is not drawn again";
  panel->shared.image.Set(118, 0x20);  // alarm: blinks
  ticks().Tick175();
  Settle();
  // Drops the paint for the change of message; from here on only the blinking counts.
  watch.regions.clear();
  for (int i = 0; i < 16; ++i) {
    ticks().Tick175();
    // Settles after each tick, because paints queued over several ticks would merge and the count
    // would be too low.
    Settle();
  }
  // Four changes in 16 ticks is one every 4 ticks, so a full blink takes 8.
  EXPECT_EQ(watch.regions.size(), 4u) << "on and off twice in 16 ticks";
}

TEST_F(ScreenWindowTest, BatchMessageOpensAfterTheTickOnceEachTimeItsConditionComes) {
  // The texts have to be on disk before Start(), since the box is recognised by its numbered text.
  root.Write("Languages/EN/EnglishStrings.txt", kelvor::testing::Utf16File(NumberedTexts()));
  Start();
  platform::MessageBoxScript boxes;
  auto* picture = main().windowAs<DryerPictureWindow>(PanelWindow::kDryerPicture);
  const auto condition = [&](bool on) {
    // Switching the condition off clears only this byte; the other two keep their values.
    panel->shared.image.Set(179, on ? 0x02 : 0x00);  // unload switch at 1 speed
    panel->shared.image.Set(8, 1);                   // staged batch
    panel->shared.image.Set(188, 0x40);              // running
  };
  condition(true);
  // grab() paints the widget at once, with the condition already true, so a box opened from
  // painting would show up in the next check.
  picture->grab();  // a paint opens nothing
  Settle();
  EXPECT_TRUE(boxes.shown().empty());

  ticks().Tick100();
  EXPECT_TRUE(boxes.shown().empty()) << "the box waits until the tick is done";
  Settle();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Text 451");
  EXPECT_EQ(boxes.shown()[0].caption, "Text 452");
  for (int i = 0; i < 5; ++i) ticks().Tick100();
  Settle();
  EXPECT_EQ(boxes.shown().size(), 1u) << "once while the condition holds";

  condition(false);
  // This tick lets the picture see the condition gone. Without it, off and on would fall between
  // two ticks and look like one unbroken condition.
  ticks().Tick100();
  condition(true);
  ticks().Tick100();
  Settle();
  EXPECT_EQ(boxes.shown().size(), 2u) << "again after the condition went away";

  condition(false);
  // The condition is taken away and seen gone once more, so that its return would open a third box
  // if the module count did not forbid it.
  ticks().Tick100();
  panel->shared.image.Set(4, 1);  // a two-module dryer never shows it
  condition(true);
  ticks().Tick100();
  Settle();
  EXPECT_EQ(boxes.shown().size(), 2u);
}

// The shutdown history window and its questions are drawn through the registry at the sizes of
// their templates (dialog units of 7/4 by 14/8 pixels under an 18-pixel caption), over an empty
// history and over one with a record.
TEST_F(ShotTest, HistoryWindowAndItsQuestionsAreDrawnAtTheirSizes) {
  // Sizes follow from the units named above: 630 is 360 x 7 / 4, and 165 is 84 x 14 / 8 = 147 plus
  // the 18 of the caption.
  struct Case {
    int resource;
    QSize size;
  } const cases[] = {
      {197, {630, 420}},
      {609, {521, 165}},
      {610, {518, 159}},
      {611, {542, 161}},
  };
  root_.MakeFolder("Hard Disk");
  // The empty history has to come first: the record is written into root_, which lasts for the
  // whole test.
  for (bool withRecord : {false, true}) {
    if (withRecord) {
      platform::FakeClock clock({2026, 10, 3, 7, 5, 0});
      history::ShutdownHistory history(root_.fs(), clock);
      ASSERT_TRUE(history.RecordAutoStartAccepted().ok());
    }
    // Built anew after the record is written, so the window is drawn by a panel that started with
    // it on disk.
    Panel("");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.resource);
      const std::optional<QImage> image = panel_->Dialog(c.resource);
      ASSERT_TRUE(image);
      EXPECT_EQ(image->size(), c.size);
    }
    // No message box may have come up while the windows were drawn.
    EXPECT_TRUE(panel_->boxes().empty());
  }
}

// Every dialog and question of the panel is drawn by its number, the questions that other
// dialogs ask among them, at the sizes of their templates.
TEST_F(ShotTest, EveryDialogAndQuestionIsDrawnByItsNumber) {
  Panel("");
  // Goes through the registry itself, so a dialog added there is tested without a change here.
  // Only the presence of an image is checked, as the entries' sizes are not listed.
  for (const kit::DialogEntry& entry : app::DialogTable()) {
    // Adds the resource number to a failure, which would otherwise not say which dialog it was.
    SCOPED_TRACE(entry.resource);
    const std::optional<QImage> image = panel_->Dialog(entry.resource);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->isNull());
  }
  struct Case {
    int resource;
    QSize size;
  } const questions[] = {
      {605, {420, 158}},
      {606, {516, 173}},
      {607, {511, 173}},
      {608, {570, 173}},
  };
  // These are checked for size too: 420x158 is 240 x 7 / 4 wide and 80 x 14 / 8 + 18 high.
  for (const Case& c : questions) {
    SCOPED_TRACE(c.resource);
    const std::optional<QImage> image = panel_->Dialog(c.resource);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), c.size);
  }
}

}  // namespace
}  // namespace kelvor::main_screen
