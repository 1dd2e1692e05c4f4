// The dryer hardware setup on a running panel: what it shows for each dryer family, what its
// SELECT buttons and boxes do, and the change requests ACCEPT/EXIT leaves for the link, down to
// the bytes the simulated dryer receives.
#include "panel/setup/dryer_hardware_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <set>
#include <sstream>

#include "common/crc16.h"
#include "panel/app/command_ids.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/window_request_pump.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_decoder.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/cycled_sampler_question.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "panel/setup/setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "support/panel_fixture.h"
#include "support/panel_on_sim.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using Bytes = std::vector<uint8_t>;
using Image = std::vector<std::pair<size_t, uint8_t>>;

// The items of a change request frame: code page, code, length, data.
std::vector<Bytes> ItemsOf(const uint8_t* frame) {
  // Byte 1 counts the items and the first one starts at byte 2. The walk relies on that count and
  // on the length byte inside the items, so the frame must be a whole change request; a poll must
  // be filtered out before it gets here.
  std::vector<Bytes> items;
  size_t pos = 2;
  for (int i = 0; i < frame[1]; ++i) {
    // Three head bytes plus the data length. For 00 05 01 02 at byte 2 the length byte is 1, so
    // the item takes 4 bytes and the next one starts at byte 6.
    const size_t size = 3 + frame[pos + 2];
    items.emplace_back(frame + pos, frame + pos + size);
    pos += size;
  }
  return items;
}

std::string Show(const std::vector<Bytes>& items) {
  std::ostringstream out;
  for (const Bytes& item : items) {
    out << "[";
    // Without int() a uint8_t would print as a character instead of a number.
    for (uint8_t b : item) out << " " << std::hex << int(b);
    out << " ]";
  }
  return out.str();
}

// The tests write the dryer's bytes straight into the shared image, open the dialog on them, press
// its buttons with sendCommand and then read which change requests were left. A request that is
// still raised carries over to the next case of a loop, hence WithdrawAll.
class DryerHardwareTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    StartInEnglish();
  }
  // A dryer of the family described by length: one module, one fan/heater, natural gas, 14 ft,
  // sampler options and auto-start state with other bits set, dual plenum temperature mode on.
  void SetImage(const Image& changes) {
    // The changes are written after the base, so they win where both name an offset. Because the
    // base is written again on each call, a case in a loop does not inherit these bytes from the
    // case before it; a byte outside the base does stay.
    link::SharedBytes& image = panel->shared.image;
    const Image base = {{status::kDryerFamily, 0x80},      {status::kModuleCountIndex, 0},
                        {status::kFanHeaterCountIndex, 0}, {status::kFuelIndex, 1},
                        {status::kLoadSystemIndex, 0},     {status::kDryerLengthIndex, 3},
                        {status::kSamplerOptions, 0x05},   {status::kAutoStartState, 0x01},
                        {status::kDualMode, 0x03},         {status::kMeterRollByte, 0}};
    for (const auto& [offset, value] : base) image.Set(offset, value);
    for (const auto& [offset, value] : changes) image.Set(offset, value);
  }
  std::unique_ptr<platform::CeDialog> Open() {
    // Made through the registry's entry and shown without a modal loop, so the test goes on while
    // the dialog is open. The caller owns it.
    auto dialog = app::FindDialog(link::DialogId::kDryerHardware)->make(&main(), main().context());
    dialog->show();
    return dialog;
  }
  // What the next change request frame would carry, in frame order; the requests stay raised.
  std::vector<Bytes> PendingItems() {
    // An empty result means that no request is pending, which is how the tests check that a dialog
    // sends nothing.
    uint8_t send[link::kSendBufferLength] = {};
    if (!link::BuildChangeRequestFrame(send, panel->shared)) return {};
    return ItemsOf(send);
  }
  void WithdrawAll() {
    // PendingItems leaves requests raised, so without this a case would also see the items of the
    // case before it.
    for (size_t id = 0; id < link::kChangeRequestCount; ++id) {
      link::WithdrawChangeRequest(panel->shared, link::ChangeRequest(id));
    }
  }
  static bool Checked(platform::CeDialog& d, int id) {
    // The id must name a button, as the result of the cast is used directly.
    return qobject_cast<QAbstractButton*>(d.control(id))->isChecked();
  }
  static QString Text(platform::CeDialog& d, int id) {
    QWidget* w = d.control(id);
    // A group box is no QAbstractButton and keeps its caption in title(), so it needs its own
    // branch. Ids of other widgets must name a button.
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return qobject_cast<QAbstractButton*>(w)->text();
  }
  // isVisibleTo asks whether the control would show with the dialog on screen, so what counts is
  // whether the control itself was hidden.
  static bool Shown(platform::CeDialog& d, int id) { return d.control(id)->isVisibleTo(&d); }
  template <size_t N>
  static int MarkedOf(platform::CeDialog& d, const std::array<int, N>& radios) {
    // Goes from -1 to the first index found, then to -2 at the second, where it stays. Radios 1
    // and 3 checked give -1, 1, -2, so a group with two marks cannot pass as one with a single
    // mark.
    int marked = -1;
    for (size_t i = 0; i < N; ++i) {
      if (Checked(d, radios[i])) marked = marked == -1 ? static_cast<int>(i) : -2;
    }
    return marked;  // -1 none, -2 more than one
  }
};

