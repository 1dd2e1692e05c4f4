// The service dialogs on a running panel: what they show, what they set, and that opening one
// and leaving it sends nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "common/version.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/window_request_pump.h"
#include "panel/kit/hold_to_repeat.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/rules/fan_heater_bytes.h"
#include "panel/service/air_switch_question_dialog.h"
#include "panel/service/diagnostics_dialog.h"
#include "panel/service/light_outputs_dialog.h"
#include "panel/service/meter_roll_output_dialog.h"
#include "panel/service/panel_keys_question_dialog.h"
#include "panel/service/sensor_shutdown_question_dialog.h"
#include "panel/service/software_info_dialog.h"
#include "panel/service/switch_test_dialog.h"
#include "panel/setup/burner_differential_dialog.h"
#include "panel/setup/burner_mode_dialog.h"
#include "panel/setup/moisture_calibration_dialog.h"
#include "panel/setup/plenum_manager_dialog.h"
#include "panel/setup/set_time_dialog.h"
#include "panel/setup/unload_bushels_dialog.h"
#include "panel/setup/unload_parameters_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/english_texts.h"
#include "support/panel_fixture.h"
#include "support/utf16_file.h"

namespace kelvor::service {
namespace {

using platform::LocalTime;

using kelvor::testing::EnglishTexts;

// Drives the service and setup dialogs on a fixture panel and checks their texts and the change
// requests they raise. A test puts the dryer's bytes into shared.image, opens a dialog, presses
// its controls with sendCommand, then reads the controls and the outgoing bytes. Image values go
// in before the dialog opens, or are followed by a refresh. A request is not written back to the
// image here, so a test that needs the dryer's answer writes it itself. Some dialogs hold their
// edits until ACCEPT, while the meter roll outputs and the questions act at once.
bool Checked(platform::CeDialog& d, int id) {
  auto* b = qobject_cast<QAbstractButton*>(d.control(id));
  return b && b->isChecked();
}

// Gives the value without saying whether the request is pending. A result of 0 can also be the
// initial value of b, so where 0 is expected the pending state has to be checked separately.
uint8_t OutgoingByte(const link::LinkShared& shared, link::ChangeRequest id) {
  uint8_t b = 0;
  link::ReadOutgoing(shared, id, {&b, 1});
  return b;
}

class ServiceDialogsTest : public kelvor::testing::PanelFixture {
 protected:
  // The language file has to be on disk before LoadLanguageStrings reads it, and the texts have to
  // be loaded before a dialog is opened, because the tests compare captions and button labels with
  // the English wording.
  void SetUp() override {
    kelvor::testing::TestApp();
    root.Write("Languages/EN/EnglishStrings.txt", kelvor::testing::Utf16File(EnglishTexts()));
    Start();
    panel->texts.LoadLanguageStrings();
  }
  kit::PanelContext& context() { return main().context(); }
  // Goes through the dialog registry, so the resource number and its factory are tested along with
  // the dialog. The result is already shown and belongs to the caller. A number without an entry
  // gives null.
  std::unique_ptr<platform::CeDialog> Open(int resource) {
    const kit::DialogEntry* entry = app::FindDialog(resource);
    if (!entry) return nullptr;
    auto dialog = entry->make(&main(), context());
    dialog->show();
    return dialog;
  }
  // The marker returned at the end makes a failed comparison show that the control is absent or of
  // another kind, which an empty string would hide.
  static QString TextOf(platform::CeDialog& d, int id) {
    QWidget* w = d.control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    return "<no control>";
  }
  // Counts raised requests, not values: a request to send 0 counts as well. The burner mode test
  // relies on this, where one of its three requests carries 0x00.
  int PendingRequests() const {
    int n = 0;
    for (const auto& p : panel->shared.pending) n += p.load() != 0;
    return n;
  }
};

// Each dialog of this set, opened and left by its way out, raises no change request.
TEST_F(ServiceDialogsTest, OpeningAndLeavingWithoutAChangeSendsNothing) {
  // A dialog with both ACCEPT and CANCEL has a row for each, as ACCEPT must also notice that
  // nothing was changed. Accepting the time sets the clock, but its request waits for the
  // one-second tick, which this test does not run.
  struct Case {
    int resource;
    int leave;
  };
  const Case cases[] = {{link::DialogId::kSetTime, setup::kSetTimeCancel},
                        {link::DialogId::kSetTime, setup::kSetTimeAccept},
                        {link::DialogId::kSoftwareInfo, kSoftwareInfoExit},
                        {link::DialogId::kMoistureCalibration, setup::kMoistureCalibrationAccept},
                        {link::DialogId::kUnloadBushels, setup::kUnloadBushelsAccept},
                        {link::DialogId::kBurnerMode, setup::kBurnerModeAccept},
                        {link::DialogId::kBurnerMode, setup::kBurnerModeCancel},
                        {link::DialogId::kDiagnostics, kDiagnosticsExit},
                        {link::DialogId::kMeterRollOutput, kMeterRollOutputAccept},
                        {link::DialogId::kMeterRollOutput, kMeterRollOutputCancel},
                        {link::DialogId::kLightOutputs, kLightOutputsExit},
                        {link::DialogId::kSwitchTest, kSwitchTestExit},
                        {link::DialogId::kBurnerDifferential, setup::kBurnerDifferentialAccept},
                        {link::DialogId::kPlenumManager, setup::kPlenumManagerAccept},
                        {link::DialogId::kPlenumManager, setup::kPlenumManagerCancel},
                        {link::DialogId::kUnloadParameters, setup::kUnloadParametersAccept},
                        {link::DialogId::kUnloadParameters, setup::kUnloadParametersCancel}};
  // The dryer's values are not the defaults: an offset below zero, a mode value without a box.
  panel->shared.image.SetU16HighFirst(link::status::kWetMoistureOffset, static_cast<uint16_t>(-5));
  panel->shared.image.Set(link::status::kBphMultiplier, 104);
  // The two rates are kept apart on purpose: a maximum that is not above the minimum brings up a
  // question box on ACCEPT, and no answer is prepared here.
  panel->shared.image.SetU16HighFirst(link::status::kMaximumUnloadRate, 75);
  panel->shared.image.SetU16HighFirst(link::status::kMinimumUnloadRate, 15);
  for (size_t i = 0; i < 6; ++i) {
    // Gives the bytes 4, 5, 6, 7, 4, 5: bit 2 is set in each, and the low two bits run through the
    // modes, including the value 2 that has no box.
    panel->shared.image.Set(link::status::kBurnerModes + i, static_cast<uint8_t>(0x04 | i % 4));
  }
  for (const Case& c : cases) {
    auto dialog = Open(c.resource);
    ASSERT_TRUE(dialog) << c.resource;
    // Forces a paint without an event loop, so a dialog that raised a request or altered a value
    // while painting would be caught below.
    dialog->grab();
    dialog->sendCommand(c.leave);
    EXPECT_FALSE(dialog->isVisible()) << c.resource;
    EXPECT_EQ(PendingRequests(), 0) << c.resource;
  }
}

TEST_F(ServiceDialogsTest, SetTimeShowsTheClockOnTheDialAndNamesMonthAndDay) {
  // Hour 0 has to read as 12 AM on a twelve-hour dial. 18 December 2026 is a Friday, so the
  // weekday shown at opening agrees with the date.
  clock.SetLocalTime({2026, 12, 18, 0, 15, 0});
  auto d = Open(link::DialogId::kSetTime);
  EXPECT_EQ(d->caption(), "Set Time / Date - 18");
  EXPECT_EQ(TextOf(*d, setup::kMonthBox), "DECEMBER");
  EXPECT_EQ(TextOf(*d, setup::kDayBox), " 18");
  EXPECT_EQ(TextOf(*d, setup::kYearBox), " 2026");
  EXPECT_EQ(TextOf(*d, setup::kWeekdayBox), "FRIDAY");
  EXPECT_EQ(TextOf(*d, setup::kHourBox), " 12");
  EXPECT_EQ(TextOf(*d, setup::kMinuteBox), " 15");
  EXPECT_EQ(TextOf(*d, setup::kAmPmBox), "AM");
  EXPECT_EQ(TextOf(*d, setup::kSetTimeAccept), "ACCEPT");
  EXPECT_EQ(TextOf(*d, setup::kSetTimeCancel), "CANCEL");
  d->sendCommand(setup::kPmButton);
  // 19 December 2026 is a Saturday, yet the weekday box stays at FRIDAY: the two are stepped
  // separately until the time is accepted.
  d->sendCommand(setup::kDayUp);
  EXPECT_EQ(TextOf(*d, setup::kAmPmBox), "PM");
  EXPECT_EQ(TextOf(*d, setup::kDayBox), " 19");
  EXPECT_EQ(TextOf(*d, setup::kWeekdayBox), "FRIDAY") << "the date moves alone";
  d->sendCommand(setup::kWeekdayUp);
  EXPECT_EQ(TextOf(*d, setup::kWeekdayBox), "SATURDAY");
  EXPECT_EQ(TextOf(*d, setup::kDayBox), " 19") << "DAY moves the day of the week, not the date";
  // Steps past Saturday, the point where a week counted from Sunday has to wrap round.
  d->sendCommand(setup::kWeekdayUp);
  EXPECT_EQ(TextOf(*d, setup::kWeekdayBox), "SUNDAY");
}

TEST_F(ServiceDialogsTest, AcceptSetsTheClockWithRunningSecondsAndTheNextTickSendsIt) {
  // The start is chosen so that the month step needs a shorter day: February 2026 has no 31st, so
  // the day drops to 28. The hour goes from 13 to 14 and the minute from 5 to 4.
  clock.SetLocalTime({2026, 1, 31, 13, 5, 20});
  auto d = Open(link::DialogId::kSetTime);
  d->sendCommand(setup::kMonthUp);     // 31 January -> 28 February
  d->sendCommand(setup::kYearDown);    // 2025
  d->sendCommand(setup::kHourUp);      // 2 PM
  d->sendCommand(setup::kMinuteDown);  // 04
  clock.Advance(25000);                // the operator took 25 s
  d->sendCommand(setup::kSetTimeAccept);
  EXPECT_FALSE(d->isVisible());
  // The seconds come from the clock at ACCEPT, not from the opening of the dialog: 20 + 25 = 45.
  // Using the opening value would set the clock back by the time the operator spent in the dialog.
  EXPECT_EQ(clock.Now(), (LocalTime{2025, 2, 28, 14, 4, 45}));

  // ACCEPT changes the panel's clock, and the tick then raises the request to the dryer. The five
  // bytes are minute, hour, day, month and the year within the century: 4, 14, 28, 2, 25. Seconds
  // are not sent.
  ticks().Tick1s();
  ASSERT_TRUE(link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kPanelClock));
  uint8_t sent[5] = {};
  link::ReadOutgoing(panel->shared, link::ChangeRequest::kPanelClock, sent);
  EXPECT_EQ(std::vector<uint8_t>(sent, sent + 5), (std::vector<uint8_t>{4, 14, 28, 2, 25}));
}

TEST_F(ServiceDialogsTest, CancelLeavesTheClock) {
  clock.SetLocalTime({2026, 5, 4, 9, 30, 0});
  auto d = Open(link::DialogId::kSetTime);
  // The new hour lives in the dialog alone until ACCEPT, so CANCEL has nothing to undo on the
  // clock.
  d->sendCommand(setup::kHourUp);
  d->sendCommand(setup::kSetTimeCancel);
  EXPECT_EQ(clock.Now(), (LocalTime{2026, 5, 4, 9, 30, 0}));
}

// A clock the system will not set: the operator is told and the dialog stays for CANCEL.
class RefusingClock final : public platform::Clock {
 public:
  LocalTime Now() const override { return {2026, 5, 4, 9, 30, 0}; }
  uint64_t MonotonicMillis() const override { return 0; }
  void Pause(uint32_t) override {}
  bool SetLocalTime(const LocalTime&) override { return false; }
};

TEST_F(ServiceDialogsTest, AClockThatCannotBeSetIsReported) {
  RefusingClock refusing;
  platform::MessageBoxScript boxes;
  // Built by hand rather than through Open, so that it gets the refusing clock in place of the
  // fixture's.
  setup::SetTimeDialog d(&main(), panel->texts, refusing);
  d.show();
  d.sendCommand(setup::kSetTimeAccept);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::kError);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(ServiceDialogsTest, SoftwareInfoShowsTheBuildAndTheTickRenewsTheClock) {
  clock.SetLocalTime({2026, 12, 18, 13, 5, 9});
  auto d = Open(link::DialogId::kSoftwareInfo);
  EXPECT_EQ(d->caption(), " SYSTEM INFORMATION / SOFTWARE VERSION - 32");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoVersionLine),
            QString("Software Version: %1").arg(ProgramVersion()));
  EXPECT_EQ(TextOf(*d, kSoftwareInfoTimeLine), "1:05:09 PM");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoDateLine), "Friday  Dec 18, 2026");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoNameLine), "Kelvor Dryer Panel");
  // Memory figures are the system's own, as whole 64-bit byte counts.
  for (int line : {kSoftwareInfoTotalMemoryLine, kSoftwareInfoFreeMemoryLine}) {
    const QString text = TextOf(*d, line);
    ASSERT_TRUE(text.endsWith(" Bytes")) << text.toStdString();
    // Takes the figure out of a line of the form "label: number Bytes": first what follows the
    // colon, then the part before the next blank. The ok flag catches a figure that is not a plain
    // whole number, and the bound of 1 MiB catches one that is zero or absurdly small.
    const QString number = text.section(": ", 1).section(' ', 0, 0);
    bool ok = false;
    EXPECT_GT(number.toULongLong(&ok), 1024ull * 1024) << text.toStdString();
    EXPECT_TRUE(ok) << text.toStdString();
  }
  // 61 seconds carry 1:05:09 to 1:06:10, so the minute and the seconds both have to change. Moving
  // the clock does not redraw the line; the tick does.
  clock.Advance(61000);
  ticks().Tick1s();
  EXPECT_EQ(TextOf(*d, kSoftwareInfoTimeLine), "1:06:10 PM");
}

