#pragma once
// A panel's storage root with a USB drive folder, a key pair of the test's own, and packages made
// by the package builder from small stand-ins for the programs and languages: what the start
// menu's install is tested on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/languages.h"
#include "platform/usb_drive.h"
#include "startmenu/install/install_worker.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"
#include "support/wait.h"
#include "tools/package-builder/package_builder.h"

namespace kelvor::testing {

namespace fs = std::filesystem;

struct PackageContent {
  std::string version = "2";                          // goes into every program and text
  std::vector<std::string> languages = {"EN", "DE"};  // folder codes with files
  bool manuals = true;
  bool systemFiles = true;
  // Counted from 1 behind a fixed 0: 2 gives ID_01 and ID_02 in each language, 0 gives none.
  int warningPictures = 2;
  bool sampleFirmware = true;
};

class UpdateBench {
 public:
  explicit UpdateBench(bool icop = true) : icop_(icop) {
    // Without icop the test root is itself the storage, so it needs no folder of its own.
    if (icop) root.MakeFolder("Hard Disk");
    root.MakeFolder(DriveHost());
    root.Write(std::string(platform::kSimulatedDrivesMarker), "");
    // The keys must exist before the next lines, which write the public one to a file and name
    // that file in the settings.
    keys = startmenu::GenerateKeyPair();
    work.Write("package.pub", startmenu::FormatKey(keys.publicKey));
    root.Write("DryerSettings.ini",
               "[Dryer]\nPACKAGE_PUBLIC_KEY_FILE=" + (work.path() / "package.pub").string() + "\n");
  }

  bool icop() const { return icop_; }
  std::string DriveHost() const { return icop_ ? "Hard Disk2" : "USB Storage"; }
  // The folder of DriveHost as the install request names it; the two must change together.
  std::string DriveCe() const { return icop_ ? "\\Hard Disk2" : "\\USB Storage"; }
  // Host path of the storage root's entries relative to the test root.
  std::string Stored(const std::string& name) const { return icop_ ? "Hard Disk/" + name : name; }
  fs::path settingsFile() const { return root.path() / "DryerSettings.ini"; }

  // The files a package of this content holds, laid out as a build would make them.
  fs::path MakeSources(const PackageContent& c) {
    // One folder for each version, so an old and a new content can exist side by side. It is
    // emptied first, or a second call with the same version but fewer parts would still find the
    // files of the first.
    const fs::path sources = work.path() / ("sources-" + c.version);
    fs::remove_all(sources);
    for (const auto& p : packaging::PackagePrograms()) {
      Put(sources / "bin" / p.buildName, std::string("program ") + p.buildName + " v" + c.version);
      // Put creates plain files, so the execute right is added here; the other rights stay as they
      // are.
      fs::permissions(sources / "bin" / p.buildName, fs::perms::owner_exec, fs::perm_options::add);
    }
    for (const std::string& code : c.languages) {
      const fs::path folder = sources / "lang" / "Languages" / code;
      // The version goes into the first text, so the file differs between two versions; the second
      // text stays the same.
      Put(folder / StringsFile(code), Utf16Text({u"text one v" + Wide(c.version), u"text two"}));
      Put(folder / "WarningsDIO.txt",
          Utf16Text({u"0100 none", u"0101 WARNING v" + Wide(c.version)}));
      Put(folder / "Bitmaps" / "GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP",
          "BM timers " + code + c.version);
      Put(folder / "Bitmaps" / "GRAPHIC_002_MAIN_TEMP_BUTTON.BMP", "BM temps " + code + c.version);
      for (int w = 1; w <= c.warningPictures; ++w) {
        const std::string stem = "NID_01_WARNING_ID_0" + std::to_string(w);
        Put(folder / "WarningBitmaps" / (stem + ".bmp"), "BM warning " + code + c.version);
        Put(folder / "WarningBitmaps" / (stem + ".txt"), "help " + code + c.version);
      }
    }
    if (c.manuals) {
      Put(sources / "manuals" / "OperatorManual.pdf", "operator manual v" + c.version);
      Put(sources / "manuals" / "ServiceManual.pdf", "service manual v" + c.version);
    }
    if (c.systemFiles) {
      Put(sources / "system" / "nk.bin", "kernel v" + c.version);
      Put(sources / "system" / "config.sys", "config v" + c.version);
    }
    return sources;
  }

