// The setup menus' rows: which entries each dryer is offered, and where a press of each leads.
#include <gtest/gtest.h>

#include <QTimer>
#include <set>

#include "panel/app/command_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "panel/setup/setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

namespace status = link::status;
using kit::PanelWindow;
using SetupMenu = setup::SetupSelectionWindow;
using Extended = setup::ExtendedSetupSelectionWindow;

// Puts dryer option bytes straight into the panel's shared status image, with no dryer connected,
// and checks how the two setup menus react. Row visibility is compared after a one-second tick,
// which brings the rows in line with the new bytes. Presses are tried without a tick, so they
// depend on the bytes at the moment of the press and not on what the menu last showed. A dialog
// that a press opens is identified by its resource number and its parent window, then closed so
// that the next case can run.
struct DryerOptions {
  // The tables below fill these by position, so the order matters: {0, 0x20, 0x40, 0x06} is drying
  // mode 0, family 0x20, auto-start options 0x40 and meter roll byte 0x06.
  uint8_t dryingMode, family, autoStartOptions, meterRoll;
};

class MenuRowsTest : public kelvor::testing::PanelFixture {
 protected:
  kit::MenuWindow& menu(PanelWindow w) { return *main().windowAs<kit::MenuWindow>(w); }
  // All four bytes are written each time, so nothing is carried over from the previous case.
  void SetDryer(const DryerOptions& o) {
    link::SharedBytes& image = panel->shared.image;
    image.Set(status::kDryingMode, o.dryingMode);
    image.Set(status::kDryerFamily, o.family);
    image.Set(status::kAutoStartOptions, o.autoStartOptions);
    image.Set(status::kMeterRollByte, o.meterRoll);
  }
  // The buttons of the menu's rows `first`..`last` that the operator does not see.
  std::set<int> Hidden(PanelWindow w, int first, int last) {
    std::set<int> hidden;
    for (int command = first; command <= last; ++command) {
      platform::BitmapButton* b = menu(w).button(command);
      EXPECT_NE(b, nullptr) << "row " << command;
      // isVisibleTo asks whether the button would show if its menu were open. The extended menu is
      // checked while closed, where isVisible() would report each of its buttons as hidden.
      if (b && !b->isVisibleTo(&menu(w))) hidden.insert(command);
    }
    return hidden;
  }
  // The dialog a press of `button` opens (closed again at once) and the window it opens over;
  // 0 when none opens.
  std::pair<int, QWidget*> DialogOfPress(PanelWindow w, int button) {
    std::pair<int, QWidget*> opened{0, nullptr};
    // Queued before the click, because a press that opens a modal dialog does not return until
    // that dialog is closed. Anything other than a CeDialog, or no modal window at all, leaves the
    // result at 0 and null.
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<platform::CeDialog*>(QApplication::activeModalWidget())) {
        // Number and parent are read before reject(), while the dialog is certain to exist.
        opened = {dialog->resource(), dialog->parentWidget()};
        dialog->reject();
      }
    });
    menu(w).button(button)->click();
    // If the press opened nothing, the queued check has not run yet. It must run here, since it
    // refers to the local `opened`, which is gone after the return.
    QApplication::processEvents();
    return opened;
  }
};

TEST_F(MenuRowsTest, EachRowIsShownExactlyUnderItsCondition) {
  using S = SetupMenu;
  using E = Extended;
  struct Case {
    const char* dryer;
    DryerOptions options;
    // These sets are exact: a row left out of them is expected to be visible.
    std::set<int> setupHidden, extendedHidden;
  };
  // In the meter roll byte, 0x06 is 0x04 for the data logger plus 0x02 for the roll reverse row,
  // so 0x02 alone hides the logger. Family 0x20 hides the auto-start and roll reverse rows even
  // though their bits are set.
  const Case cases[] = {
      {"continuous flow with everything fitted",
       {0, 0x00, 0x40, 0x06},
       {},
       {E::kClearBatchCountButton}},
      {"staged batch: no auto-start, a batch count",
       {1, 0x00, 0x40, 0x06},
       {S::kAutoStartButton},
       {}},
      {"no auto-start fitted",
       {0, 0x00, 0x00, 0x06},
       {S::kAutoStartButton},
       {E::kClearBatchCountButton}},
      {"no data logger",
       {0, 0x00, 0x40, 0x02},
       {},
       {E::kClearBatchCountButton, E::kDataLoggerButton}},
      {"no four-inch rolls",
       {0, 0x00, 0x40, 0x04},
       {},
       {E::kClearBatchCountButton, E::kMeteringRollReverseButton}},
      {"a family described by model (towers)",
       {0, 0x20, 0x40, 0x06},
       {S::kAutoStartButton, S::kBurnerModeButton},
       {E::kClearBatchCountButton, E::kMeteringRollReverseButton}},
      {"batch, nothing fitted",
       {2, 0x00, 0x00, 0x00},
       {S::kAutoStartButton},
       {E::kDataLoggerButton, E::kMeteringRollReverseButton}},
  };
  main().Command(kCommandSetup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dryer);
    SetDryer(c.options);
    // Without the tick the rows could still be those of the previous case.
    ticks().Tick1s();
    EXPECT_EQ(Hidden(PanelWindow::kSetupSelection, S::kDryingModeButton, S::kExitButton),
              c.setupHidden);
    EXPECT_EQ(Hidden(PanelWindow::kExtendedSetupSelection, E::kDiagnosticsButton, E::kExitButton),
              c.extendedHidden);
  }
}