// Joins the two bytes high byte first. A negative value comes back as its unsigned pattern, so
// -100 reads as 0xFF9C and the expected values are cast the same way.
uint16_t Outgoing16(const link::LinkShared& shared, link::ChangeRequest id) {
  uint8_t bytes[2] = {};
  link::ReadOutgoing(shared, id, bytes);
  return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

TEST_F(ServiceDialogsTest, CalibrationOffsetsAreSignedTenthsBetweenMinusAndPlusTen) {
  using link::ChangeRequest;
  auto& image = panel->shared.image;
  // Offsets are held as signed tenths in 16 bits: -5 is stored as 0xFFFB and shown as -0.5. The
  // next two start one step from their limits of +100 and -100, so the first press reaches the
  // limit and the other two must have no effect.
  image.SetU16HighFirst(link::status::kWetMoistureOffset, static_cast<uint16_t>(-5));
  image.SetU16HighFirst(link::status::kDryMoistureOffset, 99);
  image.SetU16HighFirst(link::status::kWetTemperatureOffset, static_cast<uint16_t>(-99));
  image.SetU16HighFirst(link::status::kDryTemperatureOffset, 12);
  auto d = Open(link::DialogId::kMoistureCalibration);
  EXPECT_EQ(TextOf(*d, setup::kWetMoistureOffsetControls.box), "-0.5");
  EXPECT_EQ(TextOf(*d, setup::kWetTemperatureOffsetControls.box), "-9.9");
  for (int i = 0; i < 3; ++i)
    d->sendCommand(setup::kDryMoistureOffsetControls.raise);  // stops at +10.0
  for (int i = 0; i < 3; ++i) d->sendCommand(setup::kWetTemperatureOffsetControls.lower);  // -10.0
  d->sendCommand(setup::kWetMoistureOffsetControls.raise);                                 // -0.4
  d->sendCommand(setup::kDryTemperatureOffsetControls.raise);
  d->sendCommand(setup::kDryTemperatureOffsetControls.lower);  // changed and back: not sent
  EXPECT_EQ(TextOf(*d, setup::kDryMoistureOffsetControls.box), "10.0");
  EXPECT_EQ(TextOf(*d, setup::kWetTemperatureOffsetControls.box), "-10.0");
  EXPECT_EQ(TextOf(*d, setup::kWetMoistureOffsetControls.box), "-0.4");
  EXPECT_EQ(PendingRequests(), 0) << "nothing is asked before ACCEPT";
  d->sendCommand(setup::kMoistureCalibrationAccept);
  // Four offsets were touched but three requests go out. The dry temperature went 12, 13, 12, and
  // an end value equal to the starting one is not sent.
  EXPECT_EQ(PendingRequests(), 3);
  EXPECT_EQ(Outgoing16(panel->shared, ChangeRequest::kDryMoistureOffset), 100);
  EXPECT_EQ(Outgoing16(panel->shared, ChangeRequest::kWetTemperatureOffset),
            static_cast<uint16_t>(-100));
  EXPECT_EQ(Outgoing16(panel->shared, ChangeRequest::kWetMoistureOffset),
            static_cast<uint16_t>(-4));
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kDryTemperatureOffset));
}

