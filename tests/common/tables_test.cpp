/*
 * Checks the lookup tables for languages, node names and storage paths, and the serial line's
 * timing figure, through plain calls that need no panel or port.
 */
#include <gtest/gtest.h>

#include "common/languages.h"
#include "common/line_settings.h"
#include "common/node_ids.h"
#include "common/storage_root.h"

namespace kelvor {
namespace {

// An index past either end (-1, 13, 255) falls back to English; 12 is the last with a language of
// its own.
TEST(Languages, IndexOutsideOneToTwelveSelectsEnglish) {
  EXPECT_EQ(Language(11).folderCode, "RU");
  EXPECT_EQ(Language(12).stringsFile, "SpanishStrings.txt");
  EXPECT_EQ(Language(13).folderCode, "EN");
  EXPECT_EQ(Language(-1).configName, "English");
  EXPECT_EQ(Language(255).folderCode, "EN");
  EXPECT_EQ(LanguageFolder(4), "Languages\\NL\\");
}

// Matching is case-sensitive and trims nothing, so a name still carrying its line ending finds no
// language.
TEST(Languages, ConfigNamesMatchExactly) {
  EXPECT_EQ(LanguageIndexByConfigName("German"), 6);
  EXPECT_EQ(LanguageIndexByConfigName("Spanish"), 12);
  EXPECT_EQ(LanguageIndexByConfigName("german"), std::nullopt);
  EXPECT_EQ(LanguageIndexByConfigName("German\r\n"), std::nullopt);
  EXPECT_EQ(LanguageIndexByConfigName(" German"), std::nullopt);
}

TEST(NodeIds, NamesByNodeId) {
  EXPECT_EQ(NodeName(1), "Display I/O");
  EXPECT_EQ(NodeName(4), "Fan/Heater #3");
  EXPECT_EQ(NodeName(9), "Fan/Heater Interface #2");
  EXPECT_EQ(NodeName(14), "Main I/O");
  EXPECT_EQ(NodeName(15), "Moisture Control");
  EXPECT_EQ(NodeName(0), "");
  EXPECT_EQ(NodeName(16), "");
}

// The folder's existence is passed in as a flag, so the result does not depend on the disk.
TEST(StorageRoot, HardDiskPrefixOnlyWhenTheFolderExists) {
  EXPECT_EQ(RootedName("KelvorLangConfig.txt", true), "\\Hard Disk\\KelvorLangConfig.txt");
  EXPECT_EQ(RootedName("Languages\\EN\\EnglishStrings.txt", false),
            "Languages\\EN\\EnglishStrings.txt");
}

// 94817 us over 331 bytes is about 286 us a byte.
TEST(LineSettings, StatusFrameTakesAbout95MsOnTheWire) {
  EXPECT_EQ(line::WireTimeMicros(331), 94817u);
}

}  // namespace
}  // namespace kelvor
