// The plenum window: the state text rules, and the layout for each fan/heater count as
// panel-shot draws it.
#include "panel/main_screen/plenum_window.h"

#include <gtest/gtest.h>

#include "panel/app/main_window.h"
#include "panel/model/link/status_offsets.h"
#include "support/panel_fixture.h"
#include "support/temp_root.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

// By bits, the order is flag 0x01, flag 0x02, state 0x20, state 0x10, then the burner. By
// temperature, readings above 260 or below -35 replace the sensor bits, and only a reading within
// those limits lets the burner decide. Both rules share the texts, for example 316 for state 0x20
// as well as for 261 F.
TEST(PlenumState, FlagsThenSensorThenBurner) {
  struct Case {
    const char* name;
    uint8_t flags, state, burner;
    int16_t temperature;
    PlenumStateRule rule;
    unsigned text;
  };
  using R = PlenumStateRule;
  const Case cases[] = {
      {"bit 0 wins over bit 1", 0x03, 0, 0, 100, R::kByBits, 314},
      {"bit 1", 0x02, 0, 0, 100, R::kByBits, 315},
      {"sensor high bit", 0, 0x20, 0x02, 100, R::kByBits, 316},
      {"sensor low bit", 0, 0x10, 0x02, 100, R::kByBits, 317},
      {"burner off", 0, 0, 0x00, 100, R::kByBits, 319},
      {"burning", 0, 0, 0x02, 100, R::kByBits, 320},
      {"burning high", 0, 0, 0x06, 100, R::kByBits, 321},
      {"261 F is too hot even with the burner off", 0, 0, 0, 261, R::kByTemperature, 316},
      {"260 F is not", 0, 0, 0, 260, R::kByTemperature, 319},
      {"-36 F is a sensor fault", 0, 0, 0x02, -36, R::kByTemperature, 317},
      {"-35 F is not", 0, 0, 0x02, -35, R::kByTemperature, 320},
      {"state bits are not looked at by temperature", 0, 0x30, 0x02, 100, R::kByTemperature, 320},
  };
  for (const Case& c : cases) {
    // The first, a middle and the last fan/heater, which catches an index that is reversed or off
    // by one at either end.
    for (int n : {1, 4, 6}) {
      // A new image for each fan/heater, so bytes written for another number cannot supply the
      // answer.
      link::SharedBytes image;
      // The status arrays run from #6 down to #1, so fan/heater n sits at index 6 - n: #6 at 0, #4
      // at 2 and #1 at 5.
      image.Set(status::kFanHeaterFlags + static_cast<size_t>(6 - n), c.flags);
      image.Set(status::kFanHeaterStates + static_cast<size_t>(6 - n), c.state);
      image.Set(status::kBurnerStates + static_cast<size_t>(6 - n), c.burner);
      // Temperatures take two bytes each, low byte first, so #4 starts 4 bytes in. A negative
      // value is stored as its 16-bit pattern, -36 as 0xFFDC, and has to be read back as signed.
      image.SetU16LowFirst(status::kPlenumTemperatures + 2 * static_cast<size_t>(6 - n),
                           static_cast<uint16_t>(c.temperature));
      EXPECT_EQ(PlenumStateOf(image, n, c.rule).text, c.text) << c.name << ", #" << n;
    }
  }
}

// The stored value is an index into the possible counts, and the last step skips five: index 4
// means six panels.
TEST(PlenumState, TowerAndCountIndexChooseThePanels) {
  link::SharedBytes image;
  const int panels[] = {1, 2, 3, 4, 6};
  for (uint8_t index = 0; index < 5; ++index) {
    image.Set(status::kFanHeaterCountIndex, index);
    image.Set(status::kDryerFamily, 0);
    EXPECT_EQ(PlenumPanelCount(image), panels[index]);
    image.Set(status::kDryerFamily, 0x20);
    EXPECT_EQ(PlenumPanelCount(image), 1) << "a tower always has one panel";
  }
  // The loop leaves the tower family set, which gives one panel by itself. Clearing it makes the
  // next check test the unknown index 200 alone.
  image.Set(status::kDryerFamily, 0);
  image.Set(status::kFanHeaterCountIndex, 200);
  EXPECT_EQ(PlenumPanelCount(image), 1);
}

// Counts exact matches only, so blended pixels at the edges of letters are left out. Clipping the
// area to the image keeps every read inside it, and an area wholly outside counts 0.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  const QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == colour.rgb();
  }
  return n;
}

