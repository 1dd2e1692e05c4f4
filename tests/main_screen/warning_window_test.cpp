// The warning window's visibility, its text lines and the warning help dialog with its files.
#include "panel/main_screen/warning_window.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QTimer>

#include "panel/app/dialog_registry.h"
#include "panel/app/panel_ticks.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/warning_help_dialog.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/text_record.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

using W = kit::PanelWindow;
namespace status = link::status;

// Drives the warning window and its help dialog as the panel would: a test writes a node and a
// warning number into the shared image, steps Tick100, and checks what is on screen. The help
// dialog is opened by a click on the help button, which runs a loop of its own, or by OpenHelp,
// which leaves ticks and events to the test. Picture and text files must be written under the
// test's root before the dialog opens. Questions to the operator go to a MessageBoxScript, which
// gives its answers in order and keeps what was shown.
std::string Bmp(QColor colour, QSize size = {40, 30}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// The dialog must hold a QListWidget under kWarningHelpList: the cast gives null for anything
// else, and the loop uses it unchecked.
QStringList Rows(platform::CeDialog& dialog) {
  QStringList rows;
  auto* list = qobject_cast<QListWidget*>(dialog.control(main_screen::kWarningHelpList));
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

class WarningWindowTest : public kelvor::testing::PanelFixture {
 protected:
  // Both numbers are cut to a byte, so 255 is the highest node that can be set. The tests use 0, 0
  // for "no warning".
  void SetWarning(int node, int warning) {
    panel->shared.image.Set(status::kWarningNodeId, static_cast<uint8_t>(node));
    panel->shared.image.Set(status::kWarningId, static_cast<uint8_t>(warning));
  }
  // Opens the help of a warning as the help button or the history would, without its loop.
  std::unique_ptr<main_screen::WarningHelpDialog> OpenHelp(int node, int warning) {
    // The help follows this request and not the live warning in the shared image, so a test can
    // make the two differ.
    state().helpNodeId = static_cast<uint8_t>(node);
    state().helpWarningId = static_cast<uint8_t>(warning);
    auto dialog =
        FindDialog(link::DialogId::kWarningHelp)->make(window(W::kWarning), main().context());
    // The registry hands out the base type. The unchecked cast holds as long as the entry for
    // kWarningHelp makes a WarningHelpDialog; release() passes the ownership on, so the dialog has
    // one owner throughout.
    std::unique_ptr<main_screen::WarningHelpDialog> help(
        static_cast<main_screen::WarningHelpDialog*>(dialog.release()));
    // show() returns at once, unlike the click on the help button, so the caller decides when
    // ticks and posted events run.
    help->show();
    return help;
  }
  std::string EnglishFile(const std::string& name) { return "Languages/EN/" + name; }
};

TEST_F(WarningWindowTest, ShownWhileAWarningIsReportedOrTheLinkIsLost) {
  struct Case {
    bool warning, lost, shownBefore;
    bool visible, helpButton;
  };
  // The window is expected whenever a warning or a lost link is there, the help button only for a
  // warning with the link alive. Whether the window was shown before changes neither.
  const Case cases[] = {
      {false, false, false, false, false}, {false, false, true, false, false},
      {true, false, false, true, true},    {true, false, true, true, true},
      {false, true, false, true, false},   {false, true, true, true, false},
      {true, true, false, true, false},    {true, true, true, true, false},
  };
  auto* warningWindow = static_cast<main_screen::WarningWindow*>(window(W::kWarning));
  // The main screen, or a full-screen setpoint window over it, is the current screen.
  for (bool fullScreenCurrent : {false, true}) {
    if (fullScreenCurrent)
      main().ShowWindow(W::kTimerSelect);
    else
      window(W::kTimerSelect)->hide();
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "warning " << c.warning << " lost " << c.lost << " shown before "
                   << c.shownBefore << " full screen " << fullScreenCurrent);
      SetWarning(c.warning ? 3 : 0, c.warning ? 5 : 0);
      // A count of 0 stands for a lost link; 10 keeps it alive through the single tick of the
      // case.
      panel->shared.link.linkAlive.store(c.lost ? 0 : 10);
      // Starting from both states shows that the tick raises a hidden window and also hides a
      // shown one, instead of leaving it as it was.
      if (c.shownBefore)
        main().ShowWindow(W::kWarning);
      else
        window(W::kWarning)->hide();
      ticks().Tick100();
      EXPECT_EQ(visible(W::kWarning), c.visible);
      // isVisibleTo asks for the button's own state as if its window were shown. A plain isVisible
      // would be false in the cases with a hidden window, whatever the button's state.
      EXPECT_EQ(warningWindow->helpButton()->isVisibleTo(warningWindow), c.helpButton);
      EXPECT_EQ(visible(W::kTimerSelect), fullScreenCurrent) << "the current screen stays";
    }
  }
}

