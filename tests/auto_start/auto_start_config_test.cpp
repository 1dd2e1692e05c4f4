// The auto-start configuration window as the operator sees it: its pages, the grain mark, the
// two moisture values, EXIT and the moisture dialogs it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "panel/auto_start/auto_start_config_window.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/moisture_setpoint.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "setpoints/moisture_page_pixels.h"
#include "support/panel_fixture.h"

namespace kelvor::setpoints {
namespace {

using link::ChangeRequest;
using Button = AutoStartConfigWindow::Button;
namespace status = link::status;

// Drives the configuration window through its own buttons and checks the drawn pixels, the visible
// controls and the change requests left in the shared link data. SetUp writes the language files
// and the EXIT picture, then starts the panel; a test that needs status values sets them before
// opening the window. A grain click changes the outgoing byte and the mark, but the request
// becomes pending only on EXIT, and then only if the choice differs from the dryer's grain. Modal
// dialogs are answered by a timer queued before the click that opens them.
const QColor kRed(255, 0, 0);

class AutoStartConfig : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    WriteStrings("EN", "EnglishStrings.txt");
    WriteStrings("DE", "GermanStrings.txt");
    WriteExitPicture();
    Start();
  }
  // EXIT's picture as the languages carry it: 159 x 41.
  void WriteExitPicture() {
    // One column and six rows short of the button, which leaves a margin for
    // ExitPictureLeavesNoGreyStrip to look at.
    QImage picture(159, 41, QImage::Format_RGB32);
    // Any colour but black would do: the picture must differ from the window's background around
    // it.
    picture.fill(QColor(10, 20, 30));
    const auto dir = root.path() / "Hard Disk/Languages/EN/Bitmaps";
    // QImage::save does not create missing folders, so they must exist first.
    std::filesystem::create_directories(dir);
    picture.save(QString::fromStdString((dir / "GRAPHIC_041_SCREEN_EXIT_BUTTON.BMP").string()),
                 "BMP");
  }
  // Texts "<code> <number>".
  void WriteStrings(const std::string& code, const std::string& file) {
    // The text is UTF-16 behind a byte order mark, and line n holds text n, counted from 1.
    std::u16string text = u"\xFEFF";
    for (int n = 1; n <= 520; ++n) {
      const std::string line = code + " " + std::to_string(n) + "\r\n";
      // Widens each char to one UTF-16 unit, which is right only while the line is plain ASCII.
      text.append(line.begin(), line.end());
    }
    // The view needs its length given in bytes, two per unit: the high byte of an ASCII character
    // is zero and would end a C string early.
    root.Write("Hard Disk/Languages/" + code + "/" + file,
               std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
  }
  AutoStartConfigWindow& config() {
    return *qobject_cast<AutoStartConfigWindow*>(window(kit::PanelWindow::kAutoStartConfig));
  }
  // Hides the main screen first, so that the EXIT test can tell that it came back.
  void Open() {
    main().HideMainScreen();
    main().ShowWindow(kit::PanelWindow::kAutoStartConfig);
  }
  // The window's client area as drawn.
  QImage Client() {
    // The snapshot covers the whole window; cutting it to the client area makes pixel positions
    // count from the client's top left corner.
    const QRect client = config().clientRect();
    return config().Snapshot().copy(client);
  }
  // Reads the outgoing byte whether or not its request is pending, so a choice can be seen before
  // it is sent.
  uint8_t OutgoingGrain() {
    uint8_t grain[1]{};
    link::ReadOutgoing(panel->shared, ChangeRequest::kAutoStartGrain, grain);
    return grain[0];
  }
};

TEST_F(AutoStartConfig, OpensOnTheGrainPageMarkingTheDryersGrain) {
  panel->shared.image.Set(status::kAutoStartGrain, 4);
  Open();
  EXPECT_EQ(config().page(), AutoStartConfigWindow::kGrainPage);
  // The file's line is "EN 301"; the space in front belongs to the caption.
  EXPECT_EQ(config().caption(), QString(" EN 301"));
  for (int g = 0; g < kGrainCount; ++g) EXPECT_TRUE(config().grainButton(g)->isVisible()) << g;
  EXPECT_FALSE(config().button(Button::kAutoStartMoisture)->isVisible());
  EXPECT_FALSE(config().button(Button::kMoistureSetpoint)->isVisible());
  EXPECT_EQ(config().grainButton(11)->geometry().topLeft() - config().clientRect().topLeft(),
            QPoint(330, 270));
  // Marks in the left column start at y 30 and step by 50, so grain 4 is marked from (290, 230).
  // The pixel lies 5 inside that corner.
  EXPECT_EQ(Client().pixelColor(295, 235), kRed) << "Rice";
}

// EXIT's picture (159 x 41) is smaller than its 160 x 47 button: the rest is the window's black,
// not a grey strip.
TEST_F(AutoStartConfig, ExitPictureLeavesNoGreyStrip) {
  Open();
  const platform::BitmapButton& exit = *config().button(Button::kExit);
  // Without the loaded picture the margin checks below would prove nothing, so the test stops
  // here.
  ASSERT_EQ(exit.picture().size(), QSize(159, 41));
  const QImage client = Client();
  const QPoint at = exit.geometry().topLeft() - config().clientRect().topLeft();
  EXPECT_EQ(at, QPoint(240, 395));
  // The picture covers x 0 to 158 and y 0 to 40 of the button. Two points lie below it, one in the
  // column to its right and one in the far corner.
  for (const QPoint p : {QPoint(80, 44), QPoint(0, 46), QPoint(159, 20), QPoint(159, 46)}) {
    EXPECT_EQ(client.pixelColor(at + p), QColor(Qt::black)) << p.x() << "," << p.y();
  }
  // Images of different formats compare unequal, so the picture is first brought to the snapshot's
  // format.
  EXPECT_EQ(client.copy(QRect(at, QSize(159, 41))), exit.picture().convertToFormat(client.format()))
      << "the picture itself is drawn 1:1";
}

TEST_F(AutoStartConfig, CaptionFollowsTheLanguageChoice) {
  constexpr int kGermanButton = 1497;
  main().ShowWindow(kit::PanelWindow::kExtendedSetupSelection);
  // The click below does not return until the dialog closes, so the answer is queued first and
  // runs inside the dialog's event loop.
  QTimer::singleShot(0, [] {
    platform::CeDialog* dialog = platform::CeDialog::OpenDialog(link::DialogId::kLanguageSelection);
    ASSERT_NE(dialog, nullptr);
    dialog->sendCommand(kGermanButton);
  });
  main()
      .windowAs<setup::ExtendedSetupSelectionWindow>(kit::PanelWindow::kExtendedSetupSelection)
      ->button(setup::ExtendedSetupSelectionWindow::kLanguageButton)
      ->click();
  EXPECT_EQ(config().caption(), QString(" DE 301")) << "changed while hidden";
}

TEST_F(AutoStartConfig, GrainButtonMovesTheMarkWithoutSending) {
  Open();
  // The first and last grain of each column: 0 to 5 stand at x 290, 6 to 11 at x 440.
  const struct {
    int grain;
    QPoint mark;
  } cases[] = {{0, {290, 30}}, {5, {290, 280}}, {6, {440, 30}}, {11, {440, 280}}};
  for (const auto& c : cases) {
    config().grainButton(c.grain)->click();
    const QImage img = Client();
    EXPECT_EQ(OutgoingGrain(), c.grain);
    EXPECT_EQ(img.pixelColor(c.mark + QPoint(0, 0)), kRed) << c.grain;
    EXPECT_EQ(img.pixelColor(c.mark + QPoint(9, 9)), kRed) << c.grain;
    EXPECT_NE(img.pixelColor(c.mark + QPoint(10, 10)), kRed) << c.grain << ": 10 x 10";
    // The marks of the other three corners must be gone, which shows that the earlier mark was
    // erased.
    for (const auto& other : cases) {
      if (other.grain != c.grain) {
        EXPECT_NE(img.pixelColor(other.mark + QPoint(4, 4)), kRed);
      }
    }
  }
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kAutoStartGrain));
}

