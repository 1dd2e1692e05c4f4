/*
 * Drives the graph window of a started panel and checks what it draws, how far it scrolls and
 * which settings it stores. Tests put settings and graph files into the test root first, then call
 * StartWithSettings, which builds the panel from them. Clicks and scroll actions go to the real
 * widgets, and results are read back from the panel's settings, the registry file or the grabbed
 * pixels. A test that scrolls must paint once beforehand, because the paint sets the scroll limit.
 */
#include "panel/logs/graph_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "logs/views_fixture.h"
#include "panel/app/dialog_registry.h"
#include "panel/logs/graph_setup_dialog.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::logs {
namespace {

using kit::PanelWindow;
using testing::SteadyGraphRecords;

// One record every 10 seconds, 3600 / 10 = 360, so 24 * kHour lays 8640 records.
constexpr uint32_t kHour = 360;  // graph records

class GraphWindowTest : public testing::ViewsFixture {
 protected:
  // Looked up on each call because StartWithSettings replaces the panel; use it only after that
  // call.
  GraphWindow& graph() { return *main().windowAs<GraphWindow>(PanelWindow::kGraph); }
  // The plot as the screen shows it (the paint reads the log and sets the offset's limit).
  QImage Plot() {
    return graph().plotWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  std::unique_ptr<platform::CeDialog> SetupDialog() {
    const kit::DialogEntry* entry = app::FindDialog(link::DialogId::kGraphSetup);
    EXPECT_NE(entry, nullptr);
    auto c = context();
    return entry->make(&graph(), c);
  }
};

TEST_F(GraphWindowTest, TraceButtonsToggleTheirTraceAndStoreAllSixFlags) {
  // 0xC1 also has bits 6 and 7 set, which belong to none of the six traces, so the loaded flags
  // are 0x01.
  Store(logging::kGraphTracesOnOff, 0xC1);  // only bit 0 counts
  StartWithSettings();
  EXPECT_EQ(panel->settings.graphTraces, 0x01);
  // Button n flips bit n: 0x01 with bit 3 set gives 0x09, and button 0 then clears bit 0, leaving
  // 0x08.
  graph().traceButton(3)->click();
  EXPECT_EQ(panel->settings.graphTraces, 0x09);
  EXPECT_EQ(Stored(logging::kGraphTracesOnOff), 0x09);
  graph().traceButton(0)->click();
  EXPECT_EQ(Stored(logging::kGraphTracesOnOff), 0x08);
  EXPECT_EQ(graph().traceButton(5)->objectName(), "GRAPH_MR_SPEED_BUTTON");
}

TEST_F(GraphWindowTest, ATraceThatIsOnIsDrawnAndOffRemovesIt) {
  // Moisture in steady at 10.0 %: axis 100 to 104, the line on the bottom (y 184).
  LayGraphFile("16_04_11_09_00_00", SteadyGraphRecords(kHour, 100));
  Store(logging::kGraphTracesOnOff, 0x01);
  StartWithSettings();
  const QColor moistureIn(0, 255, 0);
  // The same pixel is read before and after the click, so green turning black can only come from
  // the trace going away.
  EXPECT_EQ(Plot().pixelColor(5 + 200, 184), moistureIn);
  graph().traceButton(0)->click();
  EXPECT_EQ(Plot().pixelColor(5 + 200, 184), QColor(0, 0, 0));
}

TEST_F(GraphWindowTest, ScrollsHourByHourWithinTheStoredHours) {
  // 30 stored hours at 1 hour a screen: the offset reaches 29, the bar's range is 0 to 24 and
  // its thumb stays at the left end past 24.
  LayGraphFile("16_04_10_00_00_00", SteadyGraphRecords(24 * kHour, 150));
  LayGraphFile("16_04_11_00_00_00", SteadyGraphRecords(6 * kHour, 150));
  StartWithSettings();
  Plot();
  QScrollBar* bar = graph().scrollBar();
  EXPECT_EQ(bar->maximum(), 24);
  EXPECT_EQ(bar->value(), 24);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // The bar runs against the offset: its value is 24 minus the offset, held at 0. Offset 1 gives
  // 23, offset 29 gives 0.
  EXPECT_EQ(graph().scrollOffset(), 1u);
  EXPECT_EQ(bar->value(), 23);
  for (int i = 0; i < 40; ++i) bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(graph().scrollOffset(), 29u);
  EXPECT_EQ(bar->value(), 0);
  // The thumb already stands at 0 here, yet the step must still bring the offset from 29 to 28.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(graph().scrollOffset(), 28u);
  bar->triggerAction(QAbstractSlider::SliderMove);  // dragging does nothing
  EXPECT_EQ(graph().scrollOffset(), 28u);
}

TEST_F(GraphWindowTest, EightHoursOverTwentyFourStoredHoursReachOffsetSixteen) {
  // Scale index 3 is 8 hours a screen, so the limit is 24 - 8 = 16; thirty steps overrun it in
  // both directions.
  Store(logging::kGraphHorizontalScale, 3);
  LayGraphFile("16_04_10_00_00_00", SteadyGraphRecords(24 * kHour, 150));
  StartWithSettings();
  Plot();
  for (int i = 0; i < 30; ++i) graph().ScrollBack();
  EXPECT_EQ(graph().scrollOffset(), 16u);
  for (int i = 0; i < 30; ++i) graph().ScrollForward();
  EXPECT_EQ(graph().scrollOffset(), 0u);
}

TEST_F(GraphWindowTest, SetupDialogMarksTheScaleAndStoresTheChoice) {
  Store(logging::kGraphHorizontalScale, 7);  // above 3: 1 hour
  StartWithSettings();
  auto dialog = SetupDialog();
  auto* setup = static_cast<logs::GraphSetupDialog*>(dialog.get());
  EXPECT_EQ(setup->markedScale(), 0);
  EXPECT_EQ(setup->caption(), "GRAPH SETUP");
  setup->sendCommand(logs::kGraphSetupHourButtons[2]);
  setup->sendCommand(logs::kGraphSetupHourButtons[3]);
  EXPECT_EQ(setup->markedScale(), 3);
  EXPECT_FALSE(Stored(logging::kGraphHorizontalScale) == 3);  // only ACCEPT/EXIT stores
  setup->sendCommand(logs::kGraphSetupAccept);
  EXPECT_EQ(panel->settings.graphHorizontalScale, 3);
  EXPECT_EQ(Stored(logging::kGraphHorizontalScale), 3);
  EXPECT_EQ(setup->result(), QDialog::Accepted);
}

TEST_F(GraphWindowTest, SetupButtonShowsTextFourHundredFiftyThree) {
  StartWithSettings();
  // Bit 6 (0x40) of the panel options selects the graph, and ApplyScreenMode brings it to the
  // screen.
  panel->shared.image.Set(link::status::kPanelOptions, 0x40);
  main().ApplyScreenMode();
  Settle();
  EXPECT_TRUE(graph().isVisible());
  EXPECT_EQ(graph().setupButton()->text(), "GRAPH SETUP");
}

}  // namespace
}  // namespace kelvor::logs
