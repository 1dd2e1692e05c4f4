// The right status bar's choice of message: every case, their priority, the loading colour's
// thresholds, the blink alternation and the values that must not show as negative times.
#include "panel/main_screen/status_bar_message.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "panel/model/link/link_shared.h"

namespace kelvor::main_screen {
namespace {

using Bytes = std::initializer_list<std::pair<size_t, uint8_t>>;

// Texts by number read "<n>", so a message shows which texts it is made of.
std::u16string TextNumber(unsigned n) {
  // Stands in for the language file as the source of texts, so a test can tell text 307 from 308
  // without depending on any wording.
  return Format(u"<%d>", {Num(n)});
}

// A status image with a few bytes set, and the message chosen for it. Bytes that a test doesn't
// name keep their starting values, so each test lists just what its case needs.
struct Image {
  explicit Image(Bytes bytes) {
    // The values are copied into the image here; the list itself is not kept, as an
    // initializer_list does not own its elements.
    for (auto [offset, value] : bytes) shared.image.Set(offset, value);
  }
  // The defaults are the lit blink phase and Fahrenheit, so tests pass arguments only when they
  // are about the phase or the unit.
  StatusBarMessage Choose(bool blink = true, bool si = false) const {
    return ChooseStatusBarMessage(shared.image, si, blink, TextNumber);
  }
  link::LinkShared shared;  // motion byte A starts at 0xA0: not loading
};

// Offsets of bytes in the status image. The out-of-grain and cleanout times hold minutes at the
// offset and seconds in the byte after it. Grain temperatures, the centering timer and the
// remaining time are two bytes, low byte first. The grain sensors run backwards: sensor 3 at 89,
// sensor 2 at 91, sensor 1 at 93.
constexpr size_t kDryingMode = 8, kOutOfGrain = 24, kOutOfGrainSetpoint = 26, kOutOfGrainState = 28,
                 kCleanout = 39, kCleanoutState = 43, kLearning = 52, kGrain3 = 89, kGrain2 = 91,
                 kGrain1 = 93, kAlarm = 118, kFlags1 = 148, kGrainSetpoint = 149, kGrainHigh = 151,
                 kGrainLow = 153, kMotionA = 171, kMotionB = 172, kControl = 179, kSensor = 184,
                 kMoisture = 187, kDryer = 188, kCriteria = 224, kDual = 257, kStop = 271,
                 kAutoStart = 279, kAutoStartOptions = 280, kCentering = 290, kRemaining = 320;

TEST(StatusBarMessage, EachCaseWithItsTextColourAndPlacement) {
  // The times shown are worked out from the bytes. Loading shows the time gone: 8:00 less 6:30 is
  // 1:30, and a timer above its setpoint gives 0:00. Centering counts up to 3600 seconds: 0x0DAC
  // is 3500, which leaves 100, or 01:40, while 0x4E20 is 20000 and is held at 00:00. The remaining
  // time of auto start is in seconds: 0x7B is 123, or 2:03.
  const struct {
    const char* name;
    // Motion byte A means loading when bit 7 or bit 5 is clear: 0x20 and 0x80 load, while 0xA0,
    // 0xA8 and 0xE0 do not.
    Bytes bytes;
    StatusBarCase which;
    // The shortfall is the setpoint less the chosen sensor: 110 - 95 is 15. In dual mode sensor 1
    // is held against the high setpoint when flag 0x10 is set, 120 - 95 = 25, otherwise against
    // the low one, 100 - 95 = 5. Temperatures are signed: 0xFFFB is -5, so a setpoint of 10 gives
    // 15.
    std::u16string text;
    // The learning period changes at 5 minutes: 6 is still green and steady, 5 is red and blinks.
    // Its red is (200, 0, 0), not the kRed of the other cases.
    Rgb colour;
    // Auto start is set to the left when it carries the loading text, the hold text or a time, and
    // not when it stands alone.
    bool left, blinking;
  } cases[] = {
      {"all zero before the first frame",
       {},
       StatusBarCase::kStopped,
       u"<304>",
       kBlue,
       false,
       false},
      {"shut down", {{kStop, 0x02}}, StatusBarCase::kStopped, u"<302>", kRed, false, false},
      {"running", {{kDryer, 0x40}}, StatusBarCase::kRunning, u"<303>", kGreen, false, false},
      {"batch on hold",
       {{kDryer, 0x40}, {kDryingMode, 1}, {kDual, 0x01}},
       StatusBarCase::kRunning,
       u"<305>",
       kRed,
       false,
       false},
      {"hold bit outside staged batch",
       {{kDryer, 0x40}, {kDual, 0x01}},
       StatusBarCase::kRunning,
       u"<303>",
       kGreen,
       false,
       false},
      {"unloading by motion byte B",
       {{kMotionB, 0x01}},
       StatusBarCase::kUnloading,
       u"<306>",
       kBlue,
       false,
       false},
      {"unloading with the cleanout delay",
       {{kMotionA, 0xE0}, {kCleanout, 1}, {kCleanout + 1, 5}, {kCleanoutState, 1}},
       StatusBarCase::kUnloading,
       u"<306>  1:05",
       kBlue,
       false,
       false},
      {"loading, timer not running",
       {{kMotionA, 0x20}, {kOutOfGrain, 8}, {kOutOfGrainSetpoint, 8}},
       StatusBarCase::kLoading,
       u"<307>",
       kGreen,
       false,
       false},
      {"loading by bit 5 clear",
       {{kMotionA, 0x80}},
       StatusBarCase::kLoading,
       u"<307>",
       kRed,
       false,
       false},
      {"loading with the elapsed time",
       {{kMotionA, 0x20},
        {kOutOfGrain, 6},
        {kOutOfGrain + 1, 30},
        {kOutOfGrainSetpoint, 8},
        {kOutOfGrainState, 1}},
       StatusBarCase::kLoading,
       u"<307>  1:30",
       kGreen,
       false,
       false},
      {"timer above its setpoint: no negative time",
       {{kMotionA, 0x20},
        {kOutOfGrain, 8},
        {kOutOfGrain + 1, 30},
        {kOutOfGrainSetpoint, 8},
        {kOutOfGrainState, 1}},
       StatusBarCase::kLoading,
       u"<307>  0:00",
       kGreen,
       false,
       false},
      {"grain below setpoint, sensor 1",
       {{kDryer, 0x40}, {kCriteria, 0x08}, {kGrainSetpoint, 110}, {kGrain1, 95}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 15 \u00B0F]",
       kGreen,
       false,
       false},
      {"dual mode, high setpoint flag",
       {{kDryer, 0x40},
        {kCriteria, 0x08},
        {kDual, 0x02},
        {kFlags1, 0x10},
        {kGrainSetpoint, 110},
        {kGrainHigh, 120},
        {kGrainLow, 100},
        {kGrain1, 95}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 25 \u00B0F]",
       kGreen,
       false,
       false},
      {"dual mode, low setpoint",
       {{kDryer, 0x40},
        {kCriteria, 0x08},
        {kDual, 0x02},
        {kGrainSetpoint, 110},
        {kGrainHigh, 120},
        {kGrainLow, 100},
        {kGrain1, 95}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 5 \u00B0F]",
       kGreen,
       false,
       false},
      {"sensor 2 in dual mode uses the plain setpoint",
       {{kDryer, 0x40},
        {kCriteria, 0x08},
        {kDual, 0x02},
        {kFlags1, 0x10},
        {kSensor, 1},
        {kGrainSetpoint, 110},
        {kGrainHigh, 120},
        {kGrain2, 100}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 10 \u00B0F]",
       kGreen,
       false,
       false},
      {"sensor 3",
       {{kDryer, 0x40}, {kCriteria, 0x08}, {kSensor, 2}, {kGrainSetpoint, 110}, {kGrain3, 107}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 3 \u00B0F]",
       kGreen,
       false,
       false},
      {"a sensor that does not exist: the text alone",
       {{kDryer, 0x40}, {kCriteria, 0x08}, {kSensor, 3}, {kGrainSetpoint, 110}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308>",
       kGreen,
       false,
       false},
      {"grain temperature below zero",
       {{kDryer, 0x40},
        {kCriteria, 0x08},
        {kGrainSetpoint, 10},
        {kGrain1, 0xFB},
        {kGrain1 + 1, 0xFF}},
       StatusBarCase::kGrainBelowSetpoint,
       u"<308> [- 15 \u00B0F]",
       kGreen,
       false,
       false},
      {"learning period, long",
       {{kLearning, 6}, {kControl, 0x04}, {kMotionA, 0xA8}, {kMoisture, 0x03}},
       StatusBarCase::kLearningPeriod,
       u"<309> 6 Minutes",
       Rgb{100, 255, 0},
       false,
       false},
      {"learning period, short",
       {{kLearning, 5}, {kControl, 0x04}, {kMotionA, 0xA8}, {kMoisture, 0x83}},
       StatusBarCase::kLearningPeriod,
       u"<309> 5 Minutes",
       Rgb{200, 0, 0},
       false,
       true},
      {"auto centering at 3500",
       {{kCentering, 0xAC},
        {kCentering + 1, 0x0D},
        {kDryer, 0x40},
        {kCriteria, 0x80},
        {kMoisture, 0x04}},
       StatusBarCase::kAutoCentering,
       u"<310> [01:40]",
       kRed,
       false,
       true},
      {"auto centering beyond its hour",
       {{kCentering, 0x20},
        {kCentering + 1, 0x4E},
        {kDryer, 0x40},
        {kCriteria, 0x80},
        {kMoisture, 0x05}},
       StatusBarCase::kAutoCentering,
       u"<310> [00:00]",
       kRed,
       false,
       true},
      {"auto start, loading",
       {{kAutoStart, 0x01}, {kMotionA, 0x20}},
       StatusBarCase::kAutoStart,
       u"<301> <307>",
       kWhite,
       true,
       false},
      {"auto start hold",
       {{kAutoStart, 0x01}, {kAutoStartOptions, 0x06}},
       StatusBarCase::kAutoStart,
       u"<504>",
       kWhite,
       true,
       false},
      {"auto start with its remaining time",
       {{kAutoStart, 0x01}, {kAutoStartOptions, 0x02}, {kRemaining, 0x7B}, {kRemaining + 1, 0x00}},
       StatusBarCase::kAutoStart,
       u"<301> 2:03",
       kWhite,
       true,
       false},
      {"auto start",
       {{kAutoStart, 0x01}},
       StatusBarCase::kAutoStart,
       u"<301>",
       kWhite,
       false,
       false},
      {"alarm", {{kAlarm, 0x20}}, StatusBarCase::kAlarm, u"<311>", kRed, false, true},
  };
  for (const auto& c : cases) {
    // A new image for each row, so no byte is carried over from the row before.
    const StatusBarMessage m = Image(c.bytes).Choose();
    EXPECT_EQ(m.which, c.which) << c.name;
    EXPECT_EQ(m.text, c.text) << c.name;
    EXPECT_EQ(m.colour, c.colour) << c.name;
    EXPECT_EQ(m.left, c.left) << c.name;
    EXPECT_EQ(m.blinking, c.blinking) << c.name;
    // Chosen in the lit phase, in which blinking messages are drawn too.
    EXPECT_TRUE(m.drawn) << c.name;
  }
}

// One image is kept through the whole test and earlier conditions are mostly left standing, so
// each new case has to win against those below it, not merely apply.
TEST(StatusBarMessage, FirstCaseThatAppliesWins) {
  // Each step adds the condition of a case of higher priority.
  Image image({{kStop, 0x01}});
  EXPECT_EQ(image.Choose().which, StatusBarCase::kStopped);
  image.shared.image.Set(kDryer, 0x40);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kRunning);
  image.shared.image.Set(kMotionB, 0x01);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kUnloading);
  image.shared.image.Set(kMotionA, 0x68);  // loading, bit 3 for the learning period
  EXPECT_EQ(image.Choose().which, StatusBarCase::kLoading);
  // Sets bit 3 for the grain case and bit 7 for centering, which still waits for its timer and
  // scheme. Setpoint and temperature are both 0 here, so the criteria bit picks the case, not the
  // size of the shortfall.
  image.shared.image.Set(kCriteria, 0x88);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kGrainBelowSetpoint);
  image.shared.image.Set(kLearning, 20);
  image.shared.image.Set(kControl, 0x04);
  image.shared.image.Set(kMoisture, 0x03);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kLearningPeriod);
  image.shared.image.Set(kMoisture, 0x04);  // centering needs scheme 4 or 5
  // 3500 lies within the last three minutes before 3600, so the timer lets the message show.
  image.shared.image.SetU16LowFirst(kCentering, 3500);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kAutoCentering);
  image.shared.image.Set(kAutoStart, 0x01);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kAutoStart);
  image.shared.image.Set(kAlarm, 0x20);
  EXPECT_EQ(image.Choose().which, StatusBarCase::kAlarm);
}