TEST_F(DryerHardwareTest, AcceptSendsExactlyTheItemsTheOperatorChanged) {
  // Fuel starts at index 1, so one SELECT gives 2 and four go 2, 3, 0, 1, back to the dryer's
  // value, which leaves nothing to send. An accepted fan/heater count above One also clears bit 1
  // of the dual mode, 0x03 to 0x01, even when the operator pressed nothing; index 9 is outside the
  // table and leaves the mode alone.
  struct Case {
    const char* what;
    // Changes over the base image of SetImage, not a full image.
    Image image;
    std::vector<int> presses;
    // The whole content of the frame, compared in frame order, which is not the order of the
    // presses: after SELECT modules the fan/heater item 0x03 comes before the module item 0x04.
    std::vector<Bytes> items;
  } cases[] = {
      {"nothing changed, one fan/heater: nothing", {}, {}, {}},
      {"nothing changed, two fan/heaters: only the dual plenum mode cleared",
       {{status::kFanHeaterCountIndex, 1}},
       {},
       {{0x01, 0x01, 1, 0x01}}},
      {"fuel", {}, {kSelectFuel}, {{0x00, 0x05, 1, 2}}},
      {"fuel round its table and back: nothing",
       {},
       {kSelectFuel, kSelectFuel, kSelectFuel, kSelectFuel},
       {}},
      {"load system", {}, {kSelectLoadSystem, kSelectLoadSystem}, {{0x00, 0x06, 1, 2}}},
      {"length, and the sampler options as they stand",
       {},
       {kSelectLength},
       {{0x00, 0x07, 1, 4}, {0x01, 0x25, 1, 0x05}}},
      {"modules Two, fan/heaters One: SELECT modules gives Three and Four",
       {{status::kModuleCountIndex, 1}},
       {kSelectModules},
       {{0x00, 0x03, 1, 3}, {0x00, 0x04, 1, 2}, {0x01, 0x01, 1, 0x01}}},
      {"fan/heaters One to Two",
       {},
       {kSelectFanHeaters},
       {{0x00, 0x03, 1, 1}, {0x01, 0x01, 1, 0x01}}},
      {"family by model: One to Three",
       {{status::kDryerFamily, 0x20}},
       {kSelectFanHeaters},
       {{0x00, 0x03, 1, 2}, {0x01, 0x01, 1, 0x01}}},
      {"grain inverter fitted: bit 7, the other bits as the dryer holds them",
       {},
       {kGrainInverterBox},
       {{0x01, 0x17, 1, 0x81}}},
      {"grain inverter pressed twice: nothing", {}, {kGrainInverterBox, kGrainInverterBox}, {}},
      {"cycled sampler switched off, no question asked",
       {{status::kSamplerOptions, 0x85}},
       {kCycledSamplerBox},
       {{0x01, 0x25, 1, 0x05}}},
      {"values outside the tables are not sent back",
       {{status::kDryerLengthIndex, 17}, {status::kFuelIndex, 9}, {status::kLoadSystemIndex, 5}},
       {},
       {}},
      {"SELECT from a length outside the table starts at the first",
       {{status::kDryerLengthIndex, 17}},
       {kSelectLength},
       {{0x00, 0x07, 1, 0}, {0x01, 0x25, 1, 0x05}}},
      {"a fan/heater count outside the table clears no dual plenum mode",
       {{status::kFanHeaterCountIndex, 9}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    // Has to come before the dialog opens and is accepted, since the last round's requests are
    // still raised.
    WithdrawAll();
    SetImage(c.image);
    // Cleared so that the 1 expected below comes from this ACCEPT/EXIT and not from an earlier
    // case.
    state().delayedRedraw.request = 0;
    auto d = Open();
    for (int id : c.presses) d->sendCommand(id);
    d->sendCommand(kHardwareAccept);
    EXPECT_FALSE(d->isVisible()) << c.what;
    // The redraw is asked for even in the cases that send nothing.
    EXPECT_EQ(state().delayedRedraw.request, 1) << c.what;
    EXPECT_EQ(state().delayedRedraw.countdown, kit::kDelayedRedrawTicks) << c.what;
    const std::vector<Bytes> items = PendingItems();
    EXPECT_EQ(items, c.items) << c.what << ": " << Show(items);
  }
}

TEST_F(DryerHardwareTest, TheExtendedSetupMenuOpensItOverItself) {
  // With two fan/heaters ACCEPT/EXIT has the dual plenum mode to clear. That gives the test one
  // pending item, which shows at the end that the dialog was really accepted.
  SetImage({{status::kFanHeaterCountIndex, 1}});
  main().Command(app::kCommandSetup);
  main()
      .windowAs<setup::SetupSelectionWindow>(kit::PanelWindow::kSetupSelection)
      ->button(setup::SetupSelectionWindow::kExtendedSetupButton)
      ->click();
  auto* extended = main().windowAs<setup::ExtendedSetupSelectionWindow>(
      kit::PanelWindow::kExtendedSetupSelection);
  QWidget* parent = nullptr;
  // Queued before the click, because the click runs the dialog modally and returns when it closes.
  // The timer fires inside that loop and is what closes the dialog.
  QTimer::singleShot(0, [&] {
    platform::CeDialog* d = platform::CeDialog::OpenDialog(link::DialogId::kDryerHardware);
    ASSERT_NE(d, nullptr);
    // Noted while the dialog is open; after the click it can no longer be asked.
    parent = d->parentWidget();
    d->sendCommand(kHardwareAccept);
  });
  extended->button(setup::ExtendedSetupSelectionWindow::kDryerModelButton)->click();
  EXPECT_EQ(parent, extended);
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kDryerHardware), nullptr);
  EXPECT_TRUE(extended->isVisible());
  EXPECT_EQ(PendingItems(), (std::vector<Bytes>{{0x01, 0x01, 1, 0x01}}));
}