TEST_F(ServiceDialogsTest, AHeldOffsetButtonRepeatsAfterFiveTicks) {
  auto d = Open(link::DialogId::kMoistureCalibration);
  auto* raise = qobject_cast<QPushButton*>(d->control(setup::kWetMoistureOffsetControls.raise));
  kit::HoldToRepeat repeat;
  // The repeater is not handed the button; it looks for the one that is held down. setDown marks
  // the button as held without a click, so the steps seen below come from the repeater alone.
  repeat.Tick();  // a tick with nothing held sets the delay
  raise->setDown(true);
  for (int tick = 0; tick < 5; ++tick) repeat.Tick();
  EXPECT_EQ(TextOf(*d, setup::kWetMoistureOffsetControls.box), "0.0");
  // The first five ticks are the waiting time and change nothing. After them each tick is one
  // press of a tenth, so three ticks give 0.3.
  for (int tick = 0; tick < 3; ++tick) repeat.Tick();
  EXPECT_EQ(TextOf(*d, setup::kWetMoistureOffsetControls.box), "0.3");
  raise->setDown(false);
}

TEST_F(ServiceDialogsTest, BphMultiplierStopsAtItsLimitsAndTheTotalShowsWholeBushels) {
  auto& image = panel->shared.image;
  image.Set(link::status::kBphMultiplier, 52);
  // 10799 is one short of 3 x 3600 and must still show 2, so the total is rounded down to whole
  // bushels. This word is stored low byte first, unlike the rates and offsets in the other tests.
  image.SetU16LowFirst(link::status::kTotalBushels, 7200 + 3599);
  auto d = Open(link::DialogId::kUnloadBushels);
  EXPECT_EQ(TextOf(*d, setup::kTotalBushelsBox), " 2");
  EXPECT_EQ(TextOf(*d, setup::kBphMultiplierBox), "  52 %");
  // Two presses go from 52 to the lower limit of 50; the other three must leave it there.
  for (int i = 0; i < 5; ++i) d->sendCommand(setup::kBphDecrease);
  EXPECT_EQ(TextOf(*d, setup::kBphMultiplierBox), "  50 %");
  d->sendCommand(setup::kUnloadBushelsAccept);
  uint8_t sent = 0;
  link::ReadOutgoing(panel->shared, link::ChangeRequest::kBphMultiplier, {&sent, 1});
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kBphMultiplier));
  EXPECT_EQ(sent, 50);

  image.Set(link::status::kBphMultiplier, 148);
  // A new dialog, because the starting value is taken from the image. From 148 two presses reach
  // the upper limit of 150. The two leading blanks stay in front of three digits too, so the text
  // is not padded to a fixed width.
  auto again = Open(link::DialogId::kUnloadBushels);
  for (int i = 0; i < 5; ++i) again->sendCommand(setup::kBphIncrease);
  EXPECT_EQ(TextOf(*again, setup::kBphMultiplierBox), "  150 %");
}