TEST_F(AutoStartConfig, MoisturePageShowsBothValuesWithThePercentSign) {
  // The two values lie in the image in opposite byte orders and count tenths of a percent. 175 is
  // stored as AF 00; read the other way round it would be 44800 instead of 17.5%.
  panel->shared.image.SetU16LowFirst(status::kAutoStartMoisture, 175);
  panel->shared.image.SetU16HighFirst(status::kMoistureSetpoint, 155);
  Open();
  config().button(Button::kMoistureSettings)->click();
  EXPECT_EQ(config().page(), AutoStartConfigWindow::kMoisturePage);
  EXPECT_TRUE(config().button(Button::kAutoStartMoisture)->isVisible());
  EXPECT_TRUE(config().button(Button::kMoistureSetpoint)->isVisible());
  for (int g = 0; g < kGrainCount; ++g) EXPECT_FALSE(config().grainButton(g)->isVisible()) << g;

  // Each value as the text alone would be drawn in its box.
  const QImage img = Client();
  ExpectMoisturePageValues(img, u"17.5%", u"15.5%");
  // This point lies inside the mark of grain 0, which starts at (290, 30).
  EXPECT_NE(img.pixelColor(295, 35), kRed) << "no grain mark on the moisture page";

  config().button(Button::kGrainSelect)->click();
  EXPECT_TRUE(config().grainButton(0)->isVisible());
  EXPECT_FALSE(config().button(Button::kMoistureSetpoint)->isVisible());
}

TEST_F(AutoStartConfig, MoistureButtonsOpenTheMoistureDialogOverTheMainWindow) {
  Open();
  config().button(Button::kMoistureSettings)->click();
  for (Button b : {Button::kAutoStartMoisture, Button::kMoistureSetpoint}) {
    // Captured by reference, which holds because the click returns only after the dialog has
    // closed and the lambda has run.
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
      platform::CeDialog* d = platform::CeDialog::OpenDialog(link::DialogId::kMoistureSetpoint);
      ASSERT_NE(d, nullptr);
      parent = d->parentWidget();
      d->reject();
    });
    config().button(b)->click();
    EXPECT_EQ(parent, &main());
  }
}

TEST_F(AutoStartConfig, ExitReturnsToTheMainScreenSendingTheGrain) {
  Open();
  config().grainButton(3)->click();
  config().button(Button::kExit)->click();
  EXPECT_FALSE(config().isVisible());
  EXPECT_TRUE(visible(kit::PanelWindow::kDryerPicture));
  EXPECT_TRUE(panel->shared.marks.mainScreenShown.load());
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kAutoStartGrain));
  EXPECT_EQ(OutgoingGrain(), 3);
  // Leaving by EXIT passes on the grain but does not ask for a start.
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kAutoStartState));
}

TEST_F(AutoStartConfig, ExitWithTheDryersGrainSendsNothing) {
  panel->shared.image.Set(status::kAutoStartGrain, 6);
  Open();
  // Moves away and back to the dryer's own grain: the final choice counts, not the fact that
  // buttons were pressed.
  config().grainButton(2)->click();
  config().grainButton(6)->click();
  config().button(Button::kExit)->click();
  EXPECT_FALSE(config().isVisible());
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kAutoStartGrain));
}

}  // namespace
}  // namespace kelvor::setpoints
