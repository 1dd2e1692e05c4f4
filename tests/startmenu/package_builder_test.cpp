// The package builder: what a package holds, its signed list, and the firmware BootLoader reads.

#include <gtest/gtest.h>

#include "bootloader/protocol/hex_image.h"
#include "startmenu/package/package_names.h"
#include "support/program_run.h"
#include "tools/package-builder/intel_hex_writer.h"
#include "update_bench.h"

namespace kelvor::testing {
namespace {

// Builds packages and reads the results back, in two ways: in process through
// packaging::BuildPackage and by running the package-builder program. The in-process tests compare
// the finished folder with its signed list, feed the sample firmware through the boot loader's own
// hex converter, and check that a failed build leaves no output. The program tests share a fixture
// whose keygen and build calls work on the same key files, so KeyGen has to succeed before Build
// can sign. They judge a run by its exit code, its printed text and the files left on disk.
TEST(PackageBuilder, AFolderOfEveryPartWithASignedListOfEveryFile) {
  UpdateBench bench;
  const fs::path package = bench.BuildOnDrive("CAN_DRYER_P123");
  const auto files = UpdateBench::Tree(package);
  for (const char* name :
       {"KelvorDryer.exe", "Dryer.exe", "BootLoader.exe", "Sequor.exe", "DI.HEX", "MI.HEX",
        "FH.HEX", "MC.HEX", "MC_GEN2.HEX", "SystemFiles/nk.bin", "SystemFiles/config.sys",
        "Manuals/OperatorManual.pdf", "Languages/DE/GermanStrings.txt",
        "Languages/EN/WarningBitmaps/NID_01_WARNING_ID_02.bmp",
        "WarningBitmaps/NID_01_WARNING_ID_02.bmp"}) {
    EXPECT_EQ(files.count(name), 1u) << name;
  }
  EXPECT_EQ(files.at("Dryer.exe"), "program Dryer v2");
  EXPECT_EQ(files.count("WarningBitmaps/NID_01_WARNING_ID_02.txt"), 0u);  // pictures only
  std::string problem;
  const auto manifest = startmenu::ParseManifest(files.at("PackageManifest.txt"), &problem);
  // ASSERT, not EXPECT: the manifest is dereferenced from here on.
  ASSERT_TRUE(manifest) << problem;
  EXPECT_EQ(manifest->package, "CAN_DRYER_P123");
  // Two files stay unlisted: the list, which cannot hold its own hash, and the signature, which is
  // made over the finished list. With each entry found in the tree below, the count shows that no
  // other file was left out.
  EXPECT_EQ(manifest->files.size(), files.size() - 2);
  for (const auto& entry : manifest->files) {
    std::string host = entry.path;
    // The list writes paths with backslashes while the keys of Tree use forward slashes, so
    // Languages\DE\GermanStrings.txt has to be turned around before the lookup.
    std::replace(host.begin(), host.end(), '\\', '/');
    // Must stop the test on a miss, because files.at() below throws for a path that is not there.
    ASSERT_EQ(files.count(host), 1u) << entry.path;
    const std::string& content = files.at(host);
    EXPECT_EQ(entry.size, content.size());
    EXPECT_EQ(entry.sha256, startmenu::Sha256Of({reinterpret_cast<const uint8_t*>(content.data()),
                                                 content.size()}));
  }
  const std::string& list = files.at("PackageManifest.txt");
  // The signature covers the bytes of the list file as stored, so it is checked against the raw
  // text and not against the parsed manifest.
  EXPECT_TRUE(
      startmenu::VerifySignature({reinterpret_cast<const uint8_t*>(list.data()), list.size()},
                                 files.at("PackageManifest.sig"), bench.keys.publicKey));
  // The dot folder beside the package must be gone once the build has succeeded.
  EXPECT_FALSE(fs::exists(package.parent_path() / ".CAN_DRYER_P123.building"));
}

TEST(PackageBuilder, SampleFirmwareConvertsToItsImageAndSaysWhatItIs) {
  UpdateBench bench;
  const auto files = UpdateBench::Tree(bench.BuildOnDrive("CAN_DRYER_P001"));
  ASSERT_EQ(files.count(packaging::kSampleFirmwareNotice), 1u);
  EXPECT_NE(files.at(packaging::kSampleFirmwareNotice).find("Never upload them into a real dryer"),
            std::string::npos);
  for (const char* name : {"DI.HEX", "MI.HEX", "FH.HEX", "MC.HEX", "MC_GEN2.HEX"}) {
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the warning line.
    EXPECT_EQ(files.at(name).rfind("SAMPLE FIRMWARE FOR THE SIMULATOR, NOT FOR REAL BOARDS\r\n", 0),
              0u)
        << name;
    boot::HexImage image;
    // The text goes in with its warning line still on top, so the converter has to get past that
    // line to reach the records.
    const boot::HexResult r = boot::ConvertIntelHex(files.at(name), &image);
    ASSERT_TRUE(r.ok) << name << ": " << r.problem;
    const auto expected = packaging::SampleFirmwareImage(name, packaging::kSampleFirmwareBytes);
    // Lengths are compared first because std::equal below walks as many image bytes as expected
    // has.
    ASSERT_EQ(image.length, expected.size()) << name;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.bytes.begin())) << name;
  }
  // Images past 64 KB get their extended address records.
  const std::vector<uint8_t> large = packaging::SampleFirmwareImage("BIG", 150000);
  boot::HexImage image;
  // A record's own address has 16 bits and ends at 65535. The last byte here is at 149999, or
  // 0x249EF, so the image crosses a 64 KB boundary twice, at 65536 and at 131072.
  ASSERT_TRUE(boot::ConvertIntelHex(packaging::ToIntelHex(large), &image).ok);
  EXPECT_TRUE(std::equal(large.begin(), large.end(), image.bytes.begin()));
}

