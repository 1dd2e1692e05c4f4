#pragma once
// A shutdown history on a fresh panel root with a hard disk, a clock the test sets, and helpers
// to make records, read them back and lay warning texts of a language.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "panel/model/history/shutdown_history.h"
#include "platform/clock.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"

namespace kelvor::history {

inline std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char hex[12];
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
      out += hex;
    }
  }
  return out;
}

inline void PrintTo(const ShutdownRecord& r, std::ostream* os) {
  *os << "{" << Narrow(r.shutdownText) << " | " << Narrow(r.nodeName) << " | "
      << platform::FormatTimePicture("yyyy-MM-dd HH:mm:ss", r.time) << "}";
}
inline void PrintTo(const ShutdownListRow& r, std::ostream* os) {
  *os << "{" << Narrow(r.shutdownId) << " | " << Narrow(r.nodeId) << " | " << Narrow(r.date)
      << " | " << Narrow(r.time) << "}";
}

class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() { root.MakeFolder("Hard Disk"); }

  static ShutdownRecord Record(std::u16string text, std::u16string node, platform::LocalTime t) {
    return {std::move(text), std::move(node), t};
  }
  std::vector<ShutdownRecord> All(ShutdownHistory& h,
                                  ShutdownSortOrder order = ShutdownSortOrder::kByTime) {
    std::vector<ShutdownRecord> all;
    EXPECT_TRUE(h.ReadShutdowns(order, [&](const ShutdownRecord& r) { all.push_back(r); }).ok());
    return all;
  }
  uint64_t Count(ShutdownHistory& h) {
    uint64_t n = 999999;
    EXPECT_TRUE(h.CountShutdownRecords(n).ok());
    return n;
  }
  // Files in a folder of the root whose names begin with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root.path() / folder)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // A warnings file of a language: line W is warning W.
  void WarningsFile(const std::string& code, const std::string& file,
                    const std::vector<std::u16string>& lines) {
    root.Write("Hard Disk/Languages/" + code + "/" + file, testing::Utf16File(lines));
  }

  testing::TempRoot root;
  platform::FakeClock clock{{2015, 10, 3, 7, 5, 0}};
  ShutdownHistory history{root.fs(), clock};
};

}  // namespace kelvor::history