TEST_F(DryerHardwareTest, FamilyDescribedByLengthShowsEveryChoice) {
  // Index 1 is two modules and index 2 three fan/heaters. Bit 1 of the meter roll byte stands for
  // the four inch roll, and bit 7 of the auto-start byte for the grain inverter, next to the state
  // in its low bits.
  SetImage({{status::kModuleCountIndex, 1},
            {status::kFanHeaterCountIndex, 2},
            {status::kMeterRollByte, 0x02},
            {status::kAutoStartState, 0x81}});
  auto d = Open();
  EXPECT_EQ(d->caption(), "DRYER HARDWARE SETUP - 05");
  EXPECT_EQ(Text(*d, kHardwareLengthGroup), "DRYER LENGTH");
  // The steps are not even: index 10 is 28 ft and index 11 is 34 ft, so a length cannot be worked
  // out from its index. Index 3 of the base image is 14 ft.
  const char* lengths[] = {"8 ft",  "10 ft", "12 ft", "14 ft", "16 ft", "18 ft", "20 ft", "22 ft",
                           "24 ft", "26 ft", "28 ft", "34 ft", "36 ft", "38 ft", "40 ft"};
  for (size_t i = 0; i < kLengthRadios.size(); ++i) {
    EXPECT_EQ(Text(*d, kLengthRadios[i]), lengths[i]);
    EXPECT_TRUE(Shown(*d, kLengthRadios[i]));
  }
  for (int id : {kHardwareModulesGroup, kHardwareLoadSystemGroup, kHardwareMeterRollGroup,
                 kSelectModules, kSelectLoadSystem, kFanHeaterRadios[1], kFanHeaterRadios[3],
                 kFanHeaterRadios[4], kGrainInverterBox}) {
    EXPECT_TRUE(Shown(*d, id)) << id;
  }
  EXPECT_EQ(Text(*d, kSelectFuel), "SELECT");
  EXPECT_EQ(Text(*d, kHardwareAccept), "ACCEPT / EXIT");
  EXPECT_EQ(MarkedOf(*d, kModuleRadios), 1);
  EXPECT_EQ(MarkedOf(*d, kFanHeaterRadios), 2);
  EXPECT_EQ(MarkedOf(*d, kFuelRadios), 1);
  EXPECT_EQ(MarkedOf(*d, kLoadSystemRadios), 0);
  EXPECT_EQ(MarkedOf(*d, kLengthRadios), 3);
  // Two modules: Three and Four only.
  const bool enabled[] = {false, false, true, true, false};
  for (size_t i = 0; i < kFanHeaterRadios.size(); ++i) {
    EXPECT_EQ(d->control(kFanHeaterRadios[i])->isEnabled(), enabled[i]) << i;
  }
  EXPECT_TRUE(Checked(*d, kFourInchRadio));
  EXPECT_FALSE(Checked(*d, kSevenInchRadio));
  EXPECT_TRUE(Checked(*d, kGrainInverterBox));
  EXPECT_EQ(Text(*d, kGrainInverterBox), "Grain Inverter Present");
  // The base sampler options 0x05 have bit 7 clear, which shows as disabled.
  EXPECT_FALSE(Checked(*d, kCycledSamplerBox));
  EXPECT_EQ(Text(*d, kCycledSamplerBox), "Cycled Sampler Disabled");

  // SELECT modules to Three: Four and Six enabled, Four marked.
  d->sendCommand(kSelectModules);
  // Modules go from index 1 to 2. Three fan/heaters is no choice for three modules, so the mark
  // moves on to Four, index 3, without a press on SELECT fan/heaters.
  EXPECT_EQ(MarkedOf(*d, kModuleRadios), 2);
  EXPECT_EQ(MarkedOf(*d, kFanHeaterRadios), 3);
  EXPECT_TRUE(d->control(kFanHeaterRadios[4])->isEnabled());
  EXPECT_FALSE(d->control(kFanHeaterRadios[2])->isEnabled());
  d->sendCommand(kGrainInverterBox);
  EXPECT_FALSE(Checked(*d, kGrainInverterBox));
  EXPECT_EQ(Text(*d, kGrainInverterBox), "No Grain Inverter");
  // The operator cannot mark a radio: only SELECT does.
  EXPECT_TRUE(d->control(kFuelRadios[3])->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(DryerHardwareTest, FamilyDescribedByModelHasOneOrThreeFanHeatersAndModelsByLength) {
  // Nothing but the family differs from the base image, so what is hidden below is hidden because
  // of it.
  SetImage({{status::kDryerFamily, 0x20}});
  auto d = Open();
  EXPECT_EQ(Text(*d, kHardwareLengthGroup), "DRYER MODEL");
  for (int id :
       {kHardwareModulesGroup, kModuleRadios[0], kModuleRadios[1], kModuleRadios[2], kSelectModules,
        kHardwareLoadSystemGroup, kLoadSystemRadios[0], kLoadSystemRadios[1], kLoadSystemRadios[2],
        kSelectLoadSystem, kFanHeaterRadios[1], kFanHeaterRadios[3], kFanHeaterRadios[4],
        kHardwareMeterRollGroup, kFourInchRadio, kSevenInchRadio, kGrainInverterBox}) {
    EXPECT_FALSE(Shown(*d, id)) << id;
  }
  for (int id : {kFanHeaterRadios[0], kFanHeaterRadios[2], kSelectFanHeaters, kSelectFuel,
                 kSelectLength, kCycledSamplerBox, kHardwareAccept}) {
    EXPECT_TRUE(Shown(*d, id)) << id;
  }
  EXPECT_EQ(Text(*d, kLengthRadios[0]), "8 ft");
  EXPECT_EQ(Text(*d, kLengthRadios[10]), "28 ft");
  // This family has eleven models, 8 ft to 28 ft. The remaining radios stay in place with dashes
  // for a name.
  for (size_t i = 11; i < kLengthRadios.size(); ++i) EXPECT_EQ(Text(*d, kLengthRadios[i]), "---");
  // From One, index 0, SELECT steps over the hidden Two to Three and then back to One: 2, 0, 2.
  const int marks[] = {2, 0, 2};
  for (int marked : marks) {
    d->sendCommand(kSelectFanHeaters);
    EXPECT_EQ(MarkedOf(*d, kFanHeaterRadios), marked);
  }
}

TEST_F(DryerHardwareTest, UnknownFamilyKeepsTheTemplateAndShowsItsByte) {
  SetImage({{status::kDryerFamily, 0x40}});
  auto d = Open();
  // The byte is shown in hexadecimal, unlike the out-of-table indexes of the next test, which are
  // decimal.
  EXPECT_EQ(Text(*d, kHardwareLengthGroup), "DRYER MODEL (0x40)");
  for (int id : {kHardwareModulesGroup, kSelectModules, kHardwareLoadSystemGroup,
                 kFanHeaterRadios[4], kHardwareMeterRollGroup, kGrainInverterBox}) {
    EXPECT_TRUE(Shown(*d, id)) << id;
  }
  EXPECT_EQ(Text(*d, kLengthRadios[0]), "8 ft");
  EXPECT_EQ(Text(*d, kLengthRadios[14]), "40 ft");
}

TEST_F(DryerHardwareTest, ValuesOutsideTheTablesShowAsNumbersWithNoRadioMarked) {
  SetImage({{status::kModuleCountIndex, 4},
            {status::kFanHeaterCountIndex, 7},
            {status::kFuelIndex, 9},
            {status::kLoadSystemIndex, 5},
            {status::kDryerLengthIndex, 17}});
  auto d = Open();
  EXPECT_EQ(Text(*d, kHardwareModulesGroup), "MODULES (4)");
  EXPECT_EQ(Text(*d, kHardwareFanHeatersGroup), "FAN/HEATERS (7)");
  EXPECT_EQ(Text(*d, kHardwareFuelGroup), "FUEL (9)");
  EXPECT_EQ(Text(*d, kHardwareLoadSystemGroup), "LOAD SYSTEM (5)");
  EXPECT_EQ(Text(*d, kHardwareLengthGroup), "DRYER LENGTH (17)");
  // -1 and not -2: no radio is marked, so a wrong value cannot be taken for a neighbouring choice.
  EXPECT_EQ(MarkedOf(*d, kModuleRadios), -1);
  EXPECT_EQ(MarkedOf(*d, kFanHeaterRadios), -1);
  EXPECT_EQ(MarkedOf(*d, kFuelRadios), -1);
  EXPECT_EQ(MarkedOf(*d, kLoadSystemRadios), -1);
  EXPECT_EQ(MarkedOf(*d, kLengthRadios), -1);
  // SELECT fuel starts at LP; the others keep their numbers.
  d->sendCommand(kSelectFuel);
  EXPECT_EQ(Text(*d, kHardwareFuelGroup), "FUEL");
  EXPECT_EQ(MarkedOf(*d, kFuelRadios), 0);
  EXPECT_EQ(Text(*d, kHardwareLengthGroup), "DRYER LENGTH (17)");
  d->sendCommand(kHardwareAccept);
  // The fuel goes out alone. The other four values are still outside their tables and were not
  // touched, and a fan/heater index of 7 clears no dual plenum mode.
  EXPECT_EQ(PendingItems(), (std::vector<Bytes>{{0x00, 0x05, 1, 0}}));
}

// A choice whose radio the family hides is named in its group's caption.
TEST_F(DryerHardwareTest, HiddenChoiceIsNamedInTheCaption) {
  // Index 1 is Two, which this family has no visible radio for.
  SetImage({{status::kDryerFamily, 0x20}, {status::kFanHeaterCountIndex, 1}});
  auto d = Open();
  EXPECT_EQ(Text(*d, kHardwareFanHeatersGroup), "FAN/HEATERS (Two)");
  // SELECT from the hidden Two lands on One, index 0, a choice with a visible radio, so the
  // caption needs no name any more.
  d->sendCommand(kSelectFanHeaters);
  EXPECT_EQ(Text(*d, kHardwareFanHeatersGroup), "FAN/HEATERS");
  EXPECT_EQ(MarkedOf(*d, kFanHeaterRadios), 0);
}

TEST_F(DryerHardwareTest, CycledSamplerQuestionAnswers) {
  // Yes sets bit 7 and No clears it, while CANCEL leaves no choice of the operator's. ACCEPT/EXIT
  // compares the choice with what the dryer holds by then, 0x85. Yes would give the same 0x85 and
  // sends nothing, No gives 0x05 and is sent.
  struct Case {
    const char* what;
    int answer;
    bool enabledAfterAnswer;
    bool enabledAfterDryerFitsOne;  // the dryer then reports a sampler of its own accord
    std::vector<Bytes> items;
  } cases[] = {
      {"Yes enables it", kCycledSamplerYes, true, true, {}},
      {"No disables it, whatever the dryer reports after",
       kCycledSamplerNo,
       false,
       false,
       {{0x01, 0x25, 1, 0x05}}},
      {"CANCEL changes nothing: the dryer's value shows", kCycledSamplerCancel, false, true, {}},
  };
  for (const Case& c : cases) {
    WithdrawAll();
    SetImage({});
    auto d = Open();
    QString question, caption;
    // The question runs modally under the command below, so its answer must be queued first. The
    // texts are copied out here because the question is closed when the command returns.
    QTimer::singleShot(0, [&] {
      platform::CeDialog* q = platform::CeDialog::OpenDialog(link::DialogId::kCycledSampler);
      ASSERT_NE(q, nullptr);
      caption = q->caption();
      question = qobject_cast<QLabel*>(q->control(kCycledSamplerLine))->text();
      qobject_cast<QPushButton*>(q->control(c.answer))->click();
    });
    d->sendCommand(kCycledSamplerBox);
    EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kCycledSampler), nullptr) << c.what;
    EXPECT_EQ(caption, "CYCLED SAMPLER") << c.what;
    EXPECT_EQ(question, "Is a cycled moisture sampler fitted?") << c.what;
    EXPECT_EQ(Checked(*d, kCycledSamplerBox), c.enabledAfterAnswer) << c.what;
    EXPECT_EQ(Text(*d, kCycledSamplerBox),
              c.enabledAfterAnswer ? "Cycled Sampler Enabled" : "Cycled Sampler Disabled")
        << c.what;
    EXPECT_TRUE(PendingItems().empty()) << c.what << ": nothing before ACCEPT/EXIT";
    // Stands in for a status frame: bit 7 is now set in the dryer's options, and the dialog is
    // told by hand to read them again.
    panel->shared.image.Set(status::kSamplerOptions, 0x85);
    d->statusChanged();
    EXPECT_EQ(Checked(*d, kCycledSamplerBox), c.enabledAfterDryerFitsOne) << c.what;
    d->sendCommand(kHardwareAccept);
    EXPECT_EQ(PendingItems(), c.items) << c.what << ": " << Show(PendingItems());
  }
}