  // Builds a signed package onto the drive; `secret` signs it (the bench's own key by default).
  fs::path BuildOnDrive(const std::string& name, const PackageContent& c = {},
                        const startmenu::SecretKey* secret = nullptr) {
    const fs::path sources = MakeSources(c);
    packaging::PackageOptions o;
    o.name = name;
    o.outFolder = root.path() / DriveHost();
    o.programsFolder = sources / "bin";
    // A part the content leaves out gets an empty path, because MakeSources has made no folder for
    // it.
    o.languagesRoot = c.languages.empty() ? fs::path() : sources / "lang";
    o.manualsFolder = c.manuals ? sources / "manuals" : fs::path();
    o.systemFilesFolder = c.systemFiles ? sources / "system" : fs::path();
    o.sampleFirmware = c.sampleFirmware;
    // With another key the package no longer fits the public key that Request hands to the worker,
    // which is how a test gets a package signed by somebody else.
    o.secretKey = secret ? *secret : keys.secretKey;
    std::vector<std::string> problems;
    // A failed build marks the test as failed but does not end it; the path is returned all the
    // same.
    EXPECT_TRUE(packaging::BuildPackage(o, problems)) << (problems.empty() ? "" : problems[0]);
    return o.outFolder / name;
  }

  // The panel as an earlier install left it: programs, languages, warning pictures, manuals.
  void InstallOld(const PackageContent& c = {"1"}) {
    const fs::path sources = MakeSources(c);
    // copy_file does not create folders, so the target must be there first.
    fs::create_directories(root.path() / Stored("CAN_DRYER_P001"));
    for (const auto& p : packaging::PackagePrograms()) {
      // Throws if the target exists, so an old install can be laid down once per bench. Each
      // program goes under its package name both into the storage root and into the program
      // folder.
      fs::copy_file(sources / "bin" / p.buildName, root.path() / Stored(p.packageName));
      fs::copy_file(sources / "bin" / p.buildName,
                    root.path() / Stored("CAN_DRYER_P001") / p.packageName);
    }
    // Needs at least one language in the content: without any, the source folder does not exist
    // and the copy throws.
    fs::copy(sources / "lang" / "Languages", root.path() / Stored("Languages"),
             fs::copy_options::recursive);
    // The text differs from what MakeSources writes for this picture, so a replaced picture can be
    // told from one left alone.
    root.Write(Stored("WarningBitmaps/NID_01_WARNING_ID_01.bmp"), std::string("old picture"));
    if (icop_) root.Write(Stored("nk.bin"), std::string("kernel v1"));
  }

  startmenu::InstallRequest Request(const std::string& package) {
    startmenu::InstallRequest r;
    // Points into this bench, which must outlive the worker that gets the request.
    r.fs = &root.fs();
    r.driveFolder = DriveCe();
    r.package = package;
    r.publicKey = keys.publicKey;
    return r;
  }

  // Runs a worker to its end and returns its log.
  struct Finished {
    startmenu::InstallOutcome outcome;
    std::string reason;
    std::vector<std::string> log;
  };
  static Finished RunWorker(startmenu::InstallRequest request) {
    startmenu::InstallWorker worker(std::move(request), nullptr);
    worker.Start();
    // Events are taken only once the worker has finished, so a single take holds the log and the
    // final event. If the time runs out, the outcome stays kRunning.
    EXPECT_TRUE(WaitUntil([&] { return worker.finished(); }, std::chrono::seconds(60)));
    Finished f{startmenu::InstallOutcome::kRunning, {}, {}};
    for (const auto& e : worker.TakeEvents()) {
      if (e.kind == startmenu::InstallEvent::Kind::kLog) f.log.push_back(e.text);
      if (e.kind == startmenu::InstallEvent::Kind::kFinished) {
        f.outcome = e.outcome;
        f.reason = e.text;
      }
    }
    return f;
  }

