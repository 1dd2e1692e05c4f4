/*
 * Checks what each button of the view selection window sends to the dryer, stores and shows. SetUp
 * starts a panel, fills the options byte in the shared image and opens the selection. A button
 * hides the selection again, so a test that presses a second one first repeats the view command.
 * Results are read from the outgoing change request, the registry file, the visible windows and
 * the message boxes raised.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>

#include "logs/views_fixture.h"
#include "panel/logs/view_selection_window.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"

namespace kelvor::logs {
namespace {

using kit::PanelWindow;
using link::ChangeRequest;

class ViewSelectionTest : public testing::ViewsFixture {
 protected:
  // The options byte is set after StartWithSettings, since that call replaces the panel and its
  // shared image. 0x83 is 0x80 for SI units plus the one-shot bits 0x02 and 0x01.
  void SetUp() override {
    ViewsFixture::SetUp();
    StartWithSettings();
    // SI units and the two one-shot command bits as the image holds them.
    panel->shared.image.Set(link::status::kPanelOptions, 0x83);
    main().Command(app::kCommandView);
    Settle();
  }
  ViewSelectionWindow& selection() {
    return *main().windowAs<ViewSelectionWindow>(PanelWindow::kViewSelection);
  }
  // Reads the byte waiting to be sent, which differs from the image: the image still holds what
  // SetUp put there.
  uint8_t OutgoingOptions() {
    uint8_t b = 0;
    link::ReadOutgoing(panel->shared, ChangeRequest::kPanelOptions, {&b, 1});
    return b;
  }
  platform::MessageBoxScript boxes;
};

TEST_F(ViewSelectionTest, GraphViewSendsBitSixOverTheDryersOptionsAndShowsTheGraph) {
  ASSERT_TRUE(visible(PanelWindow::kViewSelection));
  selection().button(ViewButton::kGraph)->click();
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kPanelOptions));
  // From 0x83 the one-shot bits drop out, leaving 0x80, and the graph bit 0x40 makes 0xC0. The
  // chart button later sends the same byte without bit 6, 0x80.
  EXPECT_EQ(OutgoingOptions(), 0xC0);  // SI units kept, one-shot bits clear
  EXPECT_TRUE(visible(PanelWindow::kGraph));
  EXPECT_FALSE(visible(PanelWindow::kAverageValues));
  EXPECT_FALSE(visible(PanelWindow::kCustomView));
  EXPECT_FALSE(visible(PanelWindow::kViewSelection));
  EXPECT_EQ(Stored(logging::kScreenViewSelection), 1);

  main().Command(app::kCommandView);
  selection().button(ViewButton::kChart)->click();
  EXPECT_EQ(OutgoingOptions(), 0x80);
  EXPECT_TRUE(visible(PanelWindow::kAverageValues));
  EXPECT_FALSE(visible(PanelWindow::kGraph));
  EXPECT_EQ(Stored(logging::kScreenViewSelection), 0);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ViewSelectionTest, InBatchDryingTheChoiceIsSentButTheWindowsStay) {
  panel->shared.image.Set(link::status::kDryingMode, 1);
  selection().button(ViewButton::kGraph)->click();
  EXPECT_EQ(OutgoingOptions(), 0xC0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Graph is not available in Batch Drying.");
  EXPECT_EQ(boxes.shown()[0].caption, " REQUESTED FUNCTION NOT PERMITTED");
  EXPECT_FALSE(visible(PanelWindow::kGraph));
  // Nothing was stored under this name before the click, so an empty result proves that the
  // refused choice was not saved.
  EXPECT_FALSE(Stored(logging::kScreenViewSelection).has_value());
}

TEST_F(ViewSelectionTest, ManualsOpenInTheShellOrSayWhyNot) {
  root.MakeFolder("Hard Disk/manuals");
  ::setenv("KELVOR_SHELL", "/bin/true", 1);
  // /bin/true exits with success whatever its arguments, so the launch works without opening a
  // real shell; the second path does not exist, so that launch fails.
  selection().button(ViewButton::kManuals)->click();
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_FALSE(visible(PanelWindow::kViewSelection));

  ::setenv("KELVOR_SHELL", "/nonexistent/kelvor-shell", 1);
  main().Command(app::kCommandView);
  selection().button(ViewButton::kManuals)->click();
  ::unsetenv("KELVOR_SHELL");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, " Could not execute Explorer Program!");
  EXPECT_FALSE(visible(PanelWindow::kViewSelection));
}

TEST_F(ViewSelectionTest, HistoryAndExitHideTheSelection) {
  // The history window runs modally: it is closed as soon as it shows.
  bool historyShown = false;
  // The click on the history button returns only when the modal window closes, so the closing must
  // come from a timer that runs in its event loop. At interval 0 it fires on each pass and does
  // nothing until the dialog is open.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (platform::CeDialog* history = platform::CeDialog::OpenDialog(197)) {
      historyShown = true;
      history->reject();
    }
  });
  closer.start(0);
  selection().button(ViewButton::kHistory)->click();
  closer.stop();
  EXPECT_TRUE(historyShown);
  EXPECT_FALSE(visible(PanelWindow::kViewSelection));
  main().Command(app::kCommandView);
  selection().button(ViewButton::kExit)->click();
  EXPECT_FALSE(visible(PanelWindow::kViewSelection));
  EXPECT_EQ(selection().caption(), "  VIEW SELECTION WINDOW - 04");
}

}  // namespace
}  // namespace kelvor::logs