TEST_F(ServiceDialogsTest, ZeroingTheTotalAsksFirstAndKeepsTheTestSelection) {
  auto d = Open(link::DialogId::kUnloadBushels);
  platform::MessageBoxScript boxes;
  // Prepared answers are used up in the order they are queued, one for each box. Both ways of
  // declining are tried before Yes.
  boxes.Answer(platform::BoxAnswer::kNo);
  boxes.Answer(platform::BoxAnswer::kCancel);
  d->sendCommand(setup::kClearTotalBushels);
  d->sendCommand(setup::kClearTotalBushels);
  EXPECT_EQ(PendingRequests(), 0) << "No and Cancel send nothing";
  boxes.Answer(platform::BoxAnswer::kYes);
  d->sendCommand(setup::kClearTotalBushels);
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[2].text, "Do you wish to ZERO total bushels?");
  uint8_t command = 0;
  link::ReadOutgoing(panel->shared, link::ChangeRequest::kCalibrationCommand, {&command, 1});
  // The same request also carries the meter roll output test, which uses the values 1 and 2. No
  // test was chosen here, so the zeroing bit 0x08 stands alone.
  EXPECT_EQ(command, 0x08);
  EXPECT_TRUE(
      link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kCalibrationCommand));
  EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
}

TEST_F(ServiceDialogsTest, BurnerModesChangeOnlyTheModeBitsOfTheChangedHeaters) {
  auto& image = panel->shared.image;
  // #1 high/low with bit 2 set, #2 on/off, #3 auto, #4 the value 2, #5 and #6 high/low.
  const uint8_t start[6] = {0x04, 0x01, 0x03, 0x02, 0x00, 0x00};
  // The mode bytes lie in reverse: heater #1 is at offset 5 and #6 at offset 0. Writing them in
  // heater order would give the modes to the wrong heaters.
  for (size_t h = 0; h < 6; ++h) image.Set(link::status::kBurnerModes + 5 - h, start[h]);
  auto d = Open(link::DialogId::kBurnerMode);
  auto* d177 = static_cast<setup::BurnerModeDialog*>(d.get());
  EXPECT_EQ(d177->mode(3), setup::BurnerMode::kNoMode);
  // SELECT moves on from the marked box, and heater #4 holds the value 2, which marks none. There
  // is no place to move on from, so the value has to stay.
  d->sendCommand(setup::kBurnerModeControls[3].select);
  EXPECT_EQ(d177->mode(3), setup::BurnerMode::kNoMode) << "SELECT with no box marked does nothing";
  d->sendCommand(setup::kBurnerModeControls[0].select);     // #1 -> on/off
  d->sendCommand(setup::kBurnerModeControls[2].select);     // #3 auto -> high/low
  d->sendCommand(setup::kBurnerModeControls[4].automatic);  // #5 -> auto
  auto* box = qobject_cast<QAbstractButton*>(d->control(setup::kBurnerModeControls[4].automatic));
  EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(d->control(setup::kBurnerModeControls[4].highLow))
                   ->isChecked());
  d->sendCommand(setup::kBurnerModeAccept);
  // The requests run in reverse like the bytes: #1 has the highest number and #5 is four below it.
  // The index h counts heaters from 0.
  const auto sent = [&](size_t h) {
    uint8_t b = 0;
    link::ReadOutgoing(panel->shared,
                       static_cast<link::ChangeRequest>(
                           static_cast<size_t>(link::ChangeRequest::kBurnerMode1) - h),
                       {&b, 1});
    return b;
  };
  // Requests for #1, #3 and #5. This count is what shows that #3 was sent, since its value of 0x00
  // would also be read if nothing had been written.
  EXPECT_EQ(PendingRequests(), 3);
  EXPECT_EQ(sent(0), 0x05) << "bit 2 survives";
  EXPECT_EQ(sent(2), 0x00);
  EXPECT_EQ(sent(4), 0x03);
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kBurnerMode4))
      << "a mode without a box is left as the dryer holds it";
}