TEST_F(WarningWindowTest, HelpButtonOpensTheHelpOfTheLiveWarning) {
  platform::MessageBoxScript boxes;
  SetWarning(6, 5);
  ticks().Tick100();
  auto* warningWindow = static_cast<main_screen::WarningWindow*>(window(W::kWarning));
  bool opened = false;
  // Queued before the click because click() does not return while the dialog is open: the checks
  // have to run inside the dialog's own loop.
  QTimer::singleShot(0, [&] {
    auto* help = platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp);
    ASSERT_NE(help, nullptr);
    // Set only once the dialog was found, since a failed ASSERT leaves just the lambda and the
    // test body would carry on.
    opened = true;
    EXPECT_EQ(help->parentWidget(), warningWindow);
    EXPECT_TRUE(static_cast<main_screen::WarningHelpDialog*>(help)->picturePath().ends_with(
        "NID_02_WARNING_ID_05.bmp"));
    // Ends the dialog's loop, so that click() can return.
    help->sendCommand(main_screen::kWarningHelpClose);
  });
  warningWindow->helpButton()->click();  // runs the dialog until CLOSE
  EXPECT_TRUE(opened);
  // The request keeps the real node 6. Only the file name is mapped to node 2, as the 02 in the
  // picture's path shows.
  EXPECT_EQ(state().helpNodeId, 6);
  EXPECT_EQ(state().helpWarningId, 5);
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), nullptr);
}

// The limit lies between 60 and 61 characters. The longer text is 29 + 1 + 31 = 61 long and breaks
// at its space, which belongs to neither line. An empty text is replaced by the node and warning
// numbers.
TEST_F(WarningWindowTest, WarningTextOnOneLineBelow61CharactersAndNumbersWithoutText) {
  const main_screen::WarningLines sixty =
      main_screen::WarningTextLines(std::u16string(60, u'A'), 2, 5);
  EXPECT_FALSE(sixty.split);
  EXPECT_EQ(sixty.first.size(), 60);
  std::u16string longText = std::u16string(29, u'A') + u" " + std::u16string(31, u'B');
  const main_screen::WarningLines sixtyOne = main_screen::WarningTextLines(longText, 2, 5);
  EXPECT_TRUE(sixtyOne.split);
  EXPECT_EQ(sixtyOne.first, QString(29, 'A'));
  EXPECT_EQ(sixtyOne.second, QString(31, 'B'));
  const main_screen::WarningLines none = main_screen::WarningTextLines(u"", 16, 7);
  EXPECT_EQ(none.first, "NODE 16 - WARNING 7");
}

// The nodes lie on both sides of the step from 15 to 16, and 255 is the most a byte holds. grab()
// makes the window paint, so a bad lookup of the text would show here.
TEST_F(WarningWindowTest, WarningWithoutTextOrAboveNode15StillPaints) {
  for (int node : {1, 15, 16, 255}) {
    SetWarning(node, 250);
    ticks().Tick100();
    ASSERT_TRUE(visible(W::kWarning));
    const QImage shot = window(W::kWarning)->grab().toImage();
    EXPECT_FALSE(shot.isNull());
  }
}

TEST_F(WarningWindowTest, HelpClosesWhenTheWarningClearsUnlessTheHistoryOpenedIt) {
  SetWarning(3, 5);
  auto help = OpenHelp(3, 5);
  ticks().Tick100();
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), help.get());

  // With this flag set the help outlives the live warning: the tick after clearing the warning
  // must leave it open.
  state().helpOpenedByHistory = 1;
  SetWarning(0, 0);
  ticks().Tick100();
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), help.get());

  // The warning is still 0, 0, so dropping the flag alone lets the next tick close the dialog. It
  // is closed but not deleted, as the test still owns it.
  state().helpOpenedByHistory = 0;
  ticks().Tick100();
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), nullptr);
  EXPECT_FALSE(help->isVisible());
  help.reset();
  // Node 14 with warning 5 is the help whose pictures advance with the ticks, so a pointer kept to
  // the destroyed dialog would be used here.
  SetWarning(14, 5);
  ticks().Tick100();  // no dialog left to step or close
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), nullptr);
}

