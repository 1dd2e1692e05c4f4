// Any bytes as the files of a data log (a panel's storage and a USB copy are outside input):
// the chart's pages, the graph's windows and traces, and the log tool's rows stay inside their
// buffers whatever the sizes, cut-off records and values.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "panel/model/logging/graph_log.h"
#include "panel/model/logging/graph_traces.h"
#include "panel/model/logging/short_term_log.h"
#include "tools/kelvor-logs/csv_rows.h"

namespace {

using namespace kelvor;

// A folder of its own for the run, removed when the fuzzer ends.
struct FuzzRoot {
  FuzzRoot() {
    char pattern[] = "/tmp/kelvor-log-fuzz-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~FuzzRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Root() {
  static const FuzzRoot root;
  return root.path;
}

void Lay(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const uint8_t scale = data[0] & 7;
  const uint32_t offset = data[1];
  const uint32_t skip = data[2];
  const size_t split = size > 3 ? data[3] * (size - 4) / 255 : 0;
  const uint8_t* log = data + 4;
  const size_t bytes = size - 4;

  // In memory, as the log tool reads it.
  auto window = std::make_unique<logging::GraphWindow>();
  logging::FillGraphWindow({log, bytes}, scale, offset, *window);
  logging::GraphTraces traces;
  traces.Recompute(*window, scale, true);
  for (size_t at = 0; at + logging::kSampleRecordSize <= bytes; at += logging::kSampleRecordSize) {
    logtool::SampleCsvRow(at, std::span<const uint8_t, 18>(log + at, 18));
  }
  for (size_t at = 0; at + logging::kLongTermRecordSize <= bytes;
       at += logging::kLongTermRecordSize) {
    logtool::LongTermCsvRow(at, std::span<const uint8_t, 16>(log + at, 16));
  }

  // On the storage, as the panel's readers find it: two files of any sizes.
  std::filesystem::remove_all(Root() / "Hard Disk");
  const auto shortTerm = Root() / "Hard Disk" / "ShortTermDataLog";
  const auto graph = Root() / "Hard Disk" / "GraphDataLog";
  Lay(shortTerm / "DATA_LOG_24HR16_01_01_00_00_00.DAT", log, split);
  Lay(shortTerm / "DATA_LOG_24HR16_01_02_00_00_00.DAT", log + split, bytes - split);
  Lay(graph / "GRAPH_DATA_LOG_24HR16_01_01_00_00_00.DAT", log, split);
  Lay(graph / "GRAPH_DATA_LOG_24HR16_01_02_00_00_00.DAT", log + split, bytes - split);
  const platform::CeFileSystem fs(Root());
  logging::ShortTermLog chart(fs);
  logging::ShortTermPage page{};
  chart.CountShortTermRecords();
  if (const auto n = chart.ReadShortTermPage(page, skip); n && *n > page.size()) abort();
  logging::GraphLog graphLog(fs);
  graphLog.GraphHoursAvailable();
  graphLog.ReadGraphWindow(scale, offset, *window);
  traces.Recompute(*window, scale, true);
  return 0;
}
