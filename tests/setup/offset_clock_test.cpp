// The offset clock: the operator's setting kept in the registry, the machine's clock untouched.
#include "platform/offset_clock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_root.h"

namespace kelvor::platform {
namespace {

// The offset is the set time less the machine's time, here negative. Setting 2024-02-29 23:59:50
// and letting 15 seconds pass must give 2024-03-01 00:00:05, across the leap day.
TEST(OffsetClock, SetTimeRunsOnFromTheBaseAndSurvivesARestart) {
  kelvor::testing::TempRoot root;
  const auto settings = root.path() / "KelvorDryer.ini";
  FakeClock machine({2026, 12, 18, 10, 0, 0});
  {
    // This scope ends before the next clock is built, so the restarted clock can take its offset
    // only from the settings file.
    OffsetClock clock(machine, settings);
    EXPECT_EQ(clock.Now(), machine.Now()) << "no offset stored yet";
    ASSERT_TRUE(clock.SetLocalTime({2024, 2, 29, 23, 59, 50}));
    EXPECT_EQ(machine.Now(), (LocalTime{2026, 12, 18, 10, 0, 0})) << "machine clock untouched";
    // Advance takes milliseconds, so 15000 is 15 seconds.
    machine.Advance(15000);
    EXPECT_EQ(clock.Now(), (LocalTime{2024, 3, 1, 0, 0, 5}));
  }
  OffsetClock restarted(machine, settings);
  EXPECT_EQ(restarted.Now(), (LocalTime{2024, 3, 1, 0, 0, 5}));
}

// A file that cannot be opened gives an empty string, so a missing settings file shows up as a
// failed search in the caller.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The offset is a number of seconds a technician can read and edit in the settings file.
TEST(OffsetClock, OffsetIsStoredAsPlainSeconds) {
  kelvor::testing::TempRoot root;
  const auto settings = root.path() / "KelvorDryer.ini";
  FakeClock machine({2026, 12, 18, 10, 0, 0});
  OffsetClock clock(machine, settings);
  ASSERT_TRUE(clock.SetLocalTime({2026, 12, 18, 9, 0, 0}));
  // The newline is part of the search so that the whole number must match; -36000 would not pass.
  EXPECT_NE(ReadText(settings).find("CLOCK_OFFSET_SECONDS=-3600\n"), std::string::npos)
      << ReadText(settings);
  {
    // Opening the stream empties the file, and the end of the scope closes it, so the new text is
    // on disk before the next clock reads it.
    std::ofstream edit(settings);
    edit << "[General]\nCLOCK_OFFSET_SECONDS=90\n";
  }
  OffsetClock edited(machine, settings);
  EXPECT_EQ(edited.Now(), (LocalTime{2026, 12, 18, 10, 1, 30})) << "a value edited by hand";
}

// A settings file of an earlier panel holds the offset as eight bytes: it is taken, and written
// anew as a number.
TEST(OffsetClock, EightByteOffsetOfAnEarlierPanelIsReadOnceAndRewritten) {
  kelvor::testing::TempRoot root;
  const auto settings = root.path() / "KelvorDryer.ini";
  {
    // The doubled backslashes put single ones into the file. With the last byte highest the value
    // ends in 0xE3E0, which is 58336, and 58336 - 65536 = -7200.
    std::ofstream old(settings);
    // -7200 seconds, little-endian.
    old << "[General]\nCLOCK_OFFSET_SECONDS=@ByteArray(\\xe0\\xe3\\xff\\xff\\xff\\xff\\xff\\xff)\n";
  }
  FakeClock machine({2026, 12, 18, 10, 0, 0});
  OffsetClock clock(machine, settings);
  EXPECT_EQ(clock.Now(), (LocalTime{2026, 12, 18, 8, 0, 0}));
  // Read only after Now() has been called, so the rewriting may happen on construction or on first
  // use.
  const std::string text = ReadText(settings);
  EXPECT_NE(text.find("CLOCK_OFFSET_SECONDS=-7200\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("@ByteArray"), std::string::npos) << text;
}

TEST(OffsetClock, AnImpossibleTimeIsRefusedAndLeavesTheClock) {
  kelvor::testing::TempRoot root;
  FakeClock machine({2026, 12, 18, 10, 0, 0});
  OffsetClock clock(machine, root.path() / "KelvorDryer.ini");
  EXPECT_FALSE(clock.SetLocalTime({2026, 2, 31, 10, 0, 0}));
  EXPECT_FALSE(clock.SetLocalTime({2026, 13, 1, 10, 0, 0}));
  // Hour 24 is refused, not carried over into the next day.
  EXPECT_FALSE(clock.SetLocalTime({2026, 1, 1, 24, 0, 0}));
  EXPECT_EQ(clock.Now(), machine.Now());
}

TEST(OffsetClock, AnUnwritableSettingsFileIsAFailure) {
  FakeClock machine({2026, 12, 18, 10, 0, 0});
  // No directory can be created under /proc, so storing the offset fails whatever rights the test
  // runs with.
  OffsetClock clock(machine, "/proc/kelvor-no-such-dir/KelvorDryer.ini");
  EXPECT_FALSE(clock.SetLocalTime({2026, 1, 1, 10, 0, 0}));
  // The failed store must not leave the new time in force in memory either.
  EXPECT_EQ(clock.Now(), machine.Now());
}

TEST(CivilSeconds, RoundTripsAcrossLeapDaysAndCenturies) {
  const LocalTime times[] = {{1970, 1, 1, 0, 0, 0},
                             {2000, 2, 29, 12, 30, 15},
                             {2100, 3, 1, 0, 0, 0},
                             {2050, 12, 31, 23, 59, 59}};
  for (const LocalTime& t : times) EXPECT_EQ(FromCivilSeconds(CivilSeconds(t)), t);
  // A round trip would also pass if both functions made the same mistake. This difference is two
  // days only if 29 February 2000 is counted.
  EXPECT_EQ(CivilSeconds({2000, 3, 1, 0, 0, 0}) - CivilSeconds({2000, 2, 28, 0, 0, 0}), 2 * 86400);
}

}  // namespace
}  // namespace kelvor::platform
