// The main screen's windows and buttons, and the switching to the full-screen windows.
#include <gtest/gtest.h>

#include "panel/app/command_ids.h"
#include "panel/app/permanent_windows.h"
#include "platform/widgets/bitmap_button.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

using W = kit::PanelWindow;

// Checks which windows and buttons of the main screen are shown and where they stand. The tests
// change bytes of the shared image, then tick, send a command or apply the screen mode, and read
// geometry and visibility from the widgets. Several of them go there and back, because a window
// that is hidden or a button that is moved has to return to its old place. The fixture has a panel
// running before each test body starts.
class MainScreenTest : public kelvor::testing::PanelFixture {
 protected:
  int x(int command) { return main().button(command)->x(); }
};

// What the operator sees at start: the main screen fills the display without gaps or overlaps,
// the full-screen windows would cover all of it but the last five lines, and only the main
// screen's windows are shown.
TEST_F(MainScreenTest, MainScreenTilesTheDisplayAtStart) {
  // The region joins the visible windows while the sum adds up their areas; the two are compared
  // at the end.
  QRegion covered;
  int shownArea = 0;
  // Direct children only, since a window nested in another one would be taken for an overlap.
  for (QWidget* child : main().findChildren<platform::CeWindow*>(Qt::FindDirectChildrenOnly)) {
    const QString name = child->objectName();
    EXPECT_TRUE(name.endsWith("WINDOW") || name.endsWith("WINDOW_NEW")) << name.toStdString();
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(child->geometry())) << name.toStdString();
    // Hidden windows must have a proper name and lie within the display too, but take no part in
    // the tiling.
    if (!child->isVisible()) continue;
    EXPECT_FALSE(covered.intersects(child->geometry())) << name.toStdString() << " overlaps";
    covered += child->geometry();
    shownArea += child->width() * child->height();
  }
  // The dryer picture, the status bar, the status chart and plenum, the button bar: 640 x 475.
  EXPECT_EQ(covered, QRegion(0, 0, 640, 475));
  // A region holds a shared pixel once, the sum counts it twice. Both matching 640 x 475 = 304000
  // pixels therefore rules out gaps as well as overlaps.
  EXPECT_EQ(shownArea, 640 * 475);
  for (W w : {W::kTimerSelect, W::kTempSelect, W::kSetupSelection, W::kExtendedSetupSelection,
              W::kAutoStartConfig}) {
    EXPECT_EQ(window(w)->geometry(), QRect(0, 0, 640, 475))
        << window(w)->objectName().toStdString();
    EXPECT_FALSE(visible(w));
  }
  EXPECT_EQ(window(W::kWarning)->caption(), " WARNING - DRYER SHUTTING DOWN! - 05");
  EXPECT_EQ(main().objectName(), kMainWindowClass);
  EXPECT_EQ(main().size(), QSize(640, 480));
}

TEST_F(MainScreenTest, ButtonRowFollowsTheAutoStartState) {
  const int five[] = {kCommandTimers, kCommandTemps, kCommandSetup, kCommandView, kCommandMisc};
  auto* qs = main().button(kCommandQuickStatus);
  EXPECT_FALSE(qs->isVisible());
  // Five buttons stand 124 apart: 20, 144, 268, 392 and 516.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(x(five[i]), 20 + 124 * i);
    EXPECT_EQ(main().button(five[i])->geometry().size(), QSize(105, 40));
    EXPECT_EQ(main().button(five[i])->y(), 427);
  }
  ticks().Tick175();  // remembers the auto-start state
  // Bit 0 of this byte brings in the quick status button, on the next tick.
  panel->shared.image.Set(279, 0x01);
  ticks().Tick175();
  EXPECT_TRUE(qs->isVisible());
  EXPECT_EQ(qs->geometry(), QRect(585, 427, 44, 40));
  // With six buttons the row closes up to steps of 115: 10, 125, 240, 355 and 470. The next step,
  // 585, is where the narrower sixth button stands.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(x(five[i]), 10 + 115 * i);
  panel->shared.image.Set(279, 0x80);  // bit 0 clear: back to five buttons
  ticks().Tick175();
  EXPECT_FALSE(qs->isVisible());
  // 20 + 124 * 4 = 516, the last place in the row of five.
  EXPECT_EQ(x(kCommandMisc), 516);
}

