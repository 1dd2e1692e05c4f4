/*
 * Stores small binary values by name in an ini file, in the way a registry key would hold them. A
 * RegistryKey is only a path: each query goes to the file, and the key exists once a value has
 * been written. Queries return nothing for a missing or unusable value, so callers must supply
 * their own default.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace kelvor::platform {
namespace {

using testing::TempRoot;

TEST(RegistryKey, BinaryValuesSurviveInTheIniFile) {
  TempRoot root;
  const RegistryKey key(root.path() / "Torvia" / "KelvorDryer.ini");
  EXPECT_FALSE(key.Exists());
  EXPECT_FALSE(key.QueryBinary("GRAPH_HORIZONTAL_SCALE"));
  const uint8_t one[] = {3};
  // The zero byte must come back too, so the value cannot be handled as a C string.
  const uint8_t two[] = {0xC1, 0x00};
  ASSERT_TRUE(key.SetBinary("GRAPH_HORIZONTAL_SCALE", one));
  ASSERT_TRUE(key.SetBinary("GRAPH_TRACES_ON_OFF", two));
  EXPECT_TRUE(key.Exists());
  EXPECT_EQ(*key.QueryBinary("GRAPH_HORIZONTAL_SCALE"), std::vector<uint8_t>{3});
  EXPECT_EQ(*key.QueryBinary("GRAPH_TRACES_ON_OFF"), (std::vector<uint8_t>{0xC1, 0x00}));
  EXPECT_FALSE(key.QueryBinary("SCREEN_VIEW_SELECTION"));
  // A second key object on the same file sees the same values: nothing is cached.
  EXPECT_EQ(*RegistryKey(key.file()).QueryBinary("GRAPH_HORIZONTAL_SCALE"),
            std::vector<uint8_t>{3});
}

TEST(RegistryKey, HandWrittenValues) {
  TempRoot root;
  // A plain number counts as one byte, so 7 is taken and 300, above 255, is not. The @ByteArray
  // form is how QSettings writes binary data.
  root.Write("k.ini", std::string("[General]\nA=7\nB=300\nC=abc\nD=@ByteArray(\\x14)\nE=\n"));
  const RegistryKey key(root.path() / "k.ini");
  EXPECT_EQ(*key.QueryBinary("A"), std::vector<uint8_t>{7});
  EXPECT_FALSE(key.QueryBinary("B"));  // not one byte
  EXPECT_FALSE(key.QueryBinary("C"));
  EXPECT_EQ(*key.QueryBinary("D"), std::vector<uint8_t>{0x14});
  EXPECT_FALSE(key.QueryBinary("E"));
}

TEST(RegistryKey, AnUnwritableKeyReportsFailure) {
  TempRoot root;
  // A plain file stands where a folder is needed, so the folder cannot be made, whatever rights
  // the test runs with.
  root.Write("blocker", std::string("a file where the key's folder would be"));
  const RegistryKey key(root.path() / "blocker" / "KelvorDryer.ini");
  const uint8_t v[] = {1};
  EXPECT_FALSE(key.SetBinary("SCREEN_VIEW_SELECTION", v));
  EXPECT_FALSE(key.Exists());
}

}  // namespace
}  // namespace kelvor::platform