TEST(PackageBuilder, RefusesBadNamesAndLeavesNothingWhenAPartIsMissing) {
  UpdateBench bench;
  const fs::path sources = bench.MakeSources({});
  packaging::PackageOptions o;
  o.outFolder = bench.work.path() / "out";
  fs::create_directories(o.outFolder);
  o.programsFolder = sources / "bin";
  o.secretKey = bench.keys.secretKey;
  std::vector<std::string> problems;
  // One character after the prefix where three are required. The sources are still untouched here,
  // so the name is what gets refused.
  o.name = "CAN_DRYER_P1";
  EXPECT_FALSE(packaging::BuildPackage(o, problems));
  o.name = "CAN_DRYER_P777";
  // The source program has no .exe ending; the package holds it as Sequor.exe.
  fs::remove(sources / "bin" / "Sequor");
  // The list is reused, so the messages of the first build must go before problems[0] can be read
  // as the second build's.
  problems.clear();
  EXPECT_FALSE(packaging::BuildPackage(o, problems));
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("Sequor"), std::string::npos) << problems[0];
  // Covers both failed builds: neither a package folder nor a half-built one may remain.
  EXPECT_TRUE(fs::is_empty(o.outFolder));
}

// package-builder run from a shell, as a dealer runs it.
class PackageBuilderProgram : public ::testing::Test {
 protected:
  PackageBuilderProgram() { sources = bench.MakeSources({}); }
  std::string Key(const std::string& name) const { return (bench.work.path() / name).string(); }
  // Each call names the same two files, so a second call in one test meets the files of the first.
  // Extra arguments go last.
  ProgramRun KeyGen(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"keygen", "--public", Key("dealer.pub"), "--secret",
                                     Key("dealer.key")};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram("package-builder", args);
  }
  // Signs with the dealer.key that KeyGen writes and always builds CAN_DRYER_P200 into out, so a
  // test that builds repeatedly has to clear out in between.
  ProgramRun Build(std::vector<std::string> extra) {
    std::vector<std::string> args = {"build",           "--name",     "CAN_DRYER_P200",
                                     "--out",           out.string(), "--key",
                                     Key("dealer.key"), "--programs", (sources / "bin").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram("package-builder", args);
  }
  std::string Read(const std::string& name) const { return bench.work.Read(name); }

  // Must stay declared before out, whose initializer already uses bench.work; members are
  // constructed in the order of declaration.
  UpdateBench bench;
  fs::path sources;
  fs::path out = bench.work.path() / "out";
};

