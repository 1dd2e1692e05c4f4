// The USB update through Dryer's windows: choosing the package, the clean-up questions, the
// install window and its end.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>

#include "dryer_session.h"
#include "panel/model/language/language_texts.h"
#include "platform/widgets/bitmap_button.h"
#include "startmenu/app/dialog_templates.h"
#include "startmenu/app/selection_dialog.h"
#include "startmenu/package/package_names.h"

namespace kelvor::testing {
namespace {

using platform::BoxAnswer;
using platform::CeDialog;
using namespace startmenu;

// Gives an empty list when the dialog is closed, so a check that a line is absent means little
// without another that finds a line.
QStringList InstallLog() {
  CeDialog* d = CeDialog::OpenDialog(kInstallDialog);
  return d ? ListLines(qobject_cast<QListWidget*>(d->control(kInstallLog))) : QStringList();
}

// One button serves as Cancel while the worker runs and as OK afterwards. It is null once the
// dialog is closed, so callers use it only while the dialog is open.
QPushButton* InstallButton() {
  CeDialog* d = CeDialog::OpenDialog(kInstallDialog);
  return d ? qobject_cast<QPushButton*>(d->control(kInstallCancel)) : nullptr;
}

TEST(UsbUpdate, OnePackageIsInstalledAndTheWindowWaitsForOk) {
  DryerSession s;
  s.bench.InstallOld();
  s.bench.BuildOnDrive("CAN_DRYER_P002");
  // The answer is queued before the click because the question is asked and answered inside
  // click(): the captions are compared right after it, with no turn of the event loop between.
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  ASSERT_EQ(s.Captions(), QStringList{" COPY PROGRAM FILE FROM USB FLASH DRIVE?"});
  EXPECT_EQ(s.boxes.shown()[0].text,
            "One program file was found on USB flash drive.\n \t\t\t\t\t\t\t\t\t\tDo you wish to "
            "copy this dryer "
            "program to the dryer hard drive?\n \t\t\t\t\t\t\t\t\t\tONLY PROGRAM FOUND: "
            "CAN_DRYER_P002 \n\n ");
  EXPECT_EQ(s.boxes.shown()[0].buttons, platform::BoxButtons::kYesNoCancel);
  CeDialog* install = CeDialog::OpenDialog(kInstallDialog);
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->caption(), "Installing Software Update...");
  // Centred in a 640 by 480 window and moved 10 pixels to the right: a dialog 400 wide and 200
  // high would stand at (130, 140) in the window's coordinates.
  EXPECT_EQ(install->pos(), s.window->mapToGlobal(QPoint((640 - install->width()) / 2 + 10,
                                                         (480 - install->height()) / 2)));
  ASSERT_TRUE(s.WaitForWorker());
  const QStringList log = InstallLog();
  ASSERT_GE(log.size(), 4);
  // Counted from the end, because the number of lines before these depends on what the package
  // holds.
  EXPECT_EQ(log.mid(log.size() - 3),
            (QStringList{"       Dryer program transfer is complete.  PRESS OK.", "       ",
                         "NOTE:  Remove USB flash drive!"}));
  EXPECT_TRUE(install->control(kInstallProgress)->isVisible());
  auto* bar = qobject_cast<QProgressBar*>(install->control(kInstallProgress));
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(InstallButton()->text(), "OK");
  // Pictures are written only when the environment variable names a folder; the checks are the
  // same without it.
  if (const char* dir = std::getenv("KELVOR_SCREENSHOTS"))
    install->grab().save(QString(dir) + "/dryer-install.png");
  EXPECT_TRUE(s.bench.InstalledAsPackage("CAN_DRYER_P002"));
  // The same command that cancels a running install closes the window once the worker has ended.
  s.Command(kInstallDialog, kInstallCancel);
  EXPECT_EQ(CeDialog::OpenDialog(kInstallDialog), nullptr);
  // Closing may queue a further question, so the loop turns once before the boxes are counted.
  QApplication::processEvents();
  EXPECT_EQ(s.boxes.shown().size(), 1u);  // languages are there: no more questions
}

TEST(UsbUpdate, TheMostRecentIsTheNameThatSortsLastAndNoOpensTheList) {
  DryerSession s;
  // P003 is built in the middle, so neither the first nor the last package built is the one to be
  // proposed.
  for (const char* p : {"CAN_DRYER_P001", "CAN_DRYER_P003", "CAN_DRYER_P002"})
    s.bench.BuildOnDrive(p);
  s.boxes.Answer(BoxAnswer::kNo);
  s.window->button(kCommandGetSoftware)->click();
  ASSERT_EQ(s.boxes.shown().size(), 1u);
  EXPECT_EQ(s.boxes.shown()[0].text,
            "Multiple (3) program files were found on USB flash drive.\n \t\t\t\t\t\t\t\t\t\tDo "
            "you wish to copy the "
            "most recent dryer program found to the dryer hard drive?\n \t\t\t\t\t\t\t\t\t\tMOST "
            "RECENT PROGRAM "
            "FOUND: CAN_DRYER_P003 \n\n \t\t\t\t\t\t\t\t\t\t(Pressing YES is recommended.)\n "
            "\t\t\t\t\t\t\t\t\t\t(Press NO to choose from a list.)");
  auto* selection = qobject_cast<SelectionDialog*>(CeDialog::OpenDialog(kSelectionDialog));
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->caption(), "Select file to copy from USB to Dryer");
  // The list is sorted by name, although the packages were built as P001, P003, P002.
  EXPECT_EQ(ListLines(selection->list()),
            (QStringList{"CAN_DRYER_P001", "CAN_DRYER_P002", "CAN_DRYER_P003"}));
  // The newest is preselected: row 2 of rows 0 to 2.
  EXPECT_EQ(selection->list()->currentRow(), 2);
  if (const char* dir = std::getenv("KELVOR_SCREENSHOTS"))
    selection->grab().save(QString(dir) + "/dryer-select.png");
  // Down on the last row stays there and does not wrap to the top.
  s.Command(kSelectionDialog, kSelectionDown);
  EXPECT_EQ(selection->list()->currentRow(), 2);
  // Three steps up from row 2 give 1, 0 and 0: the first row is a stop as well.
  s.Command(kSelectionDialog, kSelectionUp);
  s.Command(kSelectionDialog, kSelectionUp);
  s.Command(kSelectionDialog, kSelectionUp);
  EXPECT_EQ(selection->list()->currentRow(), 0);
  s.Command(kSelectionDialog, kSelectionNewest);
  EXPECT_EQ(selection->list()->currentRow(), 2);
  // One step up from row 2 selects row 1, CAN_DRYER_P002. The copy must follow the selection,
  // since the newest and the first package would both be wrong here.
  s.Command(kSelectionDialog, kSelectionUp);
  s.Command(kSelectionDialog, kSelectionCopy);
  EXPECT_EQ(CeDialog::OpenDialog(kSelectionDialog), nullptr);
  ASSERT_TRUE(s.WaitForWorker());
  EXPECT_TRUE(s.bench.InstalledAsPackage("CAN_DRYER_P002"));
  // The package proposed in the question was turned down and must not arrive beside the chosen
  // one.
  EXPECT_FALSE(fs::exists(s.bench.root.path() / "Hard Disk/CAN_DRYER_P003"));
}