TEST(StatusBarMessage, AutoCenteringShowsOnlyItsLastThreeMinutes) {
  // The edge lies at 180 seconds left: 3420 leaves exactly 180 and is not shown, 3421 leaves 179
  // and is. Values past 3600 still count as shown, up to the largest that two bytes hold.
  for (const auto& [timer, shown] :
       {std::pair{3420, false}, {3421, true}, {0, false}, {3600, true}, {65535, true}}) {
    Image image({{kDryer, 0x40}, {kCriteria, 0x80}, {kMoisture, 0x05}});
    // The pairs hold int, so the narrowing is written out; 65535 just fits.
    image.shared.image.SetU16LowFirst(kCentering, static_cast<uint16_t>(timer));
    EXPECT_EQ(image.Choose().which == StatusBarCase::kAutoCentering, shown) << timer;
  }
  Image scheme3({{kDryer, 0x40}, {kCriteria, 0x80}, {kMoisture, 0x03}});
  scheme3.shared.image.SetU16LowFirst(kCentering, 3500);
  // Only says what the message is not, since another case takes its place.
  EXPECT_NE(scheme3.Choose().which, StatusBarCase::kAutoCentering) << "scheme 3 does not center";
}

TEST(StatusBarMessage, LoadingColourByTheShareOfTheTimerLeft) {
  // Pairs on both sides of each limit: 241 of 480 is just over half, 240 is not; 26 of 100 is just
  // over a quarter, 25 is not. With a setpoint of 0 there is no share to work out, yet any time
  // left is green and none is red. A value above its setpoint stays green.
  const struct {
    uint32_t value, setpoint;
    Rgb colour;
  } cases[] = {
      {241, 480, kGreen}, {240, 480, kYellow}, {26, 100, kYellow}, {25, 100, kRed},
      {0, 100, kRed},     {1, 0, kGreen},      {0, 0, kRed},       {600, 480, kGreen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadingColour(c.value, c.setpoint), c.colour) << c.value << "/" << c.setpoint;
  }
  // The same through the image: minutes and seconds bytes.
  Image half({{kMotionA, 0x20}, {kOutOfGrain, 4}, {kOutOfGrainSetpoint, 8}});
  // 4:00 of 8:00 is 240 of 480 seconds, exactly half. The timer's state byte is not set, so the
  // colour follows the share even while no time is shown.
  EXPECT_EQ(half.Choose().colour, kYellow);
}