TEST_F(MenuRowsTest, APressOpensTheRowsDialogOverItsWindow) {
  using S = SetupMenu;
  using E = Extended;
  constexpr PanelWindow kSetup = PanelWindow::kSetupSelection;
  constexpr PanelWindow kExtended = PanelWindow::kExtendedSetupSelection;
  // `over` is separate from `menu` because the two can differ: diagnostics is pressed in the
  // extended menu but opens over the setup menu.
  struct Case {
    PanelWindow menu;
    int button;
    DryerOptions options;
    int dialog;
    PanelWindow over;
  };
  const DryerOptions flow{0, 0x00, 0x40, 0x06};
  // Differs from `flow` only in the drying mode. That alone turns the moisture control dialog from
  // 515 into 516, and the clear batch count row is offered only outside mode 0.
  const DryerOptions batch{1, 0x00, 0x40, 0x06};
  const Case cases[] = {
      {kSetup, S::kDryingModeButton, flow, 512, kSetup},
      {kSetup, S::kMoistureControlButton, flow, 515, kSetup},
      {kSetup, S::kMoistureControlButton, batch, 516, kSetup},
      {kSetup, S::kUnloadButton, flow, 513, kSetup},
      {kSetup, S::kTemperatureManagerButton, flow, 514, kSetup},
      {kSetup, S::kBurnerModeButton, flow, 177, kSetup},
      {kSetup, S::kCalibrateMoistureButton, flow, 223, kSetup},
      {kExtended, E::kDiagnosticsButton, flow, 168, kSetup},
      {kExtended, E::kBurnerDifferentialButton, flow, 170, kExtended},
      {kExtended, E::kMeteringRollReverseButton, flow, 598, kExtended},
      {kExtended, E::kBushelsCalibrationButton, flow, 226, kExtended},
      {kExtended, E::kDateTimeButton, flow, 199, kExtended},
      {kExtended, E::kTemperatureScaleButton, flow, 597, kExtended},
      {kExtended, E::kDryerModelButton, flow, 164, kExtended},
      {kExtended, E::kDataLoggerButton, flow, 258, kExtended},
      {kExtended, E::kUserDefaultsButton, flow, 479, kExtended},
      {kExtended, E::kClearBatchCountButton, batch, 599, kExtended},
      {kExtended, E::kLanguageButton, flow, 615, kExtended},
  };
  platform::MessageBoxScript boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dialog " << c.dialog);
    SetDryer(c.options);
    const auto [dialog, over] = DialogOfPress(c.menu, c.button);
    EXPECT_EQ(dialog, c.dialog);
    EXPECT_EQ(over, window(c.over));
  }
}

// A press that reaches a row the dryer does not offer (its button was hidden a moment ago)
// opens nothing.
TEST_F(MenuRowsTest, ARowTheDryerDoesNotOfferOpensNothing) {
  // In each case one byte withdraws the row: family 0x20 for burner mode, drying mode 0 for the
  // batch count, and a meter roll byte without 0x04 for the data logger.
  struct Case {
    PanelWindow menu;
    int button;
    DryerOptions options;
  };
  const Case cases[] = {
      {PanelWindow::kSetupSelection, SetupMenu::kBurnerModeButton, {0, 0x20, 0x40, 0x06}},
      {PanelWindow::kExtendedSetupSelection, Extended::kClearBatchCountButton, {0, 0, 0x40, 0x06}},
      {PanelWindow::kExtendedSetupSelection, Extended::kDataLoggerButton, {0, 0, 0x40, 0x02}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "button " << c.button);
    SetDryer(c.options);
    EXPECT_EQ(DialogOfPress(c.menu, c.button).first, 0);
  }
}

}  // namespace
}  // namespace kelvor::app
