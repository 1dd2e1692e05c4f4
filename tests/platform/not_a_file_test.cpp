// Something that is no regular file (a named pipe, a folder) in the place of a file the
// programs read: every read refuses it at once instead of waiting for a writer.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/registry.h"
#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

// Runs the same four paths through three ways of reading, and `usable` is the expected result for
// each of them. A blocking open of the pipe would show as a hang, not as a failed check.
TEST(NotAFile, EveryReadRefusesAPipeOrAFolderAndTakesARegularFile) {
  TempRoot root;
  const fs::path file = root.Write("file.bin", std::string(32, 'r'));
  const fs::path pipe = root.path() / "pipe.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = root.path() / "folder.bin";
  fs::create_directories(folder);
  const fs::path missing = root.path() / "missing.bin";
  struct Case {
    // Only a reference, so the paths declared above must outlive the array.
    const fs::path& path;
    bool usable;
  } cases[] = {{file, true}, {pipe, false}, {folder, false}, {missing, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    const auto start = platform::ReadFileStart(c.path, 16);
    EXPECT_EQ(start.has_value(), c.usable);
    if (start) {
      // The file holds 32 bytes and 16 are asked for, so the result is cut to the requested
      // length.
      EXPECT_EQ(start->size(), 16u);
    }
    EXPECT_EQ(platform::RecordFile::OpenForReading(c.path, 16).has_value(), c.usable);
    std::string error;
    const fs::path copy = root.path() / ("copy-of-" + c.path.filename().string());
    EXPECT_EQ(platform::CopyToNewFile(c.path, copy, 32, nullptr, &error), c.usable) << error;
    // A refused source must not leave an empty or partial copy behind.
    EXPECT_EQ(fs::exists(copy), c.usable);
    // The error text is set exactly when the copy fails: a success leaves it empty.
    EXPECT_EQ(c.usable, error.empty()) << error;
  }
}

TEST(NotAFile, SettingsAreNotWrittenThroughAPipe) {
  TempRoot root;
  const fs::path pipe = root.path() / "KelvorDryer.ini";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const platform::RegistryKey key(pipe);
  EXPECT_FALSE(key.QueryBinary("SCALE").has_value());
  const uint8_t value[] = {3};
  EXPECT_FALSE(key.SetBinary("SCALE", value));
  // Writing a new file and renaming it over the old one would succeed and turn the pipe into a
  // regular file, so its type is checked too.
  EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace kelvor::testing
