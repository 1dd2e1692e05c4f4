// The grain temperature / moisture window and the unload status window: the readings their
// touch buttons switch, their texts, and paints that never ask for more paints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "panel/main_screen/grain_moisture_window.h"
#include "panel/main_screen/plenum_window.h"
#include "panel/main_screen/unload_status_window.h"
#include "panel/model/link/status_offsets.h"
#include "support/paint_counter.h"
#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

// Gives every window the same caption and colours, so the tests differ only in class name and
// place.
WindowPlace PlaceOf(const char* className, QRect place) {
  return {className, " CAPTION", place, {true, Qt::black, false}};
}

using testing::PaintCounter;

// Each test gets its own image. The windows read it when asked, so values set after a window is
// built still count, and the image has to outlive them. As a fixture member it does, because the
// windows are locals of the test body.
class ReadingWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { kelvor::testing::TestApp(); }
  link::SharedBytes image;
  std::atomic<uint8_t> siUnits{0};
};

// Each grab forces a paint, and the views must stay as they were until a button is clicked.
TEST_F(ReadingWindowsTest, ReadingsChangeOnTheClickOnlyNeverWhenDrawn) {
  GrainMoistureWindow window(nullptr, PlaceOf("LINE_GRAPH_WINDOW", {0, 40, 240, 205}), image);
  window.show();
  for (int i = 0; i < 3; ++i) window.grab();
  EXPECT_EQ(window.grainView(), 0);
  EXPECT_EQ(window.moistureView(), 0);
  window.moistureButton()->click();
  for (int i = 0; i < 3; ++i) window.grab();
  EXPECT_EQ(window.moistureView(), 1) << "one press and release flips once";
  std::vector<int> views;
  // One paint between clicks: if painting moved the view as well, the sequence would not be 1, 2,
  // 0. The last step shows the grain view wrapping after its third reading.
  for (int i = 0; i < 3; ++i) {
    window.grainButton()->click();
    window.grab();
    views.push_back(window.grainView());
  }
  EXPECT_EQ(views, (std::vector<int>{1, 2, 0}));
}

// The first view shows the selected dryer sensor in whole degrees. The next two, incoming and
// discharged grain, are in tenths: 995 shows 99 and -15 shows -1.
TEST_F(ReadingWindowsTest, GrainReadingsTruncateTowardZero) {
  GrainMoistureWindow window(nullptr, PlaceOf("LINE_GRAPH_WINDOW", {0, 40, 240, 205}), image);
  image.SetU16HighFirst(status::kIncomingGrainTemperature, 995);
  image.SetU16HighFirst(status::kDischargedGrainTemperature, static_cast<uint16_t>(-15));
  // The dryer's own sensors are stored low byte first, unlike the two readings above. With the
  // bytes swapped, 88 would be read as 22528.
  image.SetU16LowFirst(status::kDryerGrainTemperature2, 88);
  image.Set(status::kGrainTemperatureSensorSelection, 1);
  EXPECT_EQ(window.GrainReading(), 88);
  window.grainButton()->click();
  EXPECT_EQ(window.GrainReading(), 99);
  window.grainButton()->click();
  EXPECT_EQ(window.GrainReading(), -1);
  // -5 tenths has a whole part of 0, which carries no sign, so the minus must be kept separately
  // to give -0.5.
  image.SetU16HighFirst(status::kDischargedMoisture, static_cast<uint16_t>(-5));
  window.moistureButton()->click();
  EXPECT_EQ(window.MoistureReading(), "-0.5");
}