TEST_F(ServiceDialogsTest, AllAutoMarksEveryHeaterAndSendsTheChangedOnes) {
  // Because of the reverse order the value 3 goes to heaters #4 to #6, which are on auto already,
  // and the value 2 to #1 to #3.
  for (size_t h = 0; h < 6; ++h)
    panel->shared.image.Set(link::status::kBurnerModes + h, h < 3 ? 3 : 2);
  auto d = Open(link::DialogId::kBurnerMode);
  d->sendCommand(setup::kAllAuto);
  d->sendCommand(setup::kBurnerModeAccept);
  EXPECT_EQ(PendingRequests(), 3) << "the three that held the value 2";
}

TEST_F(ServiceDialogsTest, QuestionsLeftWithNoOrCancelSendNothing) {
  auto& shared = panel->shared;
  // The first round leaves by No and the second by Cancel. The dialogs are never shown, as a
  // command works on a hidden one too.
  for (int leave : {0, 1}) {
    AirSwitchQuestionDialog air(&main(), shared, panel->texts);
    air.sendCommand(leave ? kAirSwitchCancel : kAirSwitchNo);
    SensorShutdownQuestionDialog sensor(&main(), shared, panel->texts);
    sensor.sendCommand(leave ? kSensorShutdownCancel : kSensorShutdownNo);
    PanelKeysQuestionDialog keys(&main(), shared, panel->texts);
    keys.sendCommand(leave ? kPanelKeysCancel : kPanelKeysNo);
  }
  EXPECT_EQ(PendingRequests(), 0);
  // The panel keys are a flag in the shared data and not a change request, so the count above
  // would miss a change to it.
  EXPECT_EQ(shared.meterRoll.panelKeys.load(), 0);
}

