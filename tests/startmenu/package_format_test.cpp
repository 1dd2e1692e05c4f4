// Package names, the signed file list and its signature: what is accepted and what is refused.

#include <gtest/gtest.h>

#include "startmenu/install/old_packages.h"
#include "startmenu/package/manifest.h"
#include "startmenu/package/package_names.h"
#include "startmenu/package/signing.h"
#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

using namespace startmenu;

// Pins down the rules for package names, package folders, the manifest text and its signature. The
// manifest and signing tests work purely on strings and bytes, while the folder tests lay out a
// temporary root and run the listing and deleting code on it. The refusal tables change one thing
// at a time in an otherwise valid input, so a row that is accepted points to the rule that was
// lost.
TEST(PackageNames, OnlyThePrefixAndThreeLettersOrDigits) {
  // Case does not matter, but the three last characters must be ASCII letters or digits. The last
  // row has three bytes after the P, yet two of them form one accented letter in UTF-8. Its
  // literal is split because the 1 would otherwise be read as part of the hex escape.
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{"CAN_DRYER_P001", true},
               {"can_dryer_pA9z", true},
               {"CAN_DRYER_P01", false},
               {"CAN_DRYER_P0001", false},
               {"CAN_DRYER_P0.1", false},
               {"CAN_DRYER_P..\\", false},
               {"CAN_DRYER_P0 1", false},
               {"CAN_DRYER_Q001", false},
               {"CAN_DRYER_P\xC3\xA9"
                "1",
                false}};
  for (const Case& c : cases) EXPECT_EQ(IsPackageName(c.name), c.ok) << c.name;
}

TEST(PackageNames, TheDrivesPackagesSortedWithoutLinksOrFiles) {
  TempRoot root;
  for (const char* p :
       {"CAN_DRYER_P001", "CAN_DRYER_P003", "can_dryer_p002", "CAN_DRYER_P00X.tmp", "Other"}) {
    root.MakeFolder(std::string("Hard Disk2/") + p);
  }
  // Has a proper package name but is a plain file; the link made next has a proper name and even
  // leads to a real package. Neither may be listed.
  root.Write("Hard Disk2/CAN_DRYER_P009", std::string("a file"));
  std::filesystem::create_directory_symlink(root.path() / "Hard Disk2/CAN_DRYER_P001",
                                            root.path() / "Hard Disk2/CAN_DRYER_P999");
  // The order ignores case. Sorting by bytes would put can_dryer_p002 last, since lower case
  // follows upper case.
  EXPECT_EQ(ListPackageFolders(root.fs(), "\\Hard Disk2"),
            (std::vector<std::string>{"CAN_DRYER_P001", "can_dryer_p002", "CAN_DRYER_P003"}));
}

TEST(PackageNames, MoreThanSixteenPackagesAreAllListed) {
  TempRoot root;
  for (int k = 0; k < 20; ++k) root.MakeFolder("Hard Disk2/CAN_DRYER_P" + std::to_string(100 + k));
  const auto listed = ListPackageFolders(root.fs(), "\\Hard Disk2");
  // Stops the test on a wrong count, as back() must not be called on an empty list.
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(listed.back(), "CAN_DRYER_P119");
}

TEST(OldPackages, TheOldestIsTheFirstByNameAndTheNewestIsNeverOffered) {
  // A single package is the oldest and the newest at once, so there is none to offer.
  EXPECT_EQ(OldestPackage({"CAN_DRYER_P001"}), std::nullopt);
  EXPECT_EQ(OldestPackage({"CAN_DRYER_P001", "CAN_DRYER_P002", "CAN_DRYER_P003"}),
            "CAN_DRYER_P001");
  TempRoot root;
  root.Write("Hard Disk/CAN_DRYER_P001/Dryer.exe", std::string("x"));
  root.Write("Hard Disk/CAN_DRYER_P002/Dryer.exe", std::string("x"));
  root.Write("Hard Disk/CAN_DRYER_P002/Sub/kept.txt", std::string("x"));
  EXPECT_TRUE(DeletePackageFolder(root.fs(), "CAN_DRYER_P001"));
  EXPECT_FALSE(std::filesystem::exists(root.path() / "Hard Disk/CAN_DRYER_P001"));
  // Subfolders are not entered: the folder stays with them, its own files gone.
  EXPECT_FALSE(DeletePackageFolder(root.fs(), "CAN_DRYER_P002"));
  EXPECT_FALSE(std::filesystem::exists(root.path() / "Hard Disk/CAN_DRYER_P002/Dryer.exe"));
  EXPECT_TRUE(std::filesystem::exists(root.path() / "Hard Disk/CAN_DRYER_P002/Sub/kept.txt"));
  EXPECT_FALSE(DeletePackageFolder(root.fs(), "Languages"));
}

// 64 lower-case hex digits, the written form of a 32-byte hash. It is well formed, so the rows
// below that use it fail for their own reason.
const std::string kHash(64, 'a');

// Puts a valid header and package line on top. The caller supplies the line ends, which lets a
// test leave the last one out.
std::string List(const std::string& lines) {
  return "KELVOR PACKAGE 1\npackage CAN_DRYER_P001\n" + lines;
}