TEST_F(PackageBuilderProgram, KeyGenNeverReplacesAKeyFileWithoutForce) {
  ASSERT_EQ(KeyGen().exitCode, 0);
  const std::string secret = Read("dealer.key");
  const std::string pub = Read("dealer.pub");
  ASSERT_TRUE(startmenu::ParseSecretKey(secret));
  // The mask keeps the nine read, write and execute bits. What remains must be 0600: the owner
  // reads and writes, and group and others get nothing.
  EXPECT_EQ(fs::status(Key("dealer.key")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  const ProgramRun again = KeyGen();
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find(Key("dealer.key") + " exists"), std::string::npos) << again.err;
  EXPECT_NE(again.err.find("--force"), std::string::npos) << again.err;
  EXPECT_EQ(Read("dealer.key"), secret);
  EXPECT_EQ(Read("dealer.pub"), pub);

  // Either file alone is enough to refuse: the other may be the half a panel trusts.
  for (const char* kept : {"dealer.key", "dealer.pub"}) {
    // Both files go before one is written back, so each round starts with exactly one half of the
    // pair.
    fs::remove(Key("dealer.key"));
    fs::remove(Key("dealer.pub"));
    bench.work.Write(kept, std::string("kept"));
    const ProgramRun run = KeyGen();
    EXPECT_EQ(run.exitCode, 1) << kept;
    EXPECT_NE(run.err.find(Key(kept) + " exists"), std::string::npos) << run.err;
    EXPECT_EQ(Read(kept), "kept");
    // The refusal has to come before any writing: a new half beside the kept one would make a pair
    // that does not match.
    EXPECT_FALSE(fs::exists(Key(std::string(kept) == "dealer.key" ? "dealer.pub" : "dealer.key")));
  }

  // The last round left only dealer.pub, holding "kept". Force therefore has to create the secret
  // key and replace the public one.
  const ProgramRun forced = KeyGen({"--force"});
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_TRUE(startmenu::ParseSecretKey(Read("dealer.key")));
  EXPECT_NE(Read("dealer.pub"), "kept");
}

TEST_F(PackageBuilderProgram,
       FirmwareComesOnlyFromAFolderOfHexFilesOrWhenSampleFirmwareIsAskedFor) {
  ASSERT_EQ(KeyGen().exitCode, 0);
  const fs::path firmware = bench.work.path() / "firmware";
  // A lone end-of-file record: no data bytes, address 0000, type 01, checksum FF. The readme
  // beside it shows that only the hex files of the folder are taken.
  bench.work.Write("firmware/DI.HEX", std::string(":00000001FF\r\n"));
  bench.work.Write("firmware/readme.txt", std::string("notes"));
  bench.work.MakeFolder("empty");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    // In these cases 2 means the arguments were refused as such, and 1 that the folder they name
    // could not be used.
    int exitCode;
    std::vector<std::string> hexFiles;  // in the package afterwards
    bool notice;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"no firmware", {}, 0, {}, false, "the package holds no firmware"},
      {"a folder", {"--firmware", firmware.string()}, 0, {"DI.HEX"}, false, "CAN_DRYER_P200"},
      {"sample",
       {"--sample-firmware"},
       0,
       {"DI.HEX", "FH.HEX", "MC.HEX", "MC_GEN2.HEX", "MI.HEX"},
       true,
       "SAMPLE"},
      {"a missing folder",
       {"--firmware", "/no/such/dir"},
       1,
       {},
       false,
       "/no/such/dir is not a folder"},
      {"a folder without firmware",
       {"--firmware", (bench.work.path() / "empty").string()},
       1,
       {},
       false,
       "holds no *.hex"},
      {"both",
       {"--firmware", firmware.string(), "--sample-firmware"},
       2,
       {},
       false,
       "exclude each other"},
      {"an empty folder name", {"--firmware", ""}, 2, {}, false, "--firmware needs a folder"},
  };
  for (const Case& c : cases) {
    // All cases build the same package name, so files of an earlier case would otherwise be
    // counted in this one.
    fs::remove_all(out);
    fs::create_directories(out);
    const ProgramRun run = Build(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos)
        << c.what << ": " << run.out << run.err;
    const auto files = UpdateBench::Tree(out / "CAN_DRYER_P200");
    if (c.exitCode != 0) {
      EXPECT_TRUE(fs::is_empty(out)) << c.what;
      continue;
    }
    std::vector<std::string> hex;
    for (const auto& [path, content] : files) {
      // The length test comes first because size() - 4 wraps around for shorter names and substr
      // would then throw.
      if (path.size() > 4 && path.substr(path.size() - 4) == ".HEX") hex.push_back(path);
    }
    // Vectors compare by position, which is why the table lists the hex files in sorted order.
    EXPECT_EQ(hex, c.hexFiles) << c.what;
    EXPECT_EQ(files.count(packaging::kSampleFirmwareNotice), c.notice ? 1u : 0u) << c.what;
    EXPECT_EQ(files.count("readme.txt"), 0u) << c.what;
  }
}

TEST_F(PackageBuilderProgram, RefusesUnknownOptionsAndCommands) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"keygen", "--public", Key("a"), "--secret", Key("b"), "--forse"},
        std::vector<std::string>{"keygen", "--public"}, std::vector<std::string>{"mkkey"},
        std::vector<std::string>{"build", "--sample-firmware", "--name"}}) {
    const ProgramRun run = RunProgram("package-builder", args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args.back();
    EXPECT_NE(run.err.find("usage: package-builder"), std::string::npos) << run.err;
  }
  // The first command line is complete except for the misspelt --forse, so it must be refused
  // before any key is written.
  EXPECT_FALSE(fs::exists(Key("a")));
  EXPECT_FALSE(fs::exists(Key("b")));
}

}  // namespace
}  // namespace kelvor::testing