// Two fan/heaters fitted: only #1 and #2 change, and only bit 2 of their bytes.
TEST_F(ServiceDialogsTest, AirSwitchTestingOffTakesTwoYesesAndChangesOnlyTheFittedHeaters) {
  auto& shared = panel->shared;
  // The index counts from 0, so 1 means two heaters. The bytes of the unfitted heaters are filled
  // as well, so a dialog that ignored the count would raise six requests instead of two.
  shared.image.Set(link::status::kFanHeaterCountIndex, 1);
  for (size_t h = 0; h < 6; ++h) shared.image.Set(rules::BurnerModeOffset(h), 0x03);
  AirSwitchQuestionDialog question(&main(), shared, panel->texts);
  question.show();
  EXPECT_EQ(TextOf(question, kAirSwitchLine), "Turn off air switch testing?");
  question.sendCommand(kAirSwitchYes);
  EXPECT_EQ(TextOf(question, kAirSwitchLine), "Are you sure? Press Yes again.");
  EXPECT_EQ(PendingRequests(), 0);
  question.sendCommand(kAirSwitchYes);
  EXPECT_FALSE(question.isVisible());
  EXPECT_EQ(PendingRequests(), 2);
  // 0x03 with bit 2 added is 0x07: a set bit means testing is off, and the mode in the low bits is
  // kept.
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerMode1), 0x07);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerMode2), 0x07);

  // The dryer reports it off: one Yes turns it on again.
  for (link::ChangeRequest r :
       {link::ChangeRequest::kBurnerMode1, link::ChangeRequest::kBurnerMode2}) {
    // Nothing takes the requests in this test, so they are withdrawn by hand, and the image is
    // then given the values the dryer would report back.
    link::WithdrawChangeRequest(shared, r);
  }
  shared.image.Set(rules::BurnerModeOffset(0), 0x07);
  shared.image.Set(rules::BurnerModeOffset(1), 0x07);
  AirSwitchQuestionDialog again(&main(), shared, panel->texts);
  EXPECT_EQ(TextOf(again, kAirSwitchLine), "Turn air switch testing back on?");
  again.sendCommand(kAirSwitchYes);
  // Clearing bit 2 turns 0x07 back into 0x03. Switching testing on needs no second Yes, unlike
  // switching it off.
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerMode1), 0x03);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerMode2), 0x03);
  EXPECT_FALSE(link::IsChangeRequestPending(shared, link::ChangeRequest::kBurnerMode3));
}

TEST_F(ServiceDialogsTest, LockedAirSwitchTestingIsSaidAndYesChangesNothing) {
  auto& shared = panel->shared;
  // Bit 0x08 in this one flag byte is enough to lock the setting. Yes is pressed twice below
  // because two presses are what turns testing off when it is not locked.
  shared.image.Set(link::status::kFanHeaterFlags + 5, 0x08);
  AirSwitchQuestionDialog question(&main(), shared, panel->texts);
  EXPECT_EQ(TextOf(question, kAirSwitchLine), "Air switch testing cannot be changed.");
  question.sendCommand(kAirSwitchYes);
  question.sendCommand(kAirSwitchYes);
  EXPECT_EQ(PendingRequests(), 0);
}

TEST_F(ServiceDialogsTest, DiagnosticsShowsTheTestingStateFromTheBurnerModeBytes) {
  auto& shared = panel->shared;
  shared.image.Set(link::status::kFanHeaterCountIndex, 4);
  shared.image.Set(rules::BurnerModeOffset(5), 0x04);  // #6 has its testing off
  auto d = Open(link::DialogId::kDiagnostics);
  EXPECT_EQ(d->caption(), "System Diagnostics - 14");
  // The button names what a press will do, not the present state: with testing off it offers
  // ENABLE, while the box beside it shows the state.
  EXPECT_EQ(TextOf(*d, kAirSwitchTestingButton), "ENABLE Testing");
  EXPECT_TRUE(
      qobject_cast<QAbstractButton*>(d->control(kAirSwitchTestingDisabledBox))->isChecked());
  shared.image.Set(rules::BurnerModeOffset(5), 0x00);
  // A change in the image does not reach an open dialog by itself, so the refresh is called
  // directly.
  static_cast<DiagnosticsDialog*>(d.get())->Refresh();
  EXPECT_EQ(TextOf(*d, kAirSwitchTestingButton), "DISABLE Testing");
  EXPECT_EQ(PendingRequests(), 0);
}

TEST_F(ServiceDialogsTest, SensorShutdownAndPanelKeysToggle) {
  auto& shared = panel->shared;
  shared.image.Set(link::status::kMeteringRollOptions, 0x41);
  SensorShutdownQuestionDialog sensor(&main(), shared, panel->texts);
  sensor.sendCommand(kSensorShutdownYes);
  // 0x41 with bit 0x20 added gives 0x61. Sending the new bit alone would clear the options the
  // dryer already has set.
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kMeteringRollOptions), 0x61)
      << "the other bits come from the dryer";
  // Each round opens a new question, which has to read the flag again: the first Yes sets it to 1
  // and the second returns it to 0.
  for (int press = 0; press < 2; ++press) {
    PanelKeysQuestionDialog keys(&main(), shared, panel->texts);
    keys.sendCommand(kPanelKeysYes);
    EXPECT_EQ(shared.meterRoll.panelKeys.load(), press == 0 ? 1 : 0);
  }
}