TEST(StatusBarMessage, BlinkingMessagesComeAndGoWithThePhase) {
  // One blinking case by flag and one by time: an alarm, and a learning period with only 2 minutes
  // left.
  for (Bytes bytes :
       {Bytes{{kAlarm, 0x20}},
        Bytes{{kLearning, 2}, {kControl, 0x04}, {kMotionA, 0xA8}, {kMoisture, 0x03}}}) {
    Image image(bytes);
    EXPECT_TRUE(image.Choose(true).drawn);
    EXPECT_FALSE(image.Choose(false).drawn);
    // Only the drawn flag follows the phase; the text is the same in both, so the dark phase still
    // knows which message it hides.
    EXPECT_EQ(image.Choose(true).text, image.Choose(false).text);
  }
  Image steady({{kDryer, 0x40}});
  EXPECT_TRUE(steady.Choose(false).drawn);
  // Auto-start while loading alternates the loading text instead of blinking.
  Image autoStart({{kAutoStart, 0x01}, {kMotionA, 0x00}});
  EXPECT_EQ(autoStart.Choose(true).text, u"<301> <307>");
  EXPECT_EQ(autoStart.Choose(false).text, u"<301>");
  // Drawn in both phases, so the bar does not go black; just the second text comes and goes.
  EXPECT_TRUE(autoStart.Choose(false).drawn);
}

TEST(StatusBarMessage, GrainShortfallInDegreesCelsiusIsADifference) {
  Image image({{kDryer, 0x40}, {kCriteria, 0x08}, {kGrainSetpoint, 110}, {kGrain1, 92}});
  // A difference must not have 32 taken off first: (18 - 32) x 5 / 9 would give -7 instead of 10.
  EXPECT_EQ(image.Choose(true, true).text, u"<308> [- 10 \u00B0C]");  // 18 F x 5 / 9
}

TEST(StatusBarMessage, LearningPeriodFont) {
  const StatusBarMessage m =
      Image({{kLearning, 9}, {kControl, 0x04}, {kMotionA, 0xA8}, {kMoisture, 0x03}}).Choose();
  // The learning period has a smaller, lighter font than the stopped message that an image without
  // set bytes gives below.
  EXPECT_EQ(m.fontHeight, 25);
  EXPECT_EQ(m.fontWeight, 500);
  const StatusBarMessage other = Image({}).Choose();
  EXPECT_EQ(other.fontHeight, 28);
  EXPECT_EQ(other.fontWeight, 700);
}

}  // namespace
}  // namespace kelvor::main_screen
