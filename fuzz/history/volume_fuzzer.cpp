// A history file damaged in any way (cut short, any bytes changed) at the volume path: listing,
// counting and the export report or work, and the next shutdown is recorded all the same (the
// damaged file moved aside).
//
// The input is a damage to a good history file: two bytes give the length it is cut to (as a
// share of its size; 0xFFFF keeps it whole), then groups of three bytes each set one byte: two
// bytes of offset (as a share of the size) and the new value.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panel/model/history/shutdown_history.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvor;

struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/kelvor-history-fuzz-XXXXXX";
    root = ::mkdtemp(pattern);
    fs::create_directory(root / "Hard Disk");
    fs::create_directory(root / "Hard Disk2");
    std::ofstream(root / ".simulated-usb-drives").flush();
    files = std::make_unique<platform::CeFileSystem>(root);
    history::ShutdownHistory h(*files, clock);
    std::vector<history::ShutdownRecord> records;
    for (int i = 0; i < 300; ++i) {
      records.push_back({history::ShutdownText(14, 1 + i % 30, u"REAR DISCHARGE PLUGGED"),
                         u"MAIN I/O",
                         {2015, 10, 3, 7, i % 60, 0}});
    }
    h.RecordShutdowns(records);
    std::ifstream in(root / "Hard Disk/ShutdownHistoryDB", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
  std::unique_ptr<platform::CeFileSystem> files;
  platform::FakeClock clock{{2015, 10, 3, 7, 5, 0}};
  std::string good;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  std::string damaged = fixture.good;
  if (size >= 2) {
    const size_t share = static_cast<size_t>(data[0]) << 8 | data[1];
    if (share != 0xFFFF) damaged.resize(damaged.size() * share / 0x10000);
    for (size_t i = 2; i + 3 <= size && !damaged.empty(); i += 3) {
      const size_t at =
          (static_cast<size_t>(data[i]) << 8 | data[i + 1]) * damaged.size() / 0x10000;
      damaged[at] = static_cast<char>(data[i + 2]);
    }
  }
  const fs::path folder = fixture.root / "Hard Disk";
  for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  std::ofstream(folder / "ShutdownHistoryDB", std::ios::binary) << damaged;

  history::ShutdownHistory h(*fixture.files, fixture.clock);
  // As the panel starts: the file is checked whole.
  h.InitShutdownHistory();
  history::ShutdownList list;
  h.FillShutdownList(list, history::ShutdownSortOrder::kByWarning);
  uint64_t count = 0;
  h.CountShutdownRecords(count);
  h.ExportShutdownHistory(11);
  // Recording goes on whatever the file was.
  if (!h.RecordShutdown({u"0E05 AFTER THE DAMAGE", u"MAIN I/O", {2015, 10, 3, 8, 0, 0}}).ok()) {
    __builtin_trap();
  }
  bool found = false;
  h.ReadShutdowns(history::ShutdownSortOrder::kByTime, [&](const history::ShutdownRecord& r) {
    found = found || r.shutdownText == u"0E05 AFTER THE DAMAGE";
  });
  if (!found) __builtin_trap();
  return 0;
}
