// The start menu: its window, the launching of the programs and the search for a USB drive.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>

#include "dryer_session.h"
#include "platform/widgets/bitmap_button.h"
#include "startmenu/app/dialog_templates.h"
#include "startmenu/app/search_dialog.h"

namespace kelvor::testing {
namespace {

using platform::BoxAnswer;
using platform::CeDialog;
using namespace startmenu;

// Drives the start menu through a DryerSession, which records started programs, shell calls and
// quits and answers message boxes from replies set beforehand. Tests click a button or trigger a
// menu action and then read those records. The USB search is moved on by explicit ticks instead of
// real time, one progress step per tick, so a search of ninety seconds runs at once. The main
// function at the end creates the QApplication that the widgets need before any test runs.
TEST(StartMenu, WindowPictureAndButtons) {
  DryerSession s;
  EXPECT_EQ(s.window->objectName(), "COPYKELVORFILES");
  EXPECT_EQ(s.window->windowTitle(), "Copy Dryer Files");
  EXPECT_TRUE(s.window->menu()->isHidden());
  const struct {
    int command, y;
    const char* text;
  } buttons[] = {{kCommandStartDryer, 55, "Start Dryer"},
                 {kCommandInstallSoftware, 160, "Install Software"},
                 {kCommandGetSoftware, 235, "Get Software"},
                 {kCommandWindows, 310, "Windows"}};
  for (const auto& b : buttons) {
    // The lines below dereference the button, so a missing one must end the test.
    ASSERT_NE(s.window->button(b.command), nullptr);
    EXPECT_EQ(s.window->button(b.command)->geometry(), QRect(350, b.y, 250, 60)) << b.text;
    EXPECT_EQ(s.window->button(b.command)->picture().size(), QSize(250, 60));
  }
  const QImage shot = s.window->grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::white));
  // One column left of the picture. It covers x 20 to 276 and y 60 to 154, so (276, 154) is its
  // last pixel, while x = 278 lies beyond its right edge.
  EXPECT_EQ(shot.pixelColor(19, 100), QColor(Qt::white));
  EXPECT_NE(shot.pixelColor(21, 61), QColor(Qt::white));    // the picture starts at (20, 60)
  EXPECT_NE(shot.pixelColor(276, 154), QColor(Qt::white));  // and is 257 x 95
  EXPECT_EQ(shot.pixelColor(278, 100), QColor(Qt::white));
  // Saves the picture only when the variable names a folder; no check depends on it.
  if (const char* dir = std::getenv("KELVOR_SCREENSHOTS"))
    shot.save(QString(dir) + "/dryer-start-menu.png");
}

TEST(StartMenu, StartsSequorOrBootLoaderOfTheLayoutAndEnds) {
  struct Case {
    // Chooses the layout: with true the programs are started from Hard Disk, with false by their
    // bare file names.
    bool icop;
    int command;
    const char* program;
    // Compared in full, so the blanks at both ends of the captions count.
    const char* failureCaption;
  } cases[] = {
      {true, kCommandStartDryer, "Hard Disk/Sequor.exe",
       " Could not execute Sequor Program (ICOP)!       "},
      {false, kCommandStartDryer, "Sequor.exe", " Could not execute Sequor Program (AB)!       "},
      {true, kCommandInstallSoftware, "Hard Disk/BootLoader.exe",
       " Could not execute BootLoader Program (ICOP)!       "},
      {false, kCommandInstallSoftware, "BootLoader.exe",
       " Could not execute BootLoader Program (AB)!       "},
  };
  for (const Case& c : cases) {
    for (bool starts : {true, false}) {
      SCOPED_TRACE(std::string(c.program) + (starts ? " starts" : " fails"));
      DryerSession s(c.icop);
      // Has to be set before the click, which runs the whole start before it returns.
      s.startSucceeds = starts;
      s.window->button(c.command)->click();
      EXPECT_EQ(s.started, std::vector<std::string>{c.program});
      // The menu ends in both cases, also when the program could not be started.
      EXPECT_EQ(s.quit, 1);
      if (starts) {
        EXPECT_TRUE(s.boxes.shown().empty());
        continue;
      }
      ASSERT_EQ(s.boxes.shown().size(), 1u);
      EXPECT_EQ(s.boxes.shown()[0].caption, c.failureCaption);
      const char* file = c.command == kCommandStartDryer ? "Sequor.exe" : "BootLoader.exe";
      // The text names the Hard Disk directory in both layouts, although one of them starts the
      // program without a folder.
      EXPECT_EQ(
          s.boxes.shown()[0].text,
          QString("Make sure %1 file is properly installed in directory \"Hard Disk\".").arg(file));
    }
  }
}