TEST_F(ServiceDialogsTest, MeterRollOutputsStopAtTheirLimitsAndRunTheOutputTest) {
  auto& shared = panel->shared;
  shared.image.Set(link::status::kMeterRollMinimumOutput, 63);
  shared.image.Set(link::status::kMeterRollMaximumOutput, 166);
  auto d = Open(link::DialogId::kMeterRollOutput);
  EXPECT_EQ(TextOf(*d, kMeterRollOutputAccept), "ACCEPT");
  EXPECT_EQ(TextOf(*d, kMeterRollOutputCancel), "CANCEL");
  // The minimum stops at 64 and, further down, the maximum at 165; each starts one step away, so
  // two of the three presses must have no effect. This dialog does not wait for ACCEPT: a step
  // sends the value at once together with a test command, 2 for the minimum and 1 for the maximum.
  for (int i = 0; i < 3; ++i) d->sendCommand(kMinimumOutputUp);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kMeterRollMinimumOutput), 64);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kCalibrationCommand), 2);
  for (int i = 0; i < 3; ++i) d->sendCommand(kMaximumOutputDown);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kMeterRollMaximumOutput), 165);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kCalibrationCommand), 1);
  d->sendCommand(kMeterRollOutputDefault);
  // The outputs are parts of 255: 32 / 255 is 12.55 % and 190 / 255 is 74.51 %. The volts are a
  // tenth of the percentage, rounded to one decimal: 1.25 shows as 1.3 and 7.45 as 7.5.
  EXPECT_EQ(TextOf(*d, kMinimumPercentBox), " 12.55 %");
  EXPECT_EQ(TextOf(*d, kMinimumVoltsBox), " ~1.3 V");
  EXPECT_EQ(TextOf(*d, kMaximumPercentBox), " 74.51 %");
  EXPECT_EQ(TextOf(*d, kMaximumVoltsBox), " ~7.5 V");
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kMeterRollMinimumOutput), 32);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kMeterRollMaximumOutput), 190);
  d->sendCommand(kMeterRollOutputCancel);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kCalibrationCommand), 0) << "the test ends";
  // The 0 above would also be read if no command had been written, so the pending state is what
  // shows that the stop was sent. Leaving without having stepped sends nothing, as the opening
  // test checks.
  EXPECT_TRUE(link::IsChangeRequestPending(shared, link::ChangeRequest::kCalibrationCommand));
}

TEST_F(ServiceDialogsTest, InputPagesShowTheirBitsAndFollowTheImage) {
  auto& image = panel->shared.image;
  image.Set(link::status::kLightOutputsActivated + 1, 0x01);  // J2-08 START on
  image.Set(link::status::kLightOutputsShorted, 0x02);        // J1-02 BURNER 6 shorted
  image.Set(link::status::kSwitchInputs + 2, 0x80);           // J3-05 BURNER 6 AUTO
  image.Set(link::status::kDryerFamily, 0x20);                // third switch of the bank
  auto lights = Open(link::DialogId::kLightOutputs);
  EXPECT_TRUE(Checked(*lights, 1076));
  EXPECT_TRUE(Checked(*lights, 1046));
  EXPECT_FALSE(Checked(*lights, 1047));
  auto switches = Open(link::DialogId::kSwitchTest);
  // Control numbers belong to their own dialog: 1046 here is not the control checked under the
  // same number in the lights dialog.
  EXPECT_TRUE(Checked(*switches, 1046));
  EXPECT_TRUE(Checked(*switches, 1135));
  EXPECT_FALSE(Checked(*switches, 1045));
  EXPECT_EQ(TextOf(*switches, 1126), "EXIT");

  image.Set(link::status::kMeterRollByte, 0x11);  // START and MR PUSH BUTON
  // Repaint only marks the window; Apply then carries out the marked work. Both are needed before
  // the boxes can show the new byte, whose 0x11 is the two bits 0x10 and 0x01.
  panel->shared.windows.Repaint(link::RepaintBitOf(link::DialogId::kSwitchTest));
  panel->requests->Apply();
  EXPECT_TRUE(Checked(*switches, 1068));
  EXPECT_TRUE(Checked(*switches, 1127));
}

// The step goes to the plenum the operator chose, whenever the dialog paints.
TEST_F(ServiceDialogsTest, BurnerDifferentialStepGoesToThePlenumBeingEdited) {
  auto& shared = panel->shared;
  for (size_t i = 0; i < 6; ++i) shared.image.Set(link::status::kBurnerDifferentials + i, 3);
  auto d = Open(link::DialogId::kBurnerDifferential);
  auto* d170 = static_cast<setup::BurnerDifferentialDialog*>(d.get());
  // The step buttons stand for 1 upward, so index 4 gives a differential of 5 and index 0 gives 1.
  // With no plenum chosen yet the step goes to #1.
  d->sendCommand(setup::kDifferentialStepButtons[4]);  // before any plenum button: #1
  d->sendCommand(setup::kPlenumButtons[3]);            // #4
  d->sendCommand(setup::kDifferentialStepButtons[0]);
  d->sendCommand(setup::kPlenumButtons[5]);  // #6 chosen, nothing stepped
  // Paints while #6 is selected and the last step was 1. If painting applied the step to the
  // selected plenum, #6 would change from 3 to 1 and a third request would go out.
  d->grab();
  EXPECT_EQ(d170->differential(0), 5);
  EXPECT_EQ(d170->differential(3), 1);
  EXPECT_EQ(d170->differential(5), 3) << "a plenum only selected keeps its value";
  d->sendCommand(setup::kBurnerDifferentialAccept);
  EXPECT_EQ(PendingRequests(), 2);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerDifferential1), 5);
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kBurnerDifferential4), 1);
}

TEST_F(ServiceDialogsTest, PlenumManagerStepsWrapAndKeepBitSix) {
  auto& shared = panel->shared;
  // Bits 0 to 2 hold the step size, bits 3 to 5 the step time, and bit 7 the on state. In 0x47 the
  // size is at its last position, 7, and the time at its first, 0, so one press on each has to
  // wrap.
  shared.image.Set(link::status::kPlenumTemperatureManager, 0x47);  // bit 6, time 15, size 25
  auto d = Open(link::DialogId::kPlenumManager);
  EXPECT_EQ(TextOf(*d, setup::kStepTimeBox), "15  MIN");
  EXPECT_EQ(TextOf(*d, setup::kStepSizeBox), QString("      25 %1F").arg(QChar(0x00B0)));
  EXPECT_TRUE(Checked(*d, setup::kPlenumManagerOffMark));
  d->sendCommand(setup::kStepTimeDecrease);  // 15 -> 240
  d->sendCommand(setup::kStepSizeIncrease);  // 25 -> 1
  d->sendCommand(setup::kPlenumManagerOnOff);
  EXPECT_EQ(TextOf(*d, setup::kStepTimeBox), "240 MIN");
  EXPECT_TRUE(Checked(*d, setup::kPlenumManagerOnMark));
  d->sendCommand(setup::kPlenumManagerAccept);
  // The time is now at position 7 (0x38), the size at 0, the manager is on (0x80) and bit 6 (0x40)
  // is kept: together 0xF8.
  EXPECT_EQ(OutgoingByte(shared, link::ChangeRequest::kPlenumTemperatureManager), 0xF8);
}

