// The install worker on temp roots: what lands on the panel, what a failing package, a pulled
// drive or a Cancel leave behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "panel/model/language/language_texts.h"
#include "update_bench.h"

namespace kelvor::testing {
namespace {

using startmenu::InstallOutcome;

// A complete install over an older one, run in the two layouts because they differ in where files
// are stored and in whether system files exist.
TEST(InstallWorker, InstallsEveryPartOfThePackageInBothLayouts) {
  for (bool icop : {true, false}) {
    SCOPED_TRACE(icop ? "ICOP" : "AB");
    UpdateBench bench(icop);
    bench.InstallOld();
    bench.BuildOnDrive("CAN_DRYER_P002");
    const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
    ASSERT_EQ(run.outcome, InstallOutcome::kComplete) << run.reason;
    EXPECT_TRUE(bench.InstalledAsPackage("CAN_DRYER_P002"));
    // A picture the package does not hold stays; the languages are the package's alone.
    EXPECT_EQ(bench.root.Read(bench.Stored("WarningBitmaps/NID_01_WARNING_ID_01.bmp")),
              "BM warning EN2");
    // One picture of the panel taken after the run; the lookups below by path are relative to the
    // panel's storage, so they are the same for the two layouts.
    const auto panel = bench.PanelTree();
    EXPECT_EQ(panel.count("Languages/DE/GermanStrings.txt"), 1u);
    // These two are checked as folders on the disk, whether or not they hold a file.
    EXPECT_TRUE(fs::is_directory(bench.root.path() / bench.Stored("Languages/ES/Bitmaps")));
    EXPECT_TRUE(fs::is_directory(bench.root.path() / bench.Stored("Languages/ES/WarningBitmaps")));
    // No temporary name may be left: neither a path with .install in it nor a file whose name
    // starts with a dot.
    for (const auto& [path, content] : panel) {
      EXPECT_EQ(path.find(".install"), std::string::npos) << path;
      EXPECT_NE(fs::path(path).filename().string()[0], '.') << path;
    }
    // Only ICOP has a kernel file. The count is checked for both layouts, and the content only
    // where the file exists, since at() throws for a missing path.
    EXPECT_EQ(panel.count("nk.bin"), icop ? 1u : 0u);
    if (icop) {
      EXPECT_EQ(panel.at("nk.bin"), "kernel v2");
    }
    // Programs stay executable.
    EXPECT_EQ(::access((bench.root.path() / bench.Stored("BootLoader.exe")).c_str(), X_OK), 0);
    // The three programs BootLoader copies later are only in the package folder.
    EXPECT_EQ(panel.at("KelvorDryer.exe"), "program KelvorDryer v1");
    EXPECT_EQ(run.log.back(), "NOTE:  Remove USB flash drive!");
  }
}

// The operator reads this log during the install, so its wording and order are fixed here. One
// language and one picture keep the expected list short: 64 lines in all.
TEST(InstallWorker, LogsTheStepsInOrder) {
  UpdateBench bench;
  PackageContent content;
  content.languages = {"EN"};
  content.warningPictures = 1;
  bench.BuildOnDrive("CAN_DRYER_P002", content);
  const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
  ASSERT_EQ(run.outcome, InstallOutcome::kComplete) << run.reason;
  const std::string copying = "Copying CAN_DRYER_P002\\";
  const std::string wait = " to Hard Disk of Dryer.  Please wait.";
  // The 21 files are the whole package, but only 13 get a line of their own with "Please wait":
  // ten from the list below, one picture and two manuals. Language files are logged by group.
  std::vector<std::string> expected = {"Checking the signature of CAN_DRYER_P002...",
                                       "The package is signed and complete (21 files)."};
  // Sorted by character code, in which capitals come before small letters: DI.HEX stands before
  // Dryer.exe, and SAMPLE before Sequor.
  for (const char* f :
       {"BootLoader.exe", "DI.HEX", "Dryer.exe", "FH.HEX", "KelvorDryer.exe", "MC.HEX",
        "MC_GEN2.HEX", "MI.HEX", "SAMPLE_FIRMWARE_NOT_FOR_REAL_BOARDS.txt", "Sequor.exe"}) {
    expected.push_back(copying + f + wait);
  }
  // Compared letter for letter: this line has Bootloader.exe with a small l, while the copy line
  // above has BootLoader.exe.
  for (const char* l :
       {"Installing Bootloader.exe to Hard Disk", "Attempting to Install System Files.",
        "Installing \\Hard Disk\\nk.bin", "\\Hard Disk\\config.sys"}) {
    expected.push_back(l);
  }
  expected.push_back(copying + "NID_01_WARNING_ID_01.bmp" + wait);
  expected.push_back(copying + "OperatorManual.pdf" + wait);
  expected.push_back(copying + "ServiceManual.pdf" + wait);
  expected.push_back("Creating main language directory...");
  // All thirteen languages are logged, three lines each, although this package holds English
  // alone. English leads and the others follow by name, which gives 39 lines.
  for (const char* name : {"English", "Bulgarian", "Czech", "Danish", "Dutch", "French", "German",
                           "Hungarian", "Polish", "Portuguese", "Romanian", "Russian", "Spanish"}) {
    for (const char* part :
         {" graphic files...", " shutdown help files...", " root language files..."}) {
      expected.push_back(std::string("Copying ") + name + part);
    }
  }
  for (const char* l : {"Languages Installation Complete...", "       ",
                        "       Dryer program transfer is complete.  PRESS OK.", "       ",
                        "NOTE:  Remove USB flash drive!"}) {
    expected.push_back(l);
  }
  // Compares the whole log, so an extra line fails as much as a missing or misplaced one.
  EXPECT_EQ(run.log, expected);
}

TEST(InstallWorker, APackageWithoutLanguagesLeavesTheInstalledOnes) {
  UpdateBench bench;
  // The older install supplies the languages that have to survive; on an empty panel there would
  // be nothing to keep.
  bench.InstallOld();
  PackageContent content;
  // An empty list stands for a package without languages. That is a valid package, so the outcome
  // is complete and the log merely says that they are absent.
  content.languages = {};
  bench.BuildOnDrive("CAN_DRYER_P002", content);
  const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
  ASSERT_EQ(run.outcome, InstallOutcome::kComplete) << run.reason;
  EXPECT_NE(std::find(run.log.begin(), run.log.end(), "Languages not present on USB Flash drive."),
            run.log.end());
  // A package that does bring languages replaces the whole folder; one without them must leave
  // that folder alone and not put an empty one in its place.
  EXPECT_EQ(bench.PanelTree().count("Languages/EN/EnglishStrings.txt"), 1u);
}

// Packages that must not be installed, each with what the operator is told.
TEST(InstallWorker, RefusesPackagesThatAreNotWhatWasSigned) {
  // The function spoil changes a package that is already built and signed, and reasonStart is how
  // the operator's message must begin. Most cases damage a single thing, so that the reason can be
  // tied to one check.
  struct Case {
    const char* name;
    std::function<void(UpdateBench&, const fs::path&)> spoil;
    const char* reasonStart;
  } cases[] = {
      {"unsigned", [](UpdateBench&, const fs::path& p) { fs::remove(p / "PackageManifest.sig"); },
       "The package CAN_DRYER_P002 is not signed"},
      {"no file list",
       [](UpdateBench&, const fs::path& p) { fs::remove(p / "PackageManifest.txt"); },
       "The package CAN_DRYER_P002 is not signed"},
      {"list changed",
       [](UpdateBench&, const fs::path& p) {
         // One more line end is enough: the signature covers the exact bytes of the list, even
         // where its entries are unchanged.
         std::ofstream(p / "PackageManifest.txt", std::ios::app) << "\n";
       },
       "The signature of CAN_DRYER_P002 is not valid"},
      {"signed with another key",
       [](UpdateBench& b, const fs::path&) {
         // Builds the package again under the same name, signed with a new key pair, while the
         // bench still checks with its own public key. The package is sound in itself, so only the
         // key can be the cause.
         const auto other = startmenu::GenerateKeyPair();
         b.BuildOnDrive("CAN_DRYER_P002", {}, &other.secretKey);
       },
       "The signature of CAN_DRYER_P002 is not valid"},
      {"damaged program",
       [](UpdateBench&, const fs::path& p) {
         // Opening for reading and writing keeps the content. One byte is replaced at offset 3, so
         // the file keeps its size and the damage shows only in its content.
         std::fstream f(p / "Dryer.exe", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(3);
         f.put('X');
       },
       "Dryer.exe is damaged: its content differs from the signed file list."},
      {"damaged language picture",
       [](UpdateBench&, const fs::path& p) {
         // Here the first byte is replaced, in a file deep in the language folders: the content
         // check must reach these as well as the programs.
         std::fstream f(p / "Languages/DE/WarningBitmaps/NID_01_WARNING_ID_02.bmp",
                        std::ios::in | std::ios::out | std::ios::binary);
         f.put('X');
       },
       "Languages\\DE\\WarningBitmaps\\NID_01_WARNING_ID_02.bmp is damaged"},
      {"cut short",
       [](UpdateBench&, const fs::path& p) {
         // A changed size is reported as such, with the 10 bytes found, and not as differing
         // content.
         fs::resize_file(p / "Languages/EN/EnglishStrings.txt", 10);
       },
       "The package CAN_DRYER_P002 is damaged: Languages\\EN\\EnglishStrings.txt holds 10 bytes"},
      {"file missing",
       [](UpdateBench&, const fs::path& p) { fs::remove(p / "Manuals/ServiceManual.pdf"); },
       "The package CAN_DRYER_P002 is incomplete: Manuals\\ServiceManual.pdf is missing."},
      {"renamed after signing",
       [](UpdateBench& b, const fs::path& p) {
         // The moved package has a valid signature and all its files; what gives it away is that
         // the signed list names P001 while the folder is called P002. The old folder is removed
         // first because a rename cannot replace a folder that holds files.
         b.BuildOnDrive("CAN_DRYER_P001");
         fs::remove_all(p);
         fs::rename(p.parent_path() / "CAN_DRYER_P001", p);
       },
       "The folder CAN_DRYER_P002 holds the package CAN_DRYER_P001"},
      {"a link in the place of a file",
       [](UpdateBench& b, const fs::path& p) {
         // The link leads to an exact copy outside the package, so size and content would match.
         // It is refused for being a link and counts as a missing file.
         fs::copy_file(p / "FH.HEX", b.work.path() / "FH.HEX");
         fs::remove(p / "FH.HEX");
         fs::create_symlink(b.work.path() / "FH.HEX", p / "FH.HEX");
       },
       "The package CAN_DRYER_P002 is incomplete: FH.HEX is missing."},
      {"a pipe in the place of a file",
       [](UpdateBench&, const fs::path& p) {
         // Opening a pipe for reading waits until someone writes to it. The worker has to see that
         // this is no ordinary file before it opens it, or the test would hang instead of failing.
         fs::remove(p / "MI.HEX");
         ASSERT_EQ(::mkfifo((p / "MI.HEX").c_str(), 0600), 0);
       },
       "The package CAN_DRYER_P002 is incomplete: MI.HEX is missing."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for each case, so that the damage of one cannot reach the next.
    UpdateBench bench;
    bench.InstallOld();
    // Taken before the package is built, after the older install: a refused package must leave
    // exactly these files.
    const auto before = bench.PanelTree();
    const fs::path package = bench.BuildOnDrive("CAN_DRYER_P002");
    c.spoil(bench, package);
    const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
    EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
    // A result of 0 from rfind with start 0 means that the reason begins with the expected text;
    // what follows may vary.
    EXPECT_EQ(run.reason.rfind(c.reasonStart, 0), 0u) << run.reason;
    EXPECT_EQ(bench.PanelTree(), before);
    ASSERT_GE(run.log.size(), 4u);
    EXPECT_EQ(run.log[run.log.size() - 5],
              "       Dryer program transfer is NOT complete.  PRESS OK.");
    // The log repeats the reported reason word for word, indented by seven spaces.
    EXPECT_EQ(run.log[run.log.size() - 4], "       " + run.reason);
  }
}

TEST(InstallWorker, WithoutAKeyNothingIsInstalled) {
  UpdateBench bench;
  bench.InstallOld();
  const auto before = bench.PanelTree();
  bench.BuildOnDrive("CAN_DRYER_P002");
  auto request = bench.Request("CAN_DRYER_P002");
  // The package is properly signed, so the missing key alone must stop the install. The reason is
  // the request's keyProblem, passed on unchanged.
  request.publicKey.reset();
  request.keyProblem = "No package key is set up on this dryer.";
  const auto run = UpdateBench::RunWorker(request);
  EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
  EXPECT_EQ(run.reason, "No package key is set up on this dryer.");
  EXPECT_EQ(bench.PanelTree(), before);
}

TEST(InstallWorker, TooLittleFreeSpaceIsReportedBeforeCopying) {
  UpdateBench bench;
  bench.InstallOld();
  const auto before = bench.PanelTree();
  bench.BuildOnDrive("CAN_DRYER_P002");
  auto request = bench.Request("CAN_DRYER_P002");
  // Stands in for the disk's own figure, whatever folder is asked about: 100 * 1024 bytes, which
  // the message must give as 100 kB.
  request.freeBytes = [](const fs::path&) { return std::optional<uint64_t>(100 * 1024); };
  const auto run = UpdateBench::RunWorker(request);
  EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
  // The message is checked at its beginning and its end. The size needed stands between them and
  // changes with the package's content, so it is left open.
  EXPECT_EQ(run.reason.rfind(
                "There is not enough free space on the dryer's hard disk: the package needs ", 0),
            0u)
      << run.reason;
  EXPECT_NE(run.reason.find(", 100 kB are free."), std::string::npos) << run.reason;
  EXPECT_EQ(bench.PanelTree(), before);
}

// The drive goes while the languages are copied: the panel keeps its programs and languages,
// and the panel program reads its old texts.
TEST(InstallWorker, APulledDriveLeavesTheOldProgramsAndLanguages) {
  // Three different moments: in the middle of the languages, at a manual, and at MC.HEX among the
  // programs. Wherever the copying stops, the outcome for the panel must be the same.
  for (const char* pulledAt : {"Languages\\DE\\Bitmaps\\GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP",
                               "Manuals\\OperatorManual.pdf", "MC.HEX"}) {
    SCOPED_TRACE(pulledAt);
    UpdateBench bench;
    bench.InstallOld();
    const auto before = bench.PanelTree();
    bench.BuildOnDrive("CAN_DRYER_P002");
    auto request = bench.Request("CAN_DRYER_P002");
    // The drive's folder is worked out before the run, and the hook below removes it whole, with
    // the package in it.
    const fs::path drive = bench.root.path() / bench.DriveHost();
    request.beforeCopy = [&](const std::string& path) {
      if (path == pulledAt) fs::remove_all(drive);
    };
    const auto run = UpdateBench::RunWorker(request);
    EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
    // The file named is the one about to be read when the drive went, which shows that the worker
    // stops at the first failed read.
    EXPECT_EQ(run.reason, std::string(pulledAt) + " could not be read from the USB flash drive.");
    EXPECT_EQ(bench.PanelTree(), before);
    // Opened after the failure, so the old text has to come from the files on the disk.
    language::LanguageTexts texts(bench.root.fs());
    texts.SelectLanguage(6);
    EXPECT_EQ(texts.Text(1), u"text one v1");
  }
}

TEST(InstallWorker, CancelStopsBetweenFilesAndInstallsNothing) {
  UpdateBench bench;
  bench.InstallOld();
  const auto before = bench.PanelTree();
  bench.BuildOnDrive("CAN_DRYER_P002");
  auto request = bench.Request("CAN_DRYER_P002");
  // The hook needs the worker, but it is part of the request the worker is made from. The pointer
  // closes that circle: it is captured by reference and set before Start, so it is valid when the
  // hook first runs.
  startmenu::InstallWorker* running = nullptr;
  std::vector<std::string> copiedAfterCancel;
  bool cancelled = false;
  request.beforeCopy = [&](const std::string& path) {
    // Tested before the flag is set below, so the file during which the Cancel comes is not
    // recorded, but a file begun after it would be.
    if (cancelled) copiedAfterCancel.push_back(path);
    if (path == "Languages\\EN\\EnglishStrings.txt") {
      running->Cancel();
      cancelled = true;
    }
  };
  // The second argument is the wake callback. None is needed, because this test takes the events
  // in one go after the end.
  startmenu::InstallWorker worker(std::move(request), nullptr);
  running = &worker;
  worker.Start();
  ASSERT_TRUE(WaitUntil([&] { return worker.finished(); }));
  const auto events = worker.TakeEvents();
  // The last event carries the outcome and the one before it the closing text of the log. The
  // order matters to a reader that stops at the finishing event.
  EXPECT_EQ(events.back().outcome, InstallOutcome::kCancelled);
  EXPECT_EQ(events[events.size() - 2].text, "Cancelled: nothing was installed.");
  EXPECT_TRUE(copiedAfterCancel.empty());
  EXPECT_EQ(bench.PanelTree(), before);
}

// The window thread's side: events taken while the worker runs, woken for each, a Cancel from
// this thread, and the worker joined when it goes.
TEST(InstallWorker, EventsAndCancelCrossThreadsWhileTheWorkerRuns) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "to the end");
    UpdateBench bench;
    bench.InstallOld();
    bench.BuildOnDrive("CAN_DRYER_P002");
    // Both values are used by two threads at once: the worker counts its wakes while this thread
    // announces the Cancel.
    std::atomic<int> wakes{0};
    std::atomic<bool> cancelSent{false};
    auto request = bench.Request("CAN_DRYER_P002");
    // The worker waits in its second file until this thread has cancelled.
    request.beforeCopy = [&](const std::string& path) {
      while (cancel && path == "DI.HEX" && !cancelSent) std::this_thread::yield();
    };
    startmenu::InstallWorker worker(std::move(request), [&] { ++wakes; });
    worker.Start();
    std::vector<startmenu::InstallEvent> events;
    // The finishing event is the last one, so the loop may stop at it without losing any. While
    // nothing has arrived yet, events is empty and back() must not be called.
    while (events.empty() || events.back().kind != startmenu::InstallEvent::Kind::kFinished) {
      for (auto& e : worker.TakeEvents()) {
        // The worker logs a file before it calls the hook for it. This test depends on that order:
        // were the hook called first, the worker would wait for a Cancel that this thread sends
        // only on seeing the log line.
        if (cancel && e.text.find("DI.HEX") != std::string::npos) {
          worker.Cancel();
          // Set after Cancel, so the worker cannot leave its wait before the request to stop is in
          // place; the other way round it might copy on.
          cancelSent = true;
        }
        // Moved only after its text has been searched, as a moved string no longer holds a known
        // value.
        events.push_back(std::move(e));
      }
      std::this_thread::yield();
    }
    EXPECT_TRUE(worker.finished());
    // At least one wake per event: an event without one could stay unread in a window that sleeps
    // until it is woken. More wakes than events do no harm.
    EXPECT_GE(wakes.load(), static_cast<int>(events.size()));
    EXPECT_EQ(events.back().outcome,
              cancel ? InstallOutcome::kCancelled : InstallOutcome::kComplete);
    if (!cancel) {
      EXPECT_TRUE(bench.InstalledAsPackage("CAN_DRYER_P002"));
    }
  }
}

TEST(InstallWorker, LeftoversOfAnInterruptedInstallAreCleared) {
  UpdateBench bench;
  // Folders with .install at the end hold files on their way in. Two are planted as a broken-off
  // run would leave them, with torn content that must not reach the installed folders.
  bench.root.Write(bench.Stored("Languages.install/EN/EnglishStrings.txt"), std::string("torn"));
  bench.root.Write(bench.Stored("CAN_DRYER_P002.install/Dryer.exe"), std::string("torn"));
  // Has the same ending but belongs to neither the languages nor this package, so the clearing
  // must go by full name and not by the ending.
  bench.root.Write(bench.Stored("Other.install/keep.txt"), std::string("not ours"));
  bench.BuildOnDrive("CAN_DRYER_P002");
  const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
  ASSERT_EQ(run.outcome, InstallOutcome::kComplete) << run.reason;
  EXPECT_TRUE(bench.InstalledAsPackage("CAN_DRYER_P002"));
  EXPECT_FALSE(fs::exists(bench.root.path() / bench.Stored("Languages.install")));
  EXPECT_FALSE(fs::exists(bench.root.path() / bench.Stored("CAN_DRYER_P002.install")));
  EXPECT_TRUE(fs::exists(bench.root.path() / bench.Stored("Other.install/keep.txt")));
}

TEST(InstallWorker, ReinstallingAPackageReplacesItsFolder) {
  UpdateBench bench;
  bench.BuildOnDrive("CAN_DRYER_P002");
  ASSERT_EQ(UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002")).outcome,
            InstallOutcome::kComplete);
  // A file that is in neither version of the package: it would survive if the new files were
  // merely copied over the old folder.
  bench.root.Write(bench.Stored("CAN_DRYER_P002/Stale.txt"), std::string("from before"));
  PackageContent newer;
  // The second package has the same name and other content, so leaving the first one in place
  // would not pass as a reinstall.
  newer.version = "3";
  bench.BuildOnDrive("CAN_DRYER_P002", newer);
  ASSERT_EQ(UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002")).outcome,
            InstallOutcome::kComplete);
  EXPECT_TRUE(bench.InstalledAsPackage("CAN_DRYER_P002"));
  // The folder is replaced as a whole, so what it holds afterwards is the new package's content
  // alone.
  EXPECT_FALSE(fs::exists(bench.root.path() / bench.Stored("CAN_DRYER_P002/Stale.txt")));
}

}  // namespace
}  // namespace kelvor::testing
