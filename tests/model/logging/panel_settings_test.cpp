/*
 * Checks both directions of the panel settings file: LoadPanelSettings turns stored text into the
 * fields of a PanelSettings, and StorePanelSetting writes one named value at a time. The load
 * works on a struct that already holds values and leaves a field alone when the stored value is
 * not a single byte, so the first two tests set the fields beforehand and compare afterwards. Each
 * run has a TempRoot of its own, so no file carries over to the next case.
 */
#include "panel/model/logging/panel_settings.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace kelvor::logging {
namespace {

using testing::TempRoot;

// Lies outside the 0 to 255 of a stored byte, so it can't be mistaken for an expected value.
constexpr int kKept = -1;

// The settings file as a service technician or an older panel may leave it, read over two
// different earlier states, so that a setting left as it was shows as such.
TEST(PanelSettings, ReadRulesOfTheStoredBytes) {
  struct Case {
    const char* ini;
    int scale, traces, minutes, view;  // kKept: as before the read
  };
  // A stored byte is taken, replaced or ignored. Scale 3 is taken but 7 becomes 0; sample times 1
  // and 15 are taken but 20 (0x14) and 0 become 5; view 2 becomes 0. Traces keep their low six
  // bits, so 0xC1 gives 0x01 and 255 gives 0x3F. 256 does not fit a byte, so it is ignored just as
  // a word is.
  const Case cases[] = {
      {"", kKept, kKept, kKept, kKept},
      {"[General]\nGRAPH_HORIZONTAL_SCALE=@ByteArray(\\a)\n", 0, kKept, kKept, kKept},  // 7
      {"[General]\nGRAPH_HORIZONTAL_SCALE=@ByteArray(\\x3)\n", 3, kKept, kKept, kKept},
      {"[General]\nGRAPH_TRACES_ON_OFF=@ByteArray(\\xc1)\n", kKept, 0x01, kKept, kKept},
      {"[General]\nGRAPH_TRACES_ON_OFF=@ByteArray(?)\n", kKept, 0x3F, kKept, kKept},
      {"[General]\nTEMP_DATA_LOG_SAMPLE_TIME=@ByteArray(\\x14)\n", kKept, kKept, 5, kKept},
      {"[General]\nTEMP_DATA_LOG_SAMPLE_TIME=@ByteArray(\\xf)\n", kKept, kKept, 15, kKept},
      {"[General]\nTEMP_DATA_LOG_SAMPLE_TIME=@ByteArray(\\x1)\n", kKept, kKept, 1, kKept},
      {"[General]\nTEMP_DATA_LOG_SAMPLE_TIME=@ByteArray(\\0)\n", kKept, kKept, 5, kKept},
      {"[General]\nSCREEN_VIEW_SELECTION=@ByteArray(\\x2)\n", kKept, kKept, kKept, 0},
      {"[General]\nSCREEN_VIEW_SELECTION=@ByteArray(\\x1)\n", kKept, kKept, kKept, 1},
      // Values longer than a byte leave their settings as they were.
      {"[General]\nGRAPH_HORIZONTAL_SCALE=@ByteArray(\\x2\\0)\n"
       "TEMP_DATA_LOG_SAMPLE_TIME=@ByteArray(\\x1\\0\\0\\0)\nSCREEN_VIEW_SELECTION=@ByteArray()\n",
       kKept, kKept, kKept, kKept},
      // Numbers written by hand count as the byte they name.
      {"[General]\nGRAPH_HORIZONTAL_SCALE=2\nTEMP_DATA_LOG_SAMPLE_TIME=20\nSCREEN_VIEW_SELECTION="
       "1\n"
       "GRAPH_TRACES_ON_OFF=255\n",
       2, 0x3F, 5, 1},
      {"[General]\nTEMP_DATA_LOG_SAMPLE_TIME=fifteen\nGRAPH_TRACES_ON_OFF=256\n", kKept, kKept,
       kKept, kKept},
  };
  // The trace masks 0x15 and 0x2A are complements in the low six bits, so a bit wrongly set or
  // cleared shows over at least one of them.
  const PanelSettings earlier[] = {{2, 0x15, 7, 0}, {1, 0x2A, 10, 1}};
  for (const Case& c : cases) {
    for (const PanelSettings& before : earlier) {
      SCOPED_TRACE(::testing::Message()
                   << c.ini << " over scale " << int{before.graphHorizontalScale});
      TempRoot root;
      root.Write("KelvorDryer.ini", c.ini);
      PanelSettings s = before;
      LoadPanelSettings(platform::RegistryKey(root.path() / "KelvorDryer.ini"), s);
      auto expect = [](int wanted, uint8_t was) { return wanted == kKept ? was : wanted; };
      EXPECT_EQ(s.graphHorizontalScale, expect(c.scale, before.graphHorizontalScale));
      EXPECT_EQ(s.graphTraces, expect(c.traces, before.graphTraces));
      EXPECT_EQ(s.samplePeriodMinutes, expect(c.minutes, before.samplePeriodMinutes));
      EXPECT_EQ(s.screenViewSelection, expect(c.view, before.screenViewSelection));
    }
  }
}

TEST(PanelSettings, AMissingKeyKeepsEverySetting) {
  TempRoot root;
  PanelSettings settings{2, 5, 1, 1};
  LoadPanelSettings(platform::RegistryKey(root.path() / "none.ini"), settings);
  EXPECT_EQ(settings.graphHorizontalScale, 2);
  EXPECT_EQ(settings.graphTraces, 5);
  EXPECT_EQ(settings.samplePeriodMinutes, 1);
  EXPECT_EQ(settings.screenViewSelection, 1);
}

TEST(PanelSettings, EachValueIsStoredAloneAndReadBackAtTheNextStart) {
  TempRoot root;
  // Nothing here makes the Torvia folder, so the first store has to succeed without it.
  const platform::RegistryKey key(root.path() / "Torvia" / "KelvorDryer.ini");
  ASSERT_TRUE(StorePanelSetting(key, kGraphHorizontalScale, 3));
  ASSERT_TRUE(StorePanelSetting(key, kGraphTracesOnOff, 0x25));
  ASSERT_TRUE(StorePanelSetting(key, kTempDataLogSampleTime, 15));
  ASSERT_TRUE(StorePanelSetting(key, kScreenViewSelection, 1));
  // A name stored twice must end with the later value, so the load below expects 1 and not 3.
  ASSERT_TRUE(StorePanelSetting(key, kGraphHorizontalScale, 1));  // changed again
  PanelSettings s;
  LoadPanelSettings(key, s);
  EXPECT_EQ(s.graphHorizontalScale, 1);
  EXPECT_EQ(s.graphTraces, 0x25);
  EXPECT_EQ(s.samplePeriodMinutes, 15);
  EXPECT_EQ(s.screenViewSelection, 1);
  // One byte each, as binary data.
  EXPECT_EQ(key.QueryBinary(kTempDataLogSampleTime), std::vector<uint8_t>{15});
  // Matched only up to the parenthesis, which leaves open how byte 15 is escaped.
  EXPECT_NE(root.Read("Torvia/KelvorDryer.ini").find("TEMP_DATA_LOG_SAMPLE_TIME=@ByteArray("),
            std::string::npos);
}

}  // namespace
}  // namespace kelvor::logging