  // Every regular file below a host folder, by relative path, with its content.
  static std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder)) return files;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      // Keys are relative, such as Languages/DE/WarningsDIO.txt, so trees below different folders
      // can be compared directly.
      files[fs::relative(e.path(), folder).string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  // The panel's storage root, without the drive (which lies in it on an AB panel) and the
  // test's own files.
  std::map<std::string, std::string> PanelTree() const {
    auto files = Tree(root.path() / (icop_ ? "Hard Disk" : ""));
    std::erase_if(files, [&](const auto& f) {
      // The slash keeps the match to the drive folder itself, not a name that merely starts the
      // same.
      return f.first.rfind(DriveHost() + "/", 0) == 0 ||
             f.first == platform::kSimulatedDrivesMarker || f.first == "DryerSettings.ini";
    });
    return files;
  }

  // The panel's storage after an install compared file by file with the package on the drive.
  ::testing::AssertionResult InstalledAsPackage(const std::string& package) const {
    const auto source = Tree(root.path() / DriveHost() / package);
    const auto panel = Tree(root.path() / Stored(""));
    // Compares one package file with one panel file and says which of the two is missing or that
    // they differ.
    auto expect = [&](const std::string& from,
                      const std::string& to) -> ::testing::AssertionResult {
      const auto s = source.find(from);
      const auto t = panel.find(to);
      if (s == source.end())
        return ::testing::AssertionFailure() << from << " is not in the package";
      if (t == panel.end()) return ::testing::AssertionFailure() << to << " is not on the panel";
      if (s->second != t->second)
        return ::testing::AssertionFailure() << to << " differs from " << from;
      return ::testing::AssertionSuccess();
    };
    // Goes by the package's files, so files that only the panel has do not matter here.
    for (const auto& [path, content] : source) {
      const fs::path p(path);
      const std::string top = p.begin()->string();
      ::testing::AssertionResult r = ::testing::AssertionSuccess();
      // A single path element is a file at the top of the package; it belongs in a folder named
      // after the package in the storage root.
      if (std::distance(p.begin(), p.end()) == 1) {
        r = expect(path, package + "/" + path);
      } else if (top == "SystemFiles") {
        // SystemFiles/nk.bin is expected as nk.bin in the storage root with icop, and must be
        // absent there without it.
        if (icop_)
          r = expect(path, p.filename().string());
        else if (panel.count(p.filename().string()))
          r = ::testing::AssertionFailure() << path << " installed on AB";
      } else {
        r = expect(path, path);  // WarningBitmaps, Manuals, Languages keep their places
      }
      if (!r) return r;
    }
    // The loop has checked the copy in the package's folder; the boot loader must also lie in the
    // storage root itself.
    return expect("BootLoader.exe", "BootLoader.exe");
  }

  TempRoot root;
  // Kept apart from root so that sources and the key file never show up in the panel's tree.
  TempRoot work;
  startmenu::KeyPair keys;

 private:
  static std::string StringsFile(const std::string& code) {
    // The language table decides the file name; a code it does not hold, say XX, gives
    // XXStrings.txt.
    for (int i = 0; i < kLanguageCount; ++i) {
      if (Language(i).folderCode == code) return std::string(Language(i).stringsFile);
    }
    return code + "Strings.txt";
  }
  // Widens byte by byte, which is right for ASCII only.
  static std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
  static std::string Utf16Text(const std::vector<std::u16string>& lines) {
    const auto bytes = Utf16File(lines);
    return std::string(bytes.begin(), bytes.end());
  }
  static void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  bool icop_;
};

}  // namespace kelvor::testing
