/*
 * Keeps one process-wide record of a simulated full medium and hands out its remaining bytes.
 * SimulateFullMedium sets the folder and budget, MediumAccepts draws on them for each write, and
 * EndSimulatedFullMedium lifts the limit. A mutex guards the record, so concurrent writers share
 * one budget.
 */
#include "platform/medium_faults.h"

#include <algorithm>
#include <mutex>

namespace kelvor::platform {
namespace {

struct FullMedium {
  std::mutex mutex;
  bool active = false;
  std::filesystem::path folder;
  uint64_t freeBytes = 0;
};

FullMedium& Medium() {
  static FullMedium medium;
  return medium;
}

// Compares whole path components, so /a/bc is not below /a/b; the folder itself counts as below.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// Resolves links in the part of the path that exists, so a file not yet created still compares
// correctly with its folder.
std::filesystem::path Normal(const std::filesystem::path& path) {
  std::error_code ec;
  auto result = std::filesystem::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : result;
}

}  // namespace

void SimulateFullMedium(const std::filesystem::path& folder, uint64_t freeBytes) {
  FullMedium& m = Medium();
  std::lock_guard lock(m.mutex);
  m.active = true;
  m.folder = Normal(folder);
  m.freeBytes = freeBytes;
}

void EndSimulatedFullMedium() {
  FullMedium& m = Medium();
  std::lock_guard lock(m.mutex);
  m.active = false;
}

size_t MediumAccepts(const std::filesystem::path& path, size_t wanted) {
  FullMedium& m = Medium();
  std::lock_guard lock(m.mutex);
  if (!m.active || !IsBelow(Normal(path), m.folder)) return wanted;
  // With 100 bytes free, two requests for 60 get 60 and then 40; later ones get 0.
  const size_t granted = static_cast<size_t>(std::min<uint64_t>(wanted, m.freeBytes));
  m.freeBytes -= granted;
  return granted;
}

}  // namespace kelvor::platform