// Control types 1 to 3 are named, and bit 0x80 changes MANUAL to AUTO once the state shows it
// engaged. Only the basic type adds a setpoint count, 1SP with bit 0x40 and 2SP without. A type
// outside 1 to 3 is red whatever the state.
TEST_F(ReadingWindowsTest, MoistureControlLineByTypeAutomaticAndEngaged) {
  struct Case {
    uint8_t control, state;
    const char* text;
    QColor colour;
  };
  const QColor green(0, 255, 0), blue(0, 0, 255), red(255, 0, 0);
  const Case cases[] = {
      {0x81, 0x00, "BASIC MC", green},
      {0x01, 0x02, "BASIC MC : MANUAL", blue},
      {0xC1, 0x04, "BASIC MC : AUTO : 1SP", blue},
      {0x81, 0x04, "BASIC MC : AUTO : 2SP", blue},
      {0x02, 0x02, "3-SPEED MC : MANUAL", blue},
      {0x82, 0x02, "3-SPEED MC : AUTO", blue},
      {0x03, 0x00, "ADVANCED MC", green},
      {0x83, 0x06, "ADVANCED MC : AUTO", blue},
      {0x00, 0x06, "NO MC SELECTED", red},
      {0x84, 0x00, "NO MC SELECTED", red},
      {0x05, 0x02, "NO MC SELECTED", red},
  };
  for (const Case& c : cases) {
    const MoistureControlLine line = MoistureControlLineOf(c.control, c.state);
    EXPECT_EQ(line.text, c.text) << int(c.control) << " " << int(c.state);
    EXPECT_EQ(line.colour, c.colour) << c.text;
  }
}

// The second argument is the dryer family, and 0x20 moves the point one more place: 425 becomes
// 4.25. Short values are padded to four characters, so 5 tenths has a leading space.
TEST_F(ReadingWindowsTest, UnloadRateInTenthsOrHundredthsAsTheDryerPictureShowsIt) {
  EXPECT_EQ(UnloadRateText(5, 0), " 0.5");
  EXPECT_EQ(UnloadRateText(123, 0), "12.3");
  EXPECT_EQ(UnloadRateText(425, 0x20), "4.25");
  EXPECT_EQ(UnloadRateText(5, 0x20), "0.05");
}

TEST_F(ReadingWindowsTest, SpeedInUseIsHighlighted) {
  UnloadStatusWindow window(nullptr, PlaceOf("UNLOAD_STATUS_WINDOW", {0, 245, 240, 175}), image,
                            {});
  const QRgb highlight = QColor(215, 185, 185).rgb();
  // Each call paints the button again, so it sees the image as it is then. It counts highlighted
  // pixels from row top up to but not including row bottom.
  auto highlighted = [&](int top, int bottom) {
    const QImage shot = window.speedButton()->grab().toImage();
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == highlight;
    }
    return n;
  };
  image.Set(status::kMeteringRollSpeedSelection, 1);
  // Selection 1 is the middle of three lines. The rows between the measured bands are left out, so
  // the exact edge of the highlight does not matter.
  EXPECT_GT(highlighted(25, 45), 100);
  EXPECT_EQ(highlighted(0, 20) + highlighted(50, 70), 0);
  image.Set(status::kMeteringRollSpeedSelection, 5);
  EXPECT_EQ(highlighted(0, 70), 0) << "a selection outside 0 to 2 highlights no line";
}

// A paint that asked for an update would keep the event loop painting forever.
TEST_F(ReadingWindowsTest, PaintsNeverScheduleMorePaints) {
  GrainMoistureWindow grain(nullptr, PlaceOf("LINE_GRAPH_WINDOW", {0, 40, 240, 205}), image);
  UnloadStatusWindow unload(nullptr, PlaceOf("UNLOAD_STATUS_WINDOW", {0, 245, 240, 175}), image,
                            {});
  PlenumWindow plenum(nullptr, PlaceOf("CUSTOM_VIEW_WINDOW", {240, 245, 400, 175}), image, siUnits,
                      [](unsigned) { return std::u16string(u"T"); });
  // The list type is spelled out because the three pointers have different types and the loop
  // could not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{&grain, &unload, &plenum}) {
    w->show();
    w->repaint();
    // Handles the paints caused by showing the window before the counter starts, so that only
    // paints requested by painting itself are counted.
    QCoreApplication::processEvents();
    PaintCounter counter;
    counter.Watch(w);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << w->objectName().toStdString();
  }
}

}  // namespace
}  // namespace kelvor::main_screen