// One layout and what must be seen in it, in client coordinates. The family is a string because it
// is pasted into the scenario text as it stands.
struct LayoutCase {
  int countIndex;
  std::string family;
  std::vector<QRect> temperatures;  // client boxes of the panels' temperatures, #1 first
  std::vector<QPoint> grey;         // points on the layout's grey lines
  std::vector<QPoint> black;        // points where other layouts draw lines
};

// Draws each layout through the whole panel and looks at its pixels. The tower row has count index
// 4 but expects the single large panel, so the family must win over the count here as well.
TEST(PlenumWindowPixels, EachFanHeaterCountHasItsPanels) {
  // Has to come before any window is built, since Qt widgets need an application object.
  kelvor::testing::TestApp();
  kelvor::testing::TempRoot root;
  const QRect all(0, 0, 400, 150);
  const LayoutCase cases[] = {
      {0, "0", {QRect(150, 0, 250, 120)}, {{150, 100}, {75, 70}}, {{300, 70}, {200, 100}}},
      {4, "0x20", {QRect(150, 0, 250, 120)}, {{150, 100}, {75, 70}}, {{300, 70}, {266, 100}}},
      {1,
       "0",
       {QRect(150, 70, 250, 75), QRect(150, 0, 250, 70)},
       {{300, 70}, {150, 30}},
       {{133, 62}}},
      {2,
       "0",
       {QRect(0, 70, 133, 70), QRect(133, 70, 133, 70), QRect(266, 70, 134, 70)},
       {{133, 100}, {266, 100}},
       {{200, 148}, {300, 70}}},
      {3,
       "0",
       {QRect(0, 83, 195, 60), QRect(0, 10, 195, 60), QRect(200, 83, 185, 60),
        QRect(200, 10, 185, 60)},
       {{200, 100}, {300, 70}, {70, 40}},
       {{133, 148}, {266, 148}}},
      {4,
       "0",
       {QRect(40, 110, 85, 35), QRect(40, 35, 85, 35), QRect(175, 110, 85, 35),
        QRect(175, 35, 85, 35), QRect(280, 110, 105, 35), QRect(280, 35, 105, 35)},
       {{133, 100}, {266, 148}, {350, 70}, {30, 40}, {163, 120}, {300, 50}},
       {{200, 148}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "count index " << c.countIndex << " family " << c.family);
    std::string values = "set fan_heater_count_index " + std::to_string(c.countIndex) +
                         "\nset 225 " + c.family + "\n";
    // All six fan/heaters get values even where fewer are shown, so a number drawn for one that
    // does not belong would appear as extra red.
    for (int n = 1; n <= 6; ++n) {
      values += "set plenum_temperature_" + std::to_string(n) + " 188\n";
      values += "set plenum_setpoint_" + std::to_string(n) + " 190\n";
    }
    std::string error;
    const auto scenario = sim::ParseScenario(values, &error);
    // Stops the test here because the scenario is dereferenced just below.
    ASSERT_TRUE(scenario) << error;
    shot::Scene scene(*scenario, shot::SceneOptions{root.path(), "EN", -1});
    shot::ShotPanel panel(scene, {});
    const QImage shot = *panel.Window("CUSTOM_VIEW_WINDOW");
    // The boxes and points count from the client area while the shot starts at the window's
    // corner, so each one is moved by this offset before it is looked up.
    const QPoint client =
        panel.main().window(kit::PanelWindow::kCustomView)->clientRect().topLeft();
    const QColor red(255, 0, 0), grey(150, 150, 150), black(0, 0, 0);
    int inPanels = 0;
    for (const QRect& box : c.temperatures) {
      const int n = CountColour(shot, box.translated(client), red);
      // The threshold proves that a number was drawn without fixing the exact shape of its digits.
      EXPECT_GT(n, 60) << "a temperature in " << box.x() << "," << box.y();
      inPanels += n;
    }
    // The boxes do not overlap, so their counts add up to all the red there should be. A stray
    // digit between or beside them makes the total larger than the sum.
    EXPECT_EQ(CountColour(shot, all.translated(client), red), inPanels)
        << "red only where the temperatures stand";
    for (QPoint p : c.grey) EXPECT_EQ(shot.pixel(p + client), grey.rgb()) << p.x() << "," << p.y();
    // These points catch lines left over from another layout: (300, 70) is grey with two panels
    // but must stay black with one.
    for (QPoint p : c.black)
      EXPECT_EQ(shot.pixel(p + client), black.rgb()) << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace kelvor::main_screen
