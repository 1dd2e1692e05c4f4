// Which buttons the temperature window shows and what a press on each edits.

#include <gtest/gtest.h>

#include <QTimer>

#include "panel/app/command_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/temp_select_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "support/panel_fixture.h"

namespace kelvor::setpoints {
namespace {

using Shown = std::array<bool, kTempItemCount>;

Shown Items(std::initializer_list<TempItem> items) {
  Shown s{};
  for (TempItem i : items) s[i] = true;
  return s;
}

TEST(TempButtons, ByModeFansFamilyAndDualMode) {
  struct Case {
    TempLayoutInputs in;
    Shown want;
  } cases[] = {
      {{0, 0, false, false}, Items({kPlenum1, kGrainSetpoint})},
      {{0, 2, false, false}, Items({kPlenum1, kPlenum2, kPlenum3, kGrainSetpoint})},
      {{0, 4, true, false}, Items({kPlenum1, kPlenum4, kPlenum5, kPlenum6, kGrainSetpoint})},
      {{1, 2, true, false}, Items({kPlenum1, kPlenum2, kPlenum3, kGrainSetpoint})},
      {{1, 0, false, true}, Items({kPlenumHigh, kPlenumLow, kGrainHigh, kGrainLow})},
      {{1, 3, false, true},
       Items({kPlenumHigh, kPlenumLow, kPlenum2High, kPlenum2Low, kGrainHigh, kGrainLow})},
      {{0, 0, false, true}, Items({kPlenum1, kGrainSetpoint})},  // dual only in staged batch
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TempButtonsShown(c.in, Shown{}), c.want)
        << c.in.dryingMode << " " << c.in.fanHeaterIndex << " " << c.in.familyBit5 << " "
        << c.in.dualPlenum;
  }
  // Drying mode 3 keeps the plenum buttons as they were.
  const Shown before = Items({kPlenum1, kPlenum2});
  const Shown mode3 = TempButtonsShown({3, 0, false, false}, before);
  EXPECT_TRUE(mode3[kPlenum2]);
}

class TempWindow : public testing::PanelFixture {
 protected:
  TempSelectWindow& temps() {
    return *qobject_cast<TempSelectWindow*>(window(kit::PanelWindow::kTempSelect));
  }
  // Whether the press opened the temperature keypad (closed again at once).
  bool PressOpensKeypad(TempItem item) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (platform::CeDialog* d = platform::CeDialog::OpenDialog(101)) {
        opened = true;
        d->reject();
      }
    });
    temps().Press(item);
    QApplication::processEvents();
    return opened;
  }
};

TEST_F(TempWindow, DualLayoutAndHiddenItems) {
  link::SharedBytes& image = panel->shared.image;
  image.Set(link::status::kDryingMode, 1);
  image.Set(link::status::kFanHeaterCountIndex, 0);
  image.Set(link::status::kDualMode, 0x02);
  main().Command(app::kCommandTemps);
  EXPECT_TRUE(temps().button(kPlenumHigh)->isVisible());
  EXPECT_TRUE(temps().button(kPlenumLow)->isVisible());
  EXPECT_FALSE(temps().button(kPlenum1)->isVisible());
  EXPECT_FALSE(temps().button(kPlenum2High)->isVisible());
  EXPECT_TRUE(PressOpensKeypad(kPlenumHigh));
  EXPECT_FALSE(PressOpensKeypad(kPlenum2High));  // needs two fan/heaters
  EXPECT_FALSE(PressOpensKeypad(kPlenum1));      // hidden

  // The status changes: the layout follows without a paint deciding it.
  image.Set(link::status::kDryingMode, 0);
  temps().Refresh();
  EXPECT_TRUE(temps().button(kPlenum1)->isVisible());
  EXPECT_FALSE(temps().button(kPlenumHigh)->isVisible());
  EXPECT_TRUE(PressOpensKeypad(kPlenum1));
}

}  // namespace
}  // namespace kelvor::setpoints