TEST_F(WarningWindowTest, MissingPictureAsksOnceAfterPaintsAndTicksThenRetriesOrCloses) {
  platform::MessageBoxScript boxes;
  // The answers are used in this order: Retry for the first question, Cancel for the second.
  boxes.Answer(platform::BoxAnswer::kRetry);
  boxes.Answer(platform::BoxAnswer::kCancel);
  SetWarning(9, 3);
  auto help = OpenHelp(9, 3);
  // Each round paints and ticks without running posted events. However often the picture is found
  // missing, only one question may be waiting afterwards.
  for (int i = 0; i < 5; ++i) {
    help->grab();
    ticks().Tick100();
  }
  EXPECT_TRUE(help->pictureFailed());
  EXPECT_TRUE(boxes.shown().empty()) << "the question waits until the opening has returned";
  EXPECT_EQ(Rows(*help),
            (QStringList{"NO TEXT FILE AVAILABLE.",
                         QString::fromStdString(panel->texts.WarningTextFilePath(9, 3))}));

  // Runs the waiting question, which takes the Retry.
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].buttons, platform::BoxButtons::kRetryCancel);
  EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::kInformation);
  EXPECT_TRUE(help->isVisible()) << "Retry keeps the dialog and tries again";
  // The paint after Retry loads the picture again and fails again, and the second question then
  // takes the Cancel.
  help->grab();
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.shown().size(), 2u) << "the retry failed too and asks again, once";
  EXPECT_FALSE(help->isVisible()) << "Cancel closes the dialog";
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp), nullptr);
}

// The lines the help dialog draws while it is installed.
class LineRecorder : public platform::TextRecorder {
 public:
  // Installs itself and keeps the recorder that was there before; the destructor puts that one
  // back. Recorders must therefore end in the reverse order of their making, as locals do.
  LineRecorder() : earlier_(platform::SetTextRecorder(this)) {}
  ~LineRecorder() override { platform::SetTextRecorder(earlier_); }
  void Text(const platform::DrawnText& text) override { lines.push_back(text); }
  void Picture(const platform::DrawnPicture&) override {}
  std::vector<platform::DrawnText> lines;

 private:
  platform::TextRecorder* earlier_;
};

TEST_F(WarningWindowTest, MissingPictureNamesItsFileWholeInsideThePictureArea) {
  platform::MessageBoxScript boxes;
  boxes.Answer(platform::BoxAnswer::kCancel);
  SetWarning(9, 3);
  auto help = OpenHelp(9, 3);
  LineRecorder recorder;
  help->grab();
  ASSERT_TRUE(help->pictureFailed());
  const QRect area = main_screen::WarningHelpDialog::PictureArea();
  QString message, path;
  for (const platform::DrawnText& line : recorder.lines) {
    // Text drawn outside the picture area, such as the list's rows, is not part of the message.
    if (!area.contains(line.box)) continue;
    // The first line inside the area is the message and the later ones are joined into the path,
    // so a path broken over several lines still has to come out whole.
    EXPECT_FALSE(line.clipped()) << line.text.toStdString();
    (message.isEmpty() ? message : path) += line.text;
  }
  EXPECT_EQ(message, "The warning picture could not be loaded.");
  EXPECT_EQ(path.toStdString(), help->picturePath());
  // Lets the waiting question run while the script with its Cancel still exists.
  QCoreApplication::processEvents();
}

TEST_F(WarningWindowTest, FanHeatersShareTheFilesOfNode2AndThePictureIsDrawn1To1) {
  root.Write(EnglishFile("WarningBitmaps/NID_02_WARNING_ID_05.bmp"), Bmp(Qt::red, {600, 500}));
  // The line break separates two rows, and the tab comes out as four spaces in the second.
  root.Write(EnglishFile("WarningBitmaps/NID_02_WARNING_ID_05.txt"),
             Utf16File(u"LINE ONE\r\n\tLINE TWO"));
  platform::MessageBoxScript boxes;
  SetWarning(5, 5);
  auto help = OpenHelp(5, 5);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_FALSE(help->pictureFailed());
  EXPECT_TRUE(help->picturePath().ends_with("NID_02_WARNING_ID_05.bmp"));
  EXPECT_EQ(Rows(*help), (QStringList{"LINE ONE", "    LINE TWO"}));
  const QImage shot = help->grab().toImage();
  const QRect area = main_screen::WarningHelpDialog::PictureArea();
  EXPECT_EQ(shot.pixelColor(area.topLeft()), QColor(Qt::red));
  // right() is the last column inside the area, so this pixel lies just outside it. Red here would
  // mean that the 600 pixel wide picture runs over its area.
  EXPECT_NE(shot.pixelColor(area.right() + 2, area.top() + 5), QColor(Qt::red)) << "clipped";
}