TEST_F(DryerHardwareTest, YesToTheSamplerGoesOutWithTheOtherBitsAsTheDryerHoldsThem) {
  // The dryer's options stay at 0x05 here, so the Yes is a real change: 0x05 with bit 7 gives
  // 0x85.
  SetImage({});
  auto d = Open();
  QTimer::singleShot(0, [] {
    platform::CeDialog* q = platform::CeDialog::OpenDialog(link::DialogId::kCycledSampler);
    ASSERT_NE(q, nullptr);
    q->sendCommand(kCycledSamplerYes);
  });
  d->sendCommand(kCycledSamplerBox);
  d->sendCommand(kHardwareAccept);
  EXPECT_EQ(PendingItems(), (std::vector<Bytes>{{0x01, 0x25, 1, 0x85}}));
}

// While open the dialog shows what the dryer reports, except what the operator has changed.
TEST_F(DryerHardwareTest, FollowsTheDryerExceptWhereTheOperatorChangedIt) {
  SetImage({});
  auto d = Open();
  EXPECT_TRUE(Checked(*d, kSevenInchRadio));
  d->sendCommand(kSelectFuel);  // Vapor
  // The dryer's next status frame, decoded as the link thread does, and its repaints delivered.
  std::vector<uint8_t> frame(link::kStatusFrameLength, 0);
  // Starts from what the image already holds, so that only the three bytes set below differ. The
  // last two bytes are left for the CRC.
  for (size_t o = 0; o + 2 < frame.size(); ++o) frame[o] = panel->shared.image.Get(o);
  frame[status::kMeterRollByte] = 0x02;
  frame[status::kDryerLengthIndex] = 6;
  // The dryer reports fuel 3 against the operator's 2. The roll and the length were not touched in
  // the dialog and must follow the dryer.
  frame[status::kFuelIndex] = 3;
  // Has to follow the edits above, since the CRC covers those bytes.
  AppendFrameCrc(frame.data(), frame.size() - 2);
  link::DecodeStatusFrame(frame.data(), panel->shared);
  panel->requests->Apply();
  EXPECT_TRUE(Checked(*d, kFourInchRadio));
  EXPECT_FALSE(Checked(*d, kSevenInchRadio));
  EXPECT_EQ(MarkedOf(*d, kLengthRadios), 6);
  EXPECT_EQ(MarkedOf(*d, kFuelRadios), 2);
  d->sendCommand(kHardwareAccept);
  // The choice is compared with the newly reported 3, so the 2 is still a change and goes out.
  EXPECT_EQ(PendingItems(), (std::vector<Bytes>{{0x00, 0x05, 1, 2}}));
}