// The package installs the programs in a folder of their own; a USB update puts copies into the
// storage root. The later of the two runs; without a copy in the root, the package's.
TEST(StartMenu, StartsTheLaterOfThePackagesProgramAndTheUpdatesCopy) {
  // The age of the update's copy in the storage root, measured against the package's program.
  enum class Stored { kNone, kOlder, kNewer };
  struct Case {
    const char* name;
    int command;
    Stored stored;
    bool installed;
    const char* started;
  } cases[] = {
      {"only the package's Sequor", kCommandStartDryer, Stored::kNone, true, "installed/Sequor"},
      {"an update older than the package", kCommandStartDryer, Stored::kOlder, true,
       "installed/Sequor"},
      {"an update after the package", kCommandStartDryer, Stored::kNewer, true,
       "Hard Disk/Sequor.exe"},
      {"an update and no package", kCommandStartDryer, Stored::kOlder, false,
       "Hard Disk/Sequor.exe"},
      {"only the package's BootLoader", kCommandInstallSoftware, Stored::kNone, true,
       "installed/BootLoader"},
      {"a BootLoader update after the package", kCommandInstallSoftware, Stored::kNewer, true,
       "Hard Disk/BootLoader.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DryerSession s;
    const bool dryer = c.command == kCommandStartDryer;
    const auto now = fs::file_time_type::clock::now();
    if (c.installed) {
      const auto installed =
          s.bench.root.Write(dryer ? "installed/Sequor" : "installed/BootLoader", "package");
      // The times are set by hand because files written moments apart would be too close to tell
      // which is later. The package is always 24 hours old.
      fs::last_write_time(installed, now - std::chrono::hours(24));
    }
    if (c.stored != Stored::kNone) {
      const auto stored =
          s.bench.root.Write(dryer ? "Hard Disk/Sequor.exe" : "Hard Disk/BootLoader.exe", "update");
      // One hour makes the update later than the 24-hour-old package, so it is started; 48 hours
      // makes it older and the package wins. With no package installed, the 48-hour-old copy is
      // started all the same.
      fs::last_write_time(stored, now - std::chrono::hours(c.stored == Stored::kNewer ? 1 : 48));
    }
    s.window->button(c.command)->click();
    EXPECT_EQ(s.started, std::vector<std::string>{c.started});
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(s.quit, 1);
  }
}

TEST(StartMenu, WindowsAsksFirstAndOpensTheShellOnTheStorageRoot) {
  {
    DryerSession s;
    // The reply must be waiting before the click, since the box comes up while click() is still
    // running.
    s.boxes.Answer(BoxAnswer::kNo);
    s.window->button(kCommandWindows)->click();
    ASSERT_EQ(s.Captions(), QStringList{" EXITING TO WINDOWS"});
    EXPECT_TRUE(
        s.boxes.shown()[0].text.startsWith("Exit to windows? (Dryer Program will not Start.)\n"));
    EXPECT_EQ(s.boxes.shown()[0].buttons, platform::BoxButtons::kYesNo);
    // After No the menu stays open and no shell is started.
    EXPECT_EQ(s.quit, 0);
    EXPECT_TRUE(s.shell.empty());
  }
  for (bool icop : {true, false}) {
    DryerSession s(icop);
    s.boxes.Answer(BoxAnswer::kYes);
    s.window->button(kCommandWindows)->click();
    // The shell opens where the layout keeps its programs: Hard Disk, or the current folder.
    EXPECT_EQ(s.shell, std::vector<std::string>{icop ? "Hard Disk" : "."});
    EXPECT_EQ(s.quit, 1);
  }
}

TEST(StartMenu, TheHiddenMenuShowsTheAboutBoxAndEnds) {
  DryerSession s;
  // The menu is hidden and cannot be clicked, so its actions are looked up by object name and
  // triggered directly.
  s.window->menu()->findChild<QAction*>("About")->trigger();
  // Lets pending events run, so that the dialog is open before it is looked up.
  QApplication::processEvents();
  CeDialog* about = CeDialog::OpenDialog(kAboutDialog);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(about->control(kAboutText))->text(), "Copy Dryer Files Ver 2.00");
  s.Command(kAboutDialog, kAboutOk);
  EXPECT_EQ(CeDialog::OpenDialog(kAboutDialog), nullptr);
  s.window->menu()->findChild<QAction*>("Exit")->trigger();
  // Exactly one quit: closing the about box did not end the program, only Exit did.
  EXPECT_EQ(s.quit, 1);
}