TEST_F(MainScreenTest, ScreenModeByDryingModeAndGraphView) {
  struct Case {
    uint8_t dryingMode, panelOptions;
    bool graph, chart, plenum, batch;
  };
  // In drying mode 0, bit 6 of the options (0x40) swaps the chart and the plenum for the graph. In
  // mode 1 the batch window takes the chart's place and the plenum stays, with the bit set or
  // clear.
  const Case cases[] = {
      {0, 0x00, false, true, true, false},
      {0, 0x40, true, false, false, false},
      {1, 0x40, false, false, true, true},  // staged batch whatever the graph view says
      {1, 0x00, false, false, true, true},
  };
  for (const auto& c : cases) {
    panel->shared.image.Set(8, c.dryingMode);
    panel->shared.image.Set(266, c.panelOptions);
    main().ApplyScreenMode();
    EXPECT_EQ(visible(W::kGraph), c.graph);
    EXPECT_EQ(visible(W::kAverageValues), c.chart);
    EXPECT_EQ(visible(W::kCustomView), c.plenum);
    EXPECT_EQ(visible(W::kBatchDrying), c.batch);
    // The state follows the bit even where no graph is shown: the third case has mode 1 and 0x40,
    // so graphView is 1 while the graph window stays hidden.
    EXPECT_EQ(state().graphView, (c.panelOptions >> 6) & 1);
  }
}

TEST_F(MainScreenTest, FullScreenCommandsHideTheMainScreenAndExitBringsItBack) {
  struct Case {
    int command;
    W shown;
  };
  for (const Case& c : {Case{kCommandTimers, W::kTimerSelect}, Case{kCommandTemps, W::kTempSelect},
                        Case{kCommandSetup, W::kSetupSelection}}) {
    // The warning is brought up before the command, so that a command which hides it can be told
    // from one which leaves it. Each pass ends back on the main screen, where the next one starts.
    panel->shared.image.Set(185, 3);  // a warning is showing
    panel->shared.image.Set(186, 14);
    ticks().Tick100();
    ASSERT_TRUE(visible(W::kWarning));
    main().Command(c.command);
    EXPECT_TRUE(visible(c.shown));
    for (W hidden : {W::kDryerPicture, W::kRightStatusBar, W::kButtonBar, W::kAverageValues,
                     W::kCustomView, W::kBatchDrying}) {
      EXPECT_FALSE(visible(hidden)) << c.command;
    }
    EXPECT_FALSE(main().button(kCommandTimers)->isVisible());
    EXPECT_EQ(visible(W::kWarning), c.command != kCommandSetup) << "SETUP also hides the warning";
    // The mark does not simply follow what is visible: TIMERS and TEMPS hide the main screen's
    // windows and leave it at 1, and SETUP sets it to 0 until EXIT.
    EXPECT_EQ(panel->shared.marks.mainScreenShown.load(), c.command == kCommandSetup ? 0 : 1);

    auto* exit = window(c.shown)->findChild<platform::BitmapButton*>("EXIT");
    ASSERT_NE(exit, nullptr);
    exit->click();
    EXPECT_FALSE(visible(c.shown));
    EXPECT_TRUE(visible(W::kDryerPicture));
    EXPECT_TRUE(visible(W::kButtonBar));
    EXPECT_TRUE(main().button(kCommandTimers)->isVisible());
    EXPECT_EQ(panel->shared.marks.mainScreenShown.load(), 1);
  }
}

TEST_F(MainScreenTest, ViewOpensTheViewSelectionOverTheMainScreen) {
  main().Command(kCommandView);
  EXPECT_TRUE(visible(W::kViewSelection));
  EXPECT_TRUE(visible(W::kDryerPicture));
}

TEST_F(MainScreenTest, ButtonsShowTheirLanguageBitmaps) {
  QImage picture(105, 40, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  const auto dir = root.path() / "Languages/EN/Bitmaps";
  std::filesystem::create_directories(dir);
  picture.save(QString::fromStdString((dir / "GRAPHIC_003_MAIN_SETUP_BUTTON.BMP").string()), "BMP");
  // The fixture's panel was started before the picture existed, so the panel is started again with
  // the file in place.
  Start();
  const QImage shot = main().grab().toImage();
  // SETUP is the third of five buttons, so its left edge is at 20 + 124 * 2 = 268 and its top at
  // 427. Adding 50 and 20 lands near the middle of the 105 x 40 picture, well away from its edges.
  EXPECT_EQ(shot.pixelColor(268 + 50, 427 + 20), QColor(10, 20, 30));
  EXPECT_TRUE(main().button(kCommandTimers)->picture().isNull()) << "missing file: no picture";
}

}  // namespace
}  // namespace kelvor::app
