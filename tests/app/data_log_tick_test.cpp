// The data logs in the panel's 1 s tick: the records land in the storage root and the size
// warning is asked after the tick, never inside it.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "panel/model/link/status_offsets.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

namespace status = link::status;

class DataLogTickTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    root.MakeFolder("Hard Disk");
    PanelFixture::SetUp();
    panel->shared.image.Set(status::kMotionByteB, 0x01);  // unloading
    panel->shared.image.Set(status::kDataLoggerSwitch, 0x01);
  }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      ticks().Tick1s();
      clock.Advance(1000);
    }
  }
};

TEST_F(DataLogTickTest, TheFirstTicksWriteTheLogs) {
  panel->shared.image.SetU16LowFirst(status::kDryerGrainTemperature1, 180);
  Seconds(13);
  const std::string shortTerm =
      root.Read("Hard Disk/ShortTermDataLog/DATA_LOG_24HR26_12_18_10_00_00.DAT");
  ASSERT_EQ(shortTerm.size(), 18u);
  EXPECT_EQ(static_cast<uint8_t>(shortTerm[1]), 180);
  EXPECT_EQ(root.Read("Hard Disk/GraphDataLog/GRAPH_DATA_LOG_24HR26_12_18_10_00_10.DAT").size(),
            18u);
  EXPECT_EQ(root.Read("Hard Disk/DataLog/LongTermDataLog.dat").size(), 16u);
}

TEST_F(DataLogTickTest, TheSizeWarningIsAskedAfterTheTickOnce) {
  root.Write("Hard Disk/DataLog/LongTermDataLog.dat", std::string(3722448, 'x'));  // 71 %
  platform::MessageBoxScript boxes;
  boxes.Answer(platform::BoxAnswer::kNo);
  Seconds(1);
  EXPECT_TRUE(boxes.shown().empty()) << "no box inside the tick";
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "DATA LOG FILE SIZE WARNING");
  EXPECT_EQ(boxes.shown()[0].text,
            "Data Logger close to full.  Do you wish to open Data Logger \n Setup Window?");
  EXPECT_EQ(boxes.shown()[0].buttons, platform::BoxButtons::kYesNo);
  EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::kExclamation);
  Seconds(30);
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.shown().size(), 1u);
}

// The stored sample period reaches the logger before the windows exist; without a settings
// file the panel starts with the default of 10 minutes.
TEST_F(DataLogTickTest, TheStoredSamplePeriodAppliesFromStart) {
  const auto file = root.path() / "settings.ini";
  ASSERT_TRUE(
      logging::StorePanelSetting(platform::RegistryKey(file), logging::kTempDataLogSampleTime, 1));
  EXPECT_EQ(panel->logger.samplePeriodMinutes(), 10);
  panel.reset();
  panel = app::StartPanel(root.fs(), clock, {"/dev/kelvor-no-port", false, file});
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->logger.samplePeriodMinutes(), 1);
}

}  // namespace
}  // namespace kelvor::app