TEST_F(ServiceDialogsTest, UnloadRatesShowTheBushelsPerHourTheyStandFor) {
  struct Case {
    const char* name;
    uint8_t family, lengthIndex, meterRollByte;
    int maximum, minimum;
    const char *maximumBph, *minimumBph, *note;
  };
  // At full rate the first dryer moves 3375 bushels an hour, so 80 % is 2700 and 10 % is 337.5,
  // cut to 337. The 40 ft row scales with length: 3375 x 40 / 24 = 5625, and half of it is cut to
  // 2812. The model row takes its percentage of a fixed 6400 instead. Bit 0x02 of the meter roll
  // byte selects the 4-inch rolls.
  const Case cases[] = {
      {"24 ft, 7-inch rolls", 0x80, 8, 0x00, 80, 10, "2700", "337",
       "*Based upon 24ft dryer @ 17.5 RPM."},
      {"24 ft, 4-inch rolls", 0x80, 8, 0x02, 80, 10, "2488", "311",
       "*Based upon 24ft dryer @ 17.5 RPM."},
      {"model, index 6", 0x20, 6, 0x00, 80, 10, "5120", "640", "*Based upon 6400 BPH capacity."},
      {"40 ft", 0x80, 14, 0x00, 50, 0, "2812", "0", "*Based upon 40ft dryer @ 17.5 RPM."},
  };
  for (const Case& c : cases) {
    // The panel is shared by the rows, so each one writes all five inputs and nothing is carried
    // over from the row before.
    auto& image = panel->shared.image;
    image.Set(link::status::kDryerFamily, c.family);
    image.Set(link::status::kDryerLengthIndex, c.lengthIndex);
    image.Set(link::status::kMeterRollByte, c.meterRollByte);
    image.SetU16HighFirst(link::status::kMaximumUnloadRate, static_cast<uint16_t>(c.maximum));
    image.SetU16HighFirst(link::status::kMinimumUnloadRate, static_cast<uint16_t>(c.minimum));
    auto d = Open(link::DialogId::kUnloadParameters);
    EXPECT_EQ(TextOf(*d, setup::kMaximumBphBox), c.maximumBph) << c.name;
    EXPECT_EQ(TextOf(*d, setup::kMinimumBphBox), c.minimumBph) << c.name;
    EXPECT_EQ(TextOf(*d, 1302), c.note) << c.name;
  }
}

TEST_F(ServiceDialogsTest, EqualUnloadRatesWarnOnceWhileSteppingAndAgainOnAccept) {
  auto& image = panel->shared.image;
  image.SetU16HighFirst(link::status::kMaximumUnloadRate, 12);
  image.SetU16HighFirst(link::status::kMinimumUnloadRate, 10);
  platform::MessageBoxScript boxes;
  auto d = Open(link::DialogId::kUnloadParameters);
  // 12 goes to 11, still above the minimum of 10, so no box yet. The next press makes them equal
  // and brings the first one.
  d->sendCommand(setup::kMaximumRateDecrease);
  EXPECT_EQ(boxes.shown().size(), 0u);
  boxes.Answer(platform::BoxAnswer::kNo);
  d->sendCommand(setup::kMaximumRateDecrease);  // 10 = 10
  d->sendCommand(setup::kMinimumRateIncrease);  // 11 > 10: the warning was shown already
  EXPECT_EQ(boxes.shown().size(), 1u);
  boxes.Answer(platform::BoxAnswer::kNo);
  // ACCEPT asks again although the warning was already shown while stepping. No closes the dialog
  // and drops the edits, so the image still holds 12 and 10 for the next dialog.
  d->sendCommand(setup::kUnloadParametersAccept);
  EXPECT_EQ(boxes.shown().size(), 2u);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(PendingRequests(), 0) << "No sends nothing";

  auto again = Open(link::DialogId::kUnloadParameters);  // 12 and 10 from the dryer
  again->sendCommand(setup::kMaximumRateDecrease);
  again->sendCommand(setup::kMaximumRateDecrease);
  // Queued just before ACCEPT, so that it answers the box ACCEPT raises. Yes sends a maximum of 80
  // rather than the 10 that was stepped to.
  boxes.Answer(platform::BoxAnswer::kYes);
  again->sendCommand(setup::kUnloadParametersAccept);
  uint8_t bytes[2] = {};
  link::ReadOutgoing(panel->shared, link::ChangeRequest::kMaximumUnloadRate, bytes);
  EXPECT_EQ(bytes[0] << 8 | bytes[1], 80);
  EXPECT_EQ(PendingRequests(), 1);
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kMinimumUnloadRate))
      << "the minimum was 10 already";
}

}  // namespace
}  // namespace kelvor::service