// The real panel and the simulated dryer over a pseudo-terminal: the dryer receives the
// changed items and takes them, and nothing else of the dialog's.
class DryerHardwareOnTheWire : public kelvor::testing::PanelOnSimulator {};

TEST_F(DryerHardwareOnTheWire, TheDryerTakesTheChangedFuelAndLength) {
  Connect(
      "set 225 0x80\nset module_count_index 0\nset fan_heater_count_index 0\n"
      "set fuel_index 1\nset load_system_index 0\nset dryer_length_index 3\nset 293 0x05\n");
  // Refers into the panel, so it must not be read after panel.reset() below.
  const link::SharedBytes& image = panel->shared.image;
  // The dialog is opened once the scenario's bytes have arrived; before that it would show an
  // image the dryer has not filled.
  ASSERT_TRUE(WaitForImage([&] {
    return image.Get(status::kDryerFamily) == 0x80 && image.Get(status::kDryerLengthIndex) == 3;
  }));

  auto d = app::FindDialog(link::DialogId::kDryerHardware)->make(&main(), main().context());
  d->show();
  d->sendCommand(kSelectFuel);
  d->sendCommand(kSelectLength);
  d->sendCommand(kHardwareAccept);
  // Waits for the new values in the image and for the three requests to be settled. The sampler
  // options are among them because SELECT length raises them too.
  ASSERT_TRUE(WaitForImage([&] {
    return image.Get(status::kFuelIndex) == 2 && image.Get(status::kDryerLengthIndex) == 4 &&
           !link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kFuelIndex) &&
           !link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kDryerLengthIndex) &&
           !link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kSamplerOptions);
  }));
  // Some more traffic after the changes, so that an unwanted item would have had its chance to
  // reach the trace.
  ASSERT_TRUE(WaitForRequests(4));
  // The dialog was made over the main window and its context, so it goes before the panel.
  d.reset();
  panel.reset();  // the line is quiet from here

  // Every item of every change request frame the dryer received.
  std::set<Bytes> received;
  for (const std::string& request : kelvor::testing::ReceivedRequests(tracePath_)) {
    std::istringstream hex(request);
    Bytes frame;
    // Read as unsigned, since extracting into a uint8_t would take single characters instead of
    // hexadecimal numbers.
    for (unsigned b; hex >> std::hex >> b;) frame.push_back(static_cast<uint8_t>(b));
    // Byte 0 of a change request is its own length. A poll passes that test too, 7 in 7 bytes, so
    // it is the size that drops it. A frame with one single-byte item is the shortest kept: 2 head
    // bytes, 4 of the item and 2 at the end.
    if (frame.size() < 8 || frame[0] != frame.size()) continue;  // polls and reconnects
    for (const Bytes& item : ItemsOf(frame.data())) received.insert(item);
  }
  EXPECT_TRUE(received.count({0x00, 0x05, 1, 2})) << "fuel";
  EXPECT_TRUE(received.count({0x00, 0x07, 1, 4})) << "length";
  // The sampler options that SELECT length raises are the dryer's own: the echo check usually
  // confirms them before they go out.
  received.erase({0x01, 0x25, 1, 0x05});
  EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace kelvor::setup
