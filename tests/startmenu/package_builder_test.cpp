// The package builder: what a package holds, its signed list, and the firmware BootLoader reads.

#include <gtest/gtest.h>

#include "bootloader/protocol/hex_image.h"
#include "startmenu/package/package_names.h"
#include "tools/package-builder/intel_hex_writer.h"
#include "update_bench.h"

namespace kelvor::testing {
namespace {

// Builds packages from small made-up sources in temporary folders and reads the results back. Each
// test makes its own UpdateBench, which supplies the source files, a key pair and the drive
// folder. The finished folder is read into a map from relative path to content, and the signed
// list, the signature and the firmware files are checked from that map with the start menu's and
// BootLoader's own functions.
TEST(PackageBuilder, AFolderOfEveryPartWithASignedListOfEveryFile) {
  UpdateBench bench;
  const fs::path package = bench.BuildOnDrive("CAN_DRYER_P123");
  const auto files = UpdateBench::Tree(package);
  for (const char* name : {"KelvorDryer.exe", "Dryer.exe", "BootLoader.exe", "Sequor.exe", "DI.HEX", "MI.HEX",
                           "FH.HEX", "MC.HEX", "MC_GEN2.HEX", "SystemFiles/nk.bin", "SystemFiles/config.sys",
                           "Manuals/OperatorManual.pdf", "Languages/DE/GermanStrings.txt",
                           "Languages/EN/WarningBitmaps/NID_01_WARNING_ID_02.bmp", "WarningBitmaps/NID_01_WARNING_ID_02.bmp"}) {
    EXPECT_EQ(files.count(name), 1u) << name;
  }
  // The content carries the build name without .exe, so this shows the renaming as well as the
  // default version, 2.
  EXPECT_EQ(files.at("Dryer.exe"), "program Dryer v2");
  EXPECT_EQ(files.count("WarningBitmaps/NID_01_WARNING_ID_02.txt"), 0u);  // pictures only
  std::string problem;
  const auto manifest = startmenu::ParseManifest(files.at("PackageManifest.txt"), &problem);
  ASSERT_TRUE(manifest) << problem;
  EXPECT_EQ(manifest->package, "CAN_DRYER_P123");
  // The list names neither itself nor its signature, so it is two entries shorter than the folder.
  EXPECT_EQ(manifest->files.size(), files.size() - 2);
  for (const auto& entry : manifest->files) {
    std::string host = entry.path;
    // List paths use backslashes, while the keys of the map use the host's slash: Languages\DE\x
    // becomes Languages/DE/x.
    std::replace(host.begin(), host.end(), '\\', '/');
    ASSERT_EQ(files.count(host), 1u) << entry.path;
    const std::string& content = files.at(host);
    EXPECT_EQ(entry.size, content.size());
    EXPECT_EQ(entry.sha256, startmenu::Sha256Of({reinterpret_cast<const uint8_t*>(content.data()), content.size()}));
  }
  const std::string& list = files.at("PackageManifest.txt");
  EXPECT_TRUE(startmenu::VerifySignature({reinterpret_cast<const uint8_t*>(list.data()), list.size()},
                                         files.at("PackageManifest.sig"), bench.keys.publicKey));
  EXPECT_FALSE(fs::exists(package.parent_path() / ".CAN_DRYER_P123.building"));
}

TEST(PackageBuilder, SampleFirmwareConvertsToItsImage) {
  UpdateBench bench;
  const auto files = UpdateBench::Tree(bench.BuildOnDrive("CAN_DRYER_P001"));
  for (const char* name : {"DI.HEX", "MI.HEX", "FH.HEX", "MC.HEX", "MC_GEN2.HEX"}) {
    boot::HexImage image;
    const boot::HexResult r = boot::ConvertIntelHex(files.at(name), &image);
    ASSERT_TRUE(r.ok) << name << ": " << r.problem;
    // The expected bytes are made again from the file name and size. The lengths must agree first,
    // because std::equal reads as many bytes from the image as were expected.
    const auto expected = packaging::SampleFirmwareImage(name, packaging::kSampleFirmwareBytes);
    ASSERT_EQ(image.length, expected.size()) << name;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.bytes.begin())) << name;
  }
  // Images past 64 KB get their extended address records.
  const std::vector<uint8_t> large = packaging::SampleFirmwareImage("BIG", 150000);
  // One record address has 16 bits, so it reaches 65536 bytes. 150000 is 2 x 65536 + 18928, so
  // this image crosses that border twice.
  boot::HexImage image;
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
  // Two characters follow the P where three are needed.
  o.name = "CAN_DRYER_P1";
  EXPECT_FALSE(packaging::BuildPackage(o, problems));
  // This name is valid, so only the program removed below can cause the second refusal.
  o.name = "CAN_DRYER_P777";
  fs::remove(sources / "bin" / "Sequor");
  // Emptied so that problems[0] comes from the second call.
  problems.clear();
  EXPECT_FALSE(packaging::BuildPackage(o, problems));
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("Sequor"), std::string::npos) << problems[0];
  // Checked after both refusals, so neither may leave a package or a half-made folder behind.
  EXPECT_TRUE(fs::is_empty(o.outFolder));
}

}  // namespace
}  // namespace kelvor::testing