TEST(StartMenu, ADriveCountsOnlyWhenMountedAndHoldingAPackage) {
  struct Case {
    const char* what;
    // Prepares the drive after the session exists but before the click, so it is the click that
    // has to look at it.
    std::function<void(UpdateBench&)> drive;
  } cases[] = {
      {"files but no package",
       [](UpdateBench& b) { b.root.Write("Hard Disk2/CAN_DRYER_P001.txt", std::string("x")); }},
      {"a folder with no drive mounted",
       [](UpdateBench& b) {
         b.BuildOnDrive("CAN_DRYER_P001");
         // The package folder stays in place and only the marker goes, so the folder alone must
         // not count as a mounted drive.
         fs::remove(b.root.path() / std::string(platform::kSimulatedDrivesMarker));
       }},
      {"a package name that is not one",
       [](UpdateBench& b) { b.root.MakeFolder("Hard Disk2/CAN_DRYER_P0-1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DryerSession s;
    c.drive(s.bench);
    // No declines the offered search, which is why no search dialog may be open at the end of the
    // case.
    s.boxes.Answer(BoxAnswer::kNo);
    s.window->button(kCommandGetSoftware)->click();
    ASSERT_EQ(s.Captions(), QStringList{" NO USB FLASH DRIVE FOUND"});
    EXPECT_EQ(s.boxes.shown()[0].icon, platform::BoxIcon::kInformation);
    EXPECT_EQ(CeDialog::OpenDialog(kSearchDialog), nullptr);
  }
}

TEST(StartMenu, TheSearchFindsAPackageAfterThirtySeconds) {
  DryerSession s;
  // Takes the drive away so that the click finds nothing and offers the search.
  fs::remove_all(s.bench.root.path() / "Hard Disk2");
  s.boxes.Answer(BoxAnswer::kYes);  // search
  s.window->button(kCommandGetSoftware)->click();
  auto* search = qobject_cast<SearchDialog*>(CeDialog::OpenDialog(kSearchDialog));
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->progress()->maximum(), 90);
  EXPECT_EQ(search->progress()->value(), 0);
  // Stops one tick short of thirty, so the drive can appear while the search is running.
  s.Ticks(29);
  EXPECT_EQ(search->progress()->value(), 29);
  s.bench.root.MakeFolder("Hard Disk2");
  s.bench.BuildOnDrive("CAN_DRYER_P001");
  // Set before the tick, because the tick that finds the drive also shows the box.
  s.boxes.Answer(BoxAnswer::kNo);  // found: not now
  s.window->Tick();
  // The tick that finds the package still moves the bar, from 29 to 30.
  EXPECT_EQ(search->progress()->value(), 30);
  // The dialog is gone only after pending events have run.
  QApplication::processEvents();
  EXPECT_EQ(CeDialog::OpenDialog(kSearchDialog), nullptr);
  EXPECT_FALSE(s.window->searching());
  ASSERT_EQ(s.Captions(), (QStringList{" NO USB FLASH DRIVE FOUND", " USB FLASH CARD FOUND"}));
  EXPECT_EQ(s.boxes.shown()[1].text,
            "A USB flash drive was found. \n Do you wish to search for dryer program files now?");
}

TEST(StartMenu, AfterNinetySecondsRetryStartsAgainAndCancelEnds) {
  DryerSession s;
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  auto* search = qobject_cast<SearchDialog*>(CeDialog::OpenDialog(kSearchDialog));
  ASSERT_NE(search, nullptr);
  // Fills the bar to its maximum of 90 without ending the search: the only box so far is the offer
  // to search. The next tick, the 91st, brings the message.
  s.Ticks(90);
  EXPECT_EQ(search->progress()->value(), 90);
  EXPECT_EQ(s.boxes.shown().size(), 1u);
  s.boxes.Answer(BoxAnswer::kRetry);
  s.Ticks(1);
  ASSERT_EQ(s.Captions().back(), " COULD NOT DETECT A USB FLASH DRIVE");
  EXPECT_EQ(s.boxes.shown().back().buttons, platform::BoxButtons::kRetryCancel);
  EXPECT_TRUE(s.window->searching());
  // Retry sets the same dialog back to zero and keeps it open, so the search pointer stays usable.
  EXPECT_EQ(search->progress()->value(), 0);
  s.Ticks(5);
  EXPECT_EQ(search->progress()->value(), 5);
  // 5 + 85 = 90, so the bar is full again and one more tick brings the second message.
  s.Ticks(85);
  s.boxes.Answer(BoxAnswer::kCancel);
  s.Ticks(1);
  // The offer to search and two messages after a full bar.
  EXPECT_EQ(s.boxes.shown().size(), 3u);
  EXPECT_EQ(CeDialog::OpenDialog(kSearchDialog), nullptr);
  EXPECT_FALSE(s.window->searching());
}

TEST(StartMenu, CancelSearchClosesTheSearchWindow) {
  DryerSession s;
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  s.Ticks(3);
  if (const char* dir = std::getenv("KELVOR_SCREENSHOTS")) {
    CeDialog::OpenDialog(kSearchDialog)->grab().save(QString(dir) + "/dryer-search.png");
  }
  s.Command(kSearchDialog, kSearchCancel);
  EXPECT_EQ(CeDialog::OpenDialog(kSearchDialog), nullptr);
  EXPECT_FALSE(s.window->searching());
  // More than the 91 ticks that would bring the message if the search were still counting. The box
  // count must stay at the one offer.
  s.Ticks(100);
  EXPECT_EQ(s.boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace kelvor::testing

// Google Test comes first to take its own flags out of argv. The QApplication then has to outlive
// RUN_ALL_TESTS, since the tests create widgets.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Must happen before the QApplication is constructed, which is when Qt picks its platform.
  // Offscreen lets the tests run without a display; a value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
