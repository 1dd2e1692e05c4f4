// A panel that does nothing but record shutdowns, as fast as its storage lets it, and reports
// each record on stdout (its number, 8 bytes) once the store said it was written. The crash
// test kills it at random moments.
//
//   history_record_child ROOT FIRST_NUMBER
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "panel/model/history/shutdown_history.h"
#include "support/faulty_storage.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  kelvor::platform::CeFileSystem fs(argv[1]);
  kelvor::platform::SystemClock clock;
  // Slow flushes keep the child inside a write most of the time, where the kills should land.
  auto& storage = kelvor::testing::FaultyStorage::Instance();
  storage.syncDelayMicros = 300;
  kelvor::history::ShutdownHistory history(fs, clock, kelvor::testing::kFaultyStorage);
  for (uint64_t n = std::strtoull(argv[2], nullptr, 10);; ++n) {
    const std::string number = std::to_string(n);
    const kelvor::history::ShutdownRecord record{
        u"0E05 RECORD " + std::u16string(number.begin(), number.end()), u"MAIN I/O", clock.Now()};
    if (!history.RecordShutdown(record).ok()) return 1;
    if (::write(1, &n, sizeof n) != sizeof n) return 1;
  }
}