TEST_F(WarningWindowTest, HelpPictureShowsWholeBesideItsTextInRowsThatFit) {
  root.Write(EnglishFile("WarningBitmaps/NID_02_WARNING_ID_05.bmp"), Bmp(Qt::red, {500, 400}));
  const std::u16string longLine =
      u"Der Sicherheitstemperaturbegrenzer (STB) des Plenums hat ausgel\u00F6st: das Plenum war "
      u"zu hei\u00DF.";
  // The line break at the end must not add an empty row: SHORT is expected as the last one.
  root.Write(EnglishFile("WarningBitmaps/NID_02_WARNING_ID_05.txt"),
             Utf16File(longLine + u"\r\n\tSHORT\r\n"));
  platform::MessageBoxScript boxes;
  SetWarning(2, 5);
  auto help = OpenHelp(2, 5);
  QCoreApplication::processEvents();
  auto* list = qobject_cast<QListWidget*>(help->control(main_screen::kWarningHelpList));
  const QRect picture = main_screen::WarningHelpDialog::PictureArea();
  EXPECT_FALSE(list->geometry().intersects(picture)) << "the list leaves the picture whole";
  const QImage shot = help->grab().toImage();
  // A point near the bottom left corner shows that the picture reaches down there and that the
  // list does not cover it.
  EXPECT_EQ(shot.pixelColor(picture.left() + 5, picture.bottom() - 5), QColor(Qt::red));
  // The long line comes as rows, each as wide as the list shows, together the whole line.
  const QStringList rows = Rows(*help);
  // At least two rows for the long line and one for SHORT; fewer would mean that the line was not
  // broken.
  ASSERT_GT(rows.size(), 2);
  EXPECT_EQ(rows.back(), "    SHORT");
  const QFontMetrics metrics(list->font());
  for (const QString& row : rows) {
    EXPECT_LE(metrics.horizontalAdvance(row), list->viewport()->width()) << row.toStdString();
  }
  // Spaces are taken out on both sides because a break may use one up. All other characters must
  // be there and in order.
  EXPECT_EQ(QStringList(rows.mid(0, rows.size() - 1)).join("").remove(' '),
            QString::fromStdU16String(longLine).remove(' '));
}

TEST_F(WarningWindowTest, DamagedDetailTextNamesItsFile) {
  // A single FF is half a byte order mark. The dialog treats such a file like a missing one and
  // shows the same two rows.
  root.Write(EnglishFile("WarningBitmaps/NID_14_WARNING_ID_02.txt"), std::string("\xFF"));
  platform::MessageBoxScript boxes;
  SetWarning(14, 2);
  auto help = OpenHelp(14, 2);
  EXPECT_EQ(Rows(*help),
            (QStringList{"NO TEXT FILE AVAILABLE.",
                         QString::fromStdString(panel->texts.WarningTextFilePath(14, 2))}));
}

TEST_F(WarningWindowTest, RearDischargeSequenceFollowsTheHelpRequestNotTheLiveWarning) {
  const char* pictures[] = {
      "GRAPHIC_074_REAR_DISCHARGE_IMAGE_1.BMP", "GRAPHIC_075_REAR_DISCHARGE_IMAGE_2.BMP",
      "GRAPHIC_076_REAR_DISCHARGE_IMAGE_3.BMP", "GRAPHIC_077_REAR_DISCHARGE_IMAGE_4.BMP"};
  for (const char* p : pictures)
    root.Write(EnglishFile(std::string("Bitmaps/") + p), Bmp(Qt::blue));
  root.Write(EnglishFile("WarningBitmaps/NID_01_WARNING_ID_01.bmp"), Bmp(Qt::green));
  platform::MessageBoxScript boxes;

  SetWarning(14, 5);  // live rear discharge, help opened from the history for another warning
  {
    // The live warning is the rear discharge, yet three ticks must not move this dialog on to the
    // sequence pictures. The block ends the dialog before the next one opens.
    auto help = OpenHelp(1, 1);
    state().helpOpenedByHistory = 1;
    for (int i = 0; i < 3; ++i) ticks().Tick100();
    EXPECT_TRUE(help->picturePath().ends_with("NID_01_WARNING_ID_01.bmp"));
  }

  SetWarning(3, 5);  // the help of a rear discharge from the history while another is live
  auto help = OpenHelp(14, 5);
  // Holds the picture at opening and then one after each of the seven ticks, eight in all.
  std::vector<std::string> shown{help->picturePath()};
  for (int i = 0; i < 7; ++i) {
    ticks().Tick100();
    shown.push_back(help->picturePath());
  }
  // Ticks 1 to 3 move on to the fourth picture, ticks 4 to 6 hold it, and tick 7 starts again with
  // the first.
  const int expected[] = {0, 1, 2, 3, 3, 3, 3, 0};
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i].ends_with(pictures[expected[i]])) << i << ": " << shown[i];
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace kelvor::app