TEST(Manifest, ReadsWhatItWrites) {
  Manifest m;
  m.package = "CAN_DRYER_P123";
  // Size 12 does not fit the hash of empty input. That is fine here, because reading a list does
  // not compare it with files.
  m.files.push_back({"Dryer.exe", 12, Sha256Of({})});
  // Three folders and a file name, four parts in all, are still accepted, and so is size 0. The
  // table of refusals below has a path of five parts.
  m.files.push_back({"Languages\\EN\\Bitmaps\\GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP", 0, {}});
  std::string problem;
  const auto back = ParseManifest(FormatManifest(m), &problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->package, "CAN_DRYER_P123");
  ASSERT_EQ(back->files.size(), 2u);
  EXPECT_EQ(back->files[1].path, m.files[1].path);
  EXPECT_EQ(back->files[0].size, 12u);
  EXPECT_EQ(back->files[0].sha256, Sha256Of({}));
  // The published SHA-256 of empty input. The round trip alone would also pass with a wrong hash
  // function; this fixed value would not.
  EXPECT_EQ(ToHex(back->files[0].sha256.data(), 32),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// The size 2000000000 would still fit a signed 32-bit integer, whose maximum is 2147483647, so the
// parser needs a lower limit of its own. The row without a final line end stands for a list that
// was cut off, which must not pass as a shorter valid one.
TEST(Manifest, RefusesEverythingButTheExactForm) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"no header", "package CAN_DRYER_P001\n"},
      {"other version", "KELVOR PACKAGE 2\npackage CAN_DRYER_P001\n"},
      {"no package", "KELVOR PACKAGE 1\n"},
      {"bad package name", "KELVOR PACKAGE 1\npackage CAN_DRYER_P0/1\n"},
      {"last line cut", List("file " + kHash + " 1 Dryer.exe")},
      {"CR LF", List("file " + kHash + " 1 Dryer.exe\r\n")},
      {"unknown line", List("link " + kHash + " 1 Dryer.exe\n")},
      {"short hash", List("file " + kHash.substr(1) + " 1 Dryer.exe\n")},
      {"hash not hex", List("file " + std::string(63, 'a') + "g 1 Dryer.exe\n")},
      {"hash in upper case", List("file " + std::string(64, 'A') + " 1 Dryer.exe\n")},
      {"size not a number", List("file " + kHash + " 1x Dryer.exe\n")},
      {"leading zero", List("file " + kHash + " 01 Dryer.exe\n")},
      {"negative size", List("file " + kHash + " -1 Dryer.exe\n")},
      {"too large", List("file " + kHash + " 2000000000 Dryer.exe\n")},
      {"no path", List("file " + kHash + " 1 \n")},
      {"parent", List("file " + kHash + " 1 ..\\Dryer.exe\n")},
      {"dot", List("file " + kHash + " 1 .\\Dryer.exe\n")},
      {"slash", List("file " + kHash + " 1 Languages/EN/x.txt\n")},
      {"root", List("file " + kHash + " 1 \\Dryer.exe\n")},
      {"empty name", List("file " + kHash + " 1 Languages\\\\x.txt\n")},
      {"drive letter", List("file " + kHash + " 1 C:\\x.txt\n")},
      {"wildcard", List("file " + kHash + " 1 *.hex\n")},
      {"control character", List("file " + kHash + " 1 a\tb\n")},
      {"trailing blank", List("file " + kHash + " 1 Dryer.exe \n")},
      {"too deep", List("file " + kHash + " 1 a\\b\\c\\d\\e\n")},
      {"twice in other case",
       List("file " + kHash + " 1 Dryer.exe\nfile " + kHash + " 1 DRYER.EXE\n")},
      {"file and folder",
       List("file " + kHash + " 1 Manuals\nfile " + kHash + " 1 Manuals\\a.pdf\n")},
      {"its own file", List("file " + kHash + " 1 PackageManifest.sig\n")},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseManifest(c.text, &problem)) << c.what;
    // A refusal has to come with a reason for the caller to show.
    EXPECT_FALSE(problem.empty()) << c.what;
  }
}

TEST(Signing, VerifiesOnlyTheSignedBytesWithTheMatchingKey) {
  const KeyPair pair = GenerateKeyPair();
  const KeyPair other = GenerateKeyPair();
  const std::string message = List("file " + kHash + " 1 Dryer.exe\n");
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(message.data()),
                                       message.size());
  const std::string signature = SignMessage(bytes, pair.secretKey);
  EXPECT_TRUE(VerifySignature(bytes, signature, pair.publicKey));
  EXPECT_FALSE(VerifySignature(bytes, signature, other.publicKey));
  // One byte less of the message is enough to make the signature fail.
  EXPECT_FALSE(VerifySignature(bytes.first(bytes.size() - 1), signature, pair.publicKey));
  std::string flipped = signature;
  // Always changes the digit and always leaves a hex digit, so the text stays well formed and the
  // check itself has to reject it.
  flipped[0] = flipped[0] == '0' ? '1' : '0';
  EXPECT_FALSE(VerifySignature(bytes, flipped, pair.publicKey));
  EXPECT_FALSE(VerifySignature(bytes, signature.substr(0, 100), pair.publicKey));
  // Key files: hex text, blanks around it ignored.
  EXPECT_EQ(ParsePublicKey("  " + FormatKey(pair.publicKey)), pair.publicKey);
  // A secret key in place of the public one is refused, not cut down to fit.
  EXPECT_EQ(ParsePublicKey(FormatKey(pair.secretKey)), std::nullopt);
  EXPECT_EQ(ParseSecretKey(FormatKey(pair.secretKey)), pair.secretKey);
  // Fails on its characters: z is not a hex digit.
  EXPECT_EQ(ParsePublicKey(std::string(64, 'z')), std::nullopt);
}

}  // namespace
}  // namespace kelvor::testing