TEST(UsbUpdate, CancelOfTheQuestionOrTheListInstallsNothing) {
  DryerSession s;
  // Two packages are needed: with a single one the question has no list behind it to cancel.
  for (const char* p : {"CAN_DRYER_P001", "CAN_DRYER_P002"}) s.bench.BuildOnDrive(p);
  s.boxes.Answer(BoxAnswer::kCancel);
  s.window->button(kCommandGetSoftware)->click();
  EXPECT_EQ(CeDialog::OpenDialog(kSelectionDialog), nullptr);
  // The first Cancel must leave the window ready for a second try, which goes on to the list by
  // answering No.
  s.boxes.Answer(BoxAnswer::kNo);
  s.window->button(kCommandGetSoftware)->click();
  s.Command(kSelectionDialog, kSelectionCancel);
  EXPECT_EQ(CeDialog::OpenDialog(kSelectionDialog), nullptr);
  EXPECT_EQ(CeDialog::OpenDialog(kInstallDialog), nullptr);
  // One question for each of the two clicks: leaving the list asks nothing more.
  EXPECT_EQ(s.boxes.shown().size(), 2u);
}

// The clean-up questions, in their order, for the panel's packages P001, P002 and P003.
TEST(UsbUpdate, TheCleanUpOffersTheOldestFirstAndNeverTheNewest) {
  // The new package is CAN_DRYER_P009. With three packages on the panel there are two delete
  // questions at most, and P003, the newest before the install, is not offered. In the second case
  // the No to P001 uses up one of the two, P001 is offered again and deleted, and P002 stays
  // without having been asked about.
  struct Case {
    const char* what;
    std::vector<BoxAnswer> answers;  // after the install question's Yes
    // 7000 kB ends the questions after the first No, while 6000 kB brings a second one about low
    // memory, so the limit lies between the two. In that last case a Yes starts the deleting: P001
    // goes, and a No keeps P002.
    uint64_t freeKilobytes;
    // Written as the loop below builds them: the caption alone, or caption and text joined by a
    // bar where the text matters.
    QStringList questions;  // after the install question
    std::vector<std::string> left;
  } cases[] = {
      {"yes to all",
       {BoxAnswer::kYes, BoxAnswer::kYes, BoxAnswer::kYes},
       100000,
       {" TOO MANY OLD DRYER PROGRAM FILES!", "Delete the following?|CAN_DRYER_P001",
        "Delete the following?|CAN_DRYER_P002"},
       {"CAN_DRYER_P003", "CAN_DRYER_P009"}},
      {"a no offers the same again",
       {BoxAnswer::kYes, BoxAnswer::kNo, BoxAnswer::kYes},
       100000,
       {" TOO MANY OLD DRYER PROGRAM FILES!", "Delete the following?|CAN_DRYER_P001",
        "Delete the following?|CAN_DRYER_P001"},
       {"CAN_DRYER_P002", "CAN_DRYER_P003", "CAN_DRYER_P009"}},
      {"no with room",
       {BoxAnswer::kNo},
       7000,
       {" TOO MANY OLD DRYER PROGRAM FILES!"},
       {"CAN_DRYER_P001", "CAN_DRYER_P002", "CAN_DRYER_P003", "CAN_DRYER_P009"}},
      {"no with little room",
       {BoxAnswer::kNo, BoxAnswer::kYes, BoxAnswer::kYes, BoxAnswer::kNo},
       6000,
       {" TOO MANY OLD DRYER PROGRAM FILES!", " REMOVE OLD DRYER FILES?|Memory is low (6000 kB)",
        "Delete the following?|CAN_DRYER_P001", "Delete the following?|CAN_DRYER_P002"},
       {"CAN_DRYER_P002", "CAN_DRYER_P003", "CAN_DRYER_P009"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DryerSession s;
    // P001 is written last, so the oldest has to be found by its name and not by the order in
    // which the folders were made.
    for (const char* p : {"CAN_DRYER_P002", "CAN_DRYER_P003", "CAN_DRYER_P001"}) {
      s.bench.root.Write(std::string("Hard Disk/") + p + "/Dryer.exe", std::string("old"));
    }
    s.bench.BuildOnDrive("CAN_DRYER_P009");
    // The window is told bytes: 6000 kB becomes 6144000, which the question must show as 6000 kB
    // again.
    s.freeBytes = c.freeKilobytes * 1024;
    s.boxes.Answer(BoxAnswer::kYes);
    // Answers are taken in the order queued, so the Yes to the install question has to come before
    // those of the case.
    for (BoxAnswer a : c.answers) s.boxes.Answer(a);
    s.window->button(kCommandGetSoftware)->click();
    QStringList asked;
    // Starts at 1 because box 0 is the install question.
    for (size_t i = 1; i < s.boxes.shown().size(); ++i) {
      const auto& b = s.boxes.shown()[i];
      // The low-memory text is cut to its first 23 characters, exactly the length of "Memory is
      // low (6000 kB)"; the rest of its wording is not compared.
      asked << (b.caption.startsWith("Delete") ? b.caption + "|" + b.text
                : b.caption.contains("REMOVE") ? b.caption + "|" + b.text.left(23)
                                               : b.caption);
    }
    // Joined to one string, so that a missing, extra or misplaced question shows in a single
    // readable difference.
    EXPECT_EQ(asked.join(" / ").toStdString(), c.questions.join(" / ").toStdString());
    // The clean-up comes before the install, which then runs with the packages left.
    ASSERT_TRUE(s.WaitForWorker());
    // The new package is in the list too, which shows that the clean-up did not stop the install.
    EXPECT_EQ(ListPanelPackages(s.bench.root.fs()), c.left);
  }
}

TEST(UsbUpdate, AFailedPackageIsReportedAndNothingIsInstalled) {
  DryerSession s;
  s.bench.InstallOld();
  // Taken before the package is put on the drive and compared at the end while it is still there:
  // the drive's files are not part of this tree.
  const auto before = s.bench.PanelTree();
  // BuildOnDrive returns the package's folder. Only the signature is removed, so all the other
  // files are still as they were built.
  fs::remove(s.bench.BuildOnDrive("CAN_DRYER_P002") / "PackageManifest.sig");
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  ASSERT_TRUE(s.WaitForWorker());
  // Turns the loop once more, so that a box queued at the worker's end is shown before the
  // captions are compared.
  QApplication::processEvents();
  ASSERT_EQ(s.Captions(),
            (QStringList{" COPY PROGRAM FILE FROM USB FLASH DRIVE?", " PROGRAM TRANSFER FAILED"}));
  EXPECT_EQ(s.boxes.shown()[1].text,
            "The package CAN_DRYER_P002 is not signed: it holds no PackageManifest.sig.");
  // Both endings are checked: a log that held the success line as well would mislead the operator.
  EXPECT_TRUE(InstallLog().contains("       Dryer program transfer is NOT complete.  PRESS OK."));
  EXPECT_FALSE(InstallLog().contains("       Dryer program transfer is complete.  PRESS OK."));
  EXPECT_EQ(InstallButton()->text(), "OK");
  if (const char* dir = std::getenv("KELVOR_SCREENSHOTS")) {
    CeDialog::OpenDialog(kInstallDialog)->grab().save(QString(dir) + "/dryer-install-failed.png");
  }
  EXPECT_EQ(s.bench.PanelTree(), before);
}

// Get Software says at once why no package can be installed, before any search or copy.
TEST(UsbUpdate, WithoutAUsableKeyGetSoftwareSaysSoAndInstallsNothing) {
  // The texts are beginnings only. In the second case the settings name a key file that does not
  // exist, in the third the file exists but holds no key.
  const struct {
    const char* name;
    std::string settings;
    const char* keyFile;  // written beside the settings when given
    const char* text;
  } cases[] = {
      {"no key named", "[Dryer]\n", nullptr,
       "No package key is set up on this dryer (PACKAGE_PUBLIC_KEY_FILE in "},
      {"the key file missing", "[Dryer]\nPACKAGE_PUBLIC_KEY_FILE=dealer.pub\n", nullptr,
       "The package key "},
      {"not a key", "[Dryer]\nPACKAGE_PUBLIC_KEY_FILE=dealer.pub\n", "not a key\n",
       "The package key "},
  };
  for (const auto& c : cases) {
    // The answer must be the same with and without a drive: the key is looked at first, so a
    // missing drive must not start a search.
    for (bool withDrive : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (withDrive ? ", a package on the drive" : ", no drive"));
      DryerSession s;
      // Written after the session has started its window, so the key setting has to be read at the
      // click and not kept from the start.
      s.bench.root.Write("DryerSettings.ini", c.settings);
      if (c.keyFile) s.bench.root.Write("dealer.pub", c.keyFile);
      if (withDrive) s.bench.BuildOnDrive("CAN_DRYER_P002");
      s.window->button(kCommandGetSoftware)->click();
      QApplication::processEvents();
      ASSERT_EQ(s.Captions(), QStringList{" NO PACKAGE KEY"});
      EXPECT_TRUE(s.boxes.shown()[0].text.startsWith(c.text))
          << s.boxes.shown()[0].text.toStdString();
      // A search left running would go on to offer a package after the operator was told that none
      // can be installed.
      EXPECT_FALSE(s.window->searching());
      EXPECT_EQ(s.Install(), nullptr);
      EXPECT_FALSE(fs::exists(s.bench.root.path() / "Hard Disk/CAN_DRYER_P002"));
    }
  }
}

// The drive is pulled while the languages are copied, then the panel starts: its programs and
// languages are those of before.
TEST(UsbUpdate, APulledDriveLeavesAWorkingPanel) {
  DryerSession s;
  s.bench.InstallOld();
  const auto before = s.bench.PanelTree();
  s.bench.BuildOnDrive("CAN_DRYER_P002");
  // Called just before a file is copied, with its path inside the package written with
  // backslashes. Removing the drive's whole folder here makes the read of this very file fail.
  s.beforeCopy = [&](const std::string& path) {
    if (path == "Languages\\DE\\GermanStrings.txt")
      fs::remove_all(s.bench.root.path() / "Hard Disk2");
  };
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  ASSERT_TRUE(s.WaitForWorker());
  QApplication::processEvents();
  EXPECT_EQ(s.Captions().back(), " PROGRAM TRANSFER FAILED");
  EXPECT_EQ(s.boxes.shown().back().text,
            "Languages\\DE\\GermanStrings.txt could not be read from the USB flash drive.");
  // English comes before German, so this line shows that language files had already been copied
  // when the drive went. The unchanged tree below therefore shows that such copies stay out of the
  // installed folders until the end.
  EXPECT_TRUE(InstallLog().contains("Copying English shutdown help files..."));
  s.Command(kInstallDialog, kInstallCancel);
  EXPECT_EQ(CeDialog::OpenDialog(kInstallDialog), nullptr);
  EXPECT_EQ(s.bench.PanelTree(), before);
  // Reads the texts anew from the disk, as a panel started after the failure would.
  language::LanguageTexts texts(s.bench.root.fs());
  texts.SelectLanguage(6);
  EXPECT_EQ(texts.Text(1), u"text one v1");
  EXPECT_EQ(s.bench.root.Read("Hard Disk/BootLoader.exe"), "program BootLoader v1");
}

TEST(UsbUpdate, CancelWaitsForTheWorkerAndThenCloses) {
  DryerSession s;
  s.bench.InstallOld();
  const auto before = s.bench.PanelTree();
  s.bench.BuildOnDrive("CAN_DRYER_P002");
  // Two flags shared by two threads: the worker sets reached once it is inside the chosen file,
  // and the test sets release to let it go on. They are atomic because no lock guards them.
  std::atomic<bool> reached{false}, release{false};
  s.beforeCopy = [&](const std::string& path) {
    if (path != "Manuals\\OperatorManual.pdf") return;
    reached = true;
    while (!release) std::this_thread::yield();
  };
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  // Without this wait the Cancel could come before the worker has reached the manual, and the
  // checks of a window that must stay would depend on timing.
  ASSERT_TRUE(WaitUntil([&] { return reached.load(); }));
  s.Command(kInstallDialog, kInstallCancel);
  // The worker is still in its file: the window stays.
  ASSERT_NE(CeDialog::OpenDialog(kInstallDialog), nullptr);
  // The disabled button shows that the Cancel was taken and cannot be sent twice.
  EXPECT_FALSE(InstallButton()->isEnabled());
  // Closing the window by other means must not get round the wait for the worker either.
  CeDialog::OpenDialog(kInstallDialog)->close();
  EXPECT_NE(CeDialog::OpenDialog(kInstallDialog), nullptr);
  release = true;
  // The worker ends on its own thread, but the dialog closes on this one, so events have to be
  // processed while waiting.
  ASSERT_TRUE(WaitUntil([&] {
    QApplication::processEvents();
    return CeDialog::OpenDialog(kInstallDialog) == nullptr;
  }));
  EXPECT_EQ(s.bench.PanelTree(), before);
}

TEST(UsbUpdate, APanelLeftWithoutLanguagesSaysSo) {
  // The AB layout with no earlier install: the panel has no languages, and the package below
  // brings none.
  DryerSession s(false);
  PackageContent content;
  content.languages = {};
  s.bench.BuildOnDrive("CAN_DRYER_P002", content);
  s.boxes.Answer(BoxAnswer::kYes);
  s.window->button(kCommandGetSoftware)->click();
  ASSERT_TRUE(s.WaitForWorker());
  EXPECT_TRUE(InstallLog().contains("Languages not present on USB Flash drive."));
  // The system files belong to the ICOP layout, so their step must not even be logged here.
  EXPECT_FALSE(InstallLog().contains("Installing \\Hard Disk\\nk.bin"));
  s.Command(kInstallDialog, kInstallCancel);
  // The notice is looked for after the install window has been closed and the events left by that
  // have run.
  QApplication::processEvents();
  ASSERT_EQ(s.Captions().back(), " LANGUAGE IS MISSING...");
  EXPECT_EQ(s.boxes.shown().back().text,
            "Languages are not present \n on this dryer. \n \nCreate new flash stick with selected "
            "language \n and "
            "install.");
  // AB layout: BootLoader at the root, no system files.
  EXPECT_EQ(s.bench.root.Read("BootLoader.exe"), "program BootLoader v2");
  EXPECT_FALSE(fs::exists(s.bench.root.path() / "nk.bin"));
}

}  // namespace
}  // namespace kelvor::testing
